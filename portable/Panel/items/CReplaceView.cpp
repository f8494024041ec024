/*
 * Runs a small panel button that holds the mouse from press to release and raises its change
 * request only when the release falls inside it.
 */
#include "portable/Panel/items/CReplaceView.h"

CReplaceView::CReplaceView(NSVostrane::CGroupView* parent, short x, short y,
                           NSVostrane::CRGBColor const& colour)
    : CPanelItem(parent, x, y), fColor(colour),
      fGUI(this, kSize, NSVostrane::TBitmapID(kFaceBitmap, 1), true)
{
    fGUI.SetState(kIdle);
    // Passes the address of the member copy, which outlives fGUI, rather than that of the caller's
    // colour.
    fGUI.SetFaceColor(&fColor);
    SetSize(kWidth, kHeight);
}

CReplaceView::~CReplaceView() = default;

bool CReplaceView::OnClick(short, short)
{
    if (!DoesViewHaveMouseCapture())
    {
        BeginMouseCapture();
        fGUI.SetState(kDown);
        Invalidate(true);
    }
    return true;
}

bool CReplaceView::OnSecondClick(short x, short y)
{
    return OnClick(x, y);
}

void CReplaceView::Release()
{
    if (!DoesViewHaveMouseCapture())
        return;
    EndMouseCapture();
    if (IsMouseInsideView())
        ForceSetup();
}

void CReplaceView::Draw()
{
    fGUI.Draw();
}
