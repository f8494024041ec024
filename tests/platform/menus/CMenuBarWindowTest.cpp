/*
 * Drives CMenuBarWindow, the strip of menu titles inside a host window, on a headless system. The
 * fixture registers three bar menus and one sub-menu, then builds the strip over its host. Tests
 * script the mouse ahead of time, because TrackClick runs until the tracking is over, and then
 * look at the returned choice, the hilited title and the pixels. Menu positions are derived from
 * the title rectangles, so they hold wherever the host stands.
 */
#include "MenuTrackingFixture.h"

#include "platform/menus/CMenuBarWindow.h"
#include "platform/menus/CMenuPainter.h"
#include "platform/menus/CMenuRegistry.h"
#include "platform/window/headless/CHeadlessWindow.h"

#include <memory>

using namespace NSPlatform;

class MenuBar : public MenuTrackingFixture
{
protected:
    void SetUp() override
    {
        MenuTrackingFixture::SetUp();
        fFile = Make(600, "File", {"New", "Open"});
        fEdit = Make(601, "Edit", {"Undo", "Cut", "More"});
        fView = Make(602, "View", {"Zoom"});
        fMore = Make(603, "More", {"Find"});
        fFile->SetItemCommandKey(1, 'N');
        fMore->SetItemCommandKey(1, 'F');
        // Item numbers start at 1, so this is "More", which opens menu 603 by its id.
        fEdit->SetItemSubmenu(3, 603);
        for (CNativeMenu* m : {fFile.get(), fEdit.get(), fView.get()})
            CMenuRegistry::InsertInBar(m);
        CMenuRegistry::InsertHierarchical(fMore.get());
        // The program's main window, away from the screen's corner: every
        // place is taken from the bar's title rectangles.
        NSPlatform::SWindowSpec spec;
        // The order is top, left, bottom, right: the window spans 30 to 630 across and 40 to 240
        // down. SPixelRect, used for the titles, has left and top first.
        spec.bounds = SRect{40, 30, 240, 630};
        fHost = fSystem.NewWindow(spec);
        fHost->Show();
        // Its program has drawn it: it asks for no updates.
        fHost->BeginUpdate();
        fBar = std::make_unique<CMenuBarWindow>(fSystem, *fHost);
    }
    void TearDown() override
    {
        // The strip was built on the host and goes before it. The menus leave the registry while
        // they still exist, as the fixture's members are destroyed only after TearDown.
        fBar.reset();
        fHost.reset();
        for (std::int16_t id : {600, 601, 602, 603})
            CMenuRegistry::Remove(id);
        MenuTrackingFixture::TearDown();
    }

    static std::unique_ptr<CNativeMenu> Make(std::int16_t id, const char* title,
                                             std::initializer_list<const char*> items)
    {
        auto menu = std::make_unique<CNativeMenu>(id, title);
        for (const char* text : items)
            menu->AppendItem(text);
        return menu;
    }

    SPixelRect Title(int index) const { return fBar->TitleRects().at(index); }
    // The centre of an item of the bar menu at `index`, opened below its title.
    SPoint ItemOf(const CNativeMenu& menu, int index, std::uint16_t item) const
    {
        // The menu's top left corner hangs from the title's bottom left one.
        const SPixelRect t = Title(index);
        return Centre(ItemAt(menu, Point(t.left, t.bottom), 0, item));
    }
    // Presses on the title at `index`, goes through `path` and releases at
    // its end.
    SMenuChoice Drag(int index, std::initializer_list<SPoint> path)
    {
        const SPoint press = Centre(Title(index));
        // The press is queued and drained first, so that TrackClick starts with the button down
        // and receives the press only as its argument.
        fSystem.Script(Button(true, press.h, press.v));
        SEventRecord r;
        while (fSystem.WaitNextEvent(kEveryEventMask, 0, r))
        {
        }
        // Moves come 10 ticks apart and the release 40 ticks after the last. Two points give moves
        // at 10 and 20 and a release at 60; one point gives 10 and 50.
        std::uint32_t t = 0;
        SPoint last = press;
        for (const SPoint p : path)
        {
            After(t += 10, Motion(p.h, p.v));
            last = p;
        }
        After(t + 40, Button(false, last.h, last.v));
        return fBar->TrackClick(press);
    }

    std::unique_ptr<CNativeMenu> fFile, fEdit, fView, fMore;
    std::unique_ptr<CNativeWindow> fHost;
    std::unique_ptr<CMenuBarWindow> fBar;
};

