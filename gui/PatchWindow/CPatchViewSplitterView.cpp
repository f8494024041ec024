/*
 * Turns drags, button presses and key commands into a requested position for the bar between two
 * areas. Nothing here moves the bar itself: Click starts a drag that Idle follows, while
 * HandleChangeRequests collects the buttons' requests and the flags set by the VirtualPush
 * methods, and both paths leave their result in fRequestedTop. Buttons and keys also raise
 * fChangeRequested, which TakeChangeRequest hands out once; a drag shows through fDragging
 * instead.
 */
#include "gui/PatchWindow/CPatchViewSplitterView.h"

#include "Vostrane/Core/app/CMouse.h"
#include "Vostrane/Core/controls/CScrollBarView2.h"
#include "Vostrane/Core/windows/CABCWindow.h"

using NSVostrane::CLocalRect;
using NSVostrane::s16;

namespace
{
constexpr s16 kBarHeight = NSVostrane::CScrollBarView2::GetSystemScrollBarHeight();
// The requested top follows the mouse this far above it, so that the bar
// stays under the pointer.
constexpr s16 kGrip = 5;
} // namespace

CPatchView::CSplitterView::CSplitterView(NSVostrane::CGroupView* parent)
    : NSVostrane::CGroupView(parent), fUpButton(this, CSeparatorButtonGUI::kSplitUp),
      fDownButton(this, CSeparatorButtonGUI::kSplitDown),
      fRestoreButton(this, CSeparatorButtonGUI::kSplitRestoreUD),
      fSeparator(std::make_unique<CSeparatorGUI>(this))
{
    const CLocalRect rect(0, 0, kSplitterHeight, 100);
    Position(&rect);
    SetInvalidateMode(kInvalidateAllViewOnResize);
    SetTransparentMode(kViewRectAllOpaque);
}

CPatchView::CSplitterView::~CSplitterView()
{
    // A splitter destroyed in mid-drag must give the mouse capture back first.
    if (DoesViewHaveMouseCapture())
        EndMouseCapture();
}

CLocalRect CPatchView::CSplitterView::WindowRect() const
{
    NSVostrane::CABCWindow const* window = GetMotherWindow();
    return window != nullptr ? window->GetInnerRect() : CLocalRect();
}

bool CPatchView::CSplitterView::IsAtFxEdge() const
{
    return GetRect().fTop == WindowRect().fTop + kToolbarBand + kBarHeight;
}

bool CPatchView::CSplitterView::IsAtVoiceEdge() const
{
    return GetRect().fBottom == WindowRect().fBottom - kBarHeight;
}

// With a scroll bar 16 pixels high, a splitter whose top is at 300 is remembered as 284, which the
// layout turns back into 300. At an edge the older value is kept, so that a restore still has a
// place in between to go to.
void CPatchView::CSplitterView::RememberUnlessAtEdge()
{
    // Kept as the requested top that lays the splitter out where it stands
    // now (the layout puts it one scroll bar below the requested top), so
    // that a restore returns it exactly there.
    if (!IsAtEdge())
        fRememberedPos = static_cast<s16>(GetRect().fTop - kBarHeight);
}

void CPatchView::CSplitterView::Idle()
{
    NSVostrane::CGroupView::Idle();
    if (!fDragging)
        return;
    const s16 y = GetMouseState().fY;
    if (y == fRequestedTop)
        return;
    fRequestedTop = static_cast<s16>(y - kGrip);
    CPatchView::ForceSetupPass();
}

void CPatchView::CSplitterView::Click(NSVostrane::CClickSpec const& spec)
{
    if (FindSubViewAt(spec.GetX(), spec.GetY()) != nullptr)
    {
        NSVostrane::CGroupView::Click(spec);
        return;
    }
    // Must come before the drag moves the splitter, as the place is read from the current
    // rectangle.
    RememberUnlessAtEdge();
    fDragging = true;
    fDragStart = spec.GetY();
    // Starts at the mouse's own y, so Idle asks for nothing until the mouse moves. After a click
    // at 200, a move to 210 requests 205.
    fRequestedTop = spec.GetY();
    BeginMouseCapture();
}

void CPatchView::CSplitterView::Release()
{
    if (DoesViewHaveMouseCapture())
        EndMouseCapture();
    fDragging = false;
}

void CPatchView::CSplitterView::CaptureLost()
{
    fDragging = false;
}

void CPatchView::CSplitterView::SetMouseCursor()
{
    NSVostrane::CMouse::SetUserShape(kCursorID);
}

void CPatchView::CSplitterView::HandleChangeRequests()
{
    NSVostrane::CGroupView::HandleChangeRequests();
    const CLocalRect window = WindowRect();
    // TakeRequest stands first so that it is called even when the key's flag is set; in the other
    // order the button's request would be left for a later pass. When several requests meet, the
    // later block overwrites the top: down wins over up, and restore over both if a place is
    // remembered.
    if (fUpButton.TakeRequest() || fPushUp)
    {
        fPushUp = false;
        fRequestedTop = window.fTop;
        fChangeRequested = true;
        RememberUnlessAtEdge();
    }
    if (fDownButton.TakeRequest() || fPushDown)
    {
        fPushDown = false;
        fRequestedTop = window.fBottom;
        fChangeRequested = true;
        RememberUnlessAtEdge();
    }
    if (fRestoreButton.TakeRequest() || fRestore)
    {
        fRestore = false;
        if (fRememberedPos != 0)
        {
            fRequestedTop = fRememberedPos;
            fChangeRequested = true;
        }
    }
}

void CPatchView::CSplitterView::PositionSubViews()
{
    const CLocalRect r = GetRect();
    CDirectionButton* buttons[] = {&fUpButton, &fDownButton, &fRestoreButton};
    s16 left = r.fLeft;
    for (CDirectionButton* button : buttons)
    {
        const CLocalRect place(left, r.fTop, static_cast<s16>(left + CDirectionButton::kSize),
                               static_cast<s16>(r.fTop + CDirectionButton::kSize));
        button->Position(&place);
        left = static_cast<s16>(left + CDirectionButton::kSize);
    }
}

void CPatchView::CSplitterView::DrawExceptSubViews()
{
    const CLocalRect r = GetRect();
    // A splitter no wider than the indent gets an empty bar, left equal to right, and not a
    // negative width.
    const s16 left = r.GetWidth() > kBarIndent ? static_cast<s16>(r.fLeft + kBarIndent) : r.fRight;
    fSeparator->Draw(CLocalRect(left, r.fTop, r.fRight, r.fBottom));
}

// Works as a toggle: away from the FX edge it asks for that edge, at the edge for the remembered
// place. The flag waits for HandleChangeRequests, which works out the position.
void CPatchView::CSplitterView::VirtualPushShowMono()
{
    if (!IsAtFxEdge())
        fPushUp = true;
    else
        fRestore = true;
    CPatchView::ForceSetupPass();
}

void CPatchView::CSplitterView::VirtualPushShowPoly()
{
    if (!IsAtVoiceEdge())
        fPushDown = true;
    else
        fRestore = true;
    CPatchView::ForceSetupPass();
}

bool CPatchView::CSplitterView::TakeChangeRequest()
{
    const bool requested = fChangeRequested;
    fChangeRequested = false;
    return requested;
}
