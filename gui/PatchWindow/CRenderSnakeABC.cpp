/*
 * Turns a cable's two end points and a seed byte into a chain of straight parts. BuildSegmentList
 * places the control points, fills a list of curve parameters, nudges them towards pixel centres
 * and drops crowded ones; BuildSegments then joins the rounded points. The work runs in
 * coordinates relative to point 1, and parameter 0 is point 2, so the chain runs from point 2 back
 * to point 1. The list and the six control values live only on Build's stack.
 */
#include "gui/PatchWindow/CRenderSnakeABC.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace
{

constexpr float kPi = std::numbers::pi_v<float>;

// Halves go up on both sides of zero: 2.5 gives 3 and -2.5 gives -2.
short Nearest(float v)
{
    return static_cast<short>(static_cast<int>(std::floor(v + 0.5f)));
}

// The result wraps to 16 bits: 30000 - (-30000) gives -5536, not 60000.
short Difference(short a, short b)
{
    return static_cast<short>(a - b);
}

// The curve relative to point 1: B(0) is point 2, B(1) is point 1 (the
// origin). out = K1x, K2x, Ex, K1y, K2y, Ey.
void Bezier(const short* out, float s, float& x, float& y)
{
    const float u = 1 - s;
    const float a = u * u * u;
    const float b = 3 * s * u * u;
    const float c = 3 * s * s * u;
    x = a * out[2] + b * out[1] + c * out[0];
    y = a * out[5] + b * out[4] + c * out[3];
}

void NearestPoint(const short* out, float s, short& x, short& y)
{
    float fx;
    float fy;
    Bezier(out, s, fx, fy);
    x = Nearest(fx);
    y = Nearest(fy);
}

} // namespace

void CRenderSnakeABC::GetAngels(float& a1, float& a2) const
{
    const short dx = Difference(fCableSpec.fX2, fCableSpec.fX1);
    const short dy = Difference(fCableSpec.fY2, fCableSpec.fY1);
    if (dx == 0)
        a1 = dy <= 0 ? -kPi / 2 : kPi / 2;
    else
    {
        // atan only covers -pi/2 to pi/2, so directions to the left need half a turn more or less:
        // dx = -10, dy = 10 gives -pi/4, corrected to 3 pi/4. The case dx == 0 is kept out because
        // of the division.
        a1 = std::atan(static_cast<float>(dy) / static_cast<float>(dx));
        if (dx < 0 && dy < 0)
            a1 -= kPi;
        else if (dx < 0)
            a1 += kPi;
    }
    a2 = a1 + kPi;
    if (a2 > kPi)
        a2 -= 2 * kPi;
}

float CRenderSnakeABC::TwistAngel(float a, float t)
{
    float s = a + t;
    while (s < -kPi)
        s += 2 * kPi;
    while (s > kPi)
        s -= 2 * kPi;
    // The offset is 0 at s = -pi, -pi/3 at -pi/2, pi/3 at 0, -pi/3 at pi/2 and 0 again at pi, so
    // the four straight stretches meet without a jump. A twist of 0 can still turn the cable: a =
    // 0, t = 0 returns pi/3.
    float offset;
    if (s < -kPi / 2)
        offset = (s + kPi) * (-kPi / 3) / (kPi / 2);
    else if (s < 0)
        offset = (s + kPi / 2) * (2 * kPi / 3) / (kPi / 2) - kPi / 3;
    else if (s < kPi / 2)
        offset = s * (-2 * kPi / 3) / (kPi / 2) + kPi / 3;
    else
        offset = (s - kPi / 2) * (kPi / 3) / (kPi / 2) - kPi / 3;
    return a + offset;
}

float CRenderSnakeABC::GetTwist(unsigned char seed) const
{
    const int sum = seed + fCableSpec.fX1 + fCableSpec.fY1 + fCableSpec.fX2 + fCableSpec.fY2;
    return static_cast<float>(2 * std::numbers::pi * std::sin(static_cast<double>(sum)));
}

void CRenderSnakeABC::GetControlpoints(short& c1x, short& c1y, short& c2x, short& c2y,
                                       unsigned char seed) const
{
    const short x1 = fCableSpec.fX1;
    const short y1 = fCableSpec.fY1;
    const short x2 = fCableSpec.fX2;
    const short y2 = fCableSpec.fY2;
    const float dx = Difference(x1, x2);
    const float dy = Difference(y1, y2);
    const float length = std::sqrt(dx * dx + dy * dy);
    float a1;
    float a2;
    GetAngels(a1, a2);
    // The control points' distance from their ends: 10 pixels for a length of 30, 29 for a length
    // of 100.
    const float reach = length < 45 ? length / 3 : length / 5 + 9;
    const float twist = GetTwist(seed);
    if (length >= 100)
    {
        a1 = TwistAngel(a1, twist);
        a2 = TwistAngel(a2, twist);
    }
    else
    {
        // Shorter cables get less of the turn, at most half below about 71 pixels.
        float w = (length / 100) * (length / 100);
        float k;
        if (w < 0.5f)
        {
            w = 0.5f;
            k = 0.5f;
        }
        else
            k = 1 - w;
        // k + w is 1 and TwistAngel returns a plus an offset without wrapping it, so this keeps a
        // whole and scales just the offset: a length of 80 gives w = 0.64 and 64 percent of the
        // turn.
        a1 = k * a1 + w * TwistAngel(a1, twist);
        a2 = k * a2 + w * TwistAngel(a2, twist);
    }
    c1x = Nearest(x1 + reach * std::cos(a1));
    c1y = Nearest(y1 + reach * std::sin(a1));
    c2x = Nearest(x2 + reach * std::cos(a2));
    c2y = Nearest(y2 + reach * std::sin(a2));
}

