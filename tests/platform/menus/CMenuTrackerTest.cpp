/*
 * Tests CMenuTracker in two ways. The MenuTracking tests script a whole gesture in clock ticks and
 * then call PopUpMenuSelect, which runs until a choice or a dismissal. The events have to be
 * queued first, since nothing after the call runs until it returns; only the pump gets a turn in
 * between, and some tests use it to look at the open windows or delete menus. The MenuSession
 * tests make a tracker themselves and call Open, Follow and Close step by step, without scripted
 * events.
 */
#include "MenuTrackingFixture.h"

#include "platform/menus/CMenuPainter.h"
#include "platform/menus/CMenuRegistry.h"
#include "platform/menus/CMenuTracker.h"

#include <memory>
#include <string>
#include <vector>

using namespace NSPlatform;

namespace
{
constexpr std::uint16_t kEscapeKey = 41, kReturnKey = 40;

// Builds five entries including the separator at 3. Item 4 is disabled, so only 1, 2 and 5 can be
// chosen.
std::unique_ptr<CNativeMenu> FourItems(std::int16_t id = 400)
{
    auto menu = std::make_unique<CNativeMenu>(id, "Pop");
    for (const char* text : {"One", "Two", "-", "Four", "Five"})
        menu->AppendItem(text);
    menu->SetItemEnabled(4, false);
    return menu;
}
} // namespace

class MenuTracking : public MenuTrackingFixture
{
protected:
    // Opens `menu` with item 1 at (100, 100) after a press there; the mouse
    // goes to the middle of item `to`, then is released at `release` ticks.
    SMenuChoice ReleaseOver(CNativeMenu& menu, SPoint over, std::uint32_t release = 40)
    {
        PressAt(100, 100);
        After(10, Motion(over.h, over.v));
        After(release, Button(false, over.h, over.v));
        return CMenuTracker::PopUpMenuSelect(menu, Point(100, 100), 1);
    }
    SPoint Over(const CNativeMenu& menu, std::uint16_t item)
    {
        // The position must match the one given to PopUpMenuSelect: item 1, not the menu's corner,
        // lies at (100, 100).
        return Centre(ItemAt(menu, Point(100, 100), 1, item));
    }
};

TEST_F(MenuTracking, ReleasingOverAnItemChoosesIt)
{
    auto menu = FourItems();
    EXPECT_EQ(ReleaseOver(*menu, Over(*menu, 2)), (SMenuChoice{400, 2}));
    EXPECT_TRUE(MenuWindows().empty()) << "the menu window goes with the tracking";
}

TEST_F(MenuTracking, ReleasingWhereNothingCanBeChosenChoosesNothing)
{
    struct SCase
    {
        const char* name;
        std::uint16_t item; // 0: outside the menu
    };
    for (const SCase& c : {SCase{"outside", 0}, SCase{"disabled item", 4}, SCase{"separator", 3}})
    {
        SCOPED_TRACE(c.name);
        // Each case gets a fresh menu, which is also needed to work out the point for the item.
        auto menu = FourItems();
        const SPoint at = c.item ? Over(*menu, c.item) : Point(600, 500);
        EXPECT_TRUE(ReleaseOver(*menu, at).IsNone());
        EXPECT_TRUE(MenuWindows().empty());
    }
}

TEST_F(MenuTracking, AnItemOfADisabledMenuIsNeverChosen)
{
    auto menu = FourItems();
    // Item 1 is still enabled itself; the menu's own state overrules it.
    menu->SetEnabled(false);
    EXPECT_TRUE(ReleaseOver(*menu, Over(*menu, 1)).IsNone());
}

TEST_F(MenuTracking, AQuickClickLeavesTheMenuOpenUntilTheNextClick)
{
    auto menu = FourItems();
    PressAt(100, 100);
    const SPoint five = Over(*menu, 5);
    After(5, Button(false, 100, 100)); // released at once, not moved: stays open
    After(30, Motion(five.h, five.v));
    // After the quick click the menu needs a full second click, and the choice is made over item 5
    // with it.
    After(40, Button(true, five.h, five.v));
    After(45, Button(false, five.h, five.v));
    EXPECT_EQ(CMenuTracker::PopUpMenuSelect(*menu, Point(100, 100), 1), (SMenuChoice{400, 5}));
}

