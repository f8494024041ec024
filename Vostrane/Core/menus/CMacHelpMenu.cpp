#include "Vostrane/Core/menus/CMacHelpMenu.h"

#include "Vostrane/Core/menus/CMenuScript.h"
#include "Vostrane/Core/resources/ResourceStrings.h"

namespace NSVostrane
{

namespace
{

constexpr char kHelpMenuTitle[] = "Help";

} // namespace

CMacHelpMenu::CMacHelpMenu(long scriptID) : CMenu(kHelpMenuTitle, 0, 0)
{
    AddSystemItems();
    char text[CMenuScript::kMaxScriptLength + 1] = {};
    GetMenuScriptString(static_cast<s32>(scriptID), text,
                        static_cast<s32>(CMenuScript::kMaxScriptLength));
    const CMenuScript script(text);
    // The divider parts the desktop's items from the program's; with none
    // above it, it would head the menu alone. (A failure here leaves the
    // menu to the base destructor.)
    if (fSystemItemCount > 0)
    {
        CMenuItemInfo divider;
        divider.fItemType = CMenuItemInfo::kTypeDivider;
        AppendItem(&divider);
    }
    AddItemsFromScript(script);
}

CMacHelpMenu::CMacHelpMenu() : CMenu(kHelpMenuTitle, 0, 0)
{
    AddSystemItems();
}

// The desktop's items are the platform items the menu has before the
// program adds any.
void CMacHelpMenu::AddSystemItems()
{
    fSystemItemCount = CountItems();
    for (u16 i = 0; i < fSystemItemCount; ++i)
    {
        auto system = std::make_unique<CMenuItemInfo>();
        system->fCommandID = kSystemItemCommandID;
        fItemInfoList.push_back(std::move(system));
    }
}

void CMacHelpMenu::ResetAllItems()
{
    for (u16 i = fSystemItemCount; i < fItemInfoList.size(); ++i)
        EnableItem(i, false);
}

} // namespace NSVostrane
