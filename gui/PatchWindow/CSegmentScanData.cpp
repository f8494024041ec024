/*
 * Turns a line with thickness into integer scan data and paints it along its major axis. The
 * constructor orders the points, works out the two edges with their errors, and derives the
 * shading walk, the box and the pixel extent. Drawing jumps to the first visible row with
 * GetEdgesAt and steps on from there, blending the pixel at each edge and copying those between.
 * The errors serve twice: they tell when an edge moves and, scaled by fCoverage, they are the
 * blend weights.
 */
#include "gui/PatchWindow/CSegmentScanData.h"

#include "Vostrane/Core/geometry/CLocalRect.h"
#include "Vostrane/Core/images/CBitmap32.h"
#include "gui/PatchWindow/CRender3DSegmentABC.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <numbers>

using namespace NSVostrane;

namespace
{

using C3D = CRender3DSegmentABC;

// Copies all four bytes, so unlike BlendPixel it also replaces byte 0.
void PutPixel(u8* pixel, const CPixel32& source)
{
    std::memcpy(pixel, &source, sizeof source);
}

// a = 0 takes the source, 255 keeps (almost) the old pixel; alpha is kept.
void BlendPixel(u8* pixel, const CPixel32& source, s32 a)
{
    // The weights add up to 255 but the shift divides by 256, so a byte cannot overflow and a full
    // source loses a little: 200 with a = 0 gives 199.
    pixel[1] = static_cast<u8>((source.fRed * (255 - a) + pixel[1] * a) >> 8);
    pixel[2] = static_cast<u8>((source.fGreen * (255 - a) + pixel[2] * a) >> 8);
    pixel[3] = static_cast<u8>((source.fBlue * (255 - a) + pixel[3] * a) >> 8);
}

} // namespace

ESegmentClass CSegmentScanData::Classify(short x1, short y1, short x2, short y2)
{
    const s32 dx = x2 - x1;
    const s32 dy = y2 - y1;
    // Each difference can reach 65535, so the product needs 64 bits. It is 0 for upright and level
    // lines, which fall to 1And7 and 4And10.
    const s64 product = static_cast<s64>(y1 - y2) * static_cast<s64>(x1 - x2);
    if (std::abs(dx) < std::abs(dy))
        return product <= 0 ? ESegmentClass::k1And7 : ESegmentClass::k5And11;
    return product < 0 ? ESegmentClass::k2And8 : ESegmentClass::k4And10;
}

bool CSegmentScanData::IsSteep(ESegmentClass segmentClass)
{
    switch (segmentClass)
    {
    case ESegmentClass::k1And7:
    case ESegmentClass::k5And11:
        return true;
    case ESegmentClass::k2And8:
    case ESegmentClass::k4And10:
        return false;
    }
    return false;
}