TEST_F(MenuTracking, AnOpenMenuStaysOpenOnAClickOnADisabledItemAndGoesOnAClickOutside)
{
    auto menu = FourItems();
    PressAt(100, 100);
    const SPoint four = Over(*menu, 4);
    After(5, Button(false, 100, 100));
    After(20, Button(true, four.h, four.v));
    After(25, Button(false, four.h, four.v)); // disabled: still open
    After(40, Button(true, 700, 600));        // outside: dismissed
    After(45, Button(false, 700, 600));
    EXPECT_TRUE(CMenuTracker::PopUpMenuSelect(*menu, Point(100, 100), 1).IsNone());
    // The empty choice alone would also fit a menu closed by the click on the disabled item. The
    // clock tells the cases apart, as the press outside comes at tick 40.
    EXPECT_GE(fClock.Ticks(), 40u);
}

TEST_F(MenuTracking, EscapeDismissesAndReturnChoosesTheHilitedItem)
{
    auto menu = FourItems();
    PressAt(100, 100);
    After(5, Button(false, 100, 100));
    After(10, Key(kEscapeKey));
    EXPECT_TRUE(CMenuTracker::PopUpMenuSelect(*menu, Point(100, 100), 1).IsNone());

    const SPoint two = Over(*menu, 2);
    PressAt(100, 100);
    After(5, Button(false, 100, 100));
    After(10, Motion(two.h, two.v));
    // Return needs a hilited item, which is why the mouse moves to item 2 first. The button is up
    // throughout, so no release makes the choice.
    After(15, Key(kReturnKey));
    EXPECT_EQ(CMenuTracker::PopUpMenuSelect(*menu, Point(100, 100), 1), (SMenuChoice{400, 2}));
}

TEST_F(MenuTracking, TheChosenItemOfASubMenuIsReportedWithTheSubMenusId)
{
    auto menu = FourItems();
    auto sub = std::make_unique<CNativeMenu>(401, "Sub");
    sub->AppendItem("A");
    sub->AppendItem("B");
    // The item refers to the sub-menu only by id, so the tracker can open it only while it is
    // registered.
    CMenuRegistry::InsertHierarchical(sub.get());
    menu->SetItemSubmenu(2, 401);

    const SPixelRect two = ItemAt(*menu, Point(100, 100), 1, 2);
    // The tracker makes its windows during the call, so the place of the sub-menu's item B is
    // worked out beforehand from a layout of its own.
    const CMenuLayout subLayout(*sub);
    // The sub-menu opens right of the menu, its first item level with item 2.
    const SPixelRect subB = subLayout.ItemRect(2).Offset(
        two.right + CMenuLayout::kBorder, two.top - CMenuLayout::kBorder - CMenuLayout::kPadding);
    PressAt(100, 100);
    // Resting from tick 10 opens the sub-menu at tick 22, as 200 ms are 12 ticks. The move at 25
    // therefore finds it open.
    After(10, Motion((two.left + two.right) / 2, (two.top + two.bottom) / 2));
    // The sub-menu is open once the mouse has rested on its item.
    After(25, Motion(Centre(subB).h, Centre(subB).v));
    After(35, Button(false, Centre(subB).h, Centre(subB).v));
    EXPECT_EQ(CMenuTracker::PopUpMenuSelect(*menu, Point(100, 100), 1), (SMenuChoice{401, 2}));

    // Releasing on the item that opens the sub-menu chooses nothing.
    EXPECT_TRUE(ReleaseOver(*menu, Centre(two)).IsNone());
    CMenuRegistry::Remove(401);
}

