/*
 * Makes the one slim piece, then the box from it and last the region, which may be just that box.
 */
#include "gui/PatchWindow/CRenderStraightSlimLine.h"

CRenderStraightSlimLine::CRenderStraightSlimLine(const CCableSpec& spec,
                                                 NSFile_V11::ECableColor colour)
    : CRenderStraightLineABC(spec, colour)
{
    AddSlimSegmentLine(CCableSpec(spec.fX1, spec.fY1, spec.fX2, spec.fY2), colour);
    fBoundingBox = GetBoundingRectFromSegments();
    BuildRegion();
}
