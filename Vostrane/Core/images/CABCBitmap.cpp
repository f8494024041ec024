/*
 * Binds three objects into one drawable off-screen image: a surface that holds the pixels, a port
 * that draws into it, and a proxy through which canvas code reaches the port. A derived class
 * makes the surface first with MakeSurface and hands it to the constructor, which builds the other
 * two around it. Drawing uses the port's coordinates, which move with the origin, while
 * GetPixelPtr, OpenEdit and OpenRead return the surface's base address whatever the origin is.
 */
#include "Vostrane/Core/images/CABCBitmap.h"

#include "Vostrane/Core/draw/CCanvasAttributeProxy.h"
#include "Vostrane/Core/draw/CGraphicManager.h"
#include "Vostrane/Core/draw/CRegion.h"
#include "platform/draw/CCopyBits.h"
#include "platform/draw/CPort.h"
#include "platform/draw/CSurface.h"
#include "platform/draw/XDrawError.h"

#include <new>

namespace NSVostrane
{

CABCBitmap::CABCBitmap(std::unique_ptr<NSPlatform::CSurface> surface)
    : fOwnProxy(std::make_unique<CCanvasAttributeProxy>()), fSurface(std::move(surface))
{
    // The check comes before the port is made, because the port is built on the raw surface
    // pointer.
    if (!fSurface)
        throw std::bad_alloc();
    fPort = std::make_unique<NSPlatform::CPort>(fSurface.get());
    fOwnProxy->SetSuperPort(CMacSuperPort(fPort.get()));
    // The inherited fProxy only borrows the object that fOwnProxy owns. It is set last, once the
    // proxy has a port to draw on.
    fProxy = fOwnProxy.get();
}

std::unique_ptr<NSPlatform::CSurface> CABCBitmap::MakeSurface(s16 width, s16 height, int depth)
{
    // A platform drawing error is turned into std::bad_alloc, so callers handle one kind of
    // failure whether memory or the surface itself was refused.
    try
    {
        return std::make_unique<NSPlatform::CSurface>(width, height, depth);
    }
    catch (const NSPlatform::XDrawError&)
    {
        throw std::bad_alloc();
    }
}

std::unique_ptr<NSPlatform::CSurface> CABCBitmap::MakeSurface(s16 width, s16 height,
                                                              const NSPlatform::CColorTable& table)
{
    try
    {
        return std::make_unique<NSPlatform::CSurface>(width, height, table);
    }
    catch (const NSPlatform::XDrawError&)
    {
        throw std::bad_alloc();
    }
}

CABCBitmap::~CABCBitmap()
{
    // The port goes before the surface, since it was built on a plain pointer to it and must not
    // outlive it.
    fPort.reset();
    fSurface.reset();
    // The cache must not keep a port that no longer exists.
    if (CGraphicManager::gGraphicMgr)
        CGraphicManager::gGraphicMgr->MacSetNoSuperPort();
    else
        NSPlatform::CPort::SetCurrent(nullptr);
    // The owned proxy dies with the members after this body, so the inherited pointer is cleared
    // before the base destructor runs.
    fProxy = nullptr;
}

u8 CABCBitmap::GetBitDepth() const
{
    return static_cast<u8>(fSurface->Depth());
}

void CABCBitmap::DrawBitmapToCanvas(CABCCanvas* canvas, s16 x, s16 y, s16 srcX, s16 srcY, s16 width,
                                    s16 height) const
{
    CCanvasAttributeProxy* proxy = canvas->GetProxy();
    // A canvas with no proxy or no port has nowhere to draw, and the call then does nothing.
    if (!proxy || !proxy->GetSuperPort().GetPort())
        return;
    proxy->MacLatchForeColor(CRGBColor::kBlack);
    proxy->MakePortCurrent();
    // The sums are made in int, so 32760 + 100 gives 32860 instead of wrapping as 16 bits would.
    // Both rectangles have the same size, so the copy does not scale.
    const NSPlatform::SPixelRect from{srcX, srcY, srcX + width, srcY + height};
    const NSPlatform::SPixelRect to{x, y, x + width, y + height};
    NSPlatform::CCopyBits::Copy(*fPort, from, *proxy->GetSuperPort().GetPort(), to);
}

s16 CABCBitmap::GetWidth() const
{
    return static_cast<s16>(fSurface->Width());
}

s16 CABCBitmap::GetHeight() const
{
    return static_cast<s16>(fSurface->Height());
}

u16 CABCBitmap::GetRowBytes() const
{
    return static_cast<u16>(fSurface->RowBytes());
}

CLocalRect CABCBitmap::GetRect() const
{
    const NSPlatform::SPixelRect r = fPort->PortRect();
    return CLocalRect(static_cast<s16>(r.left), static_cast<s16>(r.top), static_cast<s16>(r.right),
                      static_cast<s16>(r.bottom));
}

void CABCBitmap::GetOriginPos(s16* x, s16* y) const
{
    *x = static_cast<s16>(fPort->OriginX());
    *y = static_cast<s16>(fPort->OriginY());
}

void CABCBitmap::SetOriginPos(s16 x, s16 y)
{
    fProxy->MakePortCurrent();
    fPort->SetOrigin(x, y);
}

u8* CABCBitmap::GetPixelPtr() const
{
    return fSurface->Base();
}

u8* CABCBitmap::OpenEdit()
{
    // The count neither locks nor limits anything: nested opens all get the same address, and each
    // needs its own CloseEdit to bring the count back.
    ++fOpenEditCount;
    return fSurface->Base();
}

void CABCBitmap::CloseEdit(u8** pixels)
{
    *pixels = nullptr;
    --fOpenEditCount;
}

const u8* CABCBitmap::OpenRead() const
{
    ++fOpenReadCount;
    return fSurface->Base();
}

void CABCBitmap::CloseRead(const u8** pixels) const
{
    --fOpenReadCount;
    *pixels = nullptr;
}

CBitmapInfo CABCBitmap::GetInfo() const
{
    CBitmapInfo info;
    info.fWidth = GetWidth();
    info.fHeight = GetHeight();
    info.fRowBytes = fSurface->RowBytes();
    info.fBitDepth = GetBitDepth();
    info.fPalette = GetPalette();
    return info;
}

void CABCBitmap::Erase(const CRGBColor& colour)
{
    // Taking the rectangle from the port keeps the fill on the whole image after SetOriginPos:
    // with the origin at (10, 20) it starts there, not at (0, 0).
    const CLocalRect rect = GetRect();
    DrawRect(&rect, colour);
}

u32 CABCBitmap::MacGetPaletteSeed() const
{
    return fSurface->Table() ? fSurface->Table()->Seed() : 0;
}

bool CABCBitmap::MacIsSeedSameAsMainDevice() const
{
    return MacGetPaletteSeed() == CGraphicManager::MacGetMainDevicePaletteSeed();
}

CRGBColor CABCBitmap::GetTransparentColor() const
{
    // An image without pixels has no corner to sample, so the default colour is returned.
    if (fSurface->Height() < 1 || fSurface->Width() < 1)
        return CRGBColor();
    const NSPlatform::SColor c = fSurface->GetPixel(0, fSurface->Height() - 1);
    // A byte of 255 becomes 65280, not 65535, so a comparison with this colour must use the same
    // scaling.
    return CRGBColor(static_cast<u16>(c.RedByte() * 256), static_cast<u16>(c.GreenByte() * 256),
                     static_cast<u16>(c.BlueByte() * 256));
}

} // namespace NSVostrane