TEST_F(MenuTracking, ASubMenuOpensWhenTheMouseRestsOnItsItemOrAtOnceOnAClick)
{
    auto menu = FourItems();
    auto sub = std::make_unique<CNativeMenu>(402, "Sub");
    sub->AppendItem("A");
    CMenuRegistry::InsertHierarchical(sub.get());
    menu->SetItemSubmenu(1, 402);
    const SPoint one = Over(*menu, 1);
    const SPoint two = Over(*menu, 2);
    // Opened without the button: the menu stays open until a key or click.
    const std::uint32_t start = fClock.Ticks();
    After(10, Motion(one.h, one.v));
    After(40, Motion(two.h, two.v));
    After(45, Motion(one.h, one.v));
    // Five ticks on item 1 are too few, and the time does not add up with later visits: the rest
    // begins anew at tick 60.
    After(50, Motion(two.h, two.v)); // before the delay is up
    After(60, Motion(one.h, one.v));
    // By resting alone the sub-menu would open at tick 72. The press opens it at 61, and the
    // release on the same item leaves both menus up until Escape.
    After(61, Button(true, one.h, one.v));
    After(62, Button(false, one.h, one.v));
    After(70, Key(kEscapeKey));
    // The menu windows open at the end of each tick's last pass.
    std::vector<std::size_t> windows(80, 0);
    CControlTracker::SetPump(
        [&]
        {
            const std::uint32_t tick = fClock.Ticks() - start;
            // Several passes may fall in one tick; each overwrites the count, so the last one
            // stands.
            if (tick < windows.size())
                windows[tick] = MenuWindows().size();
        });
    EXPECT_TRUE(CMenuTracker::PopUpMenuSelect(*menu, Point(100, 100), 1).IsNone());
    CMenuRegistry::Remove(402);

    // 200 ms are 12 ticks.
    struct SSpan
    {
        const char* what;
        std::uint32_t from, to; // ticks, both included
        std::size_t open;
    };
    // The counts include the main menu, so 1 means the sub-menu is closed and 2 that it is open.
    // The first span ends at 21 because 10 plus 12 ticks is 22.
    const SSpan spans[] = {
        {"resting, not yet", 10, 21, 1},
        {"rested 200 ms", 22, 39, 2},
        {"on another item", 40, 44, 1},
        {"left before the delay", 45, 60, 1},
        {"opened at once by the press", 61, 69, 2},
    };
    for (const SSpan& span : spans)
        for (std::uint32_t t = span.from; t <= span.to; ++t)
            EXPECT_EQ(windows[t], span.open) << span.what << ", tick " << t;
}

TEST_F(MenuTracking, AQuitRequestEndsTrackingAndStaysQueued)
{
    auto menu = FourItems();
    PressAt(100, 100);
    SInputEvent quit;
    quit.type = SInputEvent::EType::kQuit;
    // No release is scripted, so the quit request is what ends the tracking here.
    After(10, quit);
    EXPECT_TRUE(CMenuTracker::PopUpMenuSelect(*menu, Point(100, 100), 1).IsNone());
    SEventRecord r;
    // EventAvail looks at the queue without taking the event, so the request is still there for
    // the program's own loop.
    ASSERT_TRUE(fSystem.EventAvail(EventMaskBit(EEventKind::kHighLevel), r));
    EXPECT_EQ(r.highLevelID, kQuitEventID);
}

TEST_F(MenuTracking, ThePumpRunsBetweenPassesWithTheMenuShown)
{
    auto menu = FourItems();
    int passes = 0;
    std::size_t windows = 0;
    CControlTracker::SetPump(
        [&]
        {
            ++passes;
            // Keeps the highest count seen, as the menu window may not be open on each pass.
            windows = std::max(windows, MenuWindows().size());
        });
    EXPECT_EQ(ReleaseOver(*menu, Over(*menu, 2)), (SMenuChoice{400, 2}));
    EXPECT_GT(passes, 10);
    EXPECT_EQ(windows, 1u);
}

