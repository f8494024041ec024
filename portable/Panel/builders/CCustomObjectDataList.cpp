/*
 * Collects the text fields and graphs of a layout in the order LayoutItemBlocks yields them.
 * Unlike the control list, it has no index by parameter, so each matching block adds a record.
 */
#include "portable/Panel/builders/CCustomObjectDataList.h"

#include "portable/Panel/builders/CPropertyReader.h"
#include "portable/Panel/builders/LayoutItemBlocks.h"

void CCustomObjectDataList::PopulateList(CFileObject const* file)
{
    // Repopulating replaces the earlier records instead of appending to them.
    clear();
    for (int line : LayoutItemBlocks(*file))
    {
        std::string kind = file->GetItemType(line);
        if (kind != "TextField" && kind != "Graph")
            continue;
        CPanelCustomObjectData record;
        record.fCustomType = kind == "TextField" ? CPanelCustomObjectData::kTextField
                                                 : CPanelCustomObjectData::kGraph;
        record.ReadCustomData(CPropertyReader(*file, line));
        push_back(record);
    }
}
