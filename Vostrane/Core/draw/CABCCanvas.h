#pragma once

#include "Vostrane/Core/draw/CFontSpec.h"
#include "Vostrane/Core/draw/CMacSuperPort.h"
#include "Vostrane/Core/draw/CRGBColor.h"
#include "Vostrane/Core/geometry/CLocalRect.h"
#include "Vostrane/Core/support/IntTypes.h"

#include <string_view>

namespace NSVostrane
{

class CABCBitmap;
class CABCBitmapSequence;
class CBitmap32;
class CCanvasAttributeProxy;
class CTransparentBitmap;
class TBitmapID;

// The one drawing interface of the framework. Coordinates are window-local
// (or bitmap-local) pixels; right and bottom are exclusive. Every call first
// latches its colour (and font) into the drawing state, makes the port
// current, then draws in the port's pen mode (copy after Reset); the XOR
// calls switch to exclusive-or and back to copy. Text is Mac Roman bytes.
// Nothing here throws; a canvas without drawing state draws nothing. The
// drawing state is not owned by this base: a derived canvas sets it. Main
// thread only.
class CABCCanvas
{
public:
    virtual ~CABCCanvas();
    // The off-screen bitmap behind the canvas, or none.
    virtual CABCBitmap* GetDestBitmap() = 0;
    // Bits per pixel of the destination.
    virtual u8 GetBitDepth() const = 0;

    void DrawRect(const CLocalRect* rect, const CRGBColor& colour);
    // One-pixel outline just inside the rectangle.
    void DrawFrame(const CLocalRect* rect, const CRGBColor& colour);
    void DrawFrameXOR(const CLocalRect* rect, const CRGBColor& colour);
    // Both end pixels drawn.
    void DrawLine(s16 x1, s16 y1, s16 x2, s16 y2, const CRGBColor& colour);
    void DrawLineXOR(s16 x1, s16 y1, s16 x2, s16 y2, const CRGBColor& colour);
    void DrawVerticalLine(s16 x, s16 y1, s16 y2, const CRGBColor& colour);
    void DrawHorizontalLine(s16 x1, s16 y, s16 x2, const CRGBColor& colour);

    // The baseline starts at (x, y).
    void DrawText(s16 x, s16 y, const char* text, const CFontSpec& spec, const CRGBColor& colour);
    // A box of the font's height centred vertically; drawn at left + 2 with
    // the baseline at box top + ascent.
    void DrawTextAtLeftMiddle(const CLocalRect* rect, const char* text, const CFontSpec& spec,
                              const CRGBColor& colour);
    // A box of (text width, font height) centred in the rectangle; drawn at
    // its left with the baseline at box top + ascent.
    void DrawCentredText(const CLocalRect* rect, const char* text, const CFontSpec& spec,
                         const CRGBColor& colour);
    // Word-wrapped into the rectangle, left-justified.
    void DrawWrappedText(CLocalRect rect, const char* text, const CFontSpec& spec,
                         const CRGBColor& colour);
    s16 GetTextWidth(const char* text, const CFontSpec& spec);
    // A file or folder name as the file system gives it (not Mac Roman),
    // drawn and measured by its characters: see NSPlatform::CText::DrawName.
    void DrawName(s16 x, s16 y, std::string_view name, const CFontSpec& spec,
                  const CRGBColor& colour);
    s16 GetNameWidth(std::string_view name, const CFontSpec& spec);
    // Ascent + descent.
    s16 GetTextHeight(const CFontSpec& spec) const;
    // Ascent.
    s16 GetTextBaseline(const CFontSpec& spec) const;
    // (0, 0) to (text width, text height).
    void GetTextRect(CLocalRect* out, const char* text, const CFontSpec& spec);

    // Copies the source rectangle (srcX, srcY, width, height) of the bitmap
    // to (x, y).
    void DrawBitmap(s16 x, s16 y, const CABCBitmap* bitmap, s16 srcX, s16 srcY, s16 width,
                    s16 height);
    // The whole bitmap.
    void DrawBitmap(s16 x, s16 y, const CABCBitmap* bitmap);

    // Images by id, from the application's bitmap cache (loaded on first use
    // for the main screen's drawing target). Failing to get the bitmap draws
    // nothing: the exception is swallowed.
    void DrawBitmap(s16 x, s16 y, const TBitmapID& id, s16 srcX, s16 srcY, s16 width, s16 height);
    void DrawBitmap(s16 x, s16 y, const TBitmapID& id);
    // The sequence's frame rectangle of its cached bitmap, drawn at (x, y).
    void DrawBitmapSequence(s16 x, s16 y, const CABCBitmapSequence* sequence, u16 frame);

    // The rectangle of the image copied to (x, y) through the same rectangle
    // of its mask: pixels whose mask bit is 1 replace the destination's.
    void DrawTransparentBitmap(s16 x, s16 y, const CTransparentBitmap* bitmap, s16 srcX, s16 srcY,
                               s16 width, s16 height);
    void DrawTransparentBitmap(s16 x, s16 y, const CTransparentBitmap* bitmap);
    // A transparent bitmap made for this call from the rectangle, so the key
    // is the rectangle's own bottom-left pixel. Callers drawing an image often
    // keep a CTransparentBitmap instead.
    void DrawTransparentBitmap(s16 x, s16 y, const CBitmap32* bitmap, s16 srcX, s16 srcY, s16 width,
                               s16 height);
    void DrawTransparentBitmap(s16 x, s16 y, const CBitmap32* bitmap);
    void DrawTransparentBitmap(s16 x, s16 y, const TBitmapID& id, s16 srcX, s16 srcY, s16 width,
                               s16 height);
    // The whole cached bitmap; its size comes from the cache, whose failure
    // passes on.
    void DrawTransparentBitmap(s16 x, s16 y, const TBitmapID& id);

    // The application's bitmap of the id for the main screen's drawing
    // target; owned by the application's cache and valid until it is flushed
    // (a change of the screen's depth or palette flushes all). Loading
    // failures pass on; XInternalError without a graphic manager or target.
    static CABCBitmap* GetCachedBitmap(const TBitmapID& id);
    // Loads ahead of use.
    static void TouchBitmap(const TBitmapID& id);
    static void FlushBitmap(const TBitmapID& id);
    static void GetBitmapSize(const TBitmapID& id, s16* width, s16* height);

    CCanvasAttributeProxy* GetProxy() const { return fProxy; }
    CMacSuperPort MacGetMacPort() const;

    // The system font at 12 (first used as "Chicago" until the system names it).
    static CFontSpec GetDefaultFontSpec();
    // The application font at 9 (first used as "Geneva").
    static CFontSpec GetDefaultTinyFontSpec();

protected:
    CABCCanvas() = default;
    CABCCanvas(const CABCCanvas&) = delete;
    CABCCanvas& operator=(const CABCCanvas&) = delete;

    // The XOR drawings (rubber bands, drag frames) are made outside any
    // update of the destination, while the user drags: a canvas whose
    // destination is shown on the desktop shows this rectangle (canvas
    // coordinates, held to the clip) now. A bitmap's canvas shows nothing.
    virtual void ShowDrawn(const CLocalRect&) {}

    CCanvasAttributeProxy* fProxy = nullptr;

private:
    void LatchAndFocus(const CRGBColor& colour);
    void LatchAndFocus(const CRGBColor& colour, const CFontSpec& spec);
};

} // namespace NSVostrane
