/*
 * Fills a list of connector records in which a block's "CodeRef" is its index.
 */
#include "portable/Panel/builders/CHoleDataList.h"

#include "portable/Panel/builders/CPropertyReader.h"
#include "portable/Panel/builders/LayoutItemBlocks.h"

void CHoleDataList::PopulateList(CFileObject const* file, char const* kind, int connectorCount)
{
    // Sizing the list first leaves a default record for a connector without a block, so the
    // indexes still match the connector numbers.
    assign(connectorCount < 0 ? 0 : static_cast<std::size_t>(connectorCount),
           CPanelHoleObjectData());
    for (int line : LayoutItemBlocks(*file))
    {
        if (file->GetItemType(line) != kind)
            continue;
        CPropertyReader reader(*file, line);
        int number = reader.GetProperty("CodeRef", -1);
        if (number >= 0 && number < connectorCount)
            (*this)[static_cast<std::size_t>(number)].ReadHoleData(reader);
    }
}
