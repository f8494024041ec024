/*
 * A vector of LED records with a method that fills it.
 */
#pragma once

#include "portable/Panel/CPanelLedObjectData.h"

#include <vector>

class CFileObject;

class CLedDataList : public std::vector<CPanelLedObjectData>
{
public:
    void PopulateList(CFileObject const* file, int groupCount, int ledCount);
};
