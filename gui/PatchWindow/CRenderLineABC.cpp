/*
 * Keeps a cable's end points and connectors beside the shape's box, and moves both together.
 */
#include "gui/PatchWindow/CRenderLineABC.h"

CRenderLineABC::CCableSpec::CCableSpec(short x1, short y1, short x2, short y2,
                                       const NSFile_V7::CConnector& connector1,
                                       const NSFile_V7::CConnector& connector2)
    : fX1(x1), fY1(y1), fX2(x2), fY2(y2), fConnector1(connector1), fConnector2(connector2)
{
}

bool CRenderLineABC::CCableSpec::IsSameCable(const CCableSpec& other) const
{
    // The second line catches the same cable described from its other end.
    return (fConnector1 == other.fConnector1 && fConnector2 == other.fConnector2) ||
           (fConnector1 == other.fConnector2 && fConnector2 == other.fConnector1);
}

void CRenderLineABC::CCableSpec::SetCoords(short x1, short y1, short x2, short y2)
{
    fX1 = x1;
    fY1 = y1;
    fX2 = x2;
    fY2 = y2;
}

CRenderLineABC::CRenderLineABC(const CCableSpec& spec, NSFile_V11::ECableColor colour)
    : CRenderABC(colour), fCableSpec(spec)
{
}

void CRenderLineABC::Transpose(const TPixel& delta)
{
    CRenderABC::Transpose(delta);
    // The sums are made in int and then narrowed, so 32767 moved by 1 becomes -32768, while the
    // 32-bit box goes on to 32768.
    fCableSpec.SetCoords(
        static_cast<short>(fCableSpec.fX1 + delta.x), static_cast<short>(fCableSpec.fY1 + delta.y),
        static_cast<short>(fCableSpec.fX2 + delta.x), static_cast<short>(fCableSpec.fY2 + delta.y));
}
