/*
 * A vector of hole records, indexed by connector number once PopulateList has run.
 */
#pragma once

#include "portable/Panel/builders/CPanelHoleObjectData.h"

#include <vector>

class CFileObject;

class CHoleDataList : public std::vector<CPanelHoleObjectData>
{
public:
    void PopulateList(CFileObject const* file, char const* kind, int connectorCount);
};
