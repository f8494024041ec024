/*
 * Draws a straight shaded piece of cable by scanning its line into pixels and colouring them from
 * a 512-entry profile. The piece stores only its end points and class; the scan data is rebuilt
 * from them for each drawing. The profiles are computed once for all colours and shared, so
 * highlighting or recolouring a piece just changes a pointer.
 */
#include "gui/PatchWindow/CRender3DSegmentABC.h"

#include "Vostrane/Core/images/CBitmap32.h"

#include <array>
#include <cmath>

using namespace NSVostrane;
using NSFile_V11::ECableColor;

namespace
{

constexpr int kColours = 7;
using CProfile = std::array<CPixel32, CSegmentScanData::kProfileSize>;

// Intensity across the tube, 0 to 255: rising to the light-facing side,
// peaking at entry 256 and falling to 0 on the shadow side.
double Intensity(int i)
{
    // Four ramps that meet without a jump: 0 at entry 0, 78 at 128, 255 at 256 and 78 again at
    // 384.
    if (i < 128)
        return i * 78.0 / 128;
    if (i < 256)
        return (i - 128) * 177.0 / 128 + 78;
    if (i < 384)
        return 255 - (i - 256) * 177.0 / 128;
    // Divides by 127, not 128, so that the last entry, 511, comes out at exactly 0.
    return 78 - (i - 384) * 78.0 / 127;
}

CProfile MakeProfile(const CRGBColor& colour)
{
    const double red = colour.fRed / 65535.0;
    const double green = colour.fGreen / 65535.0;
    const double blue = colour.fBlue / 65535.0;
    CProfile profile;
    for (int i = 0; i < CSegmentScanData::kProfileSize; ++i)
    {
        const double intensity = Intensity(i);
        // Rounds down, so at the peak entry audio red 0xFF00 gives 254 and audio green 0x5A00
        // gives 89.
        profile[i].fRed = static_cast<u8>(std::floor(red * intensity));
        profile[i].fGreen = static_cast<u8>(std::floor(green * intensity));
        profile[i].fBlue = static_cast<u8>(std::floor(blue * intensity));
    }
    return profile;
}

struct SProfiles
{
    std::array<CProfile, kColours> fPlain;
    std::array<CProfile, kColours> fHighlight;
};

const SProfiles& Profiles()
{
    static const SProfiles profiles = []
    {
        SProfiles made;
        for (int c = 0; c < kColours; ++c)
        {
            const auto colour = static_cast<ECableColor>(c);
            made.fPlain[c] = MakeProfile(CRenderABC::GetRGBColor(colour));
            made.fHighlight[c] = MakeProfile(CRenderABC::GetRGBHighlightColor(colour));
        }
        return made;
    }();
    return profiles;
}

} // namespace

// The pointer leads into the static table, so it stays valid and the caller must not free it.
const CPixel32* CRender3DSegmentABC::GetProfile(ECableColor colour, bool highlight)
{
    const int c = colour >= 0 && colour < kColours ? colour : NSFile_V11::kCableColor0;
    const SProfiles& profiles = Profiles();
    return highlight ? profiles.fHighlight[c].data() : profiles.fPlain[c].data();
}

CRender3DSegmentABC::CRender3DSegmentABC(ESegmentClass segmentClass, const CCableSpec& spec,
                                         ECableColor colour)
    : CRenderLineABC(spec, colour), fSegmentClass(segmentClass),
      fOrigin(spec.fX1, spec.fY1, spec.fX2, spec.fY2),
      fProfile(GetProfile(colour, false))
{
    // The box is taken from the scan once, here; later moves only shift it. fSegmentClass and
    // fOrigin must be set before this call, as the scan reads both.
    fBoundingBox = GetScanData().fBox;
}

CSegmentScanData CRender3DSegmentABC::GetScanData() const
{
    return fOrigin.Scan(fSegmentClass, k3DCableWidth, true);
}

void CRender3DSegmentABC::Render(const CLocalRect& clip, CBitmap32* target) const
{
    // Skips the cost of building scan data for a piece out of view. The test counts edges as
    // inclusive, so a piece that merely touches the clip goes on and is cut by the pixel clip
    // below.
    if (!DoesIntersect(clip))
        return;
    GetScanData().Draw(GetPixelClip(clip, *target), *target, fProfile);
}

void CRender3DSegmentABC::Transpose(const TPixel& delta)
{
    CRenderLineABC::Transpose(delta);
    // The next scan starts from fOrigin, so it has to follow the box moved by the base class.
    fOrigin.Offset(delta.x, delta.y);
}

void CRender3DSegmentABC::SetHighlight(bool highlight)
{
    fProfile = GetProfile(fColor, highlight);
    CRenderLineABC::SetHighlight(highlight);
}

void CRender3DSegmentABC::Recolor(ECableColor colour)
{
    // Uses the stored highlight flag, so a highlighted piece stays highlighted in its new colour.
    fProfile = GetProfile(colour, fHighlighted);
    CRenderLineABC::Recolor(colour);
}
