/*
 * Keeps a text field's look and its pending click for an owner that polls it. The setters compare
 * first and mark the field dirty only on a real change; UpdateGraphics then turns however many
 * marks there are into one redraw. Click sets its flag before forcing the setup pass, so that the
 * owner can find it there.
 */
#include "gui/widgets/CTextView.h"

#include "Vostrane/Core/views/CGroupView.h"

using NSVostrane::CRGBColor;

CTextView::CTextView(NSVostrane::CGroupView* parent, std::string const& text)
    : NSVostrane::CControlView(parent), fText(this, text)
{
    SetInvalidateMode(kInvalidateNothing);
}

CTextView::~CTextView()
{
    if (GetSuperView() != nullptr)
        GetSuperView()->RemoveSubView(this);
}

void CTextView::SetString(std::string const& text)
{
    if (text != fText.GetString())
    {
        fText.SetString(text);
        fDirty = true;
    }
    // Cleared even when the text is the same.
    fClicked = false;
}

void CTextView::SetFocused(bool focused)
{
    if (focused == fText.IsFocused())
        return;
    fText.SetFocused(focused);
    fDirty = true;
}

void CTextView::SetBackgroundColor(CRGBColor const& normal, CRGBColor const& focused)
{
    if (normal.IsEqual(fText.GetBackgroundColor()) &&
        focused.IsEqual(fText.GetFocusedBackgroundColor()))
        return;
    fText.SetBackgroundColor(normal, focused);
    fDirty = true;
    fClicked = false;
}

void CTextView::SetTextColor(CRGBColor const& normal, CRGBColor const& focused)
{
    if (normal.IsEqual(fText.GetTextColor()) && focused.IsEqual(fText.GetFocusedTextColor()))
        return;
    fText.SetTextColor(normal, focused);
    fDirty = true;
    fClicked = false;
}

void CTextView::Hide()
{
    if (fHidden)
        return;
    fHidden = true;
    // The old place must be marked and remembered before the move; afterwards GetRect would give
    // the hidden position.
    Invalidate(true);
    fRememberedRect = GetRect();
    PositionXY(-1000, -1000);
    fDirty = true;
    fClicked = false;
}

void CTextView::Show()
{
    // Without this test a field that was not hidden would be moved to a stale or empty rectangle.
    if (!fHidden)
        return;
    Position(&fRememberedRect);
    fDirty = true;
    fHidden = false;
    fClicked = false;
}

bool CTextView::IsClicked()
{
    const bool clicked = fClicked;
    fClicked = false;
    return clicked;
}

void CTextView::UpdateGraphics()
{
    if (!fDirty)
        return;
    Invalidate(true);
    fDirty = false;
}

void CTextView::Draw()
{
    fText.Draw(GetRect());
}

void CTextView::Click(NSVostrane::CClickSpec const& spec)
{
    fClicked = true;
    ForceSetup();
    NSVostrane::CView::Click(spec);
}
