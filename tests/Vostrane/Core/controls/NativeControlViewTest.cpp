/*
 * Drives push buttons, check boxes and little arrows with scripted mouse input and checks what
 * their views report. A click runs the control's tracking loop, which then hands a part code to
 * MacControlClicked. A resulting request is visible to the owner during a setup cycle, where the
 * fixture's reader counts it. The later tests change values, close the window or delete the view
 * from the idle hook while the mouse is still held, when the control is in the middle of its own
 * call.
 */
#include "NativeControlFixture.h"

#include "Vostrane/Core/controls/CCheckBoxView.h"
#include "Vostrane/Core/controls/CPushButtonView.h"
#include "Vostrane/Core/dialogs/CDialogItemInfo.h"
#include "Vostrane/Core/windows/CWindowHold.h"
#include "platform/controls/ControlTypes.h"

namespace NSControlsTest
{
namespace
{

using CButton = TRecording<CPushButtonView>;
using CBox = TRecording<CCheckBoxView>;

// A control of the little-arrows definition, which reports no live feedback.
class CArrows : public TRecording<CNativeControlView>
{
public:
    // The view's rectangle is set directly, and the native control is then created with the same
    // one, so that both agree from the start.
    CArrows(CGroupView* parent, const CLocalRect& rect) : TRecording<CNativeControlView>(parent)
    {
        *GetRectPtr() = rect;
        CreateNative(kLittleArrowsProc, "", rect, 0, 0, 10);
    }
};

class NativeControlViewTest : public NativeControlFixture
{
protected:
    void SetUp() override
    {
        NativeControlFixture::SetUp();
        fButton = std::make_unique<CButton>(Root(), "Go");
        const CLocalRect r(20, 20, 120, 46);
        fButton->Position(&r);
        // Runs in each setup cycle of the owner. The null check is needed because a test may
        // delete the button while the owner lives on.
        fOwner->fRead = [this]
        {
            if (fButton && fButton->IsActionRequested())
                ++fPushes;
        };
        Update();
        // The update above runs setup cycles of its own; the tests count from zero after it.
        fOwner->fCycles = 0;
    }
    void TearDown() override
    {
        // The button is a child of the root view, so it goes before the base class takes down the
        // owner, the backdrop and the window.
        fButton.reset();
        NativeControlFixture::TearDown();
    }

