#pragma once

// A floating window of the editor in the real application: its menu
// command, the check mark of its item, and its place on the screen.

#include "tests/gui/app/editorapp/EditorAppFixture.h"

#include "Vostrane/Core/geometry/CGlobalRect.h"
#include "Vostrane/Core/menus/CMenu.h"
#include "Vostrane/Core/menus/CMenuBar.h"
#include "Vostrane/Core/menus/CMenuItemInfo.h"
#include "Vostrane/Core/windows/CABCWindow.h"

#include <gtest/gtest.h>

#include <ostream>

namespace NSVostrane
{
inline bool operator==(const CGlobalRect& a, const CGlobalRect& b)
{
    return a.IsEqual(b);
}
inline void PrintTo(const CGlobalRect& r, std::ostream* os)
{
    *os << "(" << r.fLeft << ", " << r.fTop << ", " << r.fRight << ", " << r.fBottom << ")";
}
} // namespace NSVostrane

namespace NSEditorAppTest
{

class FloaterWindowFixture : public EditorAppFixture
{
protected:
    void Command(NSVostrane::TMenuCommandID command)
    {
        fEditor->HandleMenuSelection(fEditor->GetMenuBar(), command);
    }

    // The item's check mark as the menu bar prepares the menus; the item
    // stays enabled whether its window is open or not.
    bool ItemChecked(NSVostrane::TMenuCommandID command)
    {
        NSVostrane::CMenuBar& bar = *fEditor->GetMenuBar();
        bar.ResetAllMenuItems();
        fEditor->SetupMenus(&bar);
        NSVostrane::CMenu* menu = nullptr;
        NSVostrane::u16 index = 0;
        EXPECT_TRUE(bar.CommandIDToMenu(command, &menu, &index));
        NSVostrane::CMenuItemInfo info;
        if (menu != nullptr)
            menu->GetItemInfo(index, &info);
        EXPECT_FALSE(info.fDisabledFlag);
        return info.fCheckedFlag;
    }

    static NSVostrane::CGlobalRect ClientOf(NSVostrane::CABCWindow const* window)
    {
        NSVostrane::CGlobalRect client;
        if (window != nullptr)
            window->GetClientRect(&client);
        return client;
    }

    // The window moved so that its client rectangle is `client`.
    static void MoveTo(NSVostrane::CABCWindow* window, NSVostrane::CGlobalRect const& client)
    {
        NSVostrane::CGlobalRect frame;
        window->ClientToFrame(&client, &frame);
        window->Position(&frame);
    }
};

} // namespace NSEditorAppTest
