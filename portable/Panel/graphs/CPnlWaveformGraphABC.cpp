/*
 * Paints oscillator and LFO waveforms as line segments, computed column by column or corner by
 * corner. A derived class copies its dependencies into the shape, phase and output mode fields
 * between IsUpdateDue() and EndUpdate(); its drawing then calls the drawers, which work from those
 * fields and the size of the rectangle. Several take the mode through OrientationOf(). The bell
 * and saw shapes are pure functions that DrawNormalizedGraph() samples, while the random wave
 * depends on a generator that lives outside the objects.
 */
#include "portable/Panel/graphs/CPnlWaveformGraphABC.h"

#include "Vostrane/Core/images/CBitmap32.h"
#include "gui/Utils.h"

#include <cmath>
#include <cstdlib>
#include <numbers>
#include <string>
#include <utility>

using NSVostrane::CLocalRect;
using NSVostrane::s16;
using NSVostrane::u32;
using NSVostrane::u8;

namespace
{

constexpr double kPi = std::numbers::pi;

// The one generator of the random waveform: shared by every graph of the
// program, starting at 0 when the program loads and never seeded, so that
// each drawing goes on where the last one stopped.
u32 gRandom = 0;

// How the output mode draws a wave: 0, 2 and 4 upright, 1, 3 and 5 upside
// down; the drawers that test the mode give a value above 5 their own form.
enum class EOrientation
{
    kUpright,
    kInverted,
    kOther
};

EOrientation OrientationOf(u32 mode)
{
    // Modes above 5 are sorted out first, since the parity test alone would make 6 upright.
    if (mode > 5)
        return EOrientation::kOther;
    return mode % 2 == 0 ? EOrientation::kUpright : EOrientation::kInverted;
}

// The folded position u of the bells: the pulse of width a lies in the
// middle of the period.
double BellPosition(double t, double a)
{
    // The shift puts the middle of the pulse at t = 0.5: with a = 0.5 that t gives 1.25, folded to
    // 0.25, which is a / 2. For t up to 2 and a up to 1 the sum can reach 3, which is why two
    // folds follow.
    double u = t + 0.5 + a * 0.5;
    if (u > 2)
        u -= 1;
    if (u > 1)
        u -= 1;
    return u;
}

} // namespace

// Needs a strictly between 0 and 1, since the slopes divide by a and by 1 - a. With a = 0.25 the
// level 0.5 is met at t = 0.125 on the way up and at t = 0.625 on the way down.
float Tri2Saw(double t, double a)
{
    if (t > 1)
        t -= 1;
    return static_cast<float>(a > t ? t / a : 1 - (t - a) / (1 - a));
}

float Sin2Saw(double t, double a)
{
    if (t > 1)
        t -= 1;
    const float v = Tri2Saw(t, a);
    // The half cosine keeps 0, 0.5 and 1 in place and flattens the ends: a level of 0.25 becomes
    // about 0.15.
    return static_cast<float>((1 - std::cos(v * kPi)) * 0.5);
}

float CosBell(double t, double a)
{
    const double u = BellPosition(t, a);
    return static_cast<float>(a > u ? (1 - std::cos(2 * kPi * u / a)) / 2 : 0.0);
}

float TriBell(double t, double a)
{
    const double u = BellPosition(t, a);
    if (a * 0.5 > u)
        return static_cast<float>(2 * u / a);
    if (a > u)
        return static_cast<float>(1 - 2 * (u - a / 2) / a);
    return 0.0f;
}

namespace
{

// The drawers' coordinates arrive as int from round and trunc, which hold
// them to the 16-bit range.
s16 S16(int v)
{
    return static_cast<s16>(v);
}

} // namespace

CPnlWaveformGraphABC::CPnlWaveformGraphABC(CPanel* panel, int x, int y)
    : CPnlGraphABC(panel, x, y, 1)
{
    SetSize(35, 20);
}

CPnlWaveformGraphABC::~CPnlWaveformGraphABC() = default;

bool CPnlWaveformGraphABC::IsUpdateDue() const
{
    return fUpdateRequest || IsDirtyDependencies();
}

