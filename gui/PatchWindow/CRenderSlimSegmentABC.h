#pragma once

#include "Vostrane/Core/images/CPixel32.h"
#include "gui/PatchWindow/CRenderLineABC.h"
#include "gui/PatchWindow/CSegmentOrigin.h"
#include "gui/PatchWindow/CSegmentScanData.h"

// A slim straight piece of a cable: an anti-aliased line about 1 pixel thick
// in one flat colour, the high bytes of the cable colour's channels. The
// direction classes are in CRenderSlimSegment.h.
class CRenderSlimSegmentABC : public CRenderLineABC
{
public:
    static NSVostrane::CPixel32 GetPixel(NSFile_V11::ECableColor colour, bool highlight);

    void Render(const NSVostrane::CLocalRect& clip, NSVostrane::CBitmap32* target) const override;
    void Transpose(const TPixel& delta) override;
    void SetHighlight(bool highlight) override;
    void Recolor(NSFile_V11::ECableColor colour) override;

    ESegmentClass GetSegmentClass() const { return fSegmentClass; }
    // Made when asked for (see CSegmentOrigin).
    CSegmentScanData GetScanData() const;

protected:
    // The cable's two points differ.
    CRenderSlimSegmentABC(ESegmentClass segmentClass, const CCableSpec& spec,
                          NSFile_V11::ECableColor colour);

private:
    ESegmentClass fSegmentClass;
    CSegmentOrigin fOrigin;
    NSVostrane::CPixel32 fPixel;
};
