/*
 * Makes the one shaded piece, then the box from it and last the region, which for a short cable is
 * the box itself.
 */
#include "gui/PatchWindow/CRenderStraight3DLine.h"

CRenderStraight3DLine::CRenderStraight3DLine(const CCableSpec& spec, NSFile_V11::ECableColor colour)
    : CRenderStraightLineABC(spec, colour)
{
    Add3DSegmentLine(CCableSpec(spec.fX1, spec.fY1, spec.fX2, spec.fY2), colour, kSegmentDirNone);
    fBoundingBox = GetBoundingRectFromSegments();
    BuildRegion();
}
