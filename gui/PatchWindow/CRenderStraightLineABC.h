#pragma once

#include "Vostrane/Core/draw/CRegion.h"
#include "gui/PatchWindow/CRenderSegmentLineABC.h"

// A straight cable: one piece from point 1 to point 2. It invalidates a band
// along the line rather than its whole bounding box, so that redrawing a long
// diagonal cable repaints little.
class CRenderStraightLineABC : public CRenderSegmentLineABC
{
public:
    virtual double GetCableWidth() const = 0;

    void Invalidate(NSVostrane::CABCWindow& window) const override;
    void Transpose(const TPixel& delta) override;

protected:
    using CRenderSegmentLineABC::CRenderSegmentLineABC;

    // The invalidation region; the box and the cable width must be set.
    void BuildRegion();

private:
    NSVostrane::CRegion fRegion;
};
