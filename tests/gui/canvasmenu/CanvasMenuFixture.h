#pragma once

// The patch area canvas's context menu against the editor as it runs: the
// real patch and performance managers, the real port manager with the real
// synth of each simulated instrument behind the fake USB transport
// (tests/sim, through the end-to-end fixture), the editor's resources and
// catalogue. Menus are read item by item as short lines.

#include "tests/portable/Port/endtoend/SynthEndToEndFixture.h"

#include "Vostrane/Core/menus/CMenu.h"
#include "Vostrane/Core/menus/CMenuItemInfo.h"
#include "gui/CPatchBkgContextMenu.h"

#include <string>
#include <vector>

namespace NSCanvasMenuTest
{

using NSVostrane::CMenu;
using NSVostrane::CMenuItemInfo;
using NSVostrane::u16;
using NSVostrane::u32;

// An item as a line: its name, " *" when checked, " >" when it opens a
// submenu, " (off)" when disabled; "-" for a divider.
inline std::string Line(CMenuItemInfo const& info)
{
    if (info.fItemType == CMenuItemInfo::kTypeDivider)
        return "-";
    std::string line = info.fName;
    if (info.fCheckedFlag)
        line += " *";
    if (info.fItemType == CMenuItemInfo::kTypeSubMenu)
        line += " >";
    if (info.fDisabledFlag)
        line += " (off)";
    return line;
}

inline CMenuItemInfo Item(CMenu const& menu, u16 index)
{
    CMenuItemInfo info;
    menu.GetItemInfo(index, &info);
    return info;
}

inline std::vector<std::string> Lines(CMenu const& menu)
{
    std::vector<std::string> lines;
    for (u16 i = 0; i < menu.CountItems(); ++i)
        lines.push_back(Line(Item(menu, i)));
    return lines;
}

inline std::vector<u32> UserData(CMenu const& menu)
{
    std::vector<u32> data;
    for (u16 i = 0; i < menu.CountItems(); ++i)
        data.push_back(Item(menu, i).fUserData);
    return data;
}

// The submenu the item at index opens (none for other items).
inline CMenu const* SubMenu(CMenu const& menu, u16 index)
{
    return Item(menu, index).fSubMenu;
}

class CanvasMenuFixture : public NSSynthEndToEnd::SynthEndToEndFixture
{
protected:
    // The top menu's items before the instrument items.
    static std::vector<std::string> ClipboardAndInsert()
    {
        return {"Cut (off)", "Copy (off)", "Paste (off)", "-", "Insert >"};
    }
};

} // namespace NSCanvasMenuTest
