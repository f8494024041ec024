/*
 * A vector of custom object records with a method that fills it.
 */
#pragma once

#include "portable/Panel/CPanelCustomObjectData.h"

#include <vector>

class CFileObject;

class CCustomObjectDataList : public std::vector<CPanelCustomObjectData>
{
public:
    void PopulateList(CFileObject const* file);
};
