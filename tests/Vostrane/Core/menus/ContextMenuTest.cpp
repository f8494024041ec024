/*
 * Tests what CMenu::DoContextMenu reports for mouse input that is queued on a headless desktop
 * before the call. A test takes its target points from Centre and SubCentre, queues the moves and
 * the release with Script, and only then calls DoContextMenu, which runs to its end on that queue.
 * The geometry helpers, Script and the calls share kH and kV, so the points hit the intended items
 * only while all of them use the same pop-up position.
 */
#include "Vostrane/Core/menus/CMenu.h"
#include "platform/clock/CHeadlessClock.h"
#include "platform/menus/CMenuLayout.h"
#include "platform/menus/CNativeMenu.h"
#include "platform/window/headless/CHeadlessWindowSystem.h"

#include <gtest/gtest.h>

using namespace NSVostrane;

namespace
{
NSPlatform::SInputEvent Mouse(NSPlatform::SInputEvent::EType type, bool pressed,
                              NSPlatform::SPoint at)
{
    NSPlatform::SInputEvent in;
    in.type = type;
    in.button = NSPlatform::kInputLeftButton;
    in.pressed = pressed;
    in.position = at;
    return in;
}
} // namespace

class ContextMenu : public ::testing::Test
{
protected:
    void SetUp() override
    {
        NSPlatform::CWindowSystem::Install(&fSystem);
        fMenu.AppendItem("Cut", 1);
        fMenu.AppendItem("Copy", 2);
        fMenu.AppendItem("More", 3);
        fSub.AppendItem("Alpha", 4);
        fSub.AppendItem("Beta", 5);
        // Item numbers of CMenu count from 0, so 2 is "More"; the layout counts the same item as 3
        // in SubCentre.
        fMenu.SetSubMenu(2, &fSub);
    }
    void TearDown() override { NSPlatform::CWindowSystem::Install(nullptr); }

    // The centre of an item of `menu` (global), when `menu` pops up with its
    // second item at (kH, kV), or as the sub-menu of its item `parent`.
    static NSPlatform::SPoint Centre(const CMenu& menu, u16 index)
    {
        const NSPlatform::CMenuLayout layout(*menu.MacGetMenuHandle());
        const NSPlatform::SPixelRect r =
            layout.ItemRect(static_cast<u16>(index + 1)).Offset(kH, kV - layout.ItemRect(2).top);
        // A point takes the vertical value first, while Offset and DoContextMenu take the
        // horizontal one first.
        return {static_cast<s16>((r.top + r.bottom) / 2), static_cast<s16>((r.left + r.right) / 2)};
    }
    NSPlatform::SPoint SubCentre(u16 index) const
    {
        const NSPlatform::CMenuLayout top(*fMenu.MacGetMenuHandle());
        const NSPlatform::SPixelRect parent = top.ItemRect(3).Offset(kH, kV - top.ItemRect(2).top);
        const NSPlatform::CMenuLayout sub(*fSub.MacGetMenuHandle());
        // The sub-menu's layout is shifted to start one pixel right of the parent item and five
        // above its top, so a parent top of 320 gives 315.
        const NSPlatform::SPixelRect r =
            sub.ItemRect(static_cast<u16>(index + 1)).Offset(parent.right + 1, parent.top - 1 - 4);
        return {static_cast<s16>((r.top + r.bottom) / 2), static_cast<s16>((r.left + r.right) / 2)};
    }

    // Presses at the pop-up point, then moves over each point in turn,
    // resting on each long enough for a submenu to open, and releases over
    // the last.
    void Script(std::initializer_list<NSPlatform::SPoint> path)
    {
        using EType = NSPlatform::SInputEvent::EType;
        fSystem.Script(Mouse(EType::kMouseButton, true, {kV, kH}));
        // The press is taken out of the queue here, so that DoContextMenu starts with the button
        // already down and finds only the moves and the release.
        NSPlatform::SEventRecord r;
        while (fSystem.WaitNextEvent(NSPlatform::kEveryEventMask, 0, r))
        {
        }
        std::uint32_t tick = fClock.Ticks();
        NSPlatform::SPoint last{kV, kH};
        for (const NSPlatform::SPoint p : path)
        {
            // The times add up from one reading of the clock: with two points and a start at tick
            // 100, the moves come at 115 and 130 and the release at 170.
            tick += 15;
            fSystem.Script(Mouse(EType::kMouseMotion, false, p), tick);
            last = p;
        }
        fSystem.Script(Mouse(EType::kMouseButton, false, last), tick + 40);
    }

    static constexpr s16 kH = 300;
    static constexpr s16 kV = 300;
    // The clock comes before the window system because members are initialised in order of
    // declaration and fSystem is built from it.
    NSPlatform::CHeadlessClock fClock;
    NSPlatform::CHeadlessWindowSystem fSystem{fClock};
    CMenu fMenu;
    CMenu fSub;
};

TEST_F(ContextMenu, AChoiceGivesTheItemFromZeroAndItsMenu)
{
    Script({Centre(fMenu, 0)});
    u16 index = 0;
    CMenu* chosen = nullptr;
    EXPECT_TRUE(fMenu.DoContextMenu(nullptr, kH, kV, &index, &chosen));
    EXPECT_EQ(index, 0);
    EXPECT_EQ(chosen, &fMenu);
}

TEST_F(ContextMenu, AChoiceInASubMenuGivesTheSubMenu)
{
    Script({Centre(fMenu, 2), SubCentre(1)});
    u16 index = 0;
    CMenu* chosen = nullptr;
    EXPECT_TRUE(fMenu.DoContextMenu(nullptr, kH, kV, &index, &chosen));
    EXPECT_EQ(index, 1);
    EXPECT_EQ(chosen, &fSub);
}

TEST_F(ContextMenu, NothingChosenGives666AndNoMenu)
{
    Script({NSPlatform::SPoint{700, 900}});
    u16 index = 0;
    // A menu is put in beforehand so that the check for null shows that the call cleared it.
    CMenu* chosen = &fSub;
    EXPECT_FALSE(fMenu.DoContextMenu(nullptr, kH, kV, &index, &chosen));
    EXPECT_EQ(index, CMenu::kNoItemChosen);
    EXPECT_EQ(chosen, nullptr);
}

TEST_F(ContextMenu, ADisabledItemIsNotChosen)
{
    // Item 1 is "Copy", the item that Centre places at the pop-up point, so the release falls on a
    // real but disabled item.
    fMenu.EnableItem(1, false);
    Script({Centre(fMenu, 1)});
    u16 index = 0;
    CMenu* chosen = nullptr;
    EXPECT_FALSE(fMenu.DoContextMenu(nullptr, kH, kV, &index, &chosen));
    EXPECT_EQ(index, CMenu::kNoItemChosen);
}

TEST_F(ContextMenu, AMenuWithoutItemsShowsNothing)
{
    CMenu empty;
    const std::uint32_t before = fClock.Ticks();
    u16 index = 0;
    CMenu* chosen = nullptr;
    EXPECT_FALSE(empty.DoContextMenu(nullptr, kH, kV, &index, &chosen));
    EXPECT_EQ(index, CMenu::kNoItemChosen);
    EXPECT_EQ(fClock.Ticks(), before) << "no tracking at all";
}
