/*
 * Draws a vertical slider that shows a value of 0 to 127 as a black bar inside a window of notes.
 * SetZoom and SetOffset recompute the window's limits, and Draw compares the stored value with
 * them to paint either the bar or an out-of-window marker. The face around the bar goes through
 * Rows, which picks the plain or the morph images. InitBitmaps must have loaded the shared face,
 * or Draw paints nothing.
 */
#include "portable/Panel/parts/CSeqSliderGUI.h"

#include "Vostrane/Core/draw/CCanvas.h"
#include "Vostrane/Core/draw/CClipRect.h"
#include "Vostrane/Core/draw/CRGBColor.h"
#include "Vostrane/Core/images/CBitmap32.h"
#include "Vostrane/Core/images/TBitmapID.h"
#include "Vostrane/Core/views/CView.h"
#include "portable/Panel/parts/KnobGUI.h"
#include "portable/Utility/NamedRanges.h"

#include <algorithm>
#include <optional>

using NSVostrane::s16;
using NSVostrane::s8;
using NSVostrane::u8;

std::unique_ptr<NSVostrane::CBitmap32> CSeqSliderGUI::fFace;

namespace
{

// By zoom index 0, 1, 2.
constexpr int kRange[3] = {37, 25, 13};
// The height of one note in rows.
constexpr int kPixels[3] = {2, 3, 6};
// The row where the highest note's bar starts, kBottomRow - kRange * kPixels: 75 - 74 = 1, 75 - 75
// = 0 and 76 - 78 = -2.
constexpr int kTopCorr[3] = {1, 0, -2};
constexpr int kColumn[3] = {22, 11, 0};
// One past the last row of the lowest note's bar.
constexpr int kBottomRow[3] = {75, 75, 76};

constexpr int kFaceWidth = 33;
constexpr int kFaceHeight = 87;
// The face image carries two strips of kMarkerRows rows below the slider, shown at the top or
// bottom edge when the value lies outside the window.
constexpr int kAboveMarker = 75;
constexpr int kBelowMarker = 82;
constexpr int kMarkerRows = 5;

constexpr NSVostrane::u32 kEditorImages = 1;
constexpr NSVostrane::u32 kMorphFace = 3329;
constexpr NSVostrane::u32 kMorphRange = 3330;
constexpr NSVostrane::u32 kMorphFaceGroup3 = 3331;

} // namespace

CSeqSliderGUI::CSeqSliderGUI(NSVostrane::CView* view) : CABCKnobGUI(view) {}

void CSeqSliderGUI::InitBitmaps()
{
    fFace = KnobGUI::LoadImage(874, kFaceWidth, kFaceHeight);
}

void CSeqSliderGUI::DisposeBitmaps()
{
    fFace.reset();
}

void CSeqSliderGUI::SetValue(int v)
{
    fValue = std::clamp(v, 0, 127);
}

void CSeqSliderGUI::SetMorphStartValue(int v)
{
    // Clamped before the comparison, so 200 after 127 counts as unchanged and skips
    // UpdateMorphState.
    const int p = std::clamp(v, 0, 127);
    if (p == fMorphStart)
        return;
    fMorphStart = p;
    UpdateMorphState();
}

void CSeqSliderGUI::SetMorphEndValue(int v)
{
    const int p = std::clamp(v, 0, 127);
    if (p == fMorphEnd)
        return;
    fMorphEnd = p;
    UpdateMorphState();
}

void CSeqSliderGUI::SetZoom(u8 zoom)
{
    fZoom = zoom;
    UpdateWindow();
}

void CSeqSliderGUI::SetOffset(u8 octave)
{
    fOffset = octave;
    UpdateWindow();
}

void CSeqSliderGUI::UpdateWindow()
{
    // The window runs from the low limit to the high limit inclusive, kRange notes in all. Offset
    // 5 at zoom index 1 gives 48 to 72, 25 notes. Offset 0 at index 0 gives -24 to 12, so the low
    // limit has to be signed.
    const int base = 12 * fOffset;
    const int below[3] = {24, 12, 0};
    fLowLimit = static_cast<s8>(base - below[ZoomIndex()]);
    fHighLimit = static_cast<u8>(base + 12);
}

u8 CSeqSliderGUI::GetRange() const
{
    return static_cast<u8>(kRange[ZoomIndex()]);
}

u8 CSeqSliderGUI::GetResolution() const
{
    return static_cast<u8>(kPixels[ZoomIndex()]);
}

s8 CSeqSliderGUI::GetTopCorr() const
{
    return static_cast<s8>(kTopCorr[ZoomIndex()]);
}

