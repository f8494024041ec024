/*
 * Tests a popup button view together with the native control behind it, mostly through scripted
 * mouse clicks. A click can only make a request: fRead, run in the owner's cycle, notes the index
 * it is handed in fRequests, and the selection stays as it is until a test calls SetSelectedIndex.
 * The new selection reaches the control's value in an update pass, so the tests force one before
 * they read Value. Indexes of the view count from 0 with -1 for no selection, while the control's
 * value is the index plus one.
 */
#include "NativeControlFixture.h"

#include "Vostrane/Core/controls/CPopupButtonView.h"
#include "Vostrane/Core/dialogs/CDialogItemInfo.h"
#include "Vostrane/Core/menus/CMenu.h"
#include "platform/controls/CControl.h"
#include "platform/controls/CPopupButtonControl.h"
#include "platform/controls/ControlTypes.h"
#include "platform/menus/CMenuLayout.h"

#include <cstring>

namespace NSControlsTest
{
namespace
{

using CPopup = TRecording<CPopupButtonView>;

class PopupButtonViewTest : public NativeControlFixture
{
protected:
    void SetUp() override
    {
        NativeControlFixture::SetUp();
        fMenu = std::make_unique<CMenu>("Kinds", 0, 0);
        for (const char* text : {"Alpha", "Beta", "Gamma"})
            fMenu->AppendItem(text, 0);
        fPopup = std::make_unique<CPopup>(Root());
        // The view is 21 pixels high and its control 20: the view has one row more at the bottom
        // than the control it holds.
        const CLocalRect r(20, 20, 180, 41);
        fPopup->Position(&r);
        fPopup->ConnectMenu(fMenu.get());
        // Connecting a menu leaves nothing selected, so the first item can only be selected after
        // it.
        fPopup->SetSelectedIndex(0);
        // This stays installed while TearDown has already reset fPopup, hence the null check.
        fOwner->fRead = [this]
        {
            s16 index = 0;
            if (fPopup && fPopup->GetRequestedSelection(&index))
                fRequests.push_back(index);
        };
        Update();
        // Cycles run by the set-up are dropped, so that a test counts only its own.
        fOwner->fCycles = 0;
    }
    void TearDown() override
    {
        // The popup was given the menu by plain pointer and sits in the fixture's view tree, so it
        // has to go before both.
        fPopup.reset();
        fMenu.reset();
        NativeControlFixture::TearDown();
    }

