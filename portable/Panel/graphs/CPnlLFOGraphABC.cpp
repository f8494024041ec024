/*
 * Draws one of six oscillator shapes from the fields that the subclass's ReadDependencies fills.
 * UpdateGraphics reads those fields and invalidates; Draw then turns phase and cycle count into a
 * start left of the edge and a period in pixels. The sine is computed column by column, while the
 * triangle, saws and pulse are joined lines repeated period by period.
 */
#include "portable/Panel/graphs/CPnlLFOGraphABC.h"

#include "portable/Panel/graphs/GraphStandardFrame.h"

#include <cmath>
#include <numbers>
#include <utility>

using NSVostrane::s16;
using NSVostrane::u8;

namespace
{

// Callers pass values that went through round or trunc: inside 16 bits.
s16 S16(int v)
{
    return static_cast<s16>(v);
}

// A period narrower than this many pixels stops the walk across the graph;
// so does a walk longer than any graph's width allows.
constexpr int kMaxPeriods = 2 * CPnlGraphABC::kScratchWidth + 2;

} // namespace

CPnlLFOGraphABC::CPnlLFOGraphABC(CPanel* panel, int x, int y, unsigned char reserve)
    : CPnlGraphABC(panel, x, y, reserve)
{
    SetSize(49, 20);
}

void CPnlLFOGraphABC::ReadPhase(u8 index)
{
    if (index >= GetDependencyCount())
        return;
    const u8 v = GetDependencyValue(index);
    // Value 64 gives 128, one whole period left; 0 gives 192, one and a half; 63 gives 255, almost
    // two. The cast wraps the negative results into 8 bits.
    fPhase = static_cast<u8>(v < 64 ? v - 64 : v + 64);
}

void CPnlLFOGraphABC::UpdateGraphics()
{
    if (!fUpdateRequest && !IsDirtyDependencies())
        return;
    ReadDependencies();
    fUpdateRequest = false;
    // The marks are cleared only after the read, since they are what lets the next call return
    // early.
    CleanDirtyDependencies();
    Invalidate(true);
}

void CPnlLFOGraphABC::Draw()
{
    const NSVostrane::CLocalRect r = GetRect();
    const NSVostrane::CLocalRect inner = GraphStandardFrame::Begin(*this, fGraphGUI);
    if (GetScratchPad() == nullptr || inner.GetWidth() <= 0 || inner.GetHeight() <= 0)
        return;

    const float W = static_cast<float>(r.GetWidth());
    const float H = static_cast<float>(r.GetHeight());
    const float P = (W - 2) / fCycles;
    // For W = 49 and one cycle P is 47, so a stored phase of 192 starts the drawing at -70. The
    // start must not lie right of 0, or the left edge would stay empty.
    const int x0 = round(-P * fPhase * 0.0078125);
    const int A = round((H - 3) * 0.5);
    const int ym = trunc(H * 0.5 - 1);
    const int yb = trunc(H - 3);
    const auto line = [this](double x, double y) { SingleLineTo(S16(round(x)), S16(round(y))); };
    // Calls period(x) for x = x0, x0 + P, ... while x < W - 2.
    const auto periods = [&](auto period)
    {
        float x = static_cast<float>(x0);
        // The count limit ends the walk even when P is too small to move x forward.
        for (int n = 0; x < W - 2 && n < kMaxPeriods; ++n)
            x = period(x);
    };

    switch (fWaveform)
    {
    case 0:
        MoveTo(0, S16(A));
        SingleLineTo(S16(trunc(W - 2)), S16(A));
        break;
    case 1:
    {
        const float k = static_cast<float>(2 * std::numbers::pi / P);
        // This is the loop's formula at x = 0, because -sin(-x0 * k) equals sin(x0 * k).
        MoveTo(0, S16(round((std::sin(x0 * k) + 1) * A)));
        for (int x = 1; x < W - 1; ++x)
            SingleLineTo(S16(x), S16(trunc((1 - std::sin((x - x0) * k)) * A)));
        break;
    }
    case 2:
        MoveTo(S16(trunc(x0)), S16(ym));
        periods(
            [&](float x)
            {
                line(x + P / 4, 0);
                line(x + 3 * P / 4, yb);
                // The advanced x is returned, so the next period begins where this one's last line
                // ended and the curve stays unbroken.
                x += P;
                line(x, ym);
                return x;
            });
        break;
    case 3:
        MoveTo(S16(trunc(x0)), S16(ym));
        periods(
            [&](float x)
            {
                line(x + P / 2, 0);
                line(x + P / 2, yb);
                x += P;
                line(x, ym);
                return x;
            });
        break;
    case 4:
        MoveTo(S16(trunc(x0)), S16(yb));
        periods(
            [&](float x)
            {
                line(x, 0);
                x += P;
                line(x, yb);
                return x;
            });
        break;
    case 5:
    {
        // A width of 64 gives half a period, 23.5 pixels when P is 47.
        const float w = static_cast<float>(P * fPulseWidth * 0.0078125);
        int hi = 1;
        // With H = 20 the pulse runs between rows 1 and 16, which keeps it clear of a zero line on
        // row 0 or 17.
        int lo = trunc(H - 4);
        if (fInverted)
            std::swap(hi, lo);
        MoveTo(S16(trunc(x0)), S16(yb));
        periods(
            [&](float x)
            {
                line(x, hi);
                line(x + w, hi);
                line(x + w, lo);
                x += P;
                line(x, lo);
                return x;
            });
        switch (fSignalType)
        {
        case kBottom:
            MoveTo(0, S16(yb));
            BaseLineTo(S16(trunc(W)), S16(yb));
            break;
        case kTop:
            MoveTo(0, 0);
            BaseLineTo(S16(trunc(W)), 0);
            break;
        case kMiddle:
            MoveTo(0, S16(trunc(H * 0.5)));
            BaseLineTo(S16(trunc(W)), S16(trunc(H * 0.5)));
            break;
        }
        break;
    }
    }

    GraphStandardFrame::End(*this, inner);
}