TEST_F(MenuBar, TitlesStandSideBySideAcrossTheTopOfItsWindow)
{
    const SRect b = fBar->Window().ClientBounds();
    // The strip takes the host's left, top and right edges and is 22 pixels high, from 40 to 62.
    EXPECT_EQ(SPixelRect::From(b), (SPixelRect{30, 40, 630, 62}));
    EXPECT_EQ(fBar->Window().Host(), fHost.get());
    EXPECT_TRUE(fBar->Window().IsShown());
    const auto titles = fBar->TitleRects();
    ASSERT_EQ(titles.size(), 3u);
    EXPECT_EQ(titles[0].left, 30 + CMenuBarWindow::kFirstTitleLeft - CMenuBarWindow::kTitlePadding);
    EXPECT_EQ(titles[0].top, 40);
    EXPECT_EQ(titles[1].left, titles[0].right);
    EXPECT_EQ(titles[2].left, titles[1].right);
    EXPECT_EQ(fBar->TitleAt(Centre(titles[1])), 1);
    // This point is level with the titles but right of the last one.
    EXPECT_EQ(fBar->TitleAt(Point(600, 50)), -1);
    EXPECT_EQ(fBar->TitleAt(Point(100, 10)), -1) << "above the window";
}

TEST_F(MenuBar, TheStripIsDrawnAtTheTopOfItsWindowAndFollowsItsWidth)
{
    SEventRecord r;
    // An event mask of 0 asks for no event; the call is made for the pass it gives the system
    // before the presented picture is read.
    fSystem.WaitNextEvent(0, 0, r);
    const auto& screen = static_cast<const CHeadlessWindow&>(*fHost).Presented();
    const SColor back = CMenuPainter::BackColor();
    // Presented pixels count from the window's own corner. The window is 600 wide, so 590 lies
    // near its right edge, while rows 2 and 25 fall inside and below the 22-pixel strip.
    EXPECT_EQ(screen.GetPixel(590, 2), back);
    EXPECT_EQ(screen.GetPixel(590, 25), (SColor{0xFFFF, 0xFFFF, 0xFFFF}))
        << "the window's own content below the strip";

    fHost->SetClientBounds(SRect{40, 30, 240, 830});
    EXPECT_EQ(fBar->Window().ClientBounds().right, 830);
    fBar->Update();
    fSystem.WaitNextEvent(0, 0, r);
    // Column 790 exists only since the window grew from 600 to 800 wide, so this pixel shows that
    // the strip was drawn across the new part.
    EXPECT_EQ(static_cast<const CHeadlessWindow&>(*fHost).Presented().GetPixel(790, 2), back);
}

TEST_F(MenuBar, APressOnATitleOpensItsMenuBelowItAndTheReleaseChooses)
{
    const SMenuChoice choice = Drag(1, {ItemOf(*fEdit, 1, 2)});
    EXPECT_EQ(choice, (SMenuChoice{601, 2}));
    EXPECT_EQ(fBar->HilitedMenu(), 601) << "until the program has handled the command";
    fBar->HiliteMenu(0);
    EXPECT_EQ(fBar->HilitedMenu(), 0);
    EXPECT_TRUE(MenuWindows().empty());
}

TEST_F(MenuBar, MovingOntoAnotherTitleOpensThatMenu)
{
    EXPECT_EQ(Drag(0, {Centre(Title(2)), ItemOf(*fView, 2, 1)}), (SMenuChoice{602, 1}));
    // The second drag starts while title 602 is still hilited from the first choice, and moves
    // leftwards this time.
    EXPECT_EQ(Drag(2, {Centre(Title(1)), ItemOf(*fEdit, 1, 1)}), (SMenuChoice{601, 1}));
}

TEST_F(MenuBar, ReleasingOnTheBarOrOutsideChoosesNothing)
{
    EXPECT_TRUE(Drag(0, {Centre(Title(1))}).IsNone());
    // Without a choice there is no command to handle, so the tracking itself clears the title.
    EXPECT_EQ(fBar->HilitedMenu(), 0);
    EXPECT_TRUE(Drag(0, {Point(700, 500)}).IsNone());
    // No events are scripted for this press, so the call has to return without waiting for a
    // release.
    EXPECT_TRUE(fBar->TrackClick(Point(600, 50)).IsNone()) << "a press beside the titles";
}

