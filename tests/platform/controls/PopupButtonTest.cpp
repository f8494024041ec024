/*
 * Checks the popup button: how it finds its menu, how a click runs that menu, and how title and
 * box are drawn. The fixture registers a four-item menu under an id, and each control reaches it
 * through that id. Clicks are scripted on the fixture's clock before tracking starts, and the
 * tracker then plays them through to the release. Unlike the simple kinds, this one writes its own
 * value when an item is chosen.
 */
#include "ControlsFixture.h"

#include "platform/controls/CPopupButtonControl.h"
#include "platform/menus/CMenuLayout.h"
#include "platform/menus/CMenuRegistry.h"
#include "platform/menus/CNativeMenu.h"

#include <algorithm>
#include <array>
#include <cstring>

using namespace NSPlatform;

class PopupButton : public ControlsFixture
{
protected:
    static constexpr std::int16_t kMenuId = 500;

    void SetUp() override
    {
        ControlsFixture::SetUp();
        fMenu = std::make_unique<CNativeMenu>(kMenuId, "");
        for (const char* text : {"Alpha", "Beta", "Gamma", "Delta"})
            fMenu->AppendItem(text);
        // Items are numbered from 1, so this disables "Delta", the last one.
        fMenu->SetItemEnabled(4, false);
        CMenuRegistry::InsertHierarchical(fMenu.get());
    }
    void TearDown() override
    {
        // The registry was given a bare pointer to a menu the fixture owns, so the entry has to go
        // before fMenu is destroyed.
        CMenuRegistry::Remove(kMenuId);
        ControlsFixture::TearDown();
    }

    CPopupButtonControl* MakePopup(std::int16_t procID = kPopupButtonProc,
                                   std::string title = "Kind:")
    {
        // The menu id travels in the spec's minimum. The control replaces the range with that of
        // its items, so the zeros passed for value and maximum do not remain.
        return static_cast<CPopupButtonControl*>(
            Make(procID, SRect{20, 10, 40, 200}, std::move(title), 0, kMenuId, 0));
    }

    // The window-local centre of a menu item, the menu popped up over the
    // box with item `current` (1 when none) at the box's top-left.
    SPoint ItemCentre(const CPopupButtonControl& popup, std::uint16_t current,
                      std::uint16_t item) const
    {
        const SPixelRect box = popup.BoxRect();
        // The layout is shifted so that the current item's top meets the box's top. With item 2
        // current, item 2 covers the box and item 1 lies above it, so the same item has a
        // different centre for each current value.
        const CMenuLayout layout(*fMenu, box.Width());
        const SPixelRect r = layout.ItemRect(item).Offset(
            box.left, box.top - layout.ItemRect(current == 0 ? 1 : current).top);
        return SPoint{static_cast<std::int16_t>((r.top + r.bottom) / 2),
                      static_cast<std::int16_t>((r.left + r.right) / 2)};
    }

    // Presses on the box, moves to `to` (window-local) and releases there.
    ControlPart ClickTo(CControl& popup, SPoint to)
    {
        const SPixelRect box = static_cast<CPopupButtonControl&>(popup).BoxRect();
        const int h = box.left + 10, v = box.top + 5;
        // The whole click is queued before Track is called, since Track does not return until the
        // release has been played: press at once, move at tick 10, release at tick 30.
        Press(h, v);
        At(10, Motion(to.h, to.v));
        At(30, Button(false, to.h, to.v));
        return CControlTracker::Track(
            popup, SPoint{static_cast<std::int16_t>(v), static_cast<std::int16_t>(h)});
    }

    std::unique_ptr<CNativeMenu> fMenu;
};

TEST_F(PopupButton, TheMinimumNamesTheMenuAndTheRangeIsItsItems)
{
    CControl* popup = MakePopup();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->Minimum(), 1);
    EXPECT_EQ(popup->Maximum(), 4);
    EXPECT_EQ(popup->Value(), 1);
    // The tag carries the id as two raw bytes in the machine's own order, so it is copied with
    // memcpy rather than read through a cast pointer.
    std::array<std::uint8_t, 2> id{};
    std::size_t size = 0;
    EXPECT_EQ(popup->GetData(kControlPopupButtonMenuIDTag, id, size), EControlStatus::kOk);
    EXPECT_EQ(size, 2u);
    std::int16_t read = 0;
    std::memcpy(&read, id.data(), 2);
    EXPECT_EQ(read, kMenuId);
}

TEST_F(PopupButton, EveryVariantOfBothDefinitionsIsAPopupButton)
{
    // Two blocks of sixteen ids are accepted, 400 to 415 and 1008 to 1023. The samples take both
    // ends of each, and the refusals below are the first id past each block.
    for (std::int16_t procID : {400, 401, 415, 1008, 1009, 1023})
    {
        SCOPED_TRACE(procID);
        EXPECT_TRUE(CPopupButtonControl::IsPopupButtonProc(procID));
        EXPECT_NE(dynamic_cast<CPopupButtonControl*>(MakePopup(procID)), nullptr);
    }
    EXPECT_FALSE(CPopupButtonControl::IsPopupButtonProc(416));
    EXPECT_FALSE(CPopupButtonControl::IsPopupButtonProc(1024));
}