// Copies count rows of the face, starting at image row from, to the part's row y. With a morph
// group set, the rows between the morph points come from the range image instead.
void CSeqSliderGUI::Rows(NSVostrane::CCanvas& canvas, NSVostrane::CLocalRect const& r, int from,
                         int count, int y) const
{
    // A note window pushed past the image (an offset far out of range)
    // reads no row outside it.
    if (from < 0)
    {
        // Moves the target down by the skipped rows: from -3, count 10, y 0 becomes from 0, count
        // 7, y 3. from is cleared last because the other two need it.
        y -= from;
        count += from;
        from = 0;
    }
    count = std::min(count, kFaceHeight - from);
    if (count <= 0)
        return;
    const int z = ZoomIndex();
    const int column = kColumn[z];
    const auto plain = [&](int src, int n, int at)
    {
        if (n <= 0)
            return;
        canvas.DrawBitmap(r.fLeft, static_cast<s16>(r.fTop + at), fFace.get(),
                          static_cast<s16>(column), static_cast<s16>(src), kWidth,
                          static_cast<s16>(n));
    };
    if (fMorphGroup.fValue == PanelTypes::TMorphGroup::kNone)
    {
        plain(from, count, y);
        return;
    }
    const NSVostrane::TBitmapID face(fMorphGroup == Morph::kGrp3 ? kMorphFaceGroup3 : kMorphFace,
                                     kEditorImages);
    const NSVostrane::TBitmapID range(kMorphRange, kEditorImages);
    // The rows of the window between the two morph points, as drawn.
    const int p = kPixels[z];
    const int bottom = kBottomRow[z];
    const int hi = std::max(fMorphStart, fMorphEnd);
    const int lo = std::min(fMorphStart, fMorphEnd);
    // Same formula as the bar in Draw, from the top of the higher point to the end of the lower
    // one. At zoom index 1 with low limit 48, points 50 and 60 give rows 36 to 68; equal points
    // still cover one note.
    const int rangeTop = bottom - p - p * (hi - fLowLimit);
    const int rangeEnd = bottom - p * (lo - fLowLimit);
    const auto part = [&](NSVostrane::TBitmapID const& id, int dest, int n)
    {
        if (n <= 0)
            return;
        // Maps the target row back to its image row, so the pieces join without a jump: with from
        // 82 and y 70, target row 72 reads image row 84.
        canvas.DrawBitmap(r.fLeft, static_cast<s16>(r.fTop + dest), id, static_cast<s16>(column),
                          static_cast<s16>(from + dest - y), kWidth, static_cast<s16>(n));
    };
    const int end = y + count;
    // The clamps make the three parts below tile y to end exactly, and a range outside these rows
    // becomes empty. std::clamp needs ordered bounds, which holds because count is positive here.
    const int inFrom = std::clamp(rangeTop, y, end);
    const int inEnd = std::clamp(rangeEnd, inFrom, end);
    part(face, y, inFrom - y);
    part(range, inFrom, inEnd - inFrom);
    part(face, inEnd, end - inEnd);
}

void CSeqSliderGUI::Draw(NSVostrane::CLocalRect const& r)
{
    if (!fFace)
        return;
    NSVostrane::CCanvas canvas(fView->GetCanvasSpec());
    const NSVostrane::CLocalRect part(r.fLeft, r.fTop, static_cast<s16>(r.fLeft + kWidth),
                                      static_cast<s16>(r.fTop + kHeight));
    // Held until Draw returns, so it covers the face and the bar. At zoom index 2 the highest
    // note's bar starts at row -2, above the part.
    std::optional<NSVostrane::CABCWindow::CClipRect> clip;
    if (NSVostrane::CABCWindow* window = fView->GetMotherWindow())
        clip.emplace(window, part);
    const int z = ZoomIndex();
    const int p = kPixels[z];
    const int v = fValue;
    if (v < fLowLimit)
    {
        Rows(canvas, r, 0, 70, 0);
        Rows(canvas, r, kBelowMarker, kMarkerRows, 70);
        return;
    }
    if (v > fHighLimit)
    {
        Rows(canvas, r, kAboveMarker, kMarkerRows, 0);
        Rows(canvas, r, 5, 75, 5);
        return;
    }
    const int d = p * (v - fLowLimit);
    // At zoom index 1 with low limit 48, value 60 gives d = 36 and yTop = 36: face rows 0 to 35,
    // the bar in 36 to 38, then face rows 39 to 74.
    const int yTop = kBottomRow[z] - p - d;
    Rows(canvas, r, 0, yTop, 0);
    Rows(canvas, r, yTop + p, d, yTop + p);
    const NSVostrane::CLocalRect bar(r.fLeft, static_cast<s16>(r.fTop + yTop),
                                     static_cast<s16>(r.fLeft + kWidth),
                                     static_cast<s16>(r.fTop + yTop + p));
    canvas.DrawRect(&bar, NSVostrane::CRGBColor::kBlack);
}