TEST_F(MenuTracking, AMenuDeletedWhileTrackingEndsItWithNothingChosen)
{
    auto menu = FourItems();
    auto sub = std::make_unique<CNativeMenu>(405, "Sub");
    sub->AppendItem("A");
    CMenuRegistry::InsertHierarchical(sub.get());
    menu->SetItemSubmenu(1, 405);
    const std::uint32_t start = fClock.Ticks();
    // The pump removes menus that the tracker is still working with, so the tracker has to find
    // out between passes that they are gone before it touches them again.
    CControlTracker::SetPump(
        [&]
        {
            // Idle deletes the open sub-menu first, then the menu.
            if (fClock.Ticks() > start + 15)
                sub.reset();
            if (fClock.Ticks() > start + 25)
                menu.reset();
        });
    PressAt(100, 100);
    const SPoint one = Over(*menu, 1);
    After(10, Motion(one.h, one.v));
    // The release is placed well after both deletions, so it cannot be what ends the tracking over
    // a live menu.
    After(60, Button(false, one.h, one.v));
    // This reference is left dangling once the pump resets menu, so it is only handed to the call
    // and not used afterwards.
    CNativeMenu& shown = *menu;
    EXPECT_TRUE(CMenuTracker::PopUpMenuSelect(shown, Point(100, 100), 1).IsNone());
    // Proves that the pump got as far as deleting the menu; without it an empty choice could have
    // another cause.
    EXPECT_EQ(menu, nullptr);
    EXPECT_TRUE(MenuWindows().empty());
}

// The pieces of a session, as a menu bar drives them.
class MenuSession : public MenuTrackingFixture
{
};

TEST_F(MenuSession, FollowingTheMouseHilitesTheItemUnderIt)
{
    auto menu = FourItems();
    CMenuTracker tracker(fSystem);
    tracker.Open(*menu, Point(200, 200));
    ASSERT_EQ(MenuWindows().size(), 1u);
    const SPixelRect two = ItemAt(*menu, Point(200, 200), 0, 2);
    EXPECT_TRUE(tracker.Follow(Centre(two)));
    // The list has one entry for each open menu, from the first opened to the innermost.
    EXPECT_EQ(tracker.Hilites(), std::vector<std::uint16_t>{2});
    CNativeWindow* window = MenuWindows()[0];
    const SRect b = window->ClientBounds();
    // Item rectangles are in screen coordinates and the surface counts from the window's corner,
    // so the window's origin is taken off.
    const int y = (two.top + two.bottom) / 2 - b.top;
    EXPECT_EQ(window->Surface().GetPixel(two.left - b.left + 2, y), CMenuPainter::HiliteColor());
    EXPECT_EQ(tracker.HilitedChoice(), (SMenuChoice{400, 2}));

    EXPECT_FALSE(tracker.Follow(Point(900, 700)));
    // With the mouse outside, the entry becomes 0 but stays in the list, since the menu itself
    // remains open.
    EXPECT_EQ(tracker.Hilites(), std::vector<std::uint16_t>{0});
    EXPECT_EQ(window->Surface().GetPixel(two.left - b.left + 2, y), CMenuPainter::BackColor());

    // A disabled item is hilited as it stands but is not a choice.
    tracker.Follow(Centre(ItemAt(*menu, Point(200, 200), 0, 4)));
    EXPECT_TRUE(tracker.HilitedChoice().IsNone());
    tracker.Close();
    EXPECT_TRUE(MenuWindows().empty());
}

