#pragma once

#include "Vostrane/Core/images/CPixel32.h"
#include "gui/PatchWindow/CRenderLineABC.h"
#include "gui/PatchWindow/CSegmentOrigin.h"
#include "gui/PatchWindow/CSegmentScanData.h"

// A shaded straight piece of a cable: an anti-aliased line 3 pixels thick
// drawn with a shading profile that makes it look like a tube lit from the
// top left. The direction classes are in CRender3DSegment.h.
class CRender3DSegmentABC : public CRenderLineABC
{
public:
    static constexpr int kProfileCableWidth = 256;
    static constexpr int kProfileStartAlongLightSource = 128;
    static constexpr int kProfileStart45DegsFromLightSource = 158;
    static constexpr int kProfileStartPerpToLightSource = 188;
    static constexpr int kProfileHalfPixel = 256 / 6;

    // The 512-entry shading profile of a colour or of its highlight colour
    // (a colour outside 0 to 6 uses the audio profiles). The fourteen
    // profiles are built on first use, on the main thread, and shared by
    // every piece of every canvas.
    static const NSVostrane::CPixel32* GetProfile(NSFile_V11::ECableColor colour, bool highlight);

    void Render(const NSVostrane::CLocalRect& clip, NSVostrane::CBitmap32* target) const override;
    void Transpose(const TPixel& delta) override;
    void SetHighlight(bool highlight) override;
    void Recolor(NSFile_V11::ECableColor colour) override;

    ESegmentClass GetSegmentClass() const { return fSegmentClass; }
    // Made when asked for (see CSegmentOrigin).
    CSegmentScanData GetScanData() const;

protected:
    // The cable's two points differ.
    CRender3DSegmentABC(ESegmentClass segmentClass, const CCableSpec& spec,
                        NSFile_V11::ECableColor colour);

private:
    ESegmentClass fSegmentClass;
    CSegmentOrigin fOrigin;
    const NSVostrane::CPixel32* fProfile;
};
