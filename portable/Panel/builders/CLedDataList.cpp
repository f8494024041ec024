#include "portable/Panel/builders/CLedDataList.h"

#include "portable/Panel/builders/CPropertyReader.h"
#include "portable/Panel/builders/LayoutItemBlocks.h"

void CLedDataList::PopulateList(CFileObject const* file, int groupCount, int ledCount)
{
    // The blocks' own numbers place them.
    clear();
    std::vector<std::vector<CPanelLedObjectData>> groups(
        groupCount < 0 ? 0 : static_cast<std::size_t>(groupCount));
    for (int line : LayoutItemBlocks(*file))
    {
        std::string kind = file->GetItemType(line);
        if (!CPanelLedObjectData::IsLed(kind))
            continue;
        CPropertyReader reader(*file, line);
        int number = reader.GetProperty("CodeRef", -1);
        int group = reader.GetProperty("GroupId", -1);
        // A group beyond the count the builder computed cannot be placed, nor
        // can a number that no group of the module's LEDs reaches.
        if (number < 0 || number >= ledCount || group < 0 || group >= groupCount)
            continue;
        auto& list = groups[static_cast<std::size_t>(group)];
        if (list.size() <= static_cast<std::size_t>(number))
            list.resize(static_cast<std::size_t>(number) + 1);
        list[static_cast<std::size_t>(number)].ReadLedData(reader, kind);
    }
    for (auto const& list : groups)
        insert(end(), list.begin(), list.end());
}