TEST_F(MenuSession, ASubMenuOpensBesideItsItemAndClosesWhenTheMouseLeavesIt)
{
    auto menu = FourItems();
    auto sub = std::make_unique<CNativeMenu>(403, "Sub");
    sub->AppendItem("A");
    CMenuRegistry::InsertHierarchical(sub.get());
    menu->SetItemSubmenu(1, 403);
    CMenuTracker tracker(fSystem);
    tracker.Open(*menu, Point(200, 200));
    const SPixelRect one = ItemAt(*menu, Point(200, 200), 0, 1);
    tracker.Follow(Centre(one));
    // Follow opens the sub-menu in the same call; the 200 ms rest seen with PopUpMenuSelect plays
    // no part here.
    ASSERT_EQ(MenuWindows().size(), 2u);
    // The front window comes first, so index 0 is the sub-menu.
    const SPixelRect shown = SPixelRect::From(MenuWindows()[0]->ClientBounds());
    EXPECT_EQ(shown.left, one.right + CMenuLayout::kBorder);
    EXPECT_EQ(shown.top, one.top - CMenuLayout::kBorder - CMenuLayout::kPadding);
    // Item 1 stays hilited in the menu while nothing is hilited yet in the sub-menu.
    EXPECT_EQ(tracker.Hilites(), (std::vector<std::uint16_t>{1, 0}));

    tracker.Follow(Centre(ItemAt(*menu, Point(200, 200), 0, 2)));
    EXPECT_EQ(MenuWindows().size(), 1u);
    // A sub-menu that is not in the registry's lists does not open.
    CMenuRegistry::Remove(403);
    tracker.Follow(Centre(one));
    EXPECT_EQ(MenuWindows().size(), 1u);
}

TEST_F(MenuSession, MenusAreHeldOnTheScreenBelowTheMenuBar)
{
    auto menu = FourItems();
    const CMenuLayout layout(*menu);
    struct SCase
    {
        SPoint at;
        int left, top;
    };
    // The headless main screen: 1024 x 768 with a 22-pixel menu bar.
    const SCase cases[] = {
        {Point(100, 200), 100, 200},
        {Point(1010, 760), 1020 - layout.Width(), 764 - layout.Height()},
        {Point(0, 0), 4, 22}, // a menu may touch the menu bar
    };
    CMenuTracker tracker(fSystem);
    for (const SCase& c : cases)
    {
        // The tracker is opened again for each case without a Close, so RootBounds has to describe
        // the latest opening.
        tracker.Open(*menu, c.at);
        EXPECT_EQ(tracker.RootBounds(),
                  (SPixelRect{c.left, c.top, c.left + layout.Width(), c.top + layout.Height()}));
    }
}

TEST_F(MenuSession, AMenuTallerThanTheScreenScrollsWhileTheMouseRestsOnItsBottomStrip)
{
    auto menu = std::make_unique<CNativeMenu>(404, "Tall");
    for (int i = 0; i < 100; ++i)
        menu->AppendItem("Item " + std::to_string(i + 1));
    CMenuTracker tracker(fSystem);
    tracker.Open(*menu, Point(100, 100));
    EXPECT_EQ(tracker.RootBounds().top, 22);
    // The hundred items need more than the 742 pixels from 22 to 764, so here the height is cut to
    // what fits.
    EXPECT_EQ(tracker.RootBounds().bottom, 764);
    // A fixed point on the screen serves as the gauge: the number of the item under it grows as
    // the list scrolls past.
    const SPoint low = Point(150, 700);
    const std::uint16_t before = tracker.ChoiceAt(low).item;
    EXPECT_GT(before, 0);
    // Repeated calls at an unchanged position do the scrolling, so a caller must go on calling
    // Follow while the mouse rests.
    for (int i = 0; i < 80; ++i)
        tracker.Follow(Point(150, 760)); // the bottom strip
    const std::uint16_t after = tracker.ChoiceAt(low).item;
    EXPECT_GT(after, before + 30);
    EXPECT_TRUE(tracker.ChoiceAt(Point(150, 760)).IsNone()) << "the strip chooses nothing";
    for (int i = 0; i < 400; ++i)
        tracker.Follow(Point(150, 760));
    // The point lies 2 pixels above the frame's lower padding, where item 100 must end up. The 400
    // further calls are more than enough to get there, so they also show that the scrolling stops.
    EXPECT_EQ(
        tracker.ChoiceAt(Point(150, 764 - CMenuLayout::kBorder - CMenuLayout::kPadding - 2)).item,
        100)
        << "scrolled to the end, no further";
}