// Takes the entries from a sine over half a turn: a length of 50 gives n = 5 and the list 0, 0.10,
// 0.35, 0.65, 1. The upper clamp keeps n within kTListSize.
unsigned short CRenderSnakeABC::MakeParameterList(float* list, float length)
{
    const int n = std::clamp(static_cast<int>(std::trunc(length / 10)), 5, 20);
    float phi = -kPi / 2;
    const float step = kPi / static_cast<float>(n);
    for (int i = 0; i < n - 1; ++i)
    {
        list[i] = (std::sin(phi) + 1) / 2;
        phi += step;
    }
    list[n - 1] = 1;
    return static_cast<unsigned short>(n);
}

void CRenderSnakeABC::BuildSegmentList(float* list, unsigned short& count, short* out,
                                       unsigned char seed) const
{
    const short ex = Difference(fCableSpec.fX2, fCableSpec.fX1);
    const short ey = Difference(fCableSpec.fY2, fCableSpec.fY1);
    const float fex = ex;
    const float fey = ey;
    count = MakeParameterList(list, std::sqrt(fex * fex + fey * fey));

    short c1x;
    short c1y;
    short c2x;
    short c2y;
    GetControlpoints(c1x, c1y, c2x, c2y, seed);
    out[0] = Difference(c1x, fCableSpec.fX1);
    out[1] = Difference(c2x, fCableSpec.fX1);
    out[2] = ex;
    out[3] = Difference(c1y, fCableSpec.fY1);
    out[4] = Difference(c2y, fCableSpec.fY1);
    out[5] = ey;

    // Snap each inner entry to the parameter nearby whose point lies
    // closest to a pixel centre, staying between its neighbours.
    const float step = 1 / (5 * std::sqrt(fex * fex + fey * fey));
    // The first and last entries are left out, since they stand for the cable's own end points.
    for (int i = 1; i < count - 1; ++i)
    {
        // The entry before is already snapped, the one after is not yet.
        const float lower = (list[i - 1] + list[i]) / 2;
        const float upper = (list[i] + list[i + 1]) / 2;
        float best = 1000;
        float chosen = list[i];
        // k = 0 tries the entry itself, then up to four steps to either side. A step is a fifth of
        // a pixel measured on the straight distance, 0.002 for 100 pixels.
        for (int k = 0; k < 5; ++k)
        {
            const float above = list[i] + k * step;
            if (!(lower < above && above < upper))
                break;
            for (const float s : {list[i] - k * step, above})
            {
                float x;
                float y;
                Bezier(out, s, x, y);
                const float ox = Nearest(x) - x;
                const float oy = Nearest(y) - y;
                const float e = ox * ox + oy * oy;
                // On a tie the earlier candidate stays, which is the one with the smaller k.
                if (e < best)
                {
                    best = e;
                    chosen = s;
                }
            }
        }
        list[i] = chosen;
    }

    // Thin out points closer than 4 pixels to the one before.
    int i = 1;
    // After a removal i stays put, so the entry that moved down is measured against the same kept
    // point. Two entries always remain, enough for one part.
    while (i < count)
    {
        short px;
        short py;
        short qx;
        short qy;
        NearestPoint(out, list[i - 1], px, py);
        NearestPoint(out, list[i], qx, qy);
        const float dx = static_cast<float>(qx - px);
        const float dy = static_cast<float>(qy - py);
        if (std::sqrt(dx * dx + dy * dy) < 4)
        {
            if (count <= 2)
                break;
            std::copy(list + i + 1, list + count, list + i);
            --count;
        }
        else
            ++i;
    }
    // If thinning removed the final 1, the last survivor takes its place, so the chain still ends
    // at point 1.
    list[count - 1] = 1;
}

void CRenderSnakeABC::Build(unsigned char seed, bool shaded)
{
    float list[kTListSize];
    unsigned short count = 0;
    short out[6];
    BuildSegmentList(list, count, out, seed);
    BuildSegments(list, count, out, shaded);
    fBoundingBox = GetBoundingRectFromSegments();
}

void CRenderSnakeABC::BuildSegments(const float* list, unsigned short count, const short* out,
                                    bool shaded)
{
    const short x1 = fCableSpec.fX1;
    const short y1 = fCableSpec.fY1;
    // The chain starts at point 2, the curve's point for list[0] = 0. Each part begins at the
    // rounded end of the one before, so the parts join without gaps.
    short px = out[2];
    short py = out[5];
    ESegmentDir direction = kSegmentDirNone;
    for (int i = 1; i < count; ++i)
    {
        short qx;
        short qy;
        NearestPoint(out, list[i], qx, qy);
        const CCableSpec part(static_cast<short>(px + x1), static_cast<short>(py + y1),
                              static_cast<short>(qx + x1), static_cast<short>(qy + y1));
        // Add3DSegmentLine's result is handed to the next call, so shaded parts must be added in
        // chain order.
        if (shaded)
            direction = Add3DSegmentLine(part, fColor, direction);
        else
            AddSlimSegmentLine(part, fColor);
        px = qx;
        py = qy;
    }
}
