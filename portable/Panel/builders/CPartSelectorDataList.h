/*
 * Holds part selector records by selector number: the index is the number, not the block's place
 * in the text.
 */
#pragma once

#include "portable/Panel/builders/CPanelPartSelectorObjectData.h"

#include <vector>

class CFileObject;

class CPartSelectorDataList : public std::vector<CPanelPartSelectorObjectData>
{
public:
    void PopulateList(CFileObject const* file, int partSelectorCount);
};
