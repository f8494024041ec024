/*
 * Holds what all cable shapes share: the colour tables, the bounding box, the highlight flag and
 * the clip tests. Derived shapes set the box, and extend the move, highlight and recolour methods
 * while calling these versions to keep the common state right. The state changes here do not
 * repaint anything; that takes a separate Invalidate.
 */
#include "gui/PatchWindow/CRenderABC.h"

#include "Vostrane/Core/images/CBitmap32.h"
#include "Vostrane/Core/windows/CABCWindow.h"

#include <algorithm>

using namespace NSVostrane;
using NSFile_V11::ECableColor;

// Channels are 16 bits wide, with the 8-bit value in the high byte, so full red is 0xFF00 and not
// 0xFFFF.
const CRGBColor CRenderABC::kCableRGBColorAudio(0xFF00, 0x5A00, 0x5A00);
const CRGBColor CRenderABC::kCableRGBColorControl(0x6400, 0x6400, 0xFF00);
const CRGBColor CRenderABC::kCableRGBColorLogic(0xE600, 0xE600, 0x5000);
const CRGBColor CRenderABC::kCableRGBColorTurboLogic(0xFF00, 0xC000, 0x5000);
const CRGBColor CRenderABC::kCableRGBColorUser1(0x5000, 0xD200, 0x5000);
// The green of user 2 is 0x003C, not 0x3C00: the instrument's colour as it stands.
const CRGBColor CRenderABC::kCableRGBColorUser2(0xC800, 0x003C, 0xE600);
const CRGBColor CRenderABC::kCableRGBColorNoSignal(0xFF00, 0xFF00, 0xFF00);
// All seven highlight colours are equal, so a highlighted cable does not show its own colour.
const CRGBColor CRenderABC::kCableRGBColorAudioHighlight(0x9B00, 0xFF00, 0xFF00);
const CRGBColor CRenderABC::kCableRGBColorControlHighlight(0x9B00, 0xFF00, 0xFF00);
const CRGBColor CRenderABC::kCableRGBColorLogicHighlight(0x9B00, 0xFF00, 0xFF00);
const CRGBColor CRenderABC::kCableRGBColorTurboLogicHighlight(0x9B00, 0xFF00, 0xFF00);
const CRGBColor CRenderABC::kCableRGBColorUser1Highlight(0x9B00, 0xFF00, 0xFF00);
const CRGBColor CRenderABC::kCableRGBColorUser2Highlight(0x9B00, 0xFF00, 0xFF00);
const CRGBColor CRenderABC::kCableRGBColorNoSignalHighlight(0x9B00, 0xFF00, 0xFF00);

CRGBColor CRenderABC::GetRGBColor(ECableColor colour)
{
    switch (colour)
    {
    case NSFile_V11::kCableColor0:
        return kCableRGBColorAudio;
    case NSFile_V11::kCableColor1:
        return kCableRGBColorControl;
    case NSFile_V11::kCableColor2:
        return kCableRGBColorLogic;
    case NSFile_V11::kCableColor3:
        return kCableRGBColorTurboLogic;
    case NSFile_V11::kCableColor4:
        return kCableRGBColorUser1;
    case NSFile_V11::kCableColor5:
        return kCableRGBColorUser2;
    case NSFile_V11::kCableColor6:
        return kCableRGBColorNoSignal;
    }
    // There is no default case, so a value outside the enum ends up here.
    return CRGBColor(0, 0, 0);
}

CRGBColor CRenderABC::GetRGBHighlightColor(ECableColor colour)
{
    switch (colour)
    {
    case NSFile_V11::kCableColor0:
        return kCableRGBColorAudioHighlight;
    case NSFile_V11::kCableColor1:
        return kCableRGBColorControlHighlight;
    case NSFile_V11::kCableColor2:
        return kCableRGBColorLogicHighlight;
    case NSFile_V11::kCableColor3:
        return kCableRGBColorTurboLogicHighlight;
    case NSFile_V11::kCableColor4:
        return kCableRGBColorUser1Highlight;
    case NSFile_V11::kCableColor5:
        return kCableRGBColorUser2Highlight;
    case NSFile_V11::kCableColor6:
        return kCableRGBColorNoSignalHighlight;
    }
    return CRGBColor(0, 0, 0);
}

CRenderABC::CRenderABC(ECableColor colour) : fColor(colour) {}

CRenderABC::~CRenderABC() = default;

void CRenderABC::Transpose(const TPixel& delta)
{
    // Shapes that keep further coordinates must shift them too in their override.
    fBoundingBox.Offset(delta.x, delta.y);
}

void CRenderABC::Invalidate(CABCWindow& window) const
{
    // Takes the saturated rectangle. After a move, the old area must be invalidated before
    // Transpose, since only the current box is known here.
    const CLocalRect box = GetBoundingBox();
    window.Invalidate(&box);
}

void CRenderABC::SetHighlight(bool highlight)
{
    fHighlighted = highlight;
}

void CRenderABC::Recolor(ECableColor colour)
{
    fColor = colour;
}

bool CRenderABC::DoesIntersect(const CLocalRect& clip) const
{
    // Comparing as s32 keeps box values beyond the 16-bit range intact. A box starting at column
    // 100 passes against a clip whose exclusive right edge is 100, so this is only a coarse test
    // and drawing still needs GetPixelClip.
    return std::max<s32>(fBoundingBox.fTop, clip.fTop) <=
               std::min<s32>(fBoundingBox.fBottom, clip.fBottom) &&
           std::max<s32>(fBoundingBox.fLeft, clip.fLeft) <=
               std::min<s32>(fBoundingBox.fRight, clip.fRight);
}

bool CRenderABC::IsCompleatlyInside(const CLocalRect& clip) const
{
    return fBoundingBox.IsInside(CCableExtent::FromRect(clip));
}

CCableExtent CRenderABC::GetPixelClip(const CLocalRect& clip, const CBitmap32& target)
{
    const CLocalRect bounds = target.GetRect();
    // The 1 taken off turns exclusive edges into inclusive ones: a clip of 0 to 200 on a bitmap of
    // 0 to 100 gives 0 to 99. An empty clip from 50 to 50 gives left 50 and right 49, which reads
    // as no pixels.
    return CCableExtent{std::max<s32>(clip.fLeft, bounds.fLeft),
                        std::max<s32>(clip.fTop, bounds.fTop),
                        std::min<s32>(clip.fRight, bounds.fRight) - 1,
                        std::min<s32>(clip.fBottom, bounds.fBottom) - 1};
}
