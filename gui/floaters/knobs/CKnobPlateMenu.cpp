/*
 * Builds the context menu of one knob plate and turns the user's pick into a number. The
 * constructor stores each result in its item's user data, so Show needs only the menu and the item
 * index that DoContextMenuUtil hands back, whichever level they belong to. The output argument is
 * written only when Show returns true.
 */
#include "gui/floaters/knobs/CKnobPlateMenu.h"

#include "Vostrane/Core/geometry/CLocalPoint.h"
#include "Vostrane/Core/menus/CMenuItemInfo.h"
#include "Vostrane/Core/views/CView.h"

#include <string>

using NSVostrane::CMenu;
using NSVostrane::CMenuItemInfo;
using NSVostrane::u16;
using NSVostrane::u32;

CKnobPlateMenu::CKnobPlateMenu(std::array<bool, kKnobs> const& used, u16 own)
{
    for (int page = 0; page < kPages; ++page)
    {
        CMenu& items = fPages[static_cast<std::size_t>(page)];
        for (int k = 0; k < kKnobsPerPage; ++k)
        {
            const int knob = page * kKnobsPerPage + k;
            CMenuItemInfo info;
            info.SetName(("Knob " + std::to_string(k + 1) +
                          (used[static_cast<std::size_t>(knob)] ? " (used)" : ""))
                             .c_str());
            info.fUserData = static_cast<u32>(knob);
            info.fCheckedFlag = knob == own;
            items.AppendItem(&info);
        }
        // Three pages share a letter: page 4 gives 'A' + 1 and 4 % 3 + 1, so "Page B2".
        const std::string name =
            std::string("Page ") + static_cast<char>('A' + page / 3) + std::to_string(page % 3 + 1);
        fMoveTo.AppendItem(name.c_str(), 0);
        fMoveTo.SetSubMenu(static_cast<u16>(page), &items);
    }
    fMenu.AppendItem("Move To", 0);
    fMenu.SetSubMenu(kMoveToItem, &fMoveTo);
    CMenuItemInfo deassign;
    deassign.SetName("Deassign");
    deassign.fUserData = kDeassign;
    fMenu.AppendItem(&deassign);
}

CKnobPlateMenu::~CKnobPlateMenu() = default;

bool CKnobPlateMenu::Show(NSVostrane::CView const& view, NSVostrane::CLocalPoint const& point,
                          u16& chosen)
{
    u16 item = CMenu::kNoItemChosen;
    CMenu* in = nullptr;
    // The item index counts within the menu handed back beside it, so neither means anything
    // without the other.
    if (!view.DoContextMenuUtil(point, &fMenu, &item, &in) || in == nullptr ||
        item == CMenu::kNoItemChosen)
        return false;
    // "Move To" itself carries no knob number, so picking it counts as no choice.
    if (in == &fMenu && item == kMoveToItem)
        return false;
    CMenuItemInfo info;
    in->GetItemInfo(item, &info);
    chosen = static_cast<u16>(info.fUserData);
    return true;
}
