#pragma once

#include "Vostrane/Core/images/CPixel32.h"
#include "Vostrane/Core/support/IntTypes.h"
#include "gui/PatchWindow/CCableExtent.h"

namespace NSVostrane
{
class CBitmap32;
}

// The four direction classes of a straight piece, named after the pairs of
// opposite clock directions it may run towards (screen, y downwards):
//   class    kind     runs towards                 chosen when
//   1And7    steep    up-right / down-left         |dx| <  |dy|, (y1-y2)(x1-x2) <= 0
//   5And11   steep    down-right / up-left         |dx| <  |dy|, (y1-y2)(x1-x2) >  0
//   2And8    shallow  up-right / down-left         |dx| >= |dy|, (y1-y2)(x1-x2) <  0
//   4And10   shallow  down-right / up-left, level  |dx| >= |dy|, (y1-y2)(x1-x2) >= 0
// Steep pieces are scanned row by row (y is the major axis), shallow ones
// column by column. 1And7 and 2And8 move towards smaller minor coordinates
// as the major coordinate grows and face the light (top left) with their
// upper side; the others move towards larger ones.
enum class ESegmentClass : NSVostrane::u8
{
    k1And7,
    k5And11,
    k2And8,
    k4And10
};

// The scan data of one straight piece of a cable, computed from its points
// (CSegmentOrigin): an anti-aliased line of fixed thickness between two edges
// that move along the major axis with Bresenham error terms in units of the
// major extent. Shaded pieces also carry where and how fast they walk
// through a 512-entry shading profile; slim ones keep those at 0 and read
// their single pixel as a profile of one entry.
//
// Everything is kept in 32 bits: the points are 16-bit window coordinates,
// but the edges and extents around them may lie beyond the 16-bit range.
class CSegmentScanData
{
public:
    static constexpr NSVostrane::s32 kProfileSize = 512;

    static ESegmentClass Classify(short x1, short y1, short x2, short y2);
    static bool IsSteep(ESegmentClass segmentClass);

    // A piece of the class from (x1, y1) to (x2, y2), which differ, of the
    // given cable width in pixels; profile data when shaded.
    CSegmentScanData(ESegmentClass segmentClass, short x1, short y1, short x2, short y2,
                     double width, bool shaded);

    // The two edges and their errors at one major coordinate.
    struct SEdges
    {
        NSVostrane::s32 fFirst;
        NSVostrane::s32 fLast;
        NSVostrane::s32 fFirstError;
        NSVostrane::s32 fLastError;
    };

    // The edges `steps` major coordinates after the start (0 <= steps < M),
    // in closed form: what stepping them one by one gives.
    SEdges GetEdgesAt(NSVostrane::s32 steps) const;

    // Calls row(major, first edge, last edge, first-edge error, last-edge
    // error) for each major coordinate from `from` up to `to` (inclusive)
    // that lies between the start and the end - 1, stepping the edges with
    // their Bresenham error terms.
    template <class TRow>
    void ForEachRow(NSVostrane::s32 from, NSVostrane::s32 to, TRow&& row) const
    {
        from = from > fMajorStart ? from : fMajorStart;
        to = to < fMajorEnd - 1 ? to : fMajorEnd - 1;
        if (from > to)
            return;
        SEdges e = GetEdgesAt(from - fMajorStart);
        for (NSVostrane::s32 major = from; major <= to; ++major)
        {
            row(major, e.fFirst, e.fLast, e.fFirstError, e.fLastError);
            Step(e);
        }
    }
    template <class TRow> void ForEachRow(TRow&& row) const
    {
        ForEachRow(fMajorStart, fMajorEnd - 1, row);
    }

    // One major coordinate on: towards smaller minor coordinates (1And7,
    // 2And8) the first-edge error falls by m and, below 0, the first edge
    // moves back and the error gains M, while the last-edge error rises by m
    // and, above M, the last edge moves back and the error loses M; the other
    // classes mirror it.
    void Step(SEdges& e) const
    {
        if (fTowardsSmallerMinor)
        {
            e.fFirstError -= fMinorExtent;
            if (e.fFirstError < 0)
            {
                --e.fFirst;
                e.fFirstError += fMajorExtent;
            }
            e.fLastError += fMinorExtent;
            if (e.fLastError > fMajorExtent)
            {
                --e.fLast;
                e.fLastError -= fMajorExtent;
            }
        }
        else
        {
            e.fFirstError += fMinorExtent;
            if (e.fFirstError > fMajorExtent)
            {
                ++e.fFirst;
                e.fFirstError -= fMajorExtent;
            }
            e.fLastError -= fMinorExtent;
            if (e.fLastError < 0)
            {
                ++e.fLast;
                e.fLastError += fMajorExtent;
            }
        }
    }

    // The profile entry of the first pixel of a row; the inner pixels follow
    // one profile step apart.
    NSVostrane::s32 GetFirstProfileIndex(NSVostrane::s32 firstError) const
    {
        return fProfileStart - ((fProfileSlope * firstError) >> 8);
    }
    // The profile entry of the last pixel of a row whose edges lie `width`
    // pixels apart: the next entry after the inner pixels, held to the last
    // entry of the table (where the tube's intensity has fallen to 0), which
    // the next entry would pass on the widest rows of short diagonal pieces.
    NSVostrane::s32 GetLastProfileIndex(NSVostrane::s32 firstIndex, NSVostrane::s32 width) const
    {
        const NSVostrane::s32 index = firstIndex + width * fProfileStep;
        return index < kProfileSize - 1 ? index : kProfileSize - 1;
    }

    // Moves the piece (scan data, box and pixel extent).
    void Offset(NSVostrane::s32 dx, NSVostrane::s32 dy);

    // Draws the piece into the bitmap, writing only pixels inside the pixel
    // clip (inclusive edges, already cut to the bitmap). `profile` is the
    // 512-entry shading profile of a shaded piece or the one pixel of a slim
    // one. Pixels are written between OpenEdit and CloseEdit; the per-pixel
    // checks run only when the piece's pixels do not all lie inside the clip.
    void Draw(const CCableExtent& pixelClip, NSVostrane::CBitmap32& target,
              const NSVostrane::CPixel32* profile) const;

    NSVostrane::s32 fMinorExtent = 0;
    NSVostrane::s32 fMajorExtent = 0;
    NSVostrane::s32 fMajorStart = 0;
    NSVostrane::s32 fMajorEnd = 0;
    NSVostrane::s32 fFirstEdge = 0;
    NSVostrane::s32 fLastEdge = 0;
    NSVostrane::s32 fFirstEdgeError = 0;
    NSVostrane::s32 fLastEdgeError = 0;
    NSVostrane::s32 fCoverage = 0;
    NSVostrane::s32 fProfileStart = 0;
    NSVostrane::s32 fProfileStep = 0;
    NSVostrane::s32 fProfileSlope = 0;
    bool fSteep = false;
    bool fTowardsSmallerMinor = false;
    // The bounding box (grown by 1 pixel on every side).
    CCableExtent fBox;
    // Every pixel a drawing may write, inclusive edges.
    CCableExtent fPixels;

private:
    template <bool Checked>
    void Scan(const CCableExtent& pixelClip, NSVostrane::CBitmap32& target, NSVostrane::u8* base,
              const NSVostrane::CPixel32* profile) const;
};
