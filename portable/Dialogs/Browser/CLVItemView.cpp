/*
 * Draws one row of a list and passes the mouse events it receives on to that list. Selection is
 * decided by the list, which calls SetSelection; that only stores the state and raises a flag, and
 * the next UpdateGraphics turns the flag into an invalidation. Drawing then reads the stored
 * state, the icons and the caption.
 */
#include "portable/Dialogs/Browser/CLVItemView.h"

#include "Vostrane/Core/draw/CRGBColor.h"
#include "gui/widgets/CCanvasEx.h"
#include "portable/Dialogs/Browser/CListView.h"

#include <utility>

using NSVostrane::CLocalRect;
using NSVostrane::s16;

namespace
{
// In pixels from the row's left and top. The icon spans 4 to 20, which leaves 4 pixels before the
// caption box at 24.
constexpr s16 kIconLeft = 4;
constexpr s16 kIconSize = 16;
constexpr s16 kCaptionLeft = 24;
constexpr s16 kCaptionTop = 3;
} // namespace

CLVItemView::CLVItemView(CListView& list, std::string caption, CABCIcon systemIcon,
                         CResourceIcon resourceIcon)
    : NSVostrane::CSolidColorGroupView(&list), fList(list), fCaption(std::move(caption)),
      fSystemIcon(systemIcon), fResourceIcon(resourceIcon)
{
    SetBackgroundColor(NSVostrane::CRGBColor::kWhite);
}

void CLVItemView::Click(const NSVostrane::CClickSpec& spec)
{
    // The list's answer may rebuild the list and delete this row: nothing of
    // the row is touched after it.
    if (spec.IsClick())
        fList.ItemClicked(this);
    else if (spec.IsDoubleClick())
        fList.ItemSecondClicked(this);
}

void CLVItemView::UpdateGraphics()
{
    if (fRedraw)
    {
        // Lowered before invalidating, so several selection changes between two updates cost one
        // redraw.
        fRedraw = false;
        Invalidate(true);
    }
    NSVostrane::CSolidColorGroupView::UpdateGraphics();
}

void CLVItemView::DoContextMenu(const NSVostrane::CLocalPoint& point)
{
    fList.ItemDoContextMenu(this, point);
}

void CLVItemView::SetSelection(bool selected)
{
    fSelected = selected;
    fRedraw = true;
}

CLocalRect CLVItemView::IconRect(const CLocalRect& row)
{
    const s16 left = static_cast<s16>(row.fLeft + kIconLeft);
    // One pixel down, the 16 pixel icon ends at the bottom of a 17 pixel row: a row from 34 to 51
    // has its icon from 35 to 51.
    const s16 top = static_cast<s16>(row.fTop + 1);
    return CLocalRect(left, top, static_cast<s16>(left + kIconSize),
                      static_cast<s16>(top + kIconSize));
}

void CLVItemView::DrawExceptSubViews()
{
    const CLocalRect row = GetRect();
    CCanvasEx canvas(GetCanvasSpec());
    // Clears the whole row first, which also wipes the black box of an earlier selection.
    canvas.DrawRect(&row, NSVostrane::CRGBColor::kWhite);
    const CLocalRect icon = IconRect(row);
    if (fResourceIcon.GetID() != 0)
        fResourceIcon.DrawIcon(canvas, icon, fSelected);
    else
        canvas.DrawIcon(icon, fSystemIcon, fSelected);

    const NSVostrane::CFontSpec& font = CListView::kListViewFont;
    const bool name = fList.CaptionsAreNames();
    // Measured by the same kind of call that draws the caption below, or the box would not fit the
    // text.
    const s16 width =
        name ? canvas.GetNameWidth(fCaption, font) : canvas.GetTextWidth(fCaption.c_str(), font);
    CLocalRect box(static_cast<s16>(row.fLeft + kCaptionLeft),
                   static_cast<s16>(row.fTop + kCaptionTop), 0, row.fBottom);
    // The 2 extra pixels are the margin that Shrink(1) takes off again: with a text width of 50
    // and the row at 0, the box runs from 24 to 76 and the text from 25 to 75.
    box.fRight = static_cast<s16>(box.fLeft + width + 2);
    NSVostrane::CRGBColor text = NSVostrane::CRGBColor::kBlack;
    if (fSelected)
    {
        // Must come before the box is shrunk, so that the black reaches one pixel beyond the text.
        canvas.DrawRect(&box, NSVostrane::CRGBColor::kBlack);
        text = NSVostrane::CRGBColor::kWhite;
    }
    box.Shrink(1);
    const s16 baseline = static_cast<s16>(box.fTop + canvas.GetTextBaseline(font) - 1);
    if (name)
        canvas.DrawName(box.fLeft, baseline, fCaption, font, text);
    else
        canvas.DrawText(box.fLeft, baseline, fCaption.c_str(), font, text);
}
