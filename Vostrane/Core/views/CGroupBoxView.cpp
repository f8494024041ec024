/*
 * Draws a frame with a title in its top edge and limits redrawing to what changed. SetTitle only
 * fills fTitle; UpdateGraphics compares it with fDrawnTitle, the copy last announced for drawing,
 * and invalidates when they differ. DrawExceptSubViews then paints frame, background band and
 * title in that order. Moves and resizes take another path: CustomInvalidate marks the border at
 * the old and at the new place.
 */
#include "Vostrane/Core/views/CGroupBoxView.h"

#include "Vostrane/Core/dialogs/CDialogItemInfo.h"
#include "Vostrane/Core/draw/CCanvas.h"
#include "Vostrane/Core/draw/ThemeDrawingHelpers.h"
#include "Vostrane/Core/resources/ResourceStrings.h"
#include "Vostrane/Core/support/CStringHelpers.h"

#include <cstring>

namespace NSVostrane
{

CGroupBoxView::CGroupBoxView(CGroupView* parent, const CDialogItemInfo* item)
    : CGroupView(parent, item)
{
    // Replaces the kInvalidateNothing set by the base constructor, so that a move or resize is
    // handled by CustomInvalidate.
    SetInvalidateMode(kInvalidateCustom);
    SetTransparentMode(kViewRectAllTransparent);
    SetTitle(item->fString);
}

CGroupBoxView::CGroupBoxView(CGroupView* parent, long textID) : CGroupView(parent)
{
    SetInvalidateMode(kInvalidateCustom);
    SetTransparentMode(kViewRectAllTransparent);
    SetTitle(textID);
}

CGroupBoxView::CGroupBoxView(CGroupView* parent, const char* title) : CGroupView(parent)
{
    SetInvalidateMode(kInvalidateCustom);
    SetTransparentMode(kViewRectAllTransparent);
    SetTitle(title);
}

void CGroupBoxView::SetTitle(const char* title)
{
    // A null title is stored as an empty one, which is drawn as a frame without a gap.
    CopyChars(fTitle, title != nullptr ? title : "", kMaxTitleLength);
}

void CGroupBoxView::SetTitle(long textID)
{
    GetMaxedResourceString(static_cast<s32>(textID), fTitle, kMaxTitleLength);
}

void CGroupBoxView::GetTitle(char* title) const
{
    // Copies the whole array whatever the title's length, so a buffer sized for the visible text
    // alone is too small.
    std::memcpy(title, fTitle, sizeof fTitle);
}

CLocalRect CGroupBoxView::GetInnerRect() const
{
    const CLocalRect r = GetRect();
    // A box of 0, 0, 100, 50 (left, top, right, bottom) gives 4, 16, 96, 46; the larger inset on
    // top leaves room for the title.
    return CLocalRect(static_cast<s16>(r.fLeft + 4), static_cast<s16>(r.fTop + 16),
                      static_cast<s16>(r.fRight - 4), static_cast<s16>(r.fBottom - 4));
}

void CGroupBoxView::DrawExceptSubViews()
{
    const CLocalRect outer = GetRect();
    // Deriving the frame from the inner rectangle keeps both in step when the insets change.
    CLocalRect frame = GetInnerRect();
    frame.Grow(4);
    CCanvas canvas(GetCanvasSpec());
    MacDrawPrimaryGroup(canvas, frame, fDrawnEnabledFlag);
    if (fTitle[0] == 0)
        return;
    const CFontSpec font = CABCCanvas::GetDefaultFontSpec();
    const s16 width = canvas.GetTextWidth(fTitle, font);
    // The band reaches 3 beyond the text on either side: with width 50 it runs from 9 to 65, the
    // text from 12 to 62. It has to be painted after the frame, whose line it interrupts, and
    // before the text.
    const CLocalRect band(static_cast<s16>(outer.fLeft + 9),
                          static_cast<s16>(outer.fTop + 13 - canvas.GetTextBaseline(font)),
                          static_cast<s16>(outer.fLeft + 9 + width + 6),
                          static_cast<s16>(outer.fTop + 16));
    canvas.DrawRect(&band, GetBackgroundColor());
    canvas.DrawText(static_cast<s16>(outer.fLeft + 12), static_cast<s16>(outer.fTop + 13), fTitle,
                    font, fDrawnEnabledFlag ? CRGBColor::kBlack : CRGBColor::GetMetallicShadow());
}

void CGroupBoxView::UpdateGraphics()
{
    // Drawing uses this stored flag, not IsEnabled, so it must be brought up to date before the
    // box is redrawn.
    if (fDrawnEnabledFlag != IsEnabled())
    {
        fDrawnEnabledFlag = IsEnabled();
        Invalidate(true);
    }
    // Compares contents, so setting the same title again causes no redraw.
    if (std::strcmp(fTitle, fDrawnTitle) != 0)
    {
        std::memcpy(fDrawnTitle, fTitle, sizeof fTitle);
        Invalidate(true);
    }
    CGroupView::UpdateGraphics();
}

void CGroupBoxView::InvalidateRing(const CLocalRect& rect)
{
    CCanvas canvas(GetCanvasSpec());
    const s16 textHeight = canvas.GetTextHeight(CABCCanvas::GetDefaultFontSpec());
    // The hole begins one text height below the top, so the title strip stays part of the ring.
    // With a text height of 12, a box of 0, 0, 100, 50 has the hole 4, 12, 96, 46.
    const CLocalRect interior(
        static_cast<s16>(rect.fLeft + 4), static_cast<s16>(rect.fTop + textHeight),
        static_cast<s16>(rect.fRight - 4), static_cast<s16>(rect.fBottom - 4));
    CRegion ring(&rect);
    ring.SubRectangle(&interior);
    Invalidate(&ring, false);
}

void CGroupBoxView::CustomInvalidate(const CLocalRect* oldRect, const CLocalRect* newRect)
{
    // The old ring removes the border from where it was, the new one shows it where it is now.
    InvalidateRing(*oldRect);
    InvalidateRing(*newRect);
}

} // namespace NSVostrane
