/*
 * Fills the record of an LED or meter from its block.
 */
#include "portable/Panel/builders/CPanelLedObjectData.h"

#include "portable/Panel/builders/CPropertyReader.h"

void CPanelLedObjectData::ReadLedData(CPropertyReader const& reader, std::string const& kind)
{
    ReadPanelObjectData(reader);
    fGroup = reader.GetProperty("GroupId", -1);
    // A missing Type gives "MiniVU", but a pair of quotes with nothing inside gives the empty
    // type.
    fType = kind == "MiniVU" ? std::string("MiniVU") : reader.GetQuotedProperty("Type", "MiniVU");
}