void CPnlWaveformGraphABC::EndUpdate()
{
    fUpdateRequest = false;
    CleanDirtyDependencies();
    Invalidate(true);
}

// ---- Reference lines

void CPnlWaveformGraphABC::DrawBackLine(CLocalRect const& rect)
{
    const float w = rect.GetWidth();
    const float h = rect.GetHeight();
    int y = 0;
    switch (fOutputMode)
    {
    case 0:
    case 1:
        y = trunc(h - 2);
        break;
    case 2:
    case 3:
        y = 1;
        break;
    case 4:
    case 5:
        y = trunc((h - 1) / 2);
        break;
    default:
        // A mode above 5 lays the line on row 0.
        break;
    }
    MoveTo(0, S16(y));
    BackLineTo(S16(trunc(w - 1)), S16(y));
}

void CPnlWaveformGraphABC::DrawBlank(CLocalRect const& rect)
{
    const float w = rect.GetWidth();
    const float h = rect.GetHeight();
    const s16 y = S16(trunc(h * 0.5 - 1));
    MoveTo(1, y);
    BackLineTo(S16(trunc(w - 3)), y);
}

// ---- Waves

void CPnlWaveformGraphABC::DrawSine(CLocalRect const& rect)
{
    const float w = rect.GetWidth();
    const float h = rect.GetHeight();
    // The offset and the absolute value together do the flip. With h = 19, A is 8: o = 1 gives
    // rows 1 to 17 with the crest on top, o = -18 folds the same values to rows 18 to 2, and a
    // mode above 5 keeps o = 0 and rows 0 to 16.
    int o = 0;
    switch (OrientationOf(fOutputMode))
    {
    case EOrientation::kUpright:
        o = 1;
        break;
    case EOrientation::kInverted:
        o = trunc(-(h - 1));
        break;
    case EOrientation::kOther:
        break;
    }
    const float W = w - 1;
    const int x0 = round(-W * fPhase / 128);
    const int A = round((h - 3) * 0.5);
    const float k = static_cast<float>(2 * kPi / W);
    MoveTo(0, S16(std::abs(round((std::sin(x0 * k) + 1) * A) + o)));
    for (int x = 1; x < w; ++x)
        SingleLineTo(S16(x), S16(trunc(std::fabs((1 - std::sin((x - x0) * k)) * A + o))));
}

void CPnlWaveformGraphABC::DrawDualSine(CLocalRect const& rect, float f)
{
    const float w = rect.GetWidth();
    const float h = rect.GetHeight();
    int o = 0;
    switch (OrientationOf(fOutputMode))
    {
    case EOrientation::kUpright:
        o = 1;
        break;
    case EOrientation::kInverted:
        o = trunc(-(h - 1));
        break;
    case EOrientation::kOther:
        break;
    }
    // Neither half period vanishes.
    double r = fShape / 127.0 + 1;
    if (r < 0.1)
        r = 0.1;
    if (r > 1.9)
        r = 1.9;
    const float W = w - 2;
    // L1 and L2 are the full periods of two sines, of which the loop draws one half each, so a
    // pair takes about W columns. With r = 1.5 and W = 32 they are 48 and 16, and the halves 24
    // and 8.
    const float L1 = static_cast<float>(r * W);
    const float L2 = static_cast<float>((2 - r) * W);
    const float k1 = static_cast<float>(2 * kPi / L1);
    const float k2 = static_cast<float>(2 * kPi / L2);
    const int N1 = round(L1 * 0.5);
    const int N2 = round(L2 * 0.5);
    const int p1 = round(-L1 * f);
    const int p2 = round(-L2 * (f + 0.5));
    const int A = round((h - 3) * 0.5);
    const int x0 = round(-w * fPhase / 127);
    // Subtracting w starts the wave left of column 0 for an f of 0 to 0.5, so the pairs run in
    // from outside and column 0 is covered.
    const int start = trunc(trunc(x0 + std::ceil(f * L2)) - w);
    MoveTo(S16(start), S16(trunc((h - 1) * 0.5)));
    // With both halves empty the loop below could not advance x and would not end.
    if (N1 + N2 <= 0)
        return;
    int x = start + 1;
    while (x < w - 1)
    {
        for (int j = 1; j <= N1; ++j, ++x)
            SingleLineTo(S16(x), S16(trunc(std::fabs((1 - std::sin((j - p1) * k1)) * A + o))));
        for (int j = 1; j <= N2; ++j, ++x)
            SingleLineTo(S16(x), S16(trunc(std::fabs((1 - std::sin((j - p2) * k2)) * A + o))));
    }
}