CSegmentScanData::CSegmentScanData(ESegmentClass segmentClass, short x1, short y1, short x2,
                                   short y2, double width, bool shaded)
{
    fSteep = IsSteep(segmentClass);
    // Order the points along the major axis; on a tie point 2 comes first.
    bool oneFirst;
    if (fSteep)
        oneFirst = y1 < y2;
    else
        oneFirst = x1 < x2;
    // With this order fMajorExtent is positive for two differing points of the right class, as the
    // divisions below need.
    const s32 startX = oneFirst ? x1 : x2;
    const s32 startY = oneFirst ? y1 : y2;
    const s32 endX = oneFirst ? x2 : x1;
    const s32 endY = oneFirst ? y2 : y1;

    double sigma = 0;
    // Each class subtracts in the order that makes the minor extent 0 or more. From (10, 50) to
    // (30, 0), class 1And7, the start is (30, 0) and the extent 30 - 10 = 20.
    switch (segmentClass)
    {
    case ESegmentClass::k1And7:
        fMinorExtent = startX - endX;
        fTowardsSmallerMinor = true;
        sigma = 1;
        break;
    case ESegmentClass::k5And11:
        fMinorExtent = endX - startX;
        sigma = -1;
        break;
    case ESegmentClass::k2And8:
        fMinorExtent = startY - endY;
        fTowardsSmallerMinor = true;
        sigma = 1;
        break;
    case ESegmentClass::k4And10:
        fMinorExtent = endY - startY;
        sigma = -1;
        break;
    }
    fMajorStart = fSteep ? startY : startX;
    fMajorEnd = fSteep ? endY : endX;
    fMajorExtent = fMajorEnd - fMajorStart;

    const double m = fMinorExtent;
    const double major = fMajorExtent;
    // h is half the thickness measured along the minor axis, which grows with the slant. A width
    // of 4 at 45 degrees gives h = 2.83 and hw = 3; with a major extent of 100 the first error is
    // trunc(0.67 * 100) = 67.
    const double h = (width / 2) * std::sqrt(1 + m * m / (major * major));
    const s32 hw = static_cast<s32>(std::ceil(h - 0.5));
    const s32 c = fSteep ? startX : startY;
    fFirstEdge = c - hw;
    fLastEdge = c + hw;
    fFirstEdgeError = static_cast<s32>(std::trunc((hw - h + 0.5) * major));
    fLastEdgeError = fFirstEdgeError;
    // Scales an error of 0 .. M to a weight of 0 .. 255 after the shift by 8: for M = 100 the
    // factor is 655, so 67 becomes 171 and 100 becomes 255.
    fCoverage = 65535 / fMajorExtent;

    if (shaded)
    {
        // Spreads the profile over the 2h pixels of a row. The slope is the same step per unit of
        // error, in 1/256, so a barely covered first pixel reads up to about one step earlier.
        fProfileStep = static_cast<s32>(std::trunc(C3D::kProfileCableWidth / (2 * h)));
        fProfileSlope = (fProfileStep * 256) / fMajorExtent;
        // Pieces facing the light start further into the profile, by up to
        // the turn between a piece at 45 degrees and one perpendicular to it.
        const double turn =
            C3D::kProfileStartPerpToLightSource - C3D::kProfileStart45DegsFromLightSource;
        // m never exceeds major, so the arctangent times 4/pi runs from 0 to 1: a level or upright
        // piece keeps the base start, a diagonal one gets the whole turn, added or taken off by
        // sigma.
        fProfileStart = static_cast<s32>(
            std::trunc(C3D::kProfileHalfPixel + C3D::kProfileStart45DegsFromLightSource +
                       sigma * turn * (4 / std::numbers::pi) * std::atan(m / major)));
    }

    const double e = std::ceil(h + 0.5);
    switch (segmentClass)
    {
    case ESegmentClass::k1And7:
        fBox = CCableExtent{static_cast<s32>(std::trunc(endX - e - 1)), startY, fLastEdge, endY};
        break;
    case ESegmentClass::k5And11:
        fBox = CCableExtent{fFirstEdge, startY, static_cast<s32>(std::trunc(endX + e + 1)), endY};
        break;
    case ESegmentClass::k4And10:
        fBox = CCableExtent{startX, fFirstEdge, endX, static_cast<s32>(std::trunc(endY + e + 1))};
        break;
    case ESegmentClass::k2And8:
        fBox = CCableExtent{startX, static_cast<s32>(std::trunc(endY - e)), endX, fLastEdge + 1};
        break;
    }
    fBox.Grow(1);

    // The edges move monotonically: their ends bound every pixel.
    const SEdges last = GetEdgesAt(fMajorExtent - 1);
    // Row fMajorEnd itself is not drawn, hence the last edges at M - 1 steps and the - 1 in the
    // extents below.
    const s32 minorLow = std::min({fFirstEdge, fLastEdge, last.fFirst, last.fLast});
    const s32 minorHigh = std::max({fFirstEdge, fLastEdge, last.fFirst, last.fLast});
    if (fSteep)
        fPixels = CCableExtent{minorLow, fMajorStart, minorHigh, fMajorEnd - 1};
    else
        fPixels = CCableExtent{fMajorStart, minorLow, fMajorEnd - 1, minorHigh};
}

CSegmentScanData::SEdges CSegmentScanData::GetEdgesAt(s32 steps) const
{
    // A falling error stays in 0 .. M - 1 and a rising one in 1 .. M (or at
    // its start value), each moving its edge once per wrap; m <= M, so one
    // wrap per step is enough and the wraps after k steps are counted at once.
    const s64 drift = static_cast<s64>(steps) * fMinorExtent;
    const s64 major = fMajorExtent;
    // With M = 10, m = 3 and error 2, three steps drift by 9: one wrap, error 2 - 9 + 10 = 3, as
    // stepping through 9, 6, 3 gives.
    auto fallingWraps = [&](s64 error)
    { return drift > error ? (drift - error + major - 1) / major : 0; };
    // A rising error wraps only above M, not at M, just as in Step: 1 + 9 = 10 stays, 2 + 9 = 11
    // wraps to 1.
    auto risingWraps = [&](s64 error)
    { return error + drift > major ? (error + drift - 1) / major : 0; };
    SEdges e{fFirstEdge, fLastEdge, fFirstEdgeError, fLastEdgeError};
    if (fTowardsSmallerMinor)
    {
        const s64 first = fallingWraps(fFirstEdgeError);
        const s64 last = risingWraps(fLastEdgeError);
        e.fFirst = static_cast<s32>(fFirstEdge - first);
        e.fFirstError = static_cast<s32>(fFirstEdgeError - drift + first * major);
        e.fLast = static_cast<s32>(fLastEdge - last);
        e.fLastError = static_cast<s32>(fLastEdgeError + drift - last * major);
    }
    else
    {
        const s64 first = risingWraps(fFirstEdgeError);
        const s64 last = fallingWraps(fLastEdgeError);
        e.fFirst = static_cast<s32>(fFirstEdge + first);
        e.fFirstError = static_cast<s32>(fFirstEdgeError + drift - first * major);
        e.fLast = static_cast<s32>(fLastEdge + last);
        e.fLastError = static_cast<s32>(fLastEdgeError - drift + last * major);
    }
    return e;
}

