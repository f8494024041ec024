// The browser window: its tabs and the page shown, the bar's Up and Rescan
// buttons on each tab, where keys go, and closing, which only hides it.

#include "tests/portable/Dialogs/Browser/window/BrowserFixture.h"

#include "gui/toolbar/CTabView.h"
#include "gui/widgets/CBitmapPushButton.h"
#include "tests/support/CScriptedViewClick.h"

namespace NSBrowserTest
{
namespace
{

// Drives a live browser with scripted clicks and with keys handed straight to the window, then
// reads the result from its pages, the disk list, the top patch and the keys recorded by the
// application. Clicks run through the simulated system and clock and need pumping to arrive. Tab 0
// is the disk page, 1 the performance banks and 2 the patch banks. The tests lean on the fixture's
// folder, whose list starts with two rows, the first one selected.
class BrowserTest : public BrowserFixture
{
protected:
    static constexpr std::uint32_t kDoubleClickTicks = 31;

    // The press, then the release two ticks later; the next click comes
    // after the double-click time.
    void Click(NSVostrane::CView const& view)
    {
        NSTestSupport::CScriptedViewClick::Script(*fSystem, fClock, view);
        Pump(2);
        // One tick more than the release needs, so the pump that follows finds it due.
        fClock.AdvanceTicks(3);
        Pump(2);
        fClock.AdvanceTicks(kDoubleClickTicks);
        Pump(1);
    }

