/*
 * Draws one period of an oscillator waveform as line segments inside a small framed area.
 * UpdateGraphics stores width and waveform and invalidates; Draw then picks a drawer by the stored
 * number. The drawers depend on the pen position: each sets it with MoveTo, and each SingleLineTo
 * goes on from where the last line ended, so the order of the calls is the shape. Rows count
 * downward, so a high level is a small row number.
 */
#include "portable/Panel/graphs/CPnlPulseOscGraph.h"

#include "portable/Panel/graphs/GraphStandardFrame.h"

#include <algorithm>
#include <cmath>
#include <numbers>

using NSVostrane::CLocalRect;
using NSVostrane::s16;

namespace
{

constexpr double kPi = std::numbers::pi;

// The drawers' coordinates arrive as int from round and trunc, which hold
// them to the 16-bit range.
s16 S16(int v)
{
    return static_cast<s16>(v);
}

} // namespace

CPnlPulseOscGraph::CPnlPulseOscGraph(CPanel* panel, int x, int y) : CPnlGraphABC(panel, x, y, 1)
{
    SetSize(35, 20);
}

CPnlPulseOscGraph::~CPnlPulseOscGraph() = default;

void CPnlPulseOscGraph::UpdateGraphics()
{
    if (!fUpdateRequest && !IsDirtyDependencies())
        return;
    fWidth = DependencyOr(0, 64);
    fWaveform = DependencyOr(1, 0);
    fUpdateRequest = false;
    CleanDirtyDependencies();
    Invalidate(true);
}

void CPnlPulseOscGraph::Draw()
{
    const CLocalRect inner = GraphStandardFrame::Begin(*this, fGraphGUI);
    switch (fWaveform)
    {
    case 0:
        DrawSine(inner);
        break;
    case 1:
        DrawModSine(inner);
        break;
    case 2:
        DrawTri(inner);
        break;
    case 3:
        DrawSquare(inner);
        break;
    case 4:
        DrawTweekSaw(inner);
        break;
    case 5:
        DrawSaw(inner);
        break;
    case 6:
        DrawTweekTri(inner);
        break;
    default:
        // No waveform of this graph: the background alone.
        break;
    }
    // Reached for an unknown waveform too, so Begin is paired with End on each path.
    GraphStandardFrame::End(*this, inner);
}

void CPnlPulseOscGraph::DrawSaw(CLocalRect const& rect)
{
    const float w = rect.GetWidth();
    const float h = rect.GetHeight();
    const float W = w - 2;
    const s16 low = S16(trunc(h - 3));
    MoveTo(0, low);
    if (!(W > 0))
        return;
    // x is exactly W after the first pass, so this loop, like those in DrawSquare, DrawTri and
    // DrawTweekTri, runs once and draws a single period.
    for (float x = 0; x < W;)
    {
        SingleLineTo(S16(round(x)), 0);
        x = x + W;
        SingleLineTo(S16(round(x)), low);
    }
}

void CPnlPulseOscGraph::DrawSquare(CLocalRect const& rect)
{
    const float w = rect.GetWidth();
    const float h = rect.GetHeight();
    const float W = w - 2;
    // Length of the high part: with w = 33 and fWidth 32 it is 31 * 32 / 128 = 7.75, so the level
    // drops at column 8.
    const float d = W * fWidth / 128;
    const s16 ybot = S16(trunc(h - 4));
    MoveTo(0, ybot);
    if (!(W > 0))
        return;
    for (float x = 0; x < W;)
    {
        SingleLineTo(S16(round(x)), 1);
        const s16 xm = S16(round(x + d));
        SingleLineTo(xm, 1);
        SingleLineTo(xm, ybot);
        x = x + W;
        SingleLineTo(S16(round(x)), ybot);
    }
}

void CPnlPulseOscGraph::DrawTri(CLocalRect const& rect)
{
    const float w = rect.GetWidth();
    const float h = rect.GetHeight();
    const float W = w - 2;
    const s16 ymid = S16(trunc(h * 0.5 - 1));
    const s16 low = S16(trunc(h - 3));
    MoveTo(0, ymid);
    BackLineTo(S16(trunc(w - 1)), ymid);
    // The reference line moved the pen to the right edge; the curve has to start at column 0
    // again.
    MoveTo(0, ymid);
    if (!(W > 0))
        return;
    for (float x = 0; x < W;)
    {
        // With w = 33 and h = 18 the corners are (8, 0), (23, 15) and (31, 8).
        SingleLineTo(S16(round(x + W / 4)), 0);
        SingleLineTo(S16(round(x + 3 * W / 4)), low);
        x = x + W;
        SingleLineTo(S16(round(x)), ymid);
    }
}

void CPnlPulseOscGraph::DrawTweekTri(CLocalRect const& rect)
{
    const float w = rect.GetWidth();
    const float h = rect.GetHeight();
    const float W = w - 2;
    const s16 ymid = S16(trunc(h * 0.5 - 1));
    const s16 low = S16(trunc(h - 3));
    MoveTo(0, ymid);
    BackLineTo(S16(trunc(w - 1)), ymid);
    MoveTo(0, ymid);
    // 1/64 for b = 0 (peaks at the period's ends) to 2 for b = 127.
    const float k = static_cast<float>((fWidth + 1) / 64.0);
    // At fWidth 63 the factor k is 1 and the peaks lie as in DrawTri; at 127 both fall on 2 * Q,
    // the middle, joined by a vertical edge.
    const float Q = W / 4;
    if (!(W > 0))
        return;
    for (float x = 0; x < W;)
    {
        SingleLineTo(S16(round(x + Q * k)), 0);
        SingleLineTo(S16(round(x + 4 * Q - Q * k)), low);
        x = x + W;
        SingleLineTo(S16(round(x)), ymid);
    }
}

