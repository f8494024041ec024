/*
 * Draws the small shaded joints as a handful of fixed pixels around an anchor point. The
 * constructor turns a design row into a bounding box and an exact pixel extent, and Render walks
 * the same row to write the pixels from a three-level colour profile. The profiles sit in one
 * shared table, and each joint keeps a pointer into it that highlighting and recolouring swap.
 * Anchor, box and pixel extent must move together.
 */
#include "gui/PatchWindow/CRender3DPieABC.h"

#include "Vostrane/Core/images/CBitmap32.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <span>

using namespace NSVostrane;
using NSFile_V11::ECableColor;

namespace
{

// The profile tables are indexed by the cable colour's value, so this must match the colours
// GetRGBColor knows, 0 to 6.
constexpr int kColours = 7;

// One pixel of a joint: its place from the anchor, its level (P0, P1, P2)
// and whether it is blended half and half with the old pixel.
struct SPiePixel
{
    s8 fDx;
    s8 fDy;
    u8 fLevel;
    bool fBlend;
};

struct SPieDesign
{
    // The box from the anchor: left, top, right, bottom.
    s8 fBox[4];
    // Number of entries of fPixels in use. A joint with 3 pixels leaves a zeroed tail, which would
    // read as an opaque level 0 pixel on the anchor, so loops go through Pixels().
    u8 fCount;
    SPiePixel fPixels[6];
};

const SPieDesign& Design(CRender3DPieABC::EPie pie)
{
    static constexpr SPieDesign k12{
        {0, -2, 2, 0}, 3, {{0, -2, 1, true}, {0, -1, 0, false}, {1, -1, 1, true}}};
    static constexpr SPieDesign k45{{0, 0, 3, 3},
                                    6,
                                    {{0, 0, 0, false},
                                     {1, 0, 1, false},
                                     {2, 0, 2, true},
                                     {0, 1, 1, false},
                                     {1, 1, 2, true},
                                     {0, 2, 2, true}}};
    static constexpr SPieDesign k78{
        {-3, 0, -1, 2}, 3, {{-2, 0, 1, true}, {-1, 0, 0, false}, {-1, 1, 1, true}}};
    switch (pie)
    {
    case CRender3DPieABC::EPie::k12:
        return k12;
    case CRender3DPieABC::EPie::k45:
        return k45;
    case CRender3DPieABC::EPie::k78:
        return k78;
    }
    // Reached only by a value outside the enum, which then gets the k12 design.
    return k12;
}

std::span<const SPiePixel> Pixels(const SPieDesign& design)
{
    return std::span<const SPiePixel>(design.fPixels, design.fCount);
}

// Scales the 16-bit channels to 0..1, multiplies them by each level's brightness and rounds down.
// Audio red 0xFF00 gives 159 at level 0 (0.996 * 160), and audio green 0x5A00 gives 56.
CRender3DPieABC::CPieProfile MakeProfile(const CRGBColor& colour)
{
    CRender3DPieABC::CPieProfile profile;
    const double channels[3] = {colour.fRed / 65535.0, colour.fGreen / 65535.0,
                                colour.fBlue / 65535.0};
    const double levels[3] = {160, 80, 50};
    for (int level = 0; level < 3; ++level)
    {
        profile[level].fRed = static_cast<u8>(std::floor(channels[0] * levels[level]));
        profile[level].fGreen = static_cast<u8>(std::floor(channels[1] * levels[level]));
        profile[level].fBlue = static_cast<u8>(std::floor(channels[2] * levels[level]));
    }
    return profile;
}

struct SPieProfiles
{
    std::array<CRender3DPieABC::CPieProfile, kColours> fPlain;
    std::array<CRender3DPieABC::CPieProfile, kColours> fHighlight;
};

const SPieProfiles& Profiles()
{
    // The lambda runs once and the table then lives until the program ends, so joints can hold
    // plain pointers into it.
    static const SPieProfiles profiles = []
    {
        SPieProfiles made;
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

const CRender3DPieABC::CPieProfile& CRender3DPieABC::GetProfile(ECableColor colour, bool highlight)
{
    const int c = colour >= 0 && colour < kColours ? colour : NSFile_V11::kCableColor0;
    return highlight ? Profiles().fHighlight[c] : Profiles().fPlain[c];
}

CRender3DPieABC::CRender3DPieABC(EPie pie, short x, short y, ECableColor colour)
    : CRenderABC(colour), fPie(pie), fX(x), fY(y), fProfile(&GetProfile(colour, false))
{
    const SPieDesign& design = Design(pie);
    // The box is not the pixel extent: k78 anchored at (10, 20) gets the box 7, 20, 9, 22, while
    // its pixels cover columns 8 to 9 and rows 20 to 21.
    fBoundingBox = CCableExtent{fX + design.fBox[0], fY + design.fBox[1], fX + design.fBox[2],
                                fY + design.fBox[3]};
    // Starts from the first pixel, not from an empty extent, whose zeros would pull the window's
    // origin into the union.
    fPixels = CCableExtent{fX + design.fPixels[0].fDx, fY + design.fPixels[0].fDy,
                           fX + design.fPixels[0].fDx, fY + design.fPixels[0].fDy};
    for (const SPiePixel& pixel : Pixels(design))
        fPixels.Add(CCableExtent{fX + pixel.fDx, fY + pixel.fDy, fX + pixel.fDx, fY + pixel.fDy});
}

void CRender3DPieABC::Render(const CLocalRect& clip, CBitmap32* target) const
{
    // Both tests cover the whole joint and come before OpenEdit, so the loop below needs no check
    // per pixel.
    if (!IsCompleatlyInside(clip) || !fPixels.IsInside(GetPixelClip(clip, *target)))
        return;
    const CLocalRect bounds = target->GetRect();
    const std::ptrdiff_t rowBytes = target->GetRowBytes();
    u8* base = target->OpenEdit();
    for (const SPiePixel& pixel : Pixels(Design(fPie)))
    {
        // The bitmap's bounds need not start at 0, so the offset counts from their top left
        // corner, at 4 bytes a pixel.
        u8* p =
            base + (fY + pixel.fDy - bounds.fTop) * rowBytes + (fX + pixel.fDx - bounds.fLeft) * 4;
        const CPixel32& source = (*fProfile)[pixel.fLevel];
        if (pixel.fBlend)
        {
            // The weights 127 and 128 add up to 255, so the sum fits a byte after the shift: 159
            // over 255 gives 206. Byte 0 keeps its old value here, whereas the opaque case copies
            // the whole pixel.
            p[1] = static_cast<u8>((source.fRed * 127 + p[1] * 128) >> 8);
            p[2] = static_cast<u8>((source.fGreen * 127 + p[2] * 128) >> 8);
            p[3] = static_cast<u8>((source.fBlue * 127 + p[3] * 128) >> 8);
        }
        else
            std::memcpy(p, &source, sizeof source);
    }
    target->CloseEdit(&base);
}

void CRender3DPieABC::Transpose(const TPixel& delta)
{
    CRenderABC::Transpose(delta);
    fX += delta.x;
    fY += delta.y;
    // Render tests this extent but writes from fX and fY, so a move that missed one of them would
    // let pixels land outside the tested area.
    fPixels.Offset(delta.x, delta.y);
}

void CRender3DPieABC::SetHighlight(bool highlight)
{
    // The base call stores the flag that Recolor reads later, just as Recolor stores the colour
    // read here.
    fProfile = &GetProfile(fColor, highlight);
    CRenderABC::SetHighlight(highlight);
}

void CRender3DPieABC::Recolor(ECableColor colour)
{
    fProfile = &GetProfile(colour, fHighlighted);
    CRenderABC::Recolor(colour);
}
