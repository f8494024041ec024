/*
 * Builds the program's own menu: an about item, a divider and then one record for each further
 * item that the menu already counts. Those further records carry a shared command id, by which
 * resetting later tells them from the program's items. The records must stay in the order of the
 * menu's items, because a record's index is used as the item's position.
 */
#include "Vostrane/Core/menus/CMacAppleMenu.h"

#include "Vostrane/Core/app/CLowLevelApplication.h"
#include "Vostrane/Core/resources/ResourceStrings.h"

namespace NSVostrane
{

namespace
{

// The program's name heads its menu; without an application (no name) the
// menu keeps the character that stands for the apple symbol.
constexpr char kAppleSymbolTitle[] = "\x14";

const char* Title()
{
    const CLowLevelApplication* application = CLowLevelApplication::Get();
    if (application == nullptr || application->GetName()[0] == 0)
        return kAppleSymbolTitle;
    return application->GetName();
}

} // namespace

CMacAppleMenu::CMacAppleMenu(long aboutStringID, unsigned long aboutCommandID)
    : CMenu(Title(), 0, 0)
{
    CMenuItemInfo about;
    GetMaxedResourceString(static_cast<s32>(aboutStringID), about.fName,
                           CMenuItemInfo::kMaxNameLength);
    about.fCommandID = static_cast<TMenuCommandID>(aboutCommandID);
    AppendItem(&about);

    auto divider = std::make_unique<CMenuItemInfo>();
    divider->fItemType = CMenuItemInfo::kTypeDivider;
    fItemInfoList.push_back(std::move(divider));

    // Positions 0 and 1 are the about item and the divider. A count of 5 adds records for
    // positions 2, 3 and 4.
    for (u16 index = 2; index < CountItems(); ++index)
    {
        auto system = std::make_unique<CMenuItemInfo>();
        system->fCommandID = kSystemItemCommandID;
        fItemInfoList.push_back(std::move(system));
    }
}

void CMacAppleMenu::ResetAllItems()
{
    for (u16 i = 0; i < fItemInfoList.size(); ++i)
    {
        const CMenuItemInfo& info = *fItemInfoList[i];
        // Only the program's own commands are disabled. The about command must differ from
        // kSystemItemCommandID, or it would be passed over here.
        if (info.fItemType != CMenuItemInfo::kTypeDivider &&
            info.fCommandID != kSystemItemCommandID)
            EnableItem(i, false);
    }
}

} // namespace NSVostrane