TEST_F(PopupButton, AClickTracksTheMenuToTheChosenItem)
{
    CPopupButtonControl* popup = MakePopup();
    popup->SetMinimum(0);
    popup->SetValue(2);
    EXPECT_EQ(ClickTo(*popup, ItemCentre(*popup, 2, 3)), kControlMenuPart);
    EXPECT_EQ(popup->Value(), 3);
    EXPECT_EQ(popup->Hilite(), 0);
    // Item 2 was current when the menu opened and so carried the mark; the menu outlives the click
    // and must be left unmarked.
    EXPECT_EQ(fMenu->Item(2).mark, 0) << "the mark of the chosen item goes with the menu";
}

TEST_F(PopupButton, NothingChosenLeavesTheValue)
{
    CPopupButtonControl* popup = MakePopup();
    popup->SetValue(2);
    // A release away from the items and one on a disabled item end alike: no part, and the value
    // stays at 2.
    EXPECT_EQ(ClickTo(*popup, SPoint{190, 290}), kControlNoPart); // outside the menu
    EXPECT_EQ(popup->Value(), 2);
    EXPECT_EQ(ClickTo(*popup, ItemCentre(*popup, 2, 4)), kControlNoPart); // disabled
    EXPECT_EQ(popup->Value(), 2);
}

TEST_F(PopupButton, TheCurrentItemIsMarkedWhileTheMenuIsShown)
{
    CPopupButtonControl* popup = MakePopup();
    popup->SetValue(3);
    std::uint8_t markSeen = 0;
    // The pump runs during tracking, the one time the mark can be seen. Keeping the largest value
    // means that calls made while no mark is set do no harm.
    CControlTracker::SetPump([&] { markSeen = std::max(markSeen, fMenu->Item(3).mark); });
    ClickTo(*popup, ItemCentre(*popup, 3, 1));
    EXPECT_EQ(markSeen, kMenuCheckMark);
    EXPECT_EQ(fMenu->Item(3).mark, 0);
    EXPECT_EQ(popup->Value(), 1);
}

TEST_F(PopupButton, WithoutItsMenuAClickOpensNothing)
{
    CPopupButtonControl* popup = MakePopup();
    const std::int16_t none = 999;
    std::array<std::uint8_t, 2> data{};
    std::memcpy(data.data(), &none, 2);
    // An id with no registered menu is accepted; it is the lookup in Menu that comes back empty.
    // Data of a wrong length is refused outright.
    EXPECT_EQ(popup->SetData(kControlPopupButtonMenuIDTag, data), EControlStatus::kOk);
    EXPECT_EQ(popup->Menu(), nullptr);
    const std::uint32_t before = fClock.Ticks();
    EXPECT_EQ(CControlTracker::Track(*popup, SPoint{25, 100}), kControlNoPart);
    // No press or release was scripted, and the clock has not moved: tracking returned at once
    // instead of waiting for a button.
    EXPECT_EQ(fClock.Ticks(), before);
    const std::array<std::uint8_t, 1> shortData{};
    EXPECT_EQ(popup->SetData(kControlPopupButtonMenuIDTag, shortData),
              EControlStatus::kDataSizeWrong);
}

TEST_F(PopupButton, AControlDisposedOfWhileItsMenuIsShownIsNotTouchedAgain)
{
    CPopupButtonControl* popup = MakePopup();
    CControlTracker::SetPump(
        [&]
        {
            // The pump can run again after the control is gone. The count keeps it from disposing
            // of a dangling pointer.
            if (Controls().Count() > 0)
                Controls().Dispose(popup, false);
        });
    EXPECT_EQ(ClickTo(*popup, ItemCentre(*popup, 1, 2)), kControlNoPart);
    EXPECT_EQ(Controls().Count(), 0u);
    // The menu belongs to the fixture, so its mark has to be cleared even though the control that
    // set it no longer exists.
    EXPECT_EQ(fMenu->Item(1).mark, 0);
}

TEST_F(PopupButton, TheTitleIsDrawnLeftOfTheBoxAndTheBoxShowsTheChosenItem)
{
    CPopupButtonControl* untitled = MakePopup(kPopupButtonProc, "");
    EXPECT_EQ(untitled->BoxRect(), untitled->PixelBounds());
    Controls().Dispose(untitled, true);

    CPopupButtonControl* popup = MakePopup();
    const SPixelRect box = popup->BoxRect();
    EXPECT_GT(box.left, popup->PixelBounds().left + 20) << "room for the title";
    auto inkIn = [&](const SPixelRect& r)
    {
        int n = 0;
        // Counts the pixels whose red is below half, which takes in dark text and leaves out the
        // light face and background.
        for (int y = r.top; y < r.bottom; ++y)
            for (int x = r.left; x < r.right; ++x)
                n += Pixel(x, y).red < 0x8000;
        return n;
    };
    EXPECT_GT(inkIn(SPixelRect{popup->PixelBounds().left, box.top, box.left, box.bottom}), 10);
    // Set in from the frame and kept to the left part of the box, so that what is counted is the
    // item's text.
    const SPixelRect text{box.left + 2, box.top + 2, box.left + 60, box.bottom - 2};
    popup->SetValue(1);
    const int alpha = inkIn(text);
    // The range has to be opened to 0 first, as a minimum of 1 would hold the value at 1. Value 0
    // then stands for no item.
    popup->SetMinimum(0);
    popup->SetValue(0);
    EXPECT_GT(alpha, 10);
    EXPECT_EQ(inkIn(text), 0) << "no item chosen: an empty box";
}