TEST_F(MenuBar, ADisabledMenuOpensButNothingInItIsChosenAndItsTitleTurnsGrey)
{
    const SPixelRect t = Title(0);
    // Finds the lowest red value in the title's rectangle, leaving out its last row. Near-black
    // text gives a value below 0x2000, grey text one above 0x7000. Titles are in screen
    // coordinates, hence the strip's origin is subtracted.
    auto darkest = [&]
    {
        const SRect b = fBar->Window().ClientBounds();
        std::uint16_t least = 0xFFFF;
        for (int y = t.top; y < t.bottom - 1; ++y)
            for (int x = t.left; x < t.right; ++x)
                least =
                    std::min(least, fBar->Window().Surface().GetPixel(x - b.left, y - b.top).red);
        return least;
    };
    EXPECT_LT(darkest(), 0x2000);
    fFile->SetEnabled(false);
    // Disabling a menu changes only the menu; the strip shows it once updated.
    fBar->Update();
    EXPECT_GT(darkest(), 0x7000);
    EXPECT_TRUE(Drag(0, {ItemOf(*fFile, 0, 1)}).IsNone());
}

TEST_F(MenuBar, ACommandKeyHilitesTheBarMenuItIsReachedFrom)
{
    EXPECT_EQ(fBar->MenuKey('n'), (SMenuChoice{600, 1}));
    EXPECT_EQ(fBar->HilitedMenu(), 600);
    EXPECT_EQ(fBar->MenuKey('F'), (SMenuChoice{603, 1}));
    // The choice names menu 603, but that one has no title. The bar hilites Edit, whose third item
    // leads to it.
    EXPECT_EQ(fBar->HilitedMenu(), 601);
    fBar->HiliteMenu(0);
    EXPECT_TRUE(fBar->MenuKey('Q').IsNone());
    EXPECT_EQ(fBar->HilitedMenu(), 0);
}

TEST_F(MenuBar, TheStripMovesToAnotherWindowWithItsTitlesButNotWhileItTracks)
{
    NSPlatform::SWindowSpec spec;
    spec.bounds = SRect{300, 100, 700, 500};
    auto document = fSystem.NewWindow(spec);
    document->Show();
    document->BeginUpdate();
    CNativeWindow& strip = fBar->Window();
    fBar->HiliteMenu(601);

    fBar->MoveTo(*document);
    EXPECT_EQ(&fBar->Window(), &strip) << "one strip";
    EXPECT_EQ(strip.Host(), document.get());
    // The new host spans 100 to 500 across and starts at 300 down, so the strip is now 400 wide.
    EXPECT_EQ(SPixelRect::From(strip.ClientBounds()), (SPixelRect{100, 300, 500, 322}));
    EXPECT_EQ(Title(0).left, 100 + CMenuBarWindow::kFirstTitleLeft - CMenuBarWindow::kTitlePadding);
    EXPECT_EQ(Title(0).top, 300);
    EXPECT_EQ(fBar->HilitedMenu(), 601);
    SEventRecord r;
    fSystem.WaitNextEvent(0, 0, r);
    const SColor back = CMenuPainter::BackColor();
    EXPECT_EQ(static_cast<const CHeadlessWindow&>(*document).Presented().GetPixel(390, 2), back);
    EXPECT_EQ(static_cast<const CHeadlessWindow&>(*fHost).Presented().GetPixel(590, 2),
              (SColor{0xFFFF, 0xFFFF, 0xFFFF}))
        << "the window it left shows its own content";
    fBar->HiliteMenu(0);

    // A move asked for while a press is tracked waits: the strip stays in
    // the window the press found it in until the tracking ends.
    std::vector<const CNativeWindow*> hostsWhileTracking;
    // The pump runs during the tracking and asks for the move on each pass, noting the host
    // straight after.
    CControlTracker::SetPump(
        [&]
        {
            EXPECT_TRUE(fBar->IsTracking());
            fBar->MoveTo(*fHost);
            hostsWhileTracking.push_back(fBar->Window().Host());
        });
    EXPECT_EQ(Drag(1, {ItemOf(*fEdit, 1, 2)}), (SMenuChoice{601, 2}));
    // The pump's lambda refers to locals of this test, so it must not outlast them.
    CControlTracker::SetPump({});
    // Without this check the loop below would pass even if the pump had never run.
    ASSERT_FALSE(hostsWhileTracking.empty());
    for (const CNativeWindow* host : hostsWhileTracking)
        EXPECT_EQ(host, document.get());
    EXPECT_FALSE(fBar->IsTracking());
    // The strip has to be back in the fixture's window before the test ends, because document is
    // destroyed there, ahead of TearDown.
    fBar->MoveTo(*fHost);
    EXPECT_EQ(strip.Host(), fHost.get());
    EXPECT_EQ(Title(0).top, 40);
    EXPECT_EQ(Drag(0, {ItemOf(*fFile, 0, 2)}), (SMenuChoice{600, 2}));
}