    std::unique_ptr<CButton> fButton;
    int fPushes = 0;
};

TEST_F(NativeControlViewTest, AClickInsideTracksToTheButtonPartAndOffersOneRequest)
{
    ClickAt(70, 33);
    EXPECT_EQ(fButton->fClicked, std::vector<s16>{NSPlatform::kControlButtonPart});
    // Two cycles ran but only one saw the request: it is withdrawn after its own cycle.
    EXPECT_EQ(fPushes, 1);
    // The request's own cycle, then the click's.
    EXPECT_EQ(fOwner->fCycles, 2);
    EXPECT_FALSE(fButton->IsActionRequested());
    EXPECT_FALSE(fButton->IsBusyWithUser());
}

TEST_F(NativeControlViewTest, AClickOnADisabledControlDoesNothing)
{
    // The button may take the focus here, so the null focus view at the end shows that a disabled
    // control does not take it on a click.
    fButton->SetCanHaveFocus(true);
    fButton->SetEnabled(false);
    // Passes the disabled state on to the native control. The cycle this causes is then dropped
    // from the count.
    fApp->ForceInvalidate();
    fOwner->fCycles = 0;
    ClickAt(70, 33);
    EXPECT_TRUE(fButton->fClicked.empty());
    EXPECT_EQ(fOwner->fCycles, 0);
    EXPECT_EQ(fPushes, 0);
    EXPECT_EQ(fWindow->GetFocusView(), nullptr);
}

TEST_F(NativeControlViewTest, ReleasedOutsideReportsPartZeroAndRunsOneSetupCycle)
{
    // The press is inside the button (20, 20, 120, 46). The mouse moves to (200, 150) 2 ticks
    // later and is released there after 2 more.
    ClickAlong(70, 33, {{200, 150}});
    EXPECT_EQ(fButton->fClicked, std::vector<s16>{0});
    EXPECT_EQ(fPushes, 0);
    EXPECT_EQ(fOwner->fCycles, 1);
}

TEST_F(NativeControlViewTest, PushOnlyOffersWhenEnabledAndAsked)
{
    // No event loop pass follows the calls, so Push must run the setup cycle itself before it
    // returns. SetEnabled likewise counts at once, without an update pass.
    fButton->Push(false);
    EXPECT_EQ(fPushes, 0);
    fButton->SetEnabled(false);
    fButton->Push(true);
    EXPECT_EQ(fPushes, 0);
    fButton->SetEnabled(true);
    fButton->Push(true);
    EXPECT_EQ(fPushes, 1);
}

TEST_F(NativeControlViewTest, ValuesAreNotWrittenWhileTrackingButAtTheFirstUpdateAfter)
{
    CBox box(Root(), "Box");
    const CLocalRect r(20, 80, 120, 96);
    box.Position(&r);
    Update();
    std::vector<s16> seen;
    // Acts only while the mouse is held: asks for a checked box, forces an update pass and notes
    // the value the native control still has.
    fApp->fOnIdle = [&]
    {
        if (!box.IsBusyWithUser())
            return;
        box.Check(true);
        fApp->ForceInvalidate();
        seen.push_back(Value(box));
    };
    fApp->SetIdleRate(0);
    ClickAlong(40, 88, {}, 10);
    // Without this check an idle hook that never ran would pass, since the next line would compare
    // two empty lists.
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(seen, std::vector<s16>(seen.size(), 0));
    // The click's own setup cycle is the first update pass after the release.
    EXPECT_EQ(box.fClicked, std::vector<s16>{NSPlatform::kControlCheckBoxPart});
    EXPECT_EQ(Value(box), 1);
}

TEST_F(NativeControlViewTest, DisablingTheParentDeactivatesTheControlAtTheNextUpdate)
{
    CGroupView parent(Root());
    const CLocalRect all(0, 0, 320, 240);
    parent.Position(&all);
    CBox box(&parent, "Box");
    Update();
    EXPECT_TRUE(Active(box));
    parent.SetEnabled(false);
    // The native control keeps its old state until an update pass carries the change over.
    EXPECT_TRUE(Active(box));
    fApp->ForceInvalidate();
    EXPECT_FALSE(Active(box));
    EXPECT_FALSE(box.IsMacEnabled());
    parent.SetEnabled(true);
    fApp->ForceInvalidate();
    EXPECT_TRUE(Active(box));
}

TEST_F(NativeControlViewTest, TheLittleArrowsGetActionCallbacksWhileHeld)
{
    CArrows arrows(Root(), CLocalRect(200, 20, 213, 42));
    Update();
    // The upper half is the up arrow; held long enough to repeat.
    ClickAlong(206, 25, {}, 40);
    EXPECT_EQ(arrows.fClicked, std::vector<s16>{NSPlatform::kControlUpButtonPart});
    ASSERT_GE(arrows.fActions.size(), 2u);
    for (s16 part : arrows.fActions)
        EXPECT_EQ(part, NSPlatform::kControlUpButtonPart);
    // A push button has no action: only the pump runs for it.
    ClickAt(70, 33);
    EXPECT_TRUE(fButton->fActions.empty());
}

TEST_F(NativeControlViewTest, TheDefaultButtonShowsTheRing)
{
    const CLocalRect control = CNativeControlView::MacGetControlRect(fButton->GetNativeControl());
    EXPECT_TRUE(control.IsEqual(CLocalRect(23, 23, 117, 43)));
    // A point just inside the control's left edge, where the default ring changes the colour. The
    // plain colour is kept to show that the ring also goes away again.
    const NSPlatform::SColor plain = Pixel(control.fLeft + 1, 33);
    fButton->SetDefault(true);
    u8 flag = 0;
    EXPECT_EQ(CNativeControlView::MacGetData(fButton->GetNativeControl(), &flag, 1,
                                             CNativeControlView::kControlDataDefault),
              1);
    EXPECT_EQ(flag, 1);
    EXPECT_TRUE(fButton->IsDefault());
    fWindow->Invalidate();
    fWindow->ForcePaint();
    EXPECT_NE(Pixel(control.fLeft + 1, 33), plain);
    fButton->SetDefault(false);
    fWindow->Invalidate();
    fWindow->ForcePaint();
    EXPECT_EQ(Pixel(control.fLeft + 1, 33), plain);
}

TEST_F(NativeControlViewTest, ButtonsFromADialogItemAreThreeLargerThanTheirControl)
{
    const CDialogItemInfo item(CLocalRect(10, 10, 90, 30), CDialogItemInfo::kPushButton, 1, true,
                               "OK", 0);
    CPushButtonView button(Root(), &item);
    EXPECT_TRUE(button.GetRect().IsEqual(CLocalRect(7, 7, 93, 33)));
    EXPECT_TRUE(CNativeControlView::MacGetControlRect(button.GetNativeControl())
                    .IsEqual(CLocalRect(10, 10, 90, 30)));
    // The used rectangle is 1 pixel inside the control, and so 4 inside the view.
    EXPECT_TRUE(button.GetUsedRectangle().IsEqual(CLocalRect(11, 11, 89, 29)));
    const CLocalRect moved(100, 100, 200, 130);
    button.Position(&moved);
    EXPECT_TRUE(CNativeControlView::MacGetControlRect(button.GetNativeControl())
                    .IsEqual(CLocalRect(103, 103, 197, 127)));
}

TEST_F(NativeControlViewTest, TitlesAreCutAndOnlyChangedWhenDifferent)
{
    const std::string longTitle(400, 'T');
    CPushButtonView button(Root(), longTitle.c_str());
    char title[CNativeControlView::kMaxTitleLength + 1];
    button.GetTitle(title);
    // The limit of 255 holds for the constructor and, further down, for SetTitle.
    EXPECT_EQ(std::string(title), std::string(255, 'T'));
    button.SetTitle("Cancel");
    button.GetTitle(title);
    EXPECT_STREQ(title, "Cancel");
    button.SetTitle(longTitle.c_str());
    button.GetTitle(title);
    EXPECT_EQ(std::string(title), std::string(255, 'T'));
}

// ---- Re-entrancy: idle inside the tracking loop

TEST_F(NativeControlViewTest, AWindowClosedByIdleDuringTrackingIsDeletedAfterTheLoop)
{
    bool deleted = false;
    // The window's destructor sets this flag, which lets the test see the deletion without
    // touching the window.
    fWindow->fDeleted = &deleted;
    int idlesWhileHeld = 0;
    fApp->SetIdleRate(0);
    fApp->fOnIdle = [&]
    {
        // The flag is tested first, so the hook does nothing more once the window is gone.
        if (deleted || !fButton->IsBusyWithUser())
            return;
        fWindow->MarkForClosing();
        ++idlesWhileHeld;
        EXPECT_TRUE(CABCWindow::IsWindow(fWindow));
    };
    ClickAlong(70, 33, {}, 10);
    // Gives the closing pass a turn after the tracking loop has ended.
    fApp->IdleNow();
    Pump(2);
    // Several closing passes ran during the loop and kept the window.
    EXPECT_GE(idlesWhileHeld, 2);
    // No reaction for a window on its way out, and the first closing pass
    // after the loop deleted it.
    EXPECT_TRUE(fButton->fClicked.empty());
    EXPECT_EQ(fPushes, 0);
    EXPECT_TRUE(deleted);
    EXPECT_FALSE(CABCWindow::IsWindow(fWindow));
    // The views outlive their window: their controls went with it.
    fOwner.reset();
    fButton.reset();
}

TEST_F(NativeControlViewTest, AControlDeletedByIdleDuringTrackingIsNotTouchedAfterwards)
{
    fApp->SetIdleRate(0);
    fApp->fOnIdle = [&]
    {
        // Later idle calls find a null pointer and do nothing. The tracking loop goes on after the
        // view it was started for is gone.
        if (fButton && fButton->IsBusyWithUser())
            fButton.reset();
    };
    ClickAlong(70, 33, {}, 10);
    EXPECT_EQ(fButton, nullptr);
    EXPECT_EQ(fPushes, 0);
    // With the view gone, the click has nothing to report to and runs no setup cycle.
    EXPECT_EQ(fOwner->fCycles, 0);
    // The window goes on working.
    CBox box(Root(), "Box");
    const CLocalRect r(20, 80, 120, 96);
    box.Position(&r);
    Update();
    ClickAt(40, 88);
    EXPECT_EQ(box.fClicked, std::vector<s16>{NSPlatform::kControlCheckBoxPart});
}

} // namespace
} // namespace NSControlsTest