    // Fetches the control anew on each call, because a changed menu or width replaces it and a
    // kept reference would dangle.
    NSPlatform::CPopupButtonControl& Control() const
    {
        return static_cast<NSPlatform::CPopupButtonControl&>(*fPopup->GetNativeControl());
    }
    // The window-local centre of the menu's item `index` (from 0) while the
    // menu pops up over the box with the selected item at its top.
    std::pair<int, int> ItemCentre(u16 index) const
    {
        const NSPlatform::SPixelRect box = Control().BoxRect();
        const NSPlatform::CMenuLayout layout(*fMenu->MacGetMenuHandle(), box.Width());
        // Menu items count from 1, so index 2 is item 3. With nothing selected (-1) the first item
        // is taken as the one over the box.
        const u16 shown =
            fPopup->GetSelectedIndex() < 0 ? 1 : static_cast<u16>(fPopup->GetSelectedIndex() + 1);
        // Moves the layout so that the shown item's top meets the box's top. If the rows were 16
        // high and item 3 were shown, its top would be 32 and the menu would begin 32 pixels above
        // the box.
        const NSPlatform::SPixelRect r =
            layout.ItemRect(static_cast<u16>(index + 1))
                .Offset(box.left, box.top - layout.ItemRect(shown).top);
        return {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
    }
    // Presses near the button's left end, moves onto the item and releases
    // there (the mouse having moved, a quick release still chooses).
    void Choose(u16 index, std::uint32_t holdTicks = 20)
    {
        const CLocalRect r = fPopup->GetRect();
        // The target is worked out before the press, from the selection of that moment, since the
        // selected item decides where the menu opens.
        ClickAlong(r.fLeft + 6, (r.fTop + r.fBottom) / 2, {ItemCentre(index)}, holdTicks);
    }
    // Reads the menu ID out of the control's tagged data; the returned size of 2 shows that a
    // whole s16 was delivered.
    static s16 MenuIDOf(const CPopupButtonView& popup)
    {
        s16 id = -1;
        EXPECT_EQ(CNativeControlView::MacGetData(popup.GetNativeControl(), &id, sizeof(id),
                                                 NSPlatform::kControlPopupButtonMenuIDTag),
                  2);
        return id;
    }

    std::unique_ptr<CMenu> fMenu;
    std::unique_ptr<CPopup> fPopup;
    // The indexes handed to the owner, from 0, in the order they came.
    std::vector<s16> fRequests;
};

TEST_F(PopupButtonViewTest, ChoosingAnotherItemOffersItsIndexAndTheOwnerDecides)
{
    EXPECT_EQ(Value(*fPopup), 1) << "the selected index plus one";
    Choose(2);
    EXPECT_EQ(fPopup->fClicked, std::vector<s16>{NSPlatform::kControlMenuPart});
    EXPECT_EQ(fRequests, std::vector<s16>{2});
    // The button still shows the old item until the owner selects the new.
    EXPECT_EQ(Value(*fPopup), 1);
    EXPECT_EQ(fPopup->GetSelectedIndex(), 0);
    s16 index = 0;
    EXPECT_FALSE(fPopup->GetRequestedSelection(&index)) << "a request lasts one cycle";
    fPopup->SetSelectedIndex(2);
    fApp->ForceInvalidate();
    EXPECT_EQ(Value(*fPopup), 3);
}

TEST_F(PopupButtonViewTest, TheValueIsWrittenAfterTrackingNotWhileTheMenuIsShown)
{
    std::vector<s16> seen;
    fApp->SetIdleRate(0);
    fApp->fOnIdle = [&]
    {
        // Idle also runs outside the click; only the turns in which the menu is held matter here.
        if (!fPopup->IsBusyWithUser())
            return;
        fPopup->SetSelectedIndex(2);
        fApp->ForceInvalidate();
        seen.push_back(Value(*fPopup));
    };
    Choose(1);
    ASSERT_FALSE(seen.empty()) << "idle ran while the menu was tracked";
    // Compares with as many ones as there were samples, so the old value must have held at every
    // idle turn, however many the click allowed.
    EXPECT_EQ(seen, std::vector<s16>(seen.size(), 1));
    // Chosen: Beta (1), while the owner had meanwhile selected Gamma (2).
    EXPECT_EQ(fRequests, std::vector<s16>{1});
    // Gamma's index 2 plus one: the view kept the selection made during tracking, and the request
    // for Beta did not disturb it.
    EXPECT_EQ(Value(*fPopup), 3) << "the first update pass after the release";
}

// Idle may change the menu while it is shown: the control is rebuilt under
// the running click, which then ends with nothing chosen.
TEST_F(PopupButtonViewTest, AMenuChangedByIdleDuringTheClickOffersNothing)
{
    // Limits the change to one idle turn, since a second "Delta" would spoil the count of 4 below.
    bool changed = false;
    fApp->SetIdleRate(0);
    fApp->fOnIdle = [&]
    {
        if (changed || !fPopup->IsBusyWithUser())
            return;
        changed = true;
        fMenu->AppendItem("Delta", 0);
        fPopup->MenuChanged();
        fPopup->SetSelectedIndex(0);
    };
    // The menu closes with its control; the release then lands on nothing.
    Choose(2);
    // Stops here if idle had no turn during the click, because the checks below are about a
    // control replaced in the middle of one.
    ASSERT_TRUE(changed);
    EXPECT_TRUE(fRequests.empty());
    EXPECT_EQ(fPopup->GetSelectedIndex(), 0);
    EXPECT_EQ(fPopup->CountItems(), 4);
    EXPECT_EQ(Value(*fPopup), 1) << "the new control shows the selection";
}

TEST_F(PopupButtonViewTest, TheSelectedItemADisabledItemOrNoChoiceOffersNothing)
{
    fMenu->EnableItem(1, false);
    Choose(0);
    // Released on a disabled item, the menu stays open; a click off it
    // dismisses it.
    using EType = NSPlatform::SInputEvent::EType;
    // Queued before Choose(1), whose own release leaves the menu open: the dismissing press falls
    // due 60 ticks from now, well after Choose's hold of 20, and its release two ticks later.
    fSystem->Script(Mouse(EType::kMouseButton, true, 300, 230), fClock.Ticks() + 60);
    fSystem->Script(Mouse(EType::kMouseButton, false, 300, 230), fClock.Ticks() + 62);
    Choose(1);
    EXPECT_EQ(fPopup->fClicked.back(), NSPlatform::kControlNoPart);
    const auto [x, y] = Middle(*fPopup);
    ClickAlong(x, y, {{300, 230}}, 20); // released off the menu
    EXPECT_TRUE(fRequests.empty());
    EXPECT_EQ(fOwner->fCycles, 3) << "each click's own setup cycle";
    EXPECT_EQ(Value(*fPopup), 1);
}

TEST_F(PopupButtonViewTest, TheControlNamesTheConnectedMenuById)
{
    EXPECT_EQ(MenuIDOf(*fPopup), static_cast<s16>(fMenu->MacGetMenuID()));
    EXPECT_FALSE(fPopup->IsEmpty());
    EXPECT_EQ(fPopup->CountItems(), 3);
    EXPECT_EQ(fPopup->GetConnectedMenu(), fMenu.get());

    CMenu empty("Empty", 0, 0);
    // A menu without items counts as nothing to show: it stays connected, but the control names
    // the dummy menu, just as it does with no menu at all.
    fPopup->ConnectMenu(&empty);
    EXPECT_TRUE(fPopup->IsEmpty());
    EXPECT_EQ(MenuIDOf(*fPopup), CPopupButtonView::kMacDummyMenu);
    // The local menu dies at the end of the test body, before TearDown destroys the popup, so the
    // popup must let go of it first.
    fPopup->DisconnectMenu();
    EXPECT_EQ(fPopup->GetConnectedMenu(), nullptr);
    EXPECT_EQ(fPopup->CountItems(), 0);
    EXPECT_EQ(MenuIDOf(*fPopup), CPopupButtonView::kMacDummyMenu);
}

TEST_F(PopupButtonViewTest, WithoutAMenuClicksAreIgnoredAndNoRequestIsHandedOut)
{
    fPopup->DisconnectMenu();
    Update();
    fOwner->fCycles = 0;
    const auto [x, y] = Middle(*fPopup);
    ClickAt(x, y);
    EXPECT_TRUE(fPopup->fClicked.empty());
    EXPECT_EQ(fOwner->fCycles, 0);
    // Puts an index in without the mouse; GetRequestedSelection must still turn it down, as no
    // menu is connected.
    fPopup->RequestIndex(1);
    EXPECT_TRUE(fRequests.empty()) << "offered, but nothing to hand out";
}

TEST_F(PopupButtonViewTest, ConnectingAMenuSelectsNothingAndRedrawsTheWholeView)
{
    CMenu other("Other", 0, 0);
    other.AppendItem("One", 0);
    fPopup->ConnectMenu(&other);
    EXPECT_EQ(fPopup->GetSelectedIndex(), -1);
    EXPECT_EQ(MenuIDOf(*fPopup), static_cast<s16>(other.MacGetMenuID()));
    // Drops what is already marked, so that the pixels found pending below come from the update
    // pass.
    ClearPending();
    fApp->ForceInvalidate();
    const CLocalRect r = fPopup->GetRect();
    EXPECT_TRUE(IsPending(r.fLeft, r.fTop));
    // Right and bottom lie just outside the rectangle, so this is its last pixel, (179, 40). The
    // control ends above row 40, which shows that the whole view is redrawn and not just the
    // control.
    EXPECT_TRUE(IsPending(r.fRight - 1, r.fBottom - 1));
    // No selection is -1, and plus one that gives 0.
    EXPECT_EQ(Value(*fPopup), 0);
    ClearPending();
    fApp->ForceInvalidate();
    EXPECT_FALSE(IsPending(r.fLeft, r.fTop)) << "once";
    fPopup->DisconnectMenu();
}

TEST_F(PopupButtonViewTest, AWidthChangeRebuildsTheControlAMoveDoesNot)
{
    // The watch tells whether this very control still exists; comparing pointers could not, as a
    // new control may get the old address.
    const NSPlatform::CControlWatch first = fPopup->GetNativeControl()->Watch();
    // Still 160 by 21, only moved by (20, 40), so the same control can be kept.
    const CLocalRect moved(40, 60, 200, 81);
    fPopup->Position(&moved);
    EXPECT_TRUE(first.IsAlive());
    EXPECT_TRUE(CNativeControlView::MacGetControlRect(fPopup->GetNativeControl())
                    .IsEqual(CLocalRect(40, 60, 200, 80)));
    const CLocalRect wider(40, 60, 260, 81);
    fPopup->Position(&wider);
    EXPECT_FALSE(first.IsAlive());
    EXPECT_TRUE(CNativeControlView::MacGetControlRect(fPopup->GetNativeControl())
                    .IsEqual(CLocalRect(40, 60, 260, 80)));
    EXPECT_EQ(fPopup->GetSelectedIndex(), 0) << "a rebuild for the width keeps the selection";
    ClearPending();
    fApp->ForceInvalidate();
    EXPECT_TRUE(IsPending(41, 61));
    EXPECT_EQ(Value(*fPopup), 1);
}

TEST_F(PopupButtonViewTest, FromADialogItemTheViewIsOneTallerThanItsControl)
{
    const CDialogItemInfo item(CLocalRect(10, 100, 150, 120), CDialogItemInfo::kUserItem, 1, true,
                               "", 0);
    CPopupButtonView popup(Root(), &item);
    EXPECT_TRUE(popup.GetRect().IsEqual(CLocalRect(10, 100, 150, 121)));
    EXPECT_TRUE(CNativeControlView::MacGetControlRect(popup.GetNativeControl())
                    .IsEqual(CLocalRect(10, 100, 150, 120)));
    // The used rectangle is the control's (10, 100, 150, 120) drawn in by one pixel on each side.
    EXPECT_TRUE(popup.GetUsedRectangle().IsEqual(CLocalRect(11, 101, 149, 119)));
    EXPECT_TRUE(popup.IsEmpty());
    EXPECT_EQ(popup.GetSelectedIndex(), -1);
}

TEST_F(PopupButtonViewTest, ARebuildWhileDisabledMakesAnInactiveControl)
{
    fPopup->SetEnabled(false);
    fApp->ForceInvalidate();
    EXPECT_FALSE(Active(*fPopup));
    // Checked without an update pass in between: the new control has to be inactive from the
    // start, not made so later.
    fPopup->MenuChanged();
    EXPECT_FALSE(Active(*fPopup));
    fPopup->SetEnabled(true);
    fApp->ForceInvalidate();
    EXPECT_TRUE(Active(*fPopup));
}

} // namespace
} // namespace NSControlsTest
