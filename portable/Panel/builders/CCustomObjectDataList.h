/*
 * A vector of text field and graph records, in layout order.
 */
#pragma once

#include "portable/Panel/builders/CPanelCustomObjectData.h"

#include <vector>

class CFileObject;

class CCustomObjectDataList : public std::vector<CPanelCustomObjectData>
{
public:
    void PopulateList(CFileObject const* file);
};
