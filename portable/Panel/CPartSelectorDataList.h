/*
 * A vector of part selector entries, to be filled from a file object.
 */
#pragma once

#include "portable/Panel/CPanelPartSelectorObjectData.h"

#include <vector>

class CFileObject;

class CPartSelectorDataList : public std::vector<CPanelPartSelectorObjectData>
{
public:
    void PopulateList(CFileObject const* file, int partSelectorCount);
};