void CPnlWaveformGraphABC::DrawDsf(CLocalRect const& rect, u8 n)
{
    const float w = rect.GetWidth();
    const float h = rect.GetHeight();
    // The amount stays below 1 for shapes 0 to 127, which keeps the divisor, at least (1 - a)
    // squared, above zero. Shape 0 leaves a plain sine of height ymid / 2.
    const double a = fShape / 128.0;
    const int ymid = static_cast<int>(h) / 2;
    const int top = trunc(h - 1);
    MoveTo(0, S16(ymid));
    for (int x = 0; x < w - 1; ++x)
    {
        const float theta = static_cast<float>(2 * kPi * x / (w - 2));
        const double v = std::sin(theta) / (1 - 2 * a * std::cos(n * theta) + a * a) * (ymid * 0.5);
        // Here y counts upwards from the bottom; the line call turns it into a row with h - y, so
        // the limits 2 and h - 1 become rows h - 2 and 1.
        int y = ymid + round(v);
        if (y > top)
            y = top;
        if (y <= 2)
            y = 2;
        SingleLineTo(S16(x), S16(trunc(h - y)));
    }
}

void CPnlWaveformGraphABC::DrawTri(CLocalRect const& rect)
{
    const float w = rect.GetWidth();
    const float h = rect.GetHeight();
    const float W = w - 2;
    float x = static_cast<float>(round(-W * fPhase / 128));
    int o = 0;
    switch (OrientationOf(fOutputMode))
    {
    case EOrientation::kUpright:
        o = -1;
        break;
    case EOrientation::kInverted:
        o = trunc(-(h - 2));
        break;
    case EOrientation::kOther:
        break;
    }
    const int ytop = std::abs(o);
    const int ybot = trunc(std::fabs(h - 1 + o));
    const int ymid = trunc(h * 0.5 - 1);
    MoveTo(S16(trunc(x)), S16(ymid));
    if (!(W > 0))
        return;
    // Whole periods are laid end to end from x, which is 0 or less. With W = 32 and phase 64 they
    // start at -16 and 16, so two periods cover the width and the parts outside are clipped.
    while (x < W)
    {
        SingleLineTo(S16(round(x + W / 4)), S16(ytop));
        x = x + W;
        SingleLineTo(S16(round(x - W / 4)), S16(ybot));
        SingleLineTo(S16(round(x)), S16(ymid));
    }
}

void CPnlWaveformGraphABC::DrawTweekTri(CLocalRect const& rect)
{
    const float w = rect.GetWidth();
    const float h = rect.GetHeight();
    const float W = w - 2;
    const float Q = W / 4;
    float x = static_cast<float>(round(-W * fPhase / 127));
    const int ymid = trunc(h * 0.5 - 1);
    MoveTo(S16(trunc(x)), S16(ymid));
    // D is the distance of each peak from the centre of the period. Shape 0 gives a quarter
    // period, an even triangle; -128 gives 0, so the peaks meet in a vertical edge; 126 takes them
    // almost to the period's ends.
    const float D = static_cast<float>(Q * (fShape / 128.0 + 1));
    const int ybot = trunc(h - 2);
    if (!(W > 0))
        return;
    while (x < W)
    {
        const float c = x + 2 * Q;
        switch (OrientationOf(fOutputMode))
        {
        case EOrientation::kUpright:
            SingleLineTo(S16(round(c - D)), 1);
            SingleLineTo(S16(round(c + D)), S16(ybot));
            break;
        case EOrientation::kInverted:
            SingleLineTo(S16(round(c - D)), S16(ybot));
            SingleLineTo(S16(round(c + D)), 1);
            break;
        case EOrientation::kOther:
            break;
        }
        x = x + W;
        SingleLineTo(S16(round(x)), S16(ymid));
    }
}

