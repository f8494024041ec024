#pragma once

#include "Vostrane/Core/draw/CRGBColor.h"
#include "Vostrane/Core/geometry/CLocalRect.h"
#include "gui/PatchWindow/CCableExtent.h"
#include "messages/NSFile_V11/ECableColor.h"
#include "portable/Patch/content/TPixel.h"

namespace NSVostrane
{
class CABCWindow;
class CBitmap32;
} // namespace NSVostrane

// The base of everything drawn for a cable: a whole cable shape, one of its
// straight pieces or one of its joints. Coordinates are the canvas's window
// coordinates. The bounding box is kept in 32 bits (left and top inclusive;
// right and bottom as each derived class sets them) so that shapes near the
// 16-bit limits never wrap; GetBoundingBox saturates it. Main thread only.
class CRenderABC
{
public:
    // Drawing colours of the cable colours, and their highlight colours.
    static const NSVostrane::CRGBColor kCableRGBColorAudio;
    static const NSVostrane::CRGBColor kCableRGBColorControl;
    static const NSVostrane::CRGBColor kCableRGBColorLogic;
    static const NSVostrane::CRGBColor kCableRGBColorTurboLogic;
    static const NSVostrane::CRGBColor kCableRGBColorUser1;
    static const NSVostrane::CRGBColor kCableRGBColorUser2;
    static const NSVostrane::CRGBColor kCableRGBColorNoSignal;
    static const NSVostrane::CRGBColor kCableRGBColorAudioHighlight;
    static const NSVostrane::CRGBColor kCableRGBColorControlHighlight;
    static const NSVostrane::CRGBColor kCableRGBColorLogicHighlight;
    static const NSVostrane::CRGBColor kCableRGBColorTurboLogicHighlight;
    static const NSVostrane::CRGBColor kCableRGBColorUser1Highlight;
    static const NSVostrane::CRGBColor kCableRGBColorUser2Highlight;
    static const NSVostrane::CRGBColor kCableRGBColorNoSignalHighlight;

    // Black for a value outside 0 to 6.
    static NSVostrane::CRGBColor GetRGBColor(NSFile_V11::ECableColor colour);
    static NSVostrane::CRGBColor GetRGBHighlightColor(NSFile_V11::ECableColor colour);

    explicit CRenderABC(NSFile_V11::ECableColor colour);
    virtual ~CRenderABC();
    CRenderABC(const CRenderABC&) = delete;
    CRenderABC& operator=(const CRenderABC&) = delete;

    // Draws the part of the shape that lies inside the clip rectangle (in the
    // bitmap's coordinates, right and bottom exclusive) into the bitmap; never
    // writes a pixel outside the clip or the bitmap.
    virtual void Render(const NSVostrane::CLocalRect& clip,
                        NSVostrane::CBitmap32* target) const = 0;
    // Moves the shape by delta (the canvas scrolled).
    virtual void Transpose(const TPixel& delta);
    // Invalidates the bounding box in the window.
    virtual void Invalidate(NSVostrane::CABCWindow& window) const;
    virtual void SetHighlight(bool highlight);
    virtual void Recolor(NSFile_V11::ECableColor colour);

    // The box and the clip share a pixel, all edges counted inclusive.
    bool DoesIntersect(const NSVostrane::CLocalRect& clip) const;
    bool IsCompleatlyInside(const NSVostrane::CLocalRect& clip) const;
    NSVostrane::CLocalRect GetBoundingBox() const { return fBoundingBox.ToLocalRect(); }
    const CCableExtent& GetBoundingExtent() const { return fBoundingBox; }
    NSFile_V11::ECableColor GetColor() const { return fColor; }
    bool IsHighlighted() const { return fHighlighted; }

protected:
    // The pixels a drawing may write: the clip cut to the bitmap's bounds,
    // with inclusive edges; left > right or top > bottom when none.
    static CCableExtent GetPixelClip(const NSVostrane::CLocalRect& clip,
                                     const NSVostrane::CBitmap32& target);

    CCableExtent fBoundingBox;
    NSFile_V11::ECableColor fColor;
    bool fHighlighted = false;
};
