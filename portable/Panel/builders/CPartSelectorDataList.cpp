/*
 * Builds the table of a layout's part selectors, placing each block's record at the index its
 * CodeRef names.
 */
#include "portable/Panel/builders/CPartSelectorDataList.h"

#include "portable/Panel/builders/CPropertyReader.h"
#include "portable/Panel/builders/LayoutItemBlocks.h"

void CPartSelectorDataList::PopulateList(CFileObject const* file, int partSelectorCount)
{
    // Sized before any record gets a bitmap; records are not copied after.
    clear();
    // Every number gets a record, so one without a block stays in place with fFilled false.
    resize(partSelectorCount < 0 ? 0 : static_cast<std::size_t>(partSelectorCount));
    for (int line : LayoutItemBlocks(*file))
    {
        if (!CPanelPartSelectorObjectData::IsPartSelector(file->GetItemType(line)))
            continue;
        CPropertyReader reader(*file, line);
        int number = reader.GetProperty("CodeRef", -1);
        // Numbers outside the table are skipped; of two blocks with the same CodeRef, the later
        // overwrites the earlier.
        if (number >= 0 && number < partSelectorCount)
            (*this)[static_cast<std::size_t>(number)].ReadPartSelectorData(reader);
    }
}
