#pragma once

// A floating window of the editor in the real application: its menu
// command, the check mark of its item, its place on the screen, and the
// quit and restart that carry it over in the preferences.

#include "tests/gui/app/editorapp/EditorAppFixture.h"

#include "Vostrane/Core/geometry/CGlobalRect.h"
#include "Vostrane/Core/menus/CMenu.h"
#include "Vostrane/Core/menus/CMenuBar.h"
#include "Vostrane/Core/menus/CMenuItemInfo.h"
#include "Vostrane/Core/windows/CABCWindow.h"
#include "platform/draw/CScreens.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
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
    // The editor started on one main screen of 1280 x 800, the screen the
    // default places are given for.
    void StartOnScreen()
    {
        NSPlatform::SScreenDevice main;
        main.bounds = NSPlatform::SPixelRect{0, 0, 1280, 800};
        main.isMain = true;
        NSPlatform::CScreens::SetDevices({main});
        MakeApp().StartRunning();
    }

    // A first run of the editor: `act` changes its windows at its first idle
    // pass, and it quits two passes later, writing its preferences (bounded:
    // a quit that does not come by the 300th pass fails the test). `atQuit`
    // checks what the quit left; then the first run goes and the editor
    // starts again on those preferences.
    void QuitAndRestart(std::function<void()> const& act,
                        std::function<void()> const& atQuit = nullptr)
    {
        CTestEditorApp& first = MakeApp();
        fOnPass = [&]
        {
            if (first.fIdleCount == 1)
                act();
            else if (first.fIdleCount == 3 || first.fIdleCount > 300)
                first.RequestQuit();
        };
        first.Run();
        EXPECT_LT(first.fIdleCount, 300);
        if (atQuit)
            atQuit();
        EndApp();
        NSVostrane::CABCWindow::CloseAll();
        fResources.Close();

        MakeApp().StartRunning();
    }

    // The editor goes with its windows, and its preferences file with it, so
    // that the next case starts as a first start again.
    void EndAndForgetPreferences()
    {
        NSVostrane::CABCWindow::CloseAll();
        EndApp();
        fResources.Close();
        if (auto file = PreferencesFile())
            std::filesystem::remove(*file);
    }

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
