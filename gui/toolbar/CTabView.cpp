/*
 * Draws a tab and keeps its look in step with the bar's selection. A click changes nothing here:
 * it only tells the bar, whose selected id is compared with this tab's in the next setup pass. A
 * difference sets a redraw flag, which UpdateGraphics turns into one repaint.
 */
#include "gui/toolbar/CTabView.h"

#include "Vostrane/Core/draw/CCanvas.h"
#include "Vostrane/Core/draw/CFontSpec.h"
#include "gui/Color.h"
#include "gui/toolbar/CTabBarView.h"

namespace
{
const NSVostrane::CFontSpec kTabViewFont("Geneva", 10);
} // namespace

using NSVostrane::s16;

CTabView::CTabView(CTabBarView* bar, std::string const& caption, s16 width, NSVostrane::u8 id,
                   NSVostrane::CRGBColor const& colour, bool stripe)
    : CControlView(bar), fBar(bar), fCaption(caption), fWidth(width), fID(id), fStripe(stripe),
      fColor(colour)
{
    SetSize(fWidth, fHeight);
}

CTabView::~CTabView() = default;

void CTabView::Click(NSVostrane::CClickSpec const&)
{
    fBar->TabClicked(fID);
}

void CTabView::Draw()
{
    const NSVostrane::CLocalRect r = GetRect();
    if (r.GetWidth() <= 0 || r.GetHeight() <= 0)
        return;
    NSVostrane::CCanvas canvas(GetCanvasSpec());
    canvas.DrawRect(&r, Color::kToolbarFace);
    // The face is inset by one pixel, leaving the border to the frame drawn after it.
    NSVostrane::CLocalRect face = r;
    face.Shrink(1);
    canvas.DrawRect(&face, fSelected ? Color::kBtnFaceNoGroupDn : Color::kBtnFaceNoGroupUp);
    canvas.DrawFrame(&r, Color::kBtnFrame);
    if (fStripe)
    {
        const NSVostrane::CRGBColor& stripe = fSelected ? Color::kBtnFrame : fColor;
        const auto left = static_cast<s16>(r.fLeft + 1);
        // In a tab 60 wide starting at 0, the stripe runs from 1 to 57. At the standard height of
        // 15 its lines at 12 and 13 sit just above the bottom edge.
        const auto right = static_cast<s16>(r.fRight - 1 - 2);
        canvas.DrawHorizontalLine(left, static_cast<s16>(r.fTop + 12), right, stripe);
        canvas.DrawHorizontalLine(left, static_cast<s16>(r.fTop + 13), right, stripe);
    }
    NSVostrane::CLocalRect text = r;
    // With a stripe the caption moves up a pixel to make room for it.
    text.Offset(1, fStripe ? -1 : 0);
    canvas.DrawCentredText(&text, fCaption.c_str(), kTabViewFont, NSVostrane::CRGBColor::kBlack);
}

void CTabView::UpdateGraphics()
{
    if (!fRedraw)
        return;
    // Cleared first, so later calls do nothing until the selection changes again.
    fRedraw = false;
    Invalidate(true);
}

void CTabView::SetupState()
{
    const bool selected = fBar->GetSelectedTabID() == fID;
    if (selected != fSelected)
    {
        fSelected = selected;
        fRedraw = true;
    }
}