void CPnlWaveformGraphABC::DrawSquare(CLocalRect const& rect)
{
    const float w = rect.GetWidth();
    const float h = rect.GetHeight();
    const float W = w - 2;
    float x = static_cast<float>(round(-W * fPhase / 128));
    const float half = static_cast<float>(W * (fShape / 128.0 + 1) * 0.5);
    int ya = 1;
    int yb = trunc(h - 4);
    switch (OrientationOf(fOutputMode))
    {
    case EOrientation::kUpright:
    case EOrientation::kOther:
        break;
    case EOrientation::kInverted:
        std::swap(ya, yb);
        break;
    }
    MoveTo(S16(trunc(x)), S16(ya));
    if (!(W > 0))
        return;
    while (x < W)
    {
        SingleLineTo(S16(round(x)), S16(ya));
        const s16 xm = S16(round(x + half));
        SingleLineTo(xm, S16(ya));
        SingleLineTo(xm, S16(yb));
        x = x + W;
        const s16 xe = S16(round(x));
        SingleLineTo(xe, S16(yb));
        SingleLineTo(xe, S16(ya));
    }
}

void CPnlWaveformGraphABC::DrawPulse(CLocalRect const& rect)
{
    const float w = rect.GetWidth();
    const float h = rect.GetHeight();
    int y1 = 1;
    int y2 = trunc(h - 2);
    switch (OrientationOf(fOutputMode))
    {
    case EOrientation::kUpright:
        break;
    case EOrientation::kInverted:
        std::swap(y1, y2);
        break;
    case EOrientation::kOther:
        return;
    }
    const s16 ymid = S16(trunc(h * 0.5 - 1));
    const float W = w - 2;
    float x = static_cast<float>(round(-W * fPhase / 128));
    // P is the width of each of the two pulses. With W = 32, shape 0 gives 16 and no rest, and
    // shape 64 gives 8 with a rest of 16 columns at the end.
    const float P = W * 0.5f - fShape * W / 256;
    MoveTo(S16(trunc(x)), ymid);
    if (!(W > 0))
        return;
    while (x < W)
    {
        if (fShape >= 0)
        {
            SingleLineTo(S16(round(x)), S16(y1));
            const s16 xa = S16(round(x + P));
            SingleLineTo(xa, S16(y1));
            SingleLineTo(xa, S16(y2));
            const s16 xb = S16(round(x + 2 * P));
            SingleLineTo(xb, S16(y2));
            SingleLineTo(xb, ymid);
            x = x + W;
            SingleLineTo(S16(trunc(x)), ymid);
        }
        else
        {
            // For a negative shape the rest comes first and the pulses end with the period. Shape
            // -64 with W = 32 gives P = 24: a rest of 16 columns, the first level up to column 24,
            // the second up to 32.
            const float xe = x + W;
            const s16 xa = S16(round(xe - 2 * (W - P)));
            SingleLineTo(xa, ymid);
            SingleLineTo(xa, S16(y1));
            const s16 xb = S16(round(x + P));
            SingleLineTo(xb, S16(y1));
            SingleLineTo(xb, S16(y2));
            SingleLineTo(S16(trunc(xe)), S16(y2));
            SingleLineTo(S16(trunc(xe)), ymid);
            x = xe;
        }
    }
}

void CPnlWaveformGraphABC::DrawSaw(CLocalRect const& rect)
{
    const float w = rect.GetWidth();
    const float h = rect.GetHeight();
    const float W = w - 2;
    float x = static_cast<float>(round(-W * fPhase / 127));
    int ya = trunc(h - 2);
    int yb = 1;
    switch (OrientationOf(fOutputMode))
    {
    case EOrientation::kUpright:
        break;
    case EOrientation::kInverted:
        std::swap(ya, yb);
        break;
    case EOrientation::kOther:
        return;
    }
    MoveTo(S16(trunc(x)), S16(yb));
    if (!(W > 0))
        return;
    while (x < W)
    {
        x = x + W;
        const s16 xi = S16(round(x));
        SingleLineTo(xi, S16(ya));
        SingleLineTo(xi, S16(yb));
    }
}

