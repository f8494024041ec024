/*
 * Turns keys and tracked parts of a scroll bar into the derived bar's requests, and draws either
 * the platform control or a plain outline. The control is made in the constructor from the view's
 * rectangle. While the mouse is held, Click in the base class blocks value updates, and
 * MacActionCallback decides which requests may lift that block.
 */
#include "Vostrane/Core/controls/CABCScrollBarView.h"

#include "Vostrane/Core/app/CKeySpec.h"
#include "Vostrane/Core/draw/CCanvas.h"
#include "platform/controls/CControl.h"

namespace NSVostrane
{

// The rectangle is set before CreateNative reads it; a vertical bar starts 15 wide and 100 high,
// ending at (0, 0).
CABCScrollBarView::CABCScrollBarView(CGroupView* parent, EDirection direction, s16 maximum)
    : CNativeControlView(parent), fDirection(direction)
{
    *GetRectPtr() =
        direction == kVertical ? CLocalRect(-15, -100, 0, 0) : CLocalRect(-100, -15, 0, 0);
    CreateNative(kScrollBarProc, "", GetRect(), 0, 0, maximum);
}

CABCScrollBarView::CABCScrollBarView(CGroupView* parent, const CDialogItemInfo* item,
                                     EDirection direction, s16 maximum)
    : CNativeControlView(parent, item), fDirection(direction)
{
    CreateNative(kScrollBarProc, "", GetRect(), 0, 0, maximum);
}

void CABCScrollBarView::RequestFromKeySpec(const CKeySpec* key)
{
    if (key->fState == CKeySpec::kUp)
        return;
    if (key->fVirtualKey == CKeySpec::kHome)
        RequestTop();
    else if (key->fVirtualKey == CKeySpec::kEnd)
        RequestBottom();
    else if (key->fVirtualKey == CKeySpec::kPageUp)
        RequestPageUp();
    else if (key->fVirtualKey == CKeySpec::kPageDown)
        RequestPageDown();
}

void CABCScrollBarView::Draw()
{
    if (IsBigEnough())
        CNativeControlView::Draw();
    else
        DrawOutline();
}

void CABCScrollBarView::DrawOutline() const
{
    CCanvas canvas(GetCanvasSpec());
    CLocalRect r = GetRect();
    canvas.DrawFrame(&r, CRGBColor::kBlack);
    // Shrunk after the frame is drawn, so the erase leaves the black edge standing.
    r.Shrink(1);
    EraseRect(&r);
}

void CABCScrollBarView::PositionChanged(const CLocalRect*, const CLocalRect* newRect)
{
    PositionNative(*newRect);
}

void CABCScrollBarView::MacActionCallback(s16 part)
{
    switch (part)
    {
    case NSPlatform::kControlUpButtonPart:
    case NSPlatform::kControlDownButtonPart:
    case NSPlatform::kControlPageUpPart:
    case NSPlatform::kControlPageDownPart:
        // The block is lifted just for the request: with Click's count of 1 it drops to 0,
        // MacUpdateGraphics may set the new thumb value, and the count returns to 1.
        EndBlockingUpdateGraphics();
        if (part == NSPlatform::kControlUpButtonPart)
            RequestLineUp();
        else if (part == NSPlatform::kControlDownButtonPart)
            RequestLineDown();
        else if (part == NSPlatform::kControlPageUpPart)
            RequestPageUp();
        else
            RequestPageDown();
        StartBlockingUpdateGraphics();
        break;
    case NSPlatform::kControlIndicatorPart:
        // The block stays on here, so an update pass does not pull the thumb away from the user's
        // drag.
        if (GetNativeControl() != nullptr)
            RequestThumb(GetNativeControl()->Value());
        break;
    default:
        break;
    }
}

} // namespace NSVostrane
