/*
 * Builds a knob picture in a scratch bitmap, pixel by pixel, from the knob image and a strip of
 * pointer frames. The scratch is first filled with the key colour, then each column is walked from
 * the bottom row up, so that a small scanner can find the arc between the two morph pointers. The
 * scanner's result, the mask layer and the value's pointer together decide each pixel. Scanner and
 * peaks start afresh in each column, and where a row has both an opening and a closing step, the
 * opening one has to run first.
 */
#include "portable/Panel/parts/KnobComposition.h"

#include "Vostrane/Core/images/CBitmap32.h"

#include <algorithm>
#include <cstddef>

using NSVostrane::u8;

namespace KnobComposition
{

namespace
{

// Position 10 with a frame offset of 5 starts at strip column 295.
constexpr int kFramePitch = 29;

struct SRgb
{
    u8 r = 0;
    u8 g = 0;
    u8 b = 0;
};

constexpr SRgb kWhite{255, 255, 255};
constexpr SRgb kBlack{0, 0, 0};
constexpr SRgb kPureGreen{0, 255, 0};

// A bitmap's pixels (bytes spare, red, green, blue), read without a call
// per pixel.
struct SPixels
{
    explicit SPixels(NSVostrane::CBitmap32 const& bitmap)
        : fBase(bitmap.GetPixelPtr()), fRowBytes(bitmap.GetRowBytes())
    {
    }
    u8 const* At(int x, int y) const
    {
        return fBase + static_cast<std::size_t>(y) * fRowBytes + static_cast<std::size_t>(x) * 4;
    }
    u8 const* fBase;
    std::size_t fRowBytes;
};

SRgb Rgb(u8 const* p)
{
    return SRgb{p[1], p[2], p[3]};
}

// Drops the fraction, then limits: 36.25 gives 36 and -53 gives 0.
u8 Clip(double v)
{
    const int t = static_cast<int>(v);
    return static_cast<u8>(std::clamp(t, 0, 255));
}

// The colour of the arc at one pixel, scanned upwards through a column.
class CArcScan
{
public:
    // An opening step on a frame: the pointer's rising edge follows the
    // frame's intensity, past its peak the arc is full.
    void Open(SRgb x, int& peak, bool equalIsBelow)
    {
        // Red values 0, 80, 200, 200, 90, 0 from the bottom up give black, 80, 200, 200, then
        // white twice; with equalIsBelow the second 200 already gives white.
        const int v = x.r;
        if (v != 0 && (equalIsBelow ? v > peak : v >= peak))
        {
            fArc = x;
            peak = v;
            fInside = true;
        }
        else if (v != 0)
        {
            fArc = kWhite;
            fInside = true;
        }
        else
            fArc = fInside ? kWhite : kBlack;
    }
    // A closing step: full while the pointer rises, then fading out with it.
    void Close(SRgb y, int& peak, bool equalIsAbove)
    {
        const int v = y.r;
        // Where the closing pointer is absent the opening step's colour stands: full below the
        // pointer, and black above it once fInside is cleared.
        if (v == 0)
            return;
        if (equalIsAbove ? v >= peak : v > peak)
        {
            peak = v;
            fInside = false;
            fArc = kWhite;
        }
        else
        {
            fArc = y;
            fInside = false;
        }
    }
    void Outside() { fArc = kBlack; }
    SRgb Arc() const { return fArc; }

private:
    SRgb fArc;
    bool fInside = false;
};

// The tint of a morph group on the arc, per red, green and blue.
struct STint
{
    double r;
    double g;
    double b;
    bool blueOff;
};

// Groups 4 to 7 share the tints of 0 to 3 and differ by their own knob layer.
STint TintOf(int group)
{
    switch (group % 4)
    {
    case 0:
        return {0.15, -0.25, -0.25, false};
    case 1:
        return {-0.65, -0.1, -0.65, false};
    case 2:
        return {-0.25, -0.25, 0.15, false};
    default:
        return {0.15, 0.1, 0.0, true};
    }
}

} // namespace

void Compose(SLayout const& layout, SState const& state, NSVostrane::CBitmap32 const& strip,
             NSVostrane::CBitmap32 const& knob, NSVostrane::CBitmap32& scratch, bool keyFromImage)
{
    const int n = layout.fSquare;
    const SPixels stripPixels(strip);
    const SPixels knobPixels(knob);
    const SRgb key = keyFromImage ? Rgb(knobPixels.At(n, 0)) : kPureGreen;
    u8* pixels = scratch.OpenEdit();
    const std::size_t scratchRow = scratch.GetRowBytes();
    const int width = scratch.GetWidth();
    const int height = scratch.GetHeight();
    // The scratch can be larger than the knob's square, and what the square does not cover has to
    // end up in the key colour.
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
        {
            u8* p =
                pixels + static_cast<std::size_t>(y) * scratchRow + static_cast<std::size_t>(x) * 4;
            p[0] = 0;
            p[1] = key.r;
            p[2] = key.g;
            p[3] = key.b;
        }

    const bool grouped = state.fGroup.fValue != PanelTypes::TMorphGroup::kNone;
    // The 0 used without a group only keeps the tint lookup defined; the ungrouped branch below
    // does not use the tint.
    const int group = grouped ? state.fGroup.fValue : 0;
    // With n = 19 and group 3 the layer starts at column 2 * 19 + 3 * 19 = 95.
    const int layer = grouped ? 2 * n + n * group : n;
    const STint tint = TintOf(group);
    const double pointer = -0.6;
    const double pointerRG = grouped && layout.fSoftYellow && group % 4 == 3 ? -0.55 : -0.6;
    const int valueX = kFramePitch * state.fValue + layout.fFrameOffset;
    const int startX = kFramePitch * state.fMorphStart + layout.fFrameOffset;
    const int endX = kFramePitch * state.fMorphEnd + layout.fFrameOffset;

    for (int c = 0; c < n; ++c)
    {
        int startPeak = 0;
        int endPeak = 0;
        CArcScan scan;
        for (int row = n - 1; row >= 0; --row)
        {
            const int stripRow = row + layout.fRowOffset;
            const SRgb s = Rgb(stripPixels.At(startX + c, stripRow));
            const SRgb e = Rgb(stripPixels.At(endX + c, stripRow));
            if (grouped)
            {
                // States 0 and 1 have both points on the low side, 2 and 3 on the high side; 4 and
                // the default cross the top, where each half only opens, from its own pointer up.
                // The second state of each pair swaps start and end.
                switch (state.fMorphState)
                {
                case 0:
                    if (c > layout.fLastLow)
                        scan.Outside();
                    else
                    {
                        scan.Open(s, startPeak, false);
                        scan.Close(e, endPeak, false);
                    }
                    break;
                case 1:
                    if (c > layout.fLastLow)
                        scan.Outside();
                    else
                    {
                        scan.Open(e, endPeak, false);
                        scan.Close(s, startPeak, false);
                    }
                    break;
                case 2:
                    if (c < layout.fFirstHigh)
                        scan.Outside();
                    else
                    {
                        scan.Open(s, startPeak, false);
                        scan.Close(e, endPeak, true);
                    }
                    break;
                case 3:
                    if (c < layout.fFirstHigh)
                        scan.Outside();
                    else
                    {
                        scan.Open(e, endPeak, false);
                        scan.Close(s, startPeak, true);
                    }
                    break;
                case 4:
                    if (c <= layout.fLastLeft)
                        scan.Open(s, startPeak, false);
                    else
                        scan.Open(e, endPeak, true);
                    break;
                default:
                    if (c <= layout.fLastLeft)
                        scan.Open(e, endPeak, false);
                    else
                        scan.Open(s, startPeak, false);
                    break;
                }
            }
            // The scan has already run for this row, masked or not, because it depends on having
            // seen each row below.
            const SRgb m = Rgb(knobPixels.At(c, row));
            const SRgb k = Rgb(knobPixels.At(layer + c, row));
            const double v = stripPixels.At(valueX + c, stripRow)[1];
            SRgb out;
            // Mask green wins over blue: green makes the pixel key colour, blue shows the knob
            // layer untouched, and only the rest can take pointer or arc.
            if (m.g != 0)
                out = key;
            else if (m.b != 0)
                out = k;
            else if (!grouped)
                out = v == 0 ? k
                             : SRgb{Clip(k.r + pointer * v), Clip(k.g + pointer * v),
                                    Clip(k.b + pointer * v)};
            else if (scan.Arc().r == 0)
                out = k;
            else
            {
                const SRgb a = scan.Arc();
                // A layer value of 100 under a full arc of group 0 and no pointer gives red 100 +
                // 0.15 * 255 = 138 and green 100 - 0.25 * 255 = 36.
                out.r = Clip(k.r + tint.r * a.r + pointerRG * v);
                out.g = Clip(k.g + tint.g * a.g + pointerRG * v);
                out.b = tint.blueOff ? 0 : Clip(k.b + tint.b * a.b + pointer * v);
            }
            u8* p = pixels + static_cast<std::size_t>(row) * scratchRow +
                    static_cast<std::size_t>(c + layout.fScratchX) * 4;
            p[0] = 0;
            p[1] = out.r;
            p[2] = out.g;
            p[3] = out.b;
        }
    }
    scratch.CloseEdit(&pixels);
}

} // namespace KnobComposition