void CPnlWaveformGraphABC::DrawSqrTri(CLocalRect const& rect)
{
    const float w = rect.GetWidth();
    const float h = rect.GetHeight();
    const float W = w - 2;
    const int whole = trunc(W);
    // The period is rounded down to a multiple of 4 so that the quarter q is a whole number and
    // each period has the same corners.
    const int Wi = whole - whole % 4;
    const int q = Wi / 4;
    int x = trunc(-Wi * fPhase / 127.0 + 0.5);
    int y1 = 1;
    int y2 = trunc(h - 2);
    switch (OrientationOf(fOutputMode))
    {
    case EOrientation::kUpright:
        break;
    case EOrientation::kInverted:
        std::swap(y1, y2);
        break;
    case EOrientation::kOther:
        return;
    }
    const s16 ymid = S16(trunc(h * 0.5 - 1));
    MoveTo(S16(x), ymid);
    // A positive W below 4 makes Wi 0, and the loop would then add nothing to x.
    if (Wi <= 0)
        return;
    // 1.0 for the lowest shape (a triangle) to 1.9 for the highest.
    const double k = 0.1 + 0.9 * ((fShape + 128) * 0.5 + 127) / 127;
    // With q = 8, k = 1 puts a and b both on 8, the tip of a triangle; k = 1.9 gives a = 15 and b
    // = 1, a flat top 14 columns wide. Above k = 1, b lies left of a, so the loop changes the
    // order of the corners to keep moving right.
    const double e = q * k;
    const int a = round(e);
    const int b = round(2 * q - e);
    const int c = round(2 * q + e);
    const int d = round(4 * q - e);
    while (x < W)
    {
        if (k > 1)
        {
            SingleLineTo(S16(x + b), S16(y1));
            SingleLineTo(S16(x + a), S16(y1));
            SingleLineTo(S16(x + d), S16(y2));
            SingleLineTo(S16(x + c), S16(y2));
        }
        else
        {
            SingleLineTo(S16(x + a), S16(y1));
            SingleLineTo(S16(x + b), S16(y1));
            SingleLineTo(S16(x + c), S16(y2));
            SingleLineTo(S16(x + d), S16(y2));
        }
        x = x + Wi;
        SingleLineTo(S16(x), ymid);
    }
}

void CPnlWaveformGraphABC::DrawDoubleSaw(CLocalRect const& rect)
{
    const float w = rect.GetWidth();
    const float h = rect.GetHeight();
    // A2 is about half the usable height and A half of that, since two ramps between A and -A are
    // added. With h = 19 they are 8 and 4, and the sum spans about rows 1 to 17.
    const int A2 = trunc(2 * (h - 3) * 0.25);
    const int A = A2 / 2;
    // Shape 0 starts the second ramp at its low end, so it jumps up at once; shape 127 starts it
    // at 0, so it jumps about half way across.
    const float g = static_cast<float>((fShape / 127.0 - 1) * A);
    const float step = A2 / w;
    const int yb = A2 + 1;
    MoveTo(1, S16(yb));
    BackLineTo(S16(trunc(w - 2)), S16(yb));
    MoveTo(1, S16(trunc(A2 * 0.5 + yb + A2 * std::fabs(2.0 * fShape / 127 - 1) / 3)));
    float u = static_cast<float>(A);
    float v = g;
    for (int x = 1; x < w - 2; ++x)
    {
        SingleLineTo(S16(x), S16(trunc(yb - (u + v))));
        if (v <= -A)
        {
            SingleLineTo(S16(x), S16(trunc(yb - (u + A))));
            v = static_cast<float>(A);
        }
        u = u - step;
        v = v - step;
    }
}

void CPnlWaveformGraphABC::DrawRandom(CLocalRect const& rect)
{
    const float w = rect.GetWidth();
    const float h = rect.GetHeight();
    const s16 ym = S16(trunc(h * 0.5 - 1));
    MoveTo(0, ym);
    SingleLineTo(1, ym);
    const int levels = trunc(h - 3);
    int x = 1;
    // Keeps the remainder below from dividing by zero; a flat middle line is left then.
    if (levels > 0)
    {
        while (x < w - 5)
        {
            // The generator relies on unsigned overflow wrapping. From 0 the first value is
            // 907633515; with h = 19 there are 16 levels, the remainder is 11 and the step lies on
            // row 12.
            gRandom = gRandom * 196314165u + 907633515u;
            const s16 y = S16(static_cast<int>(gRandom % static_cast<u32>(levels) + 1));
            SingleLineTo(S16(x), y);
            x = x + 5;
            SingleLineTo(S16(x), y);
        }
    }
    SingleLineTo(S16(x), ym);
    SingleLineTo(S16(trunc(w - 1)), ym);
}