// Adds two ramps that fall by the same step per column: u runs down from A without a break, while
// v starts at g and jumps back to A once it reaches -A.
void CPnlPulseOscGraph::DrawTweekSaw(CLocalRect const& rect)
{
    const float w = rect.GetWidth();
    const float h = rect.GetHeight();
    const int A2 = trunc(2 * (h - 3) * 0.25);
    const int A = A2 / 2;
    const s16 ym = S16(trunc((h - 3) * 0.5));
    // Runs from -A at fWidth 0 through 0 at 64 to just under A at 127, so a larger width delays
    // the jump.
    const float g = static_cast<float>((fWidth / 64.0 - 1) * A);
    const float step = A2 / w;
    MoveTo(1, ym);
    BackLineTo(S16(trunc(w - 2)), ym);
    MoveTo(1, ym);
    float u = static_cast<float>(A);
    float v = g;
    for (int x = 1; x < w - 2; ++x)
    {
        SingleLineTo(S16(x), S16(trunc(ym - (u + v))));
        // The jump is drawn as a vertical line in the same column, before v is reset. With w = 33,
        // h = 18 and fWidth 64, v loses 7 / 33 per column and jumps at column 16; with fWidth 0 it
        // jumps at column 1.
        if (v <= -A)
        {
            SingleLineTo(S16(x), S16(trunc(ym - (u + A))));
            v = static_cast<float>(A);
        }
        u = u - step;
        v = v - step;
    }
}

void CPnlPulseOscGraph::DrawSine(CLocalRect const& rect)
{
    const float w = rect.GetWidth();
    const float h = rect.GetHeight();
    const float W = w - 1;
    // A quarter period back, so the curve begins at its crest. y0 and the curve use the same
    // rounded offset and therefore start on the same row.
    const int x0 = round(-W / 4);
    const int A = round((h - 3) * 0.5);
    const float k = static_cast<float>(2 * kPi / W);
    const s16 y0 = S16(round((std::sin(x0 * k) + 1) * A));
    MoveTo(0, y0);
    BackLineTo(S16(trunc(W)), y0);
    MoveTo(0, y0);
    for (int x = 1; x < w; ++x)
        SingleLineTo(S16(x), S16(trunc((1 - std::sin((x - x0) * k)) * A)));
}

void CPnlPulseOscGraph::DrawModSine(CLocalRect const& rect)
{
    const float W = rect.GetWidth() - 2;
    const double r = fWidth / 64.0;
    // Only half of each period is drawn, so the halves add up to W: fWidth 32 and W = 31 give
    // periods 46.5 and 15.5, drawn as 23.25 + 7.75. The minimum of 3 keeps the second period from
    // being 0 at fWidth 0, where DrawTwoHalves divides by it.
    DrawTwoHalves(rect, static_cast<float>((2 - r) * W), std::max(3.0f, static_cast<float>(r * W)));
}

void CPnlPulseOscGraph::DrawTweekSine(CLocalRect const& rect)
{
    const float period = rect.GetWidth() - 1;
    const double r = fWidth / 64.0;
    DrawTwoHalves(rect, std::max(3.0f, static_cast<float>(r * period)),
                  std::max(3.0f, static_cast<float>((2 - r) * period)));
}

void CPnlPulseOscGraph::DrawTwoHalves(CLocalRect const& rect, float l1, float l2)
{
    const float w = rect.GetWidth();
    const float h = rect.GetHeight();
    const int A = round((h - 3) * 0.5);
    const int p1 = round(-l1 / 4);
    const float k1 = static_cast<float>(2 * kPi / l1);
    const s16 y0 = S16(round((std::sin(p1 * k1) + 1) * A));
    MoveTo(0, y0);
    BackLineTo(S16(trunc(w - 1)), y0);
    MoveTo(0, y0);
    int x = 1;
    while (x < 0.5 * l1)
    {
        // x advances before the line is drawn, so column x - 1 shows phase x, and after the loop x
        // is the next free column, where the second half begins.
        x = x + 1;
        SingleLineTo(S16(x - 1), S16(trunc((1 - std::sin((x - p1) * k1)) * A)));
    }
    // Three quarters of a period back is the sine's trough, so this half starts at the bottom and
    // climbs.
    const int p2 = round(-0.75 * l2);
    const float k2 = static_cast<float>(2 * kPi / l2);
    int X = x;
    for (int j = 1; j < 0.5 * l2; ++j, ++X)
        SingleLineTo(S16(X), S16(trunc((1 - std::sin((j - p2) * k2)) * A)));
    SingleLineTo(S16(X), y0);
}

void CPnlPulseOscGraph::DrawPulse(CLocalRect const& rect)
{
    const float w = rect.GetWidth();
    const float h = rect.GetHeight();
    const float W = w - 2;
    // Half of fWidth / 127 of the period, as two parts of this length follow each other: fWidth 64
    // and W = 31 put the edges at columns 8 and 16, and 127 leaves no middle part.
    const float d = W * fWidth / 254;
    const s16 ybot = S16(trunc(h - 4));
    const s16 ymid = S16(trunc(h * 0.5 - 1));
    MoveTo(0, 1);
    const s16 xa = S16(round(d));
    SingleLineTo(xa, 1);
    SingleLineTo(xa, ybot);
    const s16 xb = S16(round(2 * d));
    SingleLineTo(xb, ybot);
    SingleLineTo(xb, ymid);
    SingleLineTo(S16(trunc(W)), ymid);
}
