/*
 * Draws one slim cable piece in a single ready-made pixel colour. The scan data is worked out from
 * fOrigin for the box at construction and again for each drawing that passes the box test. A move
 * therefore shifts the base's state and the origin together, or box and pixels would part.
 */
#include "gui/PatchWindow/CRenderSlimSegmentABC.h"

#include "Vostrane/Core/images/CBitmap32.h"

using namespace NSVostrane;
using NSFile_V11::ECableColor;

CPixel32 CRenderSlimSegmentABC::GetPixel(ECableColor colour, bool highlight)
{
    const CRGBColor rgb = highlight ? GetRGBHighlightColor(colour) : GetRGBColor(colour);
    return CPixel32{0, static_cast<u8>(rgb.fRed >> 8), static_cast<u8>(rgb.fGreen >> 8),
                    static_cast<u8>(rgb.fBlue >> 8)};
}

CRenderSlimSegmentABC::CRenderSlimSegmentABC(ESegmentClass segmentClass, const CCableSpec& spec,
                                             ECableColor colour)
    : CRenderLineABC(spec, colour), fSegmentClass(segmentClass),
      fOrigin(spec.fX1, spec.fY1, spec.fX2, spec.fY2),
      fPixel(GetPixel(colour, false))
{
    fBoundingBox = GetScanData().fBox;
}

CSegmentScanData CRenderSlimSegmentABC::GetScanData() const
{
    return fOrigin.Scan(fSegmentClass, kSlimCableWidth, false);
}

void CRenderSlimSegmentABC::Render(const CLocalRect& clip, CBitmap32* target) const
{
    if (!DoesIntersect(clip))
        return;
    GetScanData().Draw(GetPixelClip(clip, *target), *target, &fPixel);
}

void CRenderSlimSegmentABC::Transpose(const TPixel& delta)
{
    CRenderLineABC::Transpose(delta);
    fOrigin.Offset(delta.x, delta.y);
}

void CRenderSlimSegmentABC::SetHighlight(bool highlight)
{
    // The pixel depends on colour and highlight together, so each setter takes the changing one
    // from its argument and the other from the base's field.
    fPixel = GetPixel(fColor, highlight);
    CRenderLineABC::SetHighlight(highlight);
}

void CRenderSlimSegmentABC::Recolor(ECableColor colour)
{
    fPixel = GetPixel(colour, fHighlighted);
    CRenderLineABC::Recolor(colour);
}
