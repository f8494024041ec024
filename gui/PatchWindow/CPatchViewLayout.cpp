/*
 * Lays out the patch window as four strips, from top to bottom: toolbar band, FX area, splitter
 * and voice area. The splitter's position lives in the patch's requested header, and
 * LayoutSplitterTop turns it into a place that fits the window. HandleChangeRequests takes the
 * splitter's wishes, writes a new position to the header and lays out again if the splitter's
 * place has changed. The rest works out window sizes for zooming and maximizing.
 */
#include "gui/PatchWindow/CPatchView.h"

#include "Vostrane/Core/controls/CScrollBarView2.h"
#include "Vostrane/Core/draw/CGraphicManager.h"
#include "Vostrane/Core/windows/CDocumentPlacement.h"
#include "Vostrane/Core/windows/CScreenInfo.h"
#include "gui/PatchWindow/CPatchBackground.h"
#include "gui/PatchWindow/CPatchToolbar.h"
#include "gui/PatchWindow/CPatchViewSplitterView.h"
#include "gui/widgets/CScrollViewContainer.h"
#include "portable/Panel/CPanel.h"
#include "portable/Patch/content/CPatchHeader.h"
#include "portable/Patch/document/CPatch.h"

#include <algorithm>

using NSVostrane::CLocalRect;
using NSVostrane::s16;

namespace
{
// Held as int, so that the sums below are done in int and narrowed to s16 only at the end.
constexpr int kBarHeight = NSVostrane::CScrollBarView2::GetSystemScrollBarHeight();
constexpr int kBarWidth = NSVostrane::CScrollBarView2::GetSystemScrollBarWidth();
} // namespace

s16 CPatchView::LayoutSplitterTop(CLocalRect const& inner, s16 position)
{
    // A position below 0 (a damaged header) counts as 0; the FX area keeps
    // at least its scroll bar; the voice area never starts above the band.
    const int band = inner.fTop + kToolbarBand;
    // Suppose the band ends at 40, the inner bottom is 600, a bar is 15 high and the splitter 11.
    // Position 100 then gives 155, and position 900 gives 955, cut to 574. The band's limit comes
    // last so that it wins in a short window: with a bottom of 50 the cut gives 24, which is
    // raised to 40.
    int y = band + std::max<int>(position, 0) + kBarHeight;
    y = std::min<int>(y, inner.fBottom - kBarHeight - kSplitterHeight);
    y = std::max<int>(y, band);
    return static_cast<s16>(y);
}

// The header's position without the limits of LayoutSplitterTop, so in a small window it can lie
// outside the visible area.
s16 CPatchView::RequestedSplitterTop() const
{
    return static_cast<s16>(GetInnerRect().fTop +
                            fPatch->GetRequestedPatchHeader().GetSplitterPos() + kToolbarBand +
                            kBarHeight);
}

// Uses the same calculation as PositionSubViews, so it compares like with like: the top the header
// now asks for against the top the splitter has.
bool CPatchView::SplitterMoved() const
{
    const s16 y =
        LayoutSplitterTop(GetInnerRect(), fPatch->GetRequestedPatchHeader().GetSplitterPos());
    return fSplitter->GetRect().fTop != y;
}

// Each strip starts where the one above ends, so they neither overlap nor leave a gap. With the
// band ending at 40, a splitter top of 155, a splitter height of 11 and a bottom of 600, the
// strips are 40 to 155, 155 to 166 and 166 to 600.
void CPatchView::PositionSubViews()
{
    const CLocalRect r = GetInnerRect();
    const CLocalRect band(r.fLeft, r.fTop, r.fRight, static_cast<s16>(r.fTop + kToolbarBand));
    fToolbar->Position(&band);
    const s16 y = LayoutSplitterTop(r, fPatch->GetRequestedPatchHeader().GetSplitterPos());
    const CLocalRect upper(r.fLeft, static_cast<s16>(r.fTop + kToolbarBand), r.fRight, y);
    fUpperContainer->Position(&upper);
    const CLocalRect splitter(r.fLeft, y, r.fRight, static_cast<s16>(y + kSplitterHeight));
    fSplitter->Position(&splitter);
    const CLocalRect lower(r.fLeft, static_cast<s16>(y + kSplitterHeight), r.fRight, r.fBottom);
    fLowerContainer->Position(&lower);
    NSVostrane::CDocumentWindow::PositionSubViews();
}

void CPatchView::HandleChangeRequests()
{
    NSVostrane::CDocumentWindow::HandleChangeRequests();
    CPatchHeader header = fPatch->GetRequestedPatchHeader();
    // Taken before the test, so a request is picked up on every pass, whether or not a drag is
    // going on.
    const bool changeRequested = fSplitter->TakeChangeRequest();
    const bool dragged =
        fSplitter->IsDragging() && fSplitter->GetRequestedTop() != RequestedSplitterTop();
    if (!changeRequested && !dragged)
        return;
    const CLocalRect r = GetInnerRect();
    int top = fSplitter->GetRequestedTop();
    const int band = r.fTop + kToolbarBand;
    top = std::max<int>(top, band);
    // The bottom limit comes last and can push the top above the band: with a band at 40, a bottom
    // of 45 and a splitter of 11, the top becomes 34, which is 6 short of the band and is stored
    // as 0.
    top = std::min<int>(top, r.fBottom - kSplitterHeight);
    // A window shorter than the band and the splitter would give a negative
    // position, which would wrap in the header that is saved and sent.
    header.SetSplitterPos(static_cast<short>(std::max(top - band, 0)));
    RequestPatchHeaderChange(header);
    // Checked only after the header request, because SplitterMoved reads the requested header.
    if (SplitterMoved())
        PositionSubViews();
}

// The width is that of the wider area plus one scroll bar; the height is both areas, a bar for
// each and the splitter. Areas of 500 by 300 and 800 by 700, with bars of 15 and a splitter of 11,
// give 815 by 1041.
void CPatchView::MacGetZoomSize(s16* width, s16* height) const
{
    const CLocalRect fx = fFxBkg != nullptr ? fFxBkg->GetContextRect() : CLocalRect();
    const CLocalRect voice = fVoiceBkg != nullptr ? fVoiceBkg->GetContextRect() : CLocalRect();
    int w = std::max<int>(fx.GetWidth(), voice.GetWidth()) + kBarWidth;
    int h = fx.GetHeight() + voice.GetHeight() + 2 * kBarHeight + kSplitterHeight;
    // Empty or tiny patches still get a window one width unit wide and ten height units high. The
    // upper limit, 32767, is the largest s16, so the casts cannot wrap.
    w = std::max(w, kBarWidth + CPanel::kWidthQuant);
    h = std::max(h, 10 * CPanel::kHeightQuant);
    *width = static_cast<s16>(std::min(w, 32767));
    *height = static_cast<s16>(std::min(h, 32767));
}

void CPatchView::GetApplicationRecommendedSize(s16* width, s16* height)
{
    MacGetZoomSize(width, height);
}

void CPatchView::MaximizeWindow()
{
    const NSVostrane::CScreenInfo screen = NSVostrane::CGraphicManager::GetScreenInfo(
        NSVostrane::CGraphicManager::GetMainScreenIndex());
    NSVostrane::CGlobalRect frame = screen.fScreenRect;
    // Only the top is moved in from the full screen, to one below the usable area's top: 25
    // becomes 26. The other edges stay at the screen's until Hold adjusts the frame.
    frame.fTop = static_cast<s16>(screen.fUsableRect.fTop + 1);
    frame = NSVostrane::CDocumentPlacement::Current().Hold(frame);
    Position(&frame);
}
