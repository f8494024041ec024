/*
 * Reads the fields that the derived records share; their own read methods call this first.
 */
#include "portable/Panel/builders/CPanelObjectData.h"

#include "portable/Panel/builders/CPropertyReader.h"

void CPanelObjectData::ReadPanelObjectData(CPropertyReader const& reader)
{
    fID = reader.GetProperty("ID", -1);
    fXPos = reader.GetProperty("XPos", -1);
    fYPos = reader.GetProperty("YPos", -1);
}