    // The tab number serves both as the position in the tab bar and as the id the pages know it
    // by.
    void ClickTab(CBrowser& browser, s16 tab)
    {
        Click(*browser.GetBar().GetTabBar().GetTab(static_cast<std::size_t>(tab)));
    }
};

TEST_F(BrowserTest, ATabClickShowsItsPageAndTwoChangesBeforeARedrawShowOnlyTheLast)
{
    CBrowser& browser = OpenBrowser();
    CBrowserPages& pages = browser.GetPages();
    EXPECT_EQ(pages.GetSelectedSubView(), &pages.GetDiskPage());
    EXPECT_EQ(browser.GetBar().GetTabBar().CountTabs(), 3u);

    struct SCase
    {
        s16 tab;
        NSVostrane::CView* page;
    };
    // Starts away from the disk page, so each click makes a real change, and ends on it, which the
    // check before the redraw below relies on.
    for (SCase const& c : {SCase{2, &pages.GetPatchPage()}, SCase{1, &pages.GetPerformancePage()},
                           SCase{0, &pages.GetDiskPage()}})
    {
        SCOPED_TRACE(c.tab);
        ClickTab(browser, c.tab);
        EXPECT_EQ(browser.GetBar().GetTabBar().GetSelectedTabID(), c.tab);
        EXPECT_EQ(pages.GetCurrentTab(), c.tab);
        EXPECT_EQ(pages.GetSelectedSubView(), c.page);
    }

    // Between two redraws only the last change is shown.
    pages.SetTab(2);
    pages.SetTab(1);
    // SetTab leaves the page on view alone; the swap waits for UpdateGraphics. So after asking for
    // 2 and then 1 the disk page is still there, and the patch page is passed over.
    EXPECT_EQ(pages.GetSelectedSubView(), &pages.GetDiskPage());
    pages.UpdateGraphics();
    EXPECT_EQ(pages.GetSelectedSubView(), &pages.GetPerformancePage());
    EXPECT_EQ(pages.GetCurrentTab(), 1);
    EXPECT_TRUE(fAnswerer->Shown().empty());
}

TEST_F(BrowserTest, UpAndRescanActOnTheDiskTabOnly)
{
    CBrowser& browser = OpenBrowser();
    CHardDriveView& list = browser.GetPages().GetDiskPage().GetList();
    const std::string folder = FolderShown(browser);
    // Compared as folders on disk, not as text, because the same folder may be spelled in two
    // ways.
    ASSERT_TRUE(SameFolder(folder, Shown())) << folder;
    const std::vector<std::string> before = Captions(list);
    // Written after the captions were taken, so the list is now out of date. A Rescan that acted
    // on the wrong tab would show up as an extra row.
    WritePatchDocument("Added.vxp");

    for (s16 tab : {s16{1}, s16{2}})
    {
        SCOPED_TRACE(tab);
        ClickTab(browser, tab);
        Click(browser.GetBar().GetRescanButton());
        Click(browser.GetBar().GetUpButton());
        EXPECT_EQ(FolderShown(browser), folder);
        EXPECT_EQ(Captions(list), before);
    }

    ClickTab(browser, 0);
    Click(browser.GetBar().GetRescanButton());
    // The added document is the one new row: two before, three now.
    EXPECT_EQ(Captions(list).size(), before.size() + 1);
    Click(browser.GetBar().GetUpButton());
    EXPECT_TRUE(SameFolder(FolderShown(browser), fFolder.Path())) << FolderShown(browser);
    // The parent is the temporary folder itself, where the list finds just the folder the page
    // came from.
    EXPECT_EQ(Captions(list), std::vector<std::string>{"Shown"});
    EXPECT_TRUE(fAnswerer->Shown().empty());
}

TEST_F(BrowserTest, NavigationKeysGoToTheListOfThePageShownAndOtherKeysGoOn)
{
    // With no patch open, what the browser passes on reaches the
    // application.
    struct SCase
    {
        const char* name;
        s16 tab;
        CKeySpec key;
        // Also the index of the row expected to be selected, since a new browser starts on row 0:
        // one move means captions[1].
        int diskRowMoves;
        bool toApplication;
    };
    // Pressed and repeating arrows move the selection. Left, right and delete are swallowed: the
    // row stays and the application sees nothing. A released arrow is not navigation, so it is
    // passed on like a letter.
    const SCase cases[] = {
        {"arrow down, disk", 0, Key(CKeySpec::kArrowDown), 1, false},
        {"arrow down repeating, disk", 0, Key(CKeySpec::kArrowDown, 0, CKeySpec::kRepeat), 1,
         false},
        {"arrow down, patch banks", 2, Key(CKeySpec::kArrowDown), 0, false},
        {"arrow down, performance banks", 1, Key(CKeySpec::kArrowDown), 0, false},
        {"page down, disk", 0, Key(CKeySpec::kPageDown), 0, false},
        {"arrow left", 0, Key(CKeySpec::kArrowLeft), 0, false},
        {"arrow right", 0, Key(CKeySpec::kArrowRight), 0, false},
        {"delete", 0, Key(CKeySpec::kDelete), 0, false},
        {"a letter", 0, Key(CKeySpec::kA, 'a'), 0, true},
        {"arrow down released", 0, Key(CKeySpec::kArrowDown, 0, CKeySpec::kUp), 0, true},
    };
    for (SCase const& c : cases)
    {
        SCOPED_TRACE(c.name);
        CBrowser& browser = OpenBrowser();
        CHardDriveView& list = browser.GetPages().GetDiskPage().GetList();
        ASSERT_GE(list.GetNumberOfItems(), 2u);
        const std::vector<std::string> captions = Captions(list);
        // No redraw comes between this and the key, so the disk page is still on view. That its
        // row stays put for tabs 1 and 2 shows that keys follow the tab asked for.
        browser.GetPages().SetTab(c.tab);
        // The recorder lives as long as the application, so keys from earlier cases would be
        // counted too.
        fKeyApp->fKeys.clear();
        browser.HandleKeyDownUp(&c.key);
        Pump(2);
        EXPECT_EQ(SelectedCaptions(list),
                  std::vector<std::string>{captions[static_cast<std::size_t>(c.diskRowMoves)]});
        EXPECT_EQ(fKeyApp->fKeys.size(), c.toApplication ? 1u : 0u);
        // Deleting the browser, not hiding it, gives the next case a new list with its first row
        // selected.
        CloseBrowser();
        Pump(2);
    }
}

TEST_F(BrowserTest, KeysItDoesNotTakeReachTheTopPatchsWindowShortcuts)
{
    CPatch& patch = OpenPatch();
    CBrowser& browser = OpenBrowser();
    // The setting must start elsewhere, or the check after the key would prove nothing. Settings
    // count from 0, so key 3 selects setting 2.
    ASSERT_NE(patch.GetFocusedParamSetting(), 2);
    const CKeySpec three = Key(CKeySpec::k3, '3');
    browser.HandleKeyDownUp(&three);
    EXPECT_EQ(patch.GetFocusedParamSetting(), 2) << "the patch window's variation key";

    // Ignored keys do not reach it either.
    const CKeySpec left = Key(CKeySpec::kArrowLeft);
    browser.HandleKeyDownUp(&left);
    EXPECT_EQ(patch.GetFocusedParamSetting(), 2);
    // Covers both keys: the 3 was used up by the patch window and the left arrow by the browser.
    EXPECT_TRUE(fKeyApp->fKeys.empty());
}

TEST_F(BrowserTest, ClosingHidesTheBrowserAndOpeningShowsTheSameFolderAgain)
{
    CBrowser& browser = OpenBrowser();
    CHardDriveView& list = browser.GetPages().GetDiskPage().GetList();
    // The folder comes first, ahead of the Bass document, so no arrow key is needed to reach it.
    ASSERT_EQ(Captions(list).front(), "Songs");
    // Return on the selected first row, the folder, enters it.
    const CKeySpec enter = Key(CKeySpec::kReturn);
    browser.HandleKeyDownUp(&enter);
    Pump(2);
    const std::string songs = FolderShown(browser);
    ASSERT_TRUE(SameFolder(songs, Shown("Songs"))) << songs;

    browser.TryClosing();
    Pump(2);
    // The same object is still there after closing, which also keeps the references taken above
    // valid.
    EXPECT_EQ(TToggler::GetFloater(), &browser);
    EXPECT_FALSE(TToggler::IsOpen());
    EXPECT_FALSE(browser.IsShown());
    // A hidden browser asked to close again stays hidden.
    browser.TryClosing();
    Pump(2);
    EXPECT_FALSE(TToggler::IsOpen());
    EXPECT_FALSE(browser.IsShown());

    TToggler::Toggle();
    Pump(2);
    EXPECT_EQ(TToggler::GetFloater(), &browser);
    EXPECT_TRUE(browser.IsShown());
    // The window kept its pages while hidden, so the list is still in the folder entered before
    // closing.
    EXPECT_EQ(FolderShown(browser), songs);
    EXPECT_TRUE(fAnswerer->Shown().empty());
}

TEST_F(BrowserTest, TheWindowIsAResizableFloaterOffTheWindowsMenuWithTheBarOverThePages)
{
    CBrowser& browser = OpenBrowser();
    EXPECT_TRUE(browser.IsResizable());
    EXPECT_FALSE(browser.WantsToBeOnWindowsMenu());
    s16 size[4] = {};
    browser.GetMinMaxSize(&size[0], &size[1], &size[2], &size[3]);
    // In order: least width, least height, greatest width, greatest height. These are the limits a
    // stored rectangle must keep to.
    EXPECT_EQ(std::vector<s16>(size, size + 4), (std::vector<s16>{163, 130, 1000, 3000}));
    char title[256] = {};
    browser.GetTitle(title);
    EXPECT_STREQ(title, "Browser");

    const NSVostrane::CLocalRect inner = browser.GetInnerRect();
    const NSVostrane::CLocalRect bar = browser.GetBar().GetRect();
    const NSVostrane::CLocalRect pages = browser.GetPages().GetRect();
    EXPECT_EQ(bar.fTop, inner.fTop);
    // The bar has a fixed height of 25 and the pages take all the height below it.
    EXPECT_EQ(bar.fBottom, inner.fTop + 25);
    EXPECT_EQ(pages.fTop, inner.fTop + 25);
    EXPECT_EQ(pages.fBottom, inner.fBottom);
    EXPECT_EQ(pages.fRight, inner.fRight);

    // The tabs 118 wide from 1 right of the bar's left; Rescan 20 x 12 at 21
    // left of the right edge, Up touching it.
    const NSVostrane::CLocalRect tabs = browser.GetBar().GetTabBar().GetRect();
    EXPECT_EQ(tabs.fLeft, bar.fLeft + 1);
    EXPECT_EQ(tabs.fRight, bar.fLeft + 119);
    EXPECT_EQ(tabs.fTop, bar.fTop + 3);
    // With 3 above and 6 below, the tabs are 25 - 9 = 16 high.
    EXPECT_EQ(tabs.fBottom, bar.fBottom - 6);
    const NSVostrane::CLocalRect rescan = browser.GetBar().GetRescanButton().GetRect();
    const NSVostrane::CLocalRect up = browser.GetBar().GetUpButton().GetRect();
    EXPECT_EQ(rescan.fLeft, bar.fRight - 21);
    EXPECT_EQ(rescan.fTop, bar.fTop + 4);
    EXPECT_EQ(rescan.GetWidth(), 20);
    EXPECT_EQ(rescan.GetHeight(), 12);
    // Both buttons hang from the right edge while the tabs hang from the left. In a bar 163 wide,
    // Rescan starts at 142 and Up at 122, which leaves 3 free after the tabs' end at 119.
    EXPECT_EQ(up.fRight, rescan.fLeft);
    EXPECT_EQ(up.fTop, rescan.fTop);
    EXPECT_EQ(up.GetWidth(), 20);
}

} // namespace
} // namespace NSBrowserTest
