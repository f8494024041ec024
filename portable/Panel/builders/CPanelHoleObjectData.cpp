/*
 * Fills a connector's record from its block.
 */
#include "portable/Panel/builders/CPanelHoleObjectData.h"

#include "portable/Panel/builders/CPropertyReader.h"

void CPanelHoleObjectData::ReadHoleData(CPropertyReader const& reader)
{
    ReadPanelObjectData(reader);
    fDynamic = false;
    std::string bandwidth = reader.GetProperty("Bandwidth", std::string());
    // The value carries its quotes, so they are cut off before the comparison; a missing or other
    // value leaves the rate not dynamic.
    if (bandwidth.size() > 2)
        fDynamic = bandwidth.substr(1, bandwidth.size() - 2) == "Dynamic";
    fType = reader.GetQuotedProperty("Type", "");
}
