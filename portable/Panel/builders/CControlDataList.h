/*
 * A vector of control records whose index is the parameter number.
 */
#pragma once

#include "portable/Panel/builders/CPanelControlObjectData.h"

#include <vector>

class CFileObject;

class CControlDataList : public std::vector<CPanelControlObjectData>
{
public:
    void PopulateList(CFileObject const* file, int parameterCount);
};