void CPnlWaveformGraphABC::DrawNormalizedGraph(CLocalRect const& rect,
                                               float (*shape)(double, double))
{
    const float w = rect.GetWidth();
    const float h = rect.GetHeight();
    const bool inverted = OrientationOf(fOutputMode) == EOrientation::kInverted;
    // The amount runs from 0.05 at shape -128 through 0.5 at shape 0 to about 0.94 at 126, so the
    // shape functions do not divide by zero.
    const double a = ((fShape + 128) / 256.0) * 0.9 + 0.05;
    const double p = fPhase / 127.0;
    const int B = trunc(h) - 2;
    const int A = trunc(h) - 4;
    const auto level = [&](double t)
    {
        const float v = shape(t, a);
        return inverted ? 1 - v : v;
    };
    MoveTo(2, S16(trunc(B - level(p) * A)));
    for (int x = 2; x <= w - 2; ++x)
    {
        // Here t covers p to p + 1, one period, and passes 1 once the phase is above 0; the shape
        // functions fold it back.
        const double t = (x - 2) / (w - 4) + p;
        SingleLineTo(S16(x), S16(trunc(B - level(t) * A)));
    }
}

void CPnlWaveformGraphABC::DrawCosBell(CLocalRect const& rect)
{
    DrawNormalizedGraph(rect, CosBell);
}

void CPnlWaveformGraphABC::DrawTriBell(CLocalRect const& rect)
{
    DrawNormalizedGraph(rect, TriBell);
}

void CPnlWaveformGraphABC::DrawTri2Saw(CLocalRect const& rect)
{
    DrawNormalizedGraph(rect, Tri2Saw);
}

void CPnlWaveformGraphABC::DrawSin2Saw(CLocalRect const& rect)
{
    DrawNormalizedGraph(rect, Sin2Saw);
}

void CPnlWaveformGraphABC::DrawPhase(CLocalRect const& rect)
{
    NSVostrane::CBitmap32* scratch = GetScratchPad();
    if (scratch == nullptr)
        return;
    const float h = rect.GetHeight();
    // Phase 64 reads 180 and phase 127 reads 357, since the shift drops the fraction.
    const std::string degrees = Utils::IntToStr((fPhase * 360) >> 7);
    scratch->DrawText(2, S16(trunc(h - 2)), degrees.c_str(), kGraphFilterTextFont,
                      kGraphFilterTextColor);
}

void CPnlWaveformGraphABC::DrawTweekSquare(CLocalRect const& rect)
{
    // The square of DrawSquare with each level reached along an exponential
    // segment over its own half instead of a vertical edge: a rise charges
    // quickly and levels off, and so does a fall.
    const float w = rect.GetWidth();
    const float h = rect.GetHeight();
    const float W = w - 2;
    float x = static_cast<float>(round(-W * fPhase / 128));
    const float half = static_cast<float>(W * (fShape / 128.0 + 1) * 0.5);
    int ya = 1;
    int yb = trunc(h - 4);
    switch (OrientationOf(fOutputMode))
    {
    case EOrientation::kUpright:
    case EOrientation::kOther:
        break;
    case EOrientation::kInverted:
        std::swap(ya, yb);
        break;
    }
    MoveTo(S16(trunc(x)), S16(yb));
    if (!(W > 0))
        return;
    // Rows grow downwards, so a target row smaller than the pen's is a rise. Reading the direction
    // from the pen lets the inverted case work with ya and yb merely exchanged.
    const auto to = [&](s16 xt, int y) { ExpTo(xt, S16(y), y < GetPen().y); };
    while (x < W)
    {
        to(S16(round(x + half)), ya);
        x = x + W;
        to(S16(round(x)), yb);
    }
}
