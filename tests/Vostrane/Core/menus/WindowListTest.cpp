/*
 * Checks how a menu lists the open windows as items that the next reset removes. The fixture
 * installs a headless clock, window system and screen, starts an application on them and opens
 * windows that the global window list owns. The tests then call InsertDividerAndWindowList on a
 * menu and read the records back. Windows have to be closed before the application and the
 * platform services go away.
 */
#include "Vostrane/Core/app/CApplication.h"
#include "Vostrane/Core/menus/CMenu.h"
#include "Vostrane/Core/windows/CDocumentWindow.h"
#include "platform/clock/CHeadlessClock.h"
#include "platform/draw/CScreens.h"
#include "platform/window/headless/CHeadlessWindowSystem.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>

using namespace NSVostrane;

namespace
{
// Lets a test decide whether the window asks to be listed, apart from its title and whether it is
// shown.
class CListedWindow : public CDocumentWindow
{
public:
    CListedWindow(const char* title, bool listed)
        : CDocumentWindow(CDocumentWindow::kGrowZoomDocumentStyle, title), fListed(listed)
    {
    }
    bool WantsToBeOnWindowsMenu() const override { return fListed; }

private:
    bool fListed;
};

// A window that gives the Windows menu a name of its own whatever its title.
class CMenuNamedWindow : public CDocumentWindow
{
public:
    CMenuNamedWindow(const char* title, std::string menuName)
        : CDocumentWindow(CDocumentWindow::kGrowZoomDocumentStyle, title),
          fMenuName(std::move(menuName))
    {
    }
    std::string GetWindowsMenuName() const override { return fMenuName; }

private:
    std::string fMenuName;
};

// Puts the application in the running state without entering an event loop, so the test keeps
// control.
class CRunningApplication : public CApplication
{
public:
    explicit CRunningApplication(const CApplicationStartupInfo* info) : CApplication(info)
    {
        Initialize();
        SetRunState(kRunningEventLoop);
    }
};
} // namespace

// A running application on a headless desktop, with windows on its list.
class WindowList : public ::testing::Test
{
protected:
    // The clock, window system and screen are in place before the application is made, because its
    // constructor already runs Initialize.
    void SetUp() override
    {
        NSPlatform::CClock::Install(&fClock);
        NSPlatform::CWindowSystem::Install(&fSystem);
        NSPlatform::SScreenDevice main;
        main.bounds = NSPlatform::SPixelRect{0, 0, 1024, 768};
        main.isMain = true;
        NSPlatform::CScreens::SetDevices({main});
        CApplicationStartupInfo info("Test", CApplication::GetFileSpecForCurrentApplication());
        fApp = std::make_unique<CRunningApplication>(&info);
    }
    // Windows go first, while the application and the window system are still there. The installed
    // pointers are cleared last, as they point to members of this fixture.
    void TearDown() override
    {
        CABCWindow::CloseAll();
        fApp.reset();
        NSPlatform::CWindowSystem::Install(nullptr);
        NSPlatform::CClock::Install(nullptr);
    }

    // Owned by the window list.
    CABCWindow* Open(const char* title, bool listed = true, bool shown = true)
    {
        // Adopt hands ownership to the window list and gives back a plain pointer, which the test
        // must not delete.
        CListedWindow* window = CABCWindow::Adopt(std::make_unique<CListedWindow>(title, listed));
        // A window that is not primed is on the window list but not shown.
        if (shown)
        {
            CGlobalRect frame(100, 100, 400, 300);
            window->PrimeAtPos(&frame);
        }
        return window;
    }

    NSPlatform::CHeadlessClock fClock;
    // Built from fClock, so it has to be declared after it.
    NSPlatform::CHeadlessWindowSystem fSystem{fClock};
    std::unique_ptr<CRunningApplication> fApp;
};

// Seven windows are opened and three are passed over: one without a name, one that does not want
// to be listed and one not shown.
TEST_F(WindowList, ShownListedTitledWindowsBecomeAutoDeletedItems)
{
    const std::string longTitle(70, 'L');
    Open("First");
    Open("");                    // no title
    Open("Palette", false);      // does not want to be listed
    Open("Hidden", true, false); // not shown
    Open(longTitle.c_str());
    // Its title is empty, yet it is listed, because the name for the menu decides and not the
    // title.
    CABCWindow* named =
        CABCWindow::Adopt(std::make_unique<CMenuNamedWindow>("", "Named for the menu"));
    CGlobalRect frame(100, 100, 400, 300);
    named->PrimeAtPos(&frame);
    // Opened last, so it is the selected window and the one with the check mark.
    CABCWindow* front = Open("Front");

    CMenu menu;
    menu.AppendItem("Minimize", 1);
    menu.AppendItem("Zoom", 2);
    // Inserted at index 1, between the two items: 2 items, 1 divider and 4 windows make 7.
    ASSERT_TRUE(menu.InsertDividerAndWindowList(1, 42));
    ASSERT_EQ(menu.CountItems(), 7);

    CMenuItemInfo info;
    menu.GetItemInfo(1, &info);
    EXPECT_EQ(info.fItemType, CMenuItemInfo::kTypeDivider);
    EXPECT_TRUE(info.fAutoDeleteFlag);

    struct SExpected
    {
        std::string name;
        // The place in the whole window list, with skipped windows counted. The long title is the
        // fifth window opened, so its command is the base plus 4, although it is only the second
        // one listed.
        u16 listIndex;
        bool checked;
    };
    // A long name is cut to 61 characters plus three dots, 64 in all.
    const SExpected expected[] = {{"First", 0, false},
                                  {std::string(61, 'L') + "...", 4, false},
                                  {"Named for the menu", 5, false},
                                  {"Front", 6, true}};
    for (u16 i = 0; i < 4; ++i)
    {
        SCOPED_TRACE(i);
        // Record 1 is the divider, so the windows are records 2 to 5 and "Zoom" has moved to 6.
        menu.GetItemInfo(static_cast<u16>(2 + i), &info);
        EXPECT_EQ(std::string(info.fName), expected[i].name);
        EXPECT_EQ(info.fCommandID, CMenu::kWindowListCommandID + expected[i].listIndex);
        EXPECT_EQ(info.fHelpID, 42u);
        EXPECT_TRUE(info.fAutoDeleteFlag);
        EXPECT_FALSE(info.fDisabledFlag);
        EXPECT_EQ(info.fCheckedFlag, expected[i].checked);
    }
    EXPECT_EQ(CABCWindow::GetSelected(), front);
    menu.GetItemInfo(6, &info);
    EXPECT_STREQ(info.fName, "Zoom");

    // The divider and the four windows are auto-deleted, which leaves 7 - 5 = 2 items.
    menu.ResetAllItems();
    EXPECT_EQ(menu.CountItems(), 2);
}

// The divider is left out too when no window qualifies, so the menu does not end up with a divider
// that separates nothing.
TEST_F(WindowList, NoWindowToListInsertsNothing)
{
    Open("Palette", false);
    CMenu menu;
    menu.AppendItem("Zoom", 2);
    EXPECT_FALSE(menu.InsertDividerAndWindowList(1, 0));
    EXPECT_EQ(menu.CountItems(), 1);
}