// Errors, coverage and profile values depend on the shape alone, so a move leaves them as they
// are.
void CSegmentScanData::Offset(s32 dx, s32 dy)
{
    const s32 majorDelta = fSteep ? dy : dx;
    const s32 minorDelta = fSteep ? dx : dy;
    fMajorStart += majorDelta;
    fMajorEnd += majorDelta;
    fFirstEdge += minorDelta;
    fLastEdge += minorDelta;
    fBox.Offset(dx, dy);
    fPixels.Offset(dx, dy);
}

void CSegmentScanData::Draw(const CCableExtent& pixelClip, CBitmap32& target,
                            const CPixel32* profile) const
{
    // Leaving here, before OpenEdit, keeps every OpenEdit paired with its CloseEdit.
    if (std::max(fPixels.fLeft, pixelClip.fLeft) > std::min(fPixels.fRight, pixelClip.fRight) ||
        std::max(fPixels.fTop, pixelClip.fTop) > std::min(fPixels.fBottom, pixelClip.fBottom))
        return;
    u8* base = target.OpenEdit();
    if (fPixels.IsInside(pixelClip))
        Scan<false>(pixelClip, target, base, profile);
    else
        Scan<true>(pixelClip, target, base, profile);
    target.CloseEdit(&base);
}

// With Checked false the test in `inside` is constantly true, so this form may run only when
// fPixels lies within the clip.
template <bool Checked>
void CSegmentScanData::Scan(const CCableExtent& pixelClip, CBitmap32& target, u8* base,
                            const CPixel32* profile) const
{
    const CLocalRect bounds = target.GetRect();
    const std::ptrdiff_t rowBytes = target.GetRowBytes();
    const std::ptrdiff_t majorStride = fSteep ? rowBytes : 4;
    const std::ptrdiff_t minorStride = fSteep ? 4 : rowBytes;
    const s32 minorOrigin = fSteep ? bounds.fLeft : bounds.fTop;
    const s32 majorLow = fSteep ? pixelClip.fTop : pixelClip.fLeft;
    const s32 majorHigh = fSteep ? pixelClip.fBottom : pixelClip.fRight;
    const s32 minorLow = fSteep ? pixelClip.fLeft : pixelClip.fTop;
    const s32 minorHigh = fSteep ? pixelClip.fRight : pixelClip.fBottom;
    auto inside = [&](s32 minor) { return !Checked || (minor >= minorLow && minor <= minorHigh); };

    // Offset of the pixel at (major, minorOrigin), stepped by one row or
    // column per major coordinate; only the rows inside the clip are visited.
    const s32 from = std::max(fMajorStart, majorLow);
    std::ptrdiff_t line =
        static_cast<std::ptrdiff_t>(from - (fSteep ? bounds.fTop : bounds.fLeft)) * majorStride;
    // `from` is already raised to fMajorStart, so ForEachRow begins at the very row that `line`
    // points to.
    ForEachRow(from, majorHigh,
               [&](s32, s32 first, s32 last, s32 firstError, s32 lastError)
               {
                   const s32 firstIndex = GetFirstProfileIndex(firstError);
                   if (inside(first))
                       BlendPixel(base + line + (first - minorOrigin) * minorStride,
                                  profile[firstIndex], (firstError * fCoverage) >> 8);
                   s32 index = firstIndex;
                   std::ptrdiff_t offset = line + (first + 1 - minorOrigin) * minorStride;
                   for (s32 minor = first + 1; minor < last; ++minor)
                   {
                       // Index and offset advance for clipped pixels too, so the shading does not
                       // shift with the clip.
                       index += fProfileStep;
                       if (inside(minor))
                           PutPixel(base + offset, profile[index]);
                       offset += minorStride;
                   }
                   // First and last can be the same pixel, as for an upright line of width 1; the
                   // loop is then skipped and the pixel blended twice.
                   if (inside(last))
                       BlendPixel(base + line + (last - minorOrigin) * minorStride,
                                  profile[GetLastProfileIndex(firstIndex, last - first)],
                                  (lastError * fCoverage) >> 8);
                   line += majorStride;
               });
}
