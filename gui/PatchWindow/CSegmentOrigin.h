#pragma once

#include "Vostrane/Core/support/IntTypes.h"
#include "gui/PatchWindow/CSegmentScanData.h"

// Where a straight cable piece was made and how far it has moved since: what
// the piece needs to make its scan data when it is drawn instead of keeping
// it (a window shows thousands of pieces and draws few at a time). The scan
// data is made from the points the piece was made with and then moved by the
// sum of its moves, which gives exactly the data of one made once and moved
// along: its rounding depends on where it was made, so it is never made from
// the moved points.
class CSegmentOrigin
{
public:
    CSegmentOrigin(short x1, short y1, short x2, short y2) : fX1(x1), fY1(y1), fX2(x2), fY2(y2) {}

    void Offset(NSVostrane::s32 dx, NSVostrane::s32 dy)
    {
        fMovedX += dx;
        fMovedY += dy;
    }

    CSegmentScanData Scan(ESegmentClass segmentClass, double width, bool shaded) const
    {
        CSegmentScanData scan(segmentClass, fX1, fY1, fX2, fY2, width, shaded);
        if (fMovedX != 0 || fMovedY != 0)
            scan.Offset(fMovedX, fMovedY);
        return scan;
    }

private:
    short fX1;
    short fY1;
    short fX2;
    short fY2;
    NSVostrane::s32 fMovedX = 0;
    NSVostrane::s32 fMovedY = 0;
};
