#pragma once

#include "Vostrane/Core/draw/CABCCanvas.h"
#include "Vostrane/Core/draw/CRGBColor.h"
#include "Vostrane/Core/geometry/CLocalRect.h"
#include "Vostrane/Core/images/CBitmapInfo.h"
#include "Vostrane/Core/support/IntTypes.h"

#include <memory>

namespace NSPlatform
{
class CColorTable;
class CPort;
class CSurface;
} // namespace NSPlatform

namespace NSVostrane
{

class CCanvasAttributeProxy;
class CPalette;

// An off-screen image that is also a canvas. It owns its drawing state, its
// pixels and the port on them; the pixel address stays valid for its whole
// life. Pixel layouts (rows GetRowBytes apart):
//   1 bit: leftmost pixel in the most significant bit, 1 black, 0 white;
//   8 bits: an index into the bitmap's colour table;
//   16 bits: a machine-order word 0RRRRRGGGGGBBBBB;
//   32 bits: bytes spare, red, green, blue (the spare byte is never read).
// The pixel at coordinates (x, y) lies in row y - origin top, column
// x - origin left. The open counts are bookkeeping only. Main thread only.
class CABCBitmap : public CABCCanvas
{
public:
    ~CABCBitmap() override;

    CABCBitmap* GetDestBitmap() override { return this; }
    u8 GetBitDepth() const override;
    // Copies the source rectangle to (x, y) on the canvas with black latched
    // as its fore colour, converting depth as the platform copy does.
    virtual void DrawBitmapToCanvas(CABCCanvas* canvas, s16 x, s16 y, s16 srcX, s16 srcY, s16 width,
                                    s16 height) const;

    s16 GetWidth() const;
    s16 GetHeight() const;
    u16 GetRowBytes() const;
    // The bounds, origin included.
    CLocalRect GetRect() const;
    void GetOriginPos(s16* x, s16* y) const;
    // Makes the bitmap's port current; its top-left pixel then has the
    // coordinates (x, y).
    void SetOriginPos(s16 x, s16 y);

    u8* GetPixelPtr() const;
    u8* OpenEdit();
    void CloseEdit(u8** pixels);
    const u8* OpenRead() const;
    void CloseRead(const u8** pixels) const;
    u16 GetOpenEditCount() const { return fOpenEditCount; }
    u16 GetOpenReadCount() const { return fOpenReadCount; }

    CBitmapInfo GetInfo() const;
    const CPalette* GetPalette() const { return nullptr; }
    // Fills GetRect() with the colour.
    void Erase(const CRGBColor& colour);

    const NSPlatform::CSurface* MacGetPixMapHandle() const { return fSurface.get(); }
    NSPlatform::CPort* MacGetPort() const { return fPort.get(); }
    // The seed of the colour table (8 bits); 0 for direct pixels.
    u32 MacGetPaletteSeed() const;
    bool MacIsSeedSameAsMainDevice() const;

    // The colour of the bottom-left pixel (32-bit bitmaps), each byte times 256.
    CRGBColor GetTransparentColor() const;

protected:
    // Takes the pixels over; throws std::bad_alloc when there are none.
    explicit CABCBitmap(std::unique_ptr<NSPlatform::CSurface> surface);
    // New pixels of depth 1, 16 or 32, or 8 with a copy of the table;
    // std::bad_alloc when they cannot be made (a negative size included).
    static std::unique_ptr<NSPlatform::CSurface> MakeSurface(s16 width, s16 height, int depth);
    static std::unique_ptr<NSPlatform::CSurface> MakeSurface(s16 width, s16 height,
                                                             const NSPlatform::CColorTable& table);

private:
    std::unique_ptr<CCanvasAttributeProxy> fOwnProxy;
    std::unique_ptr<NSPlatform::CSurface> fSurface;
    std::unique_ptr<NSPlatform::CPort> fPort;
    u16 fOpenEditCount = 0;
    mutable u16 fOpenReadCount = 0;
};

} // namespace NSVostrane
