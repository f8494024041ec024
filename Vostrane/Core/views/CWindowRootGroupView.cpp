/*
 * Turns a click at a window-local point into live moving or resizing, and hands on to the owning
 * window what the view tree leaves over. A track starts in BeginTracking, which takes the mouse
 * capture and stores how far the click lies from the frame's edges. Idle then reads the mouse,
 * builds the new frame from those distances and positions the window, until Release gives the
 * capture back. The distances mean something only during a track, so Idle and Release ask for the
 * capture first.
 */
#include "Vostrane/Core/views/CWindowRootGroupView.h"

#include "Vostrane/Core/app/CApplication.h"
#include "Vostrane/Core/views/CWindowSizeBoxView.h"

namespace NSVostrane
{

CABCWindow::CWindowRootGroupView::CWindowRootGroupView(CABCWindow* window)
    : CGroupView(nullptr), fOwningWindow(window)
{
    SetInvalidateMode(kInvalidateNewArea);
}

CABCWindow::CWindowRootGroupView::~CWindowRootGroupView()
{
    // The grow-box view leaves its parent in its destructor, so it goes while this group is still
    // whole.
    fWindowSizeBoxView.reset();
}

void CABCWindow::CWindowRootGroupView::HandleKeyDownUp(const CKeySpec* key)
{
    fOwningWindow->HandleKeyDownUp(key);
}

void CABCWindow::CWindowRootGroupView::SetupMenus(CMenuBar* bar)
{
    fOwningWindow->SetupMenus(bar);
}

void CABCWindow::CWindowRootGroupView::HandleMenuSelection(CMenuBar* bar, unsigned long command)
{
    fOwningWindow->HandleMenuSelection(bar, command);
}

CRGBColor CABCWindow::CWindowRootGroupView::GetBackgroundColor() const
{
    return fOwningWindow->GetBackgroundColor();
}

u32 CABCWindow::CWindowRootGroupView::GetContextHelpID() const
{
    const u32 own = CView::GetContextHelpID();
    return own != 0 ? own : fOwningWindow->GetContextHelpID();
}

void CABCWindow::CWindowRootGroupView::SetupWindowSizeBox()
{
    if (!fWindowSizeBoxView)
        fWindowSizeBoxView = std::make_unique<CWindowSizeBoxView>(this);
}

void CABCWindow::CWindowRootGroupView::MacSetupWindowSizeBoxBig(bool big)
{
    if (fWindowSizeBoxView)
        fWindowSizeBoxView->SetBig(big);
}

void CABCWindow::CWindowRootGroupView::PositionSubViews()
{
    if (fWindowSizeBoxView)
    {
        // With an inner rectangle ending at 300, 200 and a size of 15, the box is 285, 185, 300,
        // 200.
        const CLocalRect inner = GetInnerRect();
        const s16 size = fWindowSizeBoxView->GetSize();
        const CLocalRect box(static_cast<s16>(inner.fRight - size),
                             static_cast<s16>(inner.fBottom - size), inner.fRight, inner.fBottom);
        fWindowSizeBoxView->Position(&box);
    }
    CGroupView::PositionSubViews();
}

// ---- Live moving and resizing

void CABCWindow::CWindowRootGroupView::BeginTracking(s16 x, s16 y, EClickType type)
{
    if (!BeginMouseCapture())
        return;
    fInitClickX = x;
    fInitClickY = y;
    s16 gx = 0, gy = 0;
    fOwningWindow->MacLocalToGlobal(x, y, &gx, &gy);
    CGlobalRect f;
    fOwningWindow->GetFrameRect(&f);
    if (type == kClickTypeDrag)
    {
        // For a frame at left 100 and a click at global 130 the offset is 30; with the mouse at
        // 200, Idle puts the left edge at 170.
        fClickOffsetX = static_cast<s16>(gx - f.fLeft);
        fClickOffsetY = static_cast<s16>(gy - f.fTop);
    }
    else
    {
        // Growing moves the right and bottom edges, so the distance is measured from the click to
        // those.
        fClickOffsetX = static_cast<s16>(f.fRight - gx);
        fClickOffsetY = static_cast<s16>(f.fBottom - gy);
    }
    fClickType = type;
    if (CApplication* app = CApplication::Get())
        app->StartBoostIdle();
}

void CABCWindow::CWindowRootGroupView::ClickDrag(s16 x, s16 y)
{
    BeginTracking(x, y, kClickTypeDrag);
}

void CABCWindow::CWindowRootGroupView::ClickGrow(s16 x, s16 y)
{
    BeginTracking(x, y, kClickTypeGrow);
}

void CABCWindow::CWindowRootGroupView::Idle()
{
    if (DoesViewHaveMouseCapture())
    {
        const CMouse::CGlobalState mouse = CMouse::GetState();
        CGlobalRect f;
        fOwningWindow->GetFrameRect(&f);
        CGlobalRect r = f;
        if (fClickType == kClickTypeDrag)
        {
            r.Position(static_cast<s16>(mouse.fX - fClickOffsetX),
                       static_cast<s16>(mouse.fY - fClickOffsetY));
            CGlobalRect bounds;
            fOwningWindow->MacGetDragRect(&bounds);
            r.MoveJustInside(bounds);
        }
        else
        {
            r.fRight = static_cast<s16>(mouse.fX + fClickOffsetX);
            r.fBottom = static_cast<s16>(mouse.fY + fClickOffsetY);
            // The size limits hold for the client area, so the frame is converted, limited and
            // converted back.
            CGlobalRect client;
            fOwningWindow->FrameToClient(&r, &client);
            s16 minW = 0, minH = 0, maxW = 0, maxH = 0;
            fOwningWindow->GetMinMaxSize(&minW, &minH, &maxW, &maxH);
            client.LimitSize(minW, minH, maxW, maxH);
            fOwningWindow->ClientToFrame(&client, &r);
        }
        if (!r.IsEqual(f))
            fOwningWindow->Position(&r);
    }
    CGroupView::Idle();
}

void CABCWindow::CWindowRootGroupView::Release()
{
    if (!DoesViewHaveMouseCapture())
        return;
    // Ends the boost BeginTracking started, which is separate from the one the capture holds for
    // itself.
    if (CApplication* app = CApplication::Get())
        app->StopBoostIdle();
    EndMouseCapture();
    fClickType = kClickTypeNone;
}

} // namespace NSVostrane
