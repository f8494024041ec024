#pragma once

#include "portable/Panel/builders/CPanelLedObjectData.h"

#include <vector>

class CFileObject;

class CLedDataList : public std::vector<CPanelLedObjectData>
{
public:
    // The LED blocks of the layout, group by group, each group in the order
    // of the blocks' numbers (a missing number leaves a gap). A block whose
    // group is not below groupCount, or whose number is not below ledCount,
    // is left out.
    void PopulateList(CFileObject const* file, int groupCount, int ledCount);
};
