/*
 * Draws a slider's rail and handle by copying row ranges from an image of rail strips side by
 * side. The value and the caller's two base rows decide where the handle sits and where the rail
 * resumes below it. With a morph group, a second strip marks the rows between the morph points.
 * Nothing is drawn until both images are loaded.
 */
#include "portable/Panel/parts/SliderRail.h"

#include "Vostrane/Core/draw/CCanvas.h"
#include "Vostrane/Core/geometry/CLocalRect.h"
#include "Vostrane/Core/images/CBitmap32.h"
#include "portable/Panel/parts/KnobGUI.h"

#include <algorithm>
#include <memory>

using NSVostrane::s16;
using NSVostrane::u8;

namespace SliderRail
{

namespace
{

constexpr s16 kStrip = 11;
// Thirteen strips 12 apart; the lowest row read is 48.
constexpr int kRailWidth = 12 * 12 + kStrip;
constexpr int kRailHeight = 49;
constexpr int kHandleHeight = 5;

std::unique_ptr<NSVostrane::CBitmap32> gRail;
std::unique_ptr<NSVostrane::CBitmap32> gHandle;

// trunc(v / -1.5 + base) and trunc(v / 1.5 + 2), cut to 8 bits.
int Row(int v, int base)
{
    // Base 43 gives row 43 for position 0 and row 1 for 63.
    return static_cast<u8>(static_cast<int>(v / -1.5 + base));
}

int Fill(int v)
{
    return static_cast<u8>(static_cast<int>(v / 1.5 + 2));
}

// Rows [from, from + count) of the rail column at y; nothing when empty.
void Rows(NSVostrane::CCanvas& canvas, NSVostrane::CLocalRect const& r, int column, int from,
          int count, int y)
{
    if (count <= 0)
        return;
    canvas.DrawBitmap(r.fLeft, static_cast<s16>(r.fTop + y), gRail.get(), static_cast<s16>(column),
                      static_cast<s16>(from), kStrip, static_cast<s16>(count));
}

} // namespace

void InitBitmaps()
{
    gRail = KnobGUI::LoadImage(223, kRailWidth, kRailHeight);
    gHandle = KnobGUI::LoadImage(216, kStrip, kHandleHeight);
}

void DisposeBitmaps()
{
    gHandle.reset();
    gRail.reset();
}

void Draw(NSVostrane::CCanvas& canvas, NSVostrane::CLocalRect const& r, SSlider const& s)
{
    if (!gRail || !gHandle)
        return;
    const int hTop = Row(s.fValue, s.fTopBase);
    const int hBottom = Row(s.fValue, s.fBottomBase);
    const int fill = Fill(s.fValue);
    const auto handle = [&]
    {
        canvas.DrawBitmap(r.fLeft, static_cast<s16>(r.fTop + hTop), gHandle.get(), 0, 0, kStrip,
                          kHandleHeight);
    };
    if (s.fGroup.fValue == PanelTypes::TMorphGroup::kNone)
    {
        Rows(canvas, r, 0, 0, hTop, 0);
        handle();
        Rows(canvas, r, 0, hBottom, fill, hBottom);
        return;
    }
    const int column = 12 + 12 * s.fGroup.fValue;
    // Group 7 has its strip at column 96 and its arc strip at 144, the last of the thirteen.
    const int arc = column + 48;
    // Value 30 with morph points 12 and 45 and bases 43 and 46 puts the group strip on rows 0 to
    // 12, the arc on 13 to 22, the handle from 23, the arc on 26 to 37 and the group strip on 38
    // to 47.
    const int aTop = Row(std::max(s.fMorphStart, s.fMorphEnd), s.fTopBase);
    const int aBottom = Row(std::min(s.fMorphStart, s.fMorphEnd), s.fBottomBase);
    Rows(canvas, r, column, 0, aTop, 0);
    Rows(canvas, r, arc, 0, hTop - aTop, aTop);
    handle();
    Rows(canvas, r, arc, 0, aBottom - hBottom, hBottom);
    Rows(canvas, r, column, aBottom, fill - (aBottom - hBottom), aBottom);
}

} // namespace SliderRail
