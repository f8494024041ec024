/*
 * Keeps the value of one check box and reports each change of it once. A click goes from the check
 * box into HandleChangeRequests, which turns the kept value over and sets a flag;
 * GetRequestedChange hands out the value and clears the flag.
 */
#include "portable/Dialogs/Browser/CBrowserFooter.h"

#include "Vostrane/Core/controls/CCheckBoxView.h"
#include "Vostrane/Core/draw/CCanvas.h"
#include "Vostrane/Core/draw/CRGBColor.h"
#include "gui/Color.h"

#include <utility>

using NSVostrane::CLocalRect;
using NSVostrane::s16;

CBrowserFooter::CBrowserFooter(NSVostrane::CGroupView* parent)
    : NSVostrane::CSolidColorGroupView(parent),
      fCheckBox(std::make_unique<NSVostrane::CCheckBoxView>(this, "Show all Files"))
{
    SetBackgroundColor(Color::kToolbarFace);
}

CBrowserFooter::~CBrowserFooter() = default;

bool CBrowserFooter::GetRequestedChange(bool& showAll)
{
    // The value is written even when the result is false, so the caller's variable then holds the
    // present state and not a change.
    showAll = fShowAll;
    return std::exchange(fChanged, false);
}

void CBrowserFooter::HandleChangeRequests()
{
    NSVostrane::CSolidColorGroupView::HandleChangeRequests();
    if (!fCheckBox->GetRequestedChange())
        return;
    // The value kept here decides and the check box is set to match it. Two clicks before a read
    // bring the value back, yet the change is still reported.
    fShowAll = !fShowAll;
    fCheckBox->Check(fShowAll);
    fChanged = true;
}

void CBrowserFooter::PositionSubViews()
{
    NSVostrane::CSolidColorGroupView::PositionSubViews();
    CLocalRect r = GetRect();
    r.fTop = static_cast<s16>(r.fTop + 3);
    // The top has already moved down by 3, so a footer starting at 0 has its check box from 3 to
    // 19.
    r.fBottom = static_cast<s16>(r.fTop + 16);
    fCheckBox->Position(&r);
}

void CBrowserFooter::DrawExceptSubViews()
{
    const CLocalRect r = GetRect();
    NSVostrane::CCanvas canvas(GetCanvasSpec());
    // The fill covers the whole footer and so must come before the two lines.
    canvas.DrawRect(&r, GetBackgroundColor());
    const s16 right = static_cast<s16>(r.fRight - 1);
    canvas.DrawHorizontalLine(r.fLeft, r.fTop, right, NSVostrane::CRGBColor::kBlack);
    canvas.DrawHorizontalLine(r.fLeft, static_cast<s16>(r.fTop + 1), right,
                              NSVostrane::CRGBColor::kWhite);
}
