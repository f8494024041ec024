#pragma once

#include "Vostrane/Core/images/CPixel32.h"
#include "gui/PatchWindow/CRenderABC.h"

#include <array>

// A shaded joint: a few pixels that fill the corner where a shaded chain
// turns between a mostly horizontal and a mostly vertical piece. The three
// joints are in CRender3DPie.h; each is described by one row of a design
// table (its box and its pixels around the anchor point).
class CRender3DPieABC : public CRenderABC
{
public:
    // Which joint.
    enum class EPie
    {
        k12,
        k45,
        k78
    };

    // A joint profile: three levels P0, P1 and P2 of a colour (a colour
    // outside 0 to 6 uses the audio profile). Built on first use, on the main
    // thread, and shared by every joint.
    using CPieProfile = std::array<NSVostrane::CPixel32, 3>;
    static const CPieProfile& GetProfile(NSFile_V11::ECableColor colour, bool highlight);

    // Drawn only when the box lies wholly inside the clip and every pixel of
    // the joint lies inside the clip and the bitmap.
    void Render(const NSVostrane::CLocalRect& clip, NSVostrane::CBitmap32* target) const override;
    void Transpose(const TPixel& delta) override;
    void SetHighlight(bool highlight) override;
    void Recolor(NSFile_V11::ECableColor colour) override;

    EPie GetPie() const { return fPie; }

protected:
    // A joint anchored at the first point (x, y) of the piece that follows it.
    CRender3DPieABC(EPie pie, short x, short y, NSFile_V11::ECableColor colour);

private:
    EPie fPie;
    NSVostrane::s32 fX;
    NSVostrane::s32 fY;
    // Every pixel the joint writes, inclusive edges.
    CCableExtent fPixels;
    const CPieProfile* fProfile;
};
