/*
 * Turns the framework's drawing calls into raster, text and bit-copy operations on the port held
 * by the canvas's proxy. The shape and text drawings return at once without a proxy or port;
 * otherwise they latch colour and font in the proxy, make the port current and hand the port to
 * the platform code. Text is placed by the width, ascent and descent measured through the same
 * proxy, so measuring also changes the latched font. Plain images named by id are looked up in the
 * application's cache and then take the same route as images passed by pointer.
 */
#include "Vostrane/Core/draw/CABCCanvas.h"

#include "Vostrane/Core/app/CApplication.h"
#include "Vostrane/Core/draw/CCanvasAttributeProxy.h"
#include "Vostrane/Core/draw/CGraphicManager.h"
#include "Vostrane/Core/draw/CRegion.h"
#include "Vostrane/Core/draw/ToolboxDrawingHelpers.h"
#include "Vostrane/Core/images/CABCBitmap.h"
#include "Vostrane/Core/images/CABCBitmapSequence.h"
#include "Vostrane/Core/images/CBitmap1.h"
#include "Vostrane/Core/images/CBitmap32.h"
#include "Vostrane/Core/images/CTransparentBitmap.h"
#include "Vostrane/Core/images/TBitmapID.h"
#include "Vostrane/Core/support/Exceptions.h"
#include "platform/draw/CCopyBits.h"
#include "platform/draw/CPort.h"
#include "platform/draw/CRaster.h"
#include "platform/draw/CText.h"
#include "platform/draw/XDrawError.h"

#include <algorithm>
#include <cstring>
#include <string_view>

namespace NSVostrane
{

namespace
{
// The application object; XInternalError when there is none.
CApplication* Application()
{
    // The cast gives null both when there is no object and when the object is of another class, so
    // the one test below covers both cases.
    auto* application = dynamic_cast<CApplication*>(CLowLevelApplication::Get());
    if (!application)
        throw XInternalError();
    return application;
}

// Pen-mode drawing with a temporary exclusive-or mode.
class CXorPen
{
public:
    explicit CXorPen(NSPlatform::CPort& port) : fPort(port)
    {
        fPort.SetPenMode(NSPlatform::EPenMode::kXor);
    }
    // Goes back to copy mode, not to whatever mode was set before, and does so even when the
    // drawing in between throws.
    ~CXorPen() { fPort.SetPenMode(NSPlatform::EPenMode::kCopy); }

private:
    NSPlatform::CPort& fPort;
};

std::string_view Text(const char* text)
{
    // Making a string_view from a null pointer is undefined, so a null text becomes an empty one
    // here and callers may pass null.
    return text ? std::string_view(text) : std::string_view();
}
} // namespace

CABCCanvas::~CABCCanvas() = default;

// Both overloads dereference fProxy unchecked, so callers test it first. The latch touches the
// port only when the value differs from the remembered one, which is why MakePortCurrent is still
// called afterwards: with an unchanged colour nothing else would make the port current.
void CABCCanvas::LatchAndFocus(const CRGBColor& colour)
{
    fProxy->MacLatchForeColor(colour);
    fProxy->MakePortCurrent();
}

void CABCCanvas::LatchAndFocus(const CRGBColor& colour, const CFontSpec& spec)
{
    fProxy->MacLatchForeColor(colour);
    fProxy->MacLatchFont(spec);
    fProxy->MakePortCurrent();
}

void CABCCanvas::DrawRect(const CLocalRect* rect, const CRGBColor& colour)
{
    if (!fProxy || !fProxy->GetSuperPort().GetPort())
        return;
    LatchAndFocus(colour);
    NSPlatform::CRaster::FillRect(*fProxy->GetSuperPort().GetPort(), CRegion::ToPixelRect(*rect));
}

void CABCCanvas::DrawFrame(const CLocalRect* rect, const CRGBColor& colour)
{
    if (!fProxy || !fProxy->GetSuperPort().GetPort())
        return;
    LatchAndFocus(colour);
    NSPlatform::CRaster::FrameRect(*fProxy->GetSuperPort().GetPort(), CRegion::ToPixelRect(*rect));
}

void CABCCanvas::DrawFrameXOR(const CLocalRect* rect, const CRGBColor& colour)
{
    if (!fProxy || !fProxy->GetSuperPort().GetPort())
        return;
    LatchAndFocus(colour);
    NSPlatform::CPort& port = *fProxy->GetSuperPort().GetPort();
    {
        // The inner braces end the exclusive-or mode before ShowDrawn runs. Drawing the same frame
        // a second time in the same colour brings the old pixels back, which is how a caller
        // removes it.
        CXorPen xorPen(port);
        NSPlatform::CRaster::FrameRect(port, CRegion::ToPixelRect(*rect));
    }
    ShowDrawn(*rect);
}

void CABCCanvas::DrawLine(s16 x1, s16 y1, s16 x2, s16 y2, const CRGBColor& colour)
{
    if (!fProxy || !fProxy->GetSuperPort().GetPort())
        return;
    LatchAndFocus(colour);
    NSPlatform::CRaster::Line(*fProxy->GetSuperPort().GetPort(), x1, y1, x2, y2);
}

void CABCCanvas::DrawLineXOR(s16 x1, s16 y1, s16 x2, s16 y2, const CRGBColor& colour)
{
    if (!fProxy || !fProxy->GetSuperPort().GetPort())
        return;
    LatchAndFocus(colour);
    NSPlatform::CPort& port = *fProxy->GetSuperPort().GetPort();
    {
        CXorPen xorPen(port);
        NSPlatform::CRaster::Line(port, x1, y1, x2, y2);
    }
    // The ends may come in either order, hence min and max, and the added 1 keeps the last pixel
    // inside a rectangle whose right and bottom are exclusive. A line from (10, 5) to (4, 5) gives
    // left 4, top 5, right 11, bottom 6.
    ShowDrawn(CLocalRect(std::min(x1, x2), std::min(y1, y2), static_cast<s16>(std::max(x1, x2) + 1),
                         static_cast<s16>(std::max(y1, y2) + 1)));
}

void CABCCanvas::DrawVerticalLine(s16 x, s16 y1, s16 y2, const CRGBColor& colour)
{
    DrawLine(x, y1, x, y2, colour);
}

void CABCCanvas::DrawHorizontalLine(s16 x1, s16 y, s16 x2, const CRGBColor& colour)
{
    DrawLine(x1, y, x2, y, colour);
}

void CABCCanvas::DrawText(s16 x, s16 y, const char* text, const CFontSpec& spec,
                          const CRGBColor& colour)
{
    if (!fProxy || !fProxy->GetSuperPort().GetPort())
        return;
    LatchAndFocus(colour, spec);
    try
    {
        NSPlatform::CText::Draw(*fProxy->GetSuperPort().GetPort(), x, y, Text(text));
    }
    catch (const NSPlatform::XDrawError&)
    {
        // A font file that cannot be read draws nothing.
    }
}

void CABCCanvas::DrawTextAtLeftMiddle(const CLocalRect* rect, const char* text,
                                      const CFontSpec& spec, const CRGBColor& colour)
{
    // Only the height and the vertical position of this box matter; its top starts at 0 and is
    // moved by the centring. With a rectangle from top 10 to bottom 30, ascent 9 and descent 3,
    // the box is 12 high and its top lands at 14, so the baseline is 23.
    CLocalRect box(rect->fLeft, 0, rect->fRight, GetTextHeight(spec));
    box.CenterVertically(*rect);
    DrawText(static_cast<s16>(rect->fLeft + 2), static_cast<s16>(box.fTop + GetTextBaseline(spec)),
             text, spec, colour);
}

void CABCCanvas::DrawCentredText(const CLocalRect* rect, const char* text, const CFontSpec& spec,
                                 const CRGBColor& colour)
{
    // In a rectangle 100 wide and 20 high at (0, 0), a text 40 wide with ascent 9 and descent 3
    // gets its box at (30, 4) and is drawn from (30, 13). A text wider than the rectangle is not
    // cut here.
    CLocalRect box(0, 0, GetTextWidth(text, spec), GetTextHeight(spec));
    box.Center(*rect);
    DrawText(box.fLeft, static_cast<s16>(box.fTop + GetTextBaseline(spec)), text, spec, colour);
}

void CABCCanvas::DrawWrappedText(CLocalRect rect, const char* text, const CFontSpec& spec,
                                 const CRGBColor& colour)
{
    if (!fProxy || !fProxy->GetSuperPort().GetPort())
        return;
    LatchAndFocus(colour, spec);
    try
    {
        NSPlatform::CText::DrawWrapped(*fProxy->GetSuperPort().GetPort(),
                                       CRegion::ToPixelRect(rect), Text(text));
    }
    catch (const NSPlatform::XDrawError&)
    {
        // A font file that cannot be read draws nothing.
    }
}

s16 CABCCanvas::GetTextWidth(const char* text, const CFontSpec& spec)
{
    if (!fProxy || !fProxy->GetSuperPort().GetPort())
        return 0;
    // Width depends on the font alone, so no colour is latched. The font must be on the port
    // before the measuring call, which reads it from there.
    fProxy->MacLatchFont(spec);
    fProxy->MakePortCurrent();
    try
    {
        return static_cast<s16>(
            NSPlatform::CText::Width(*fProxy->GetSuperPort().GetPort(), Text(text)));
    }
    catch (const NSPlatform::XDrawError&)
    {
        // A font that cannot be read measures as 0, in keeping with the drawing calls, which then
        // draw nothing.
        return 0;
    }
}

void CABCCanvas::DrawName(s16 x, s16 y, std::string_view name, const CFontSpec& spec,
                          const CRGBColor& colour)
{
    if (!fProxy || !fProxy->GetSuperPort().GetPort())
        return;
    LatchAndFocus(colour, spec);
    try
    {
        NSPlatform::CText::DrawName(*fProxy->GetSuperPort().GetPort(), x, y, name);
    }
    catch (const NSPlatform::XDrawError&)
    {
        // A font file that cannot be read draws nothing.
    }
}

// Works as GetTextWidth does, but a name must be measured here and not there, since the two read
// the bytes differently.
s16 CABCCanvas::GetNameWidth(std::string_view name, const CFontSpec& spec)
{
    if (!fProxy || !fProxy->GetSuperPort().GetPort())
        return 0;
    fProxy->MacLatchFont(spec);
    fProxy->MakePortCurrent();
    try
    {
        return static_cast<s16>(
            NSPlatform::CText::NameWidth(*fProxy->GetSuperPort().GetPort(), name));
    }
    catch (const NSPlatform::XDrawError&)
    {
        return 0;
    }
}

s16 CABCCanvas::GetTextHeight(const CFontSpec& spec) const
{
    if (!fProxy)
        return 0;
    // GetFontInfo describes the font latched last, so the latch has to come first. Although the
    // method is const, the proxy keeps this font afterwards.
    fProxy->MacLatchFont(spec);
    const CCanvasAttributeProxy::SFontInfo& info = fProxy->GetFontInfo();
    return static_cast<s16>(info.ascent + info.descent);
}

s16 CABCCanvas::GetTextBaseline(const CFontSpec& spec) const
{
    if (!fProxy)
        return 0;
    fProxy->MacLatchFont(spec);
    return fProxy->GetFontInfo().ascent;
}

void CABCCanvas::GetTextRect(CLocalRect* out, const char* text, const CFontSpec& spec)
{
    *out = CLocalRect(0, 0, GetTextWidth(text, spec), GetTextHeight(spec));
}

void CABCCanvas::DrawBitmap(s16 x, s16 y, const CABCBitmap* bitmap, s16 srcX, s16 srcY, s16 width,
                            s16 height)
{
    // The bitmap does the drawing itself, with this canvas as its target. There is no test for a
    // null bitmap, so the caller must pass a real one.
    bitmap->DrawBitmapToCanvas(this, x, y, srcX, srcY, width, height);
}

void CABCCanvas::DrawBitmap(s16 x, s16 y, const CABCBitmap* bitmap)
{
    DrawBitmap(x, y, bitmap, 0, 0, bitmap->GetWidth(), bitmap->GetHeight());
}

void CABCCanvas::DrawBitmap(s16 x, s16 y, const TBitmapID& id, s16 srcX, s16 srcY, s16 width,
                            s16 height)
{
    try
    {
        // The try block spans both the lookup and the drawing, so an exception from either is
        // swallowed.
        DrawBitmap(x, y, GetCachedBitmap(id), srcX, srcY, width, height);
    }
    catch (...)
    {
        // An image that cannot be had is not drawn.
    }
}

void CABCCanvas::DrawBitmap(s16 x, s16 y, const TBitmapID& id)
{
    try
    {
        DrawBitmap(x, y, GetCachedBitmap(id));
    }
    catch (...)
    {
        // An image that cannot be had is not drawn.
    }
}

void CABCCanvas::DrawBitmapSequence(s16 x, s16 y, const CABCBitmapSequence* sequence, u16 frame)
{
    const CABCBitmap* bitmap = GetCachedBitmap(sequence->GetBitmapID());
    // The frame's rectangle is worked out from the size of the whole bitmap, hence the lookup
    // before the drawing.
    const CLocalRect r = sequence->GetFrameRect(bitmap->GetWidth(), bitmap->GetHeight(), frame);
    // Right and bottom are exclusive, so plain differences give the size: a frame from left 32 to
    // right 64 is 32 wide.
    DrawBitmap(x, y, sequence->GetBitmapID(), r.fLeft, r.fTop, static_cast<s16>(r.fRight - r.fLeft),
               static_cast<s16>(r.fBottom - r.fTop));
}

void CABCCanvas::DrawTransparentBitmap(s16 x, s16 y, const CTransparentBitmap* bitmap, s16 srcX,
                                       s16 srcY, s16 width, s16 height)
{
    if (!fProxy || !fProxy->GetSuperPort().GetPort())
        return;
    LatchAndFocus(CRGBColor::kBlack);
    // The sums are made as int, so an edge beyond the 16-bit range does not wrap. Image and mask
    // share one source rectangle, and the target has the same size, so nothing is scaled: srcX 16,
    // width 32 and x 100 copy columns 16 to 47 onto 100 to 131.
    const NSPlatform::SPixelRect from{srcX, srcY, srcX + width, srcY + height};
    const NSPlatform::SPixelRect to{x, y, x + width, y + height};
    NSPlatform::CCopyBits::CopyMasked(*bitmap->GetBitmap()->MacGetPort(), from,
                                      *bitmap->GetMask()->MacGetPort(), from,
                                      *fProxy->GetSuperPort().GetPort(), to);
}

void CABCCanvas::DrawTransparentBitmap(s16 x, s16 y, const CTransparentBitmap* bitmap)
{
    DrawTransparentBitmap(x, y, bitmap, 0, 0, bitmap->GetWidth(), bitmap->GetHeight());
}

void CABCCanvas::DrawTransparentBitmap(s16 x, s16 y, const CBitmap32* bitmap, s16 srcX, s16 srcY,
                                       s16 width, s16 height)
{
    // The temporary already holds just the requested rectangle, so it is drawn whole from its own
    // (0, 0); passing srcX and srcY on again would apply the offset twice.
    const CTransparentBitmap transparent(bitmap, srcX, srcY, width, height);
    DrawTransparentBitmap(x, y, &transparent);
}

void CABCCanvas::DrawTransparentBitmap(s16 x, s16 y, const CBitmap32* bitmap)
{
    DrawTransparentBitmap(x, y, bitmap, 0, 0, bitmap->GetWidth(), bitmap->GetHeight());
}

void CABCCanvas::DrawTransparentBitmap(s16 x, s16 y, const TBitmapID& id, s16 srcX, s16 srcY,
                                       s16 width, s16 height)
{
    const CTransparentBitmap transparent(id, srcX, srcY, width, height);
    DrawTransparentBitmap(x, y, &transparent);
}

void CABCCanvas::DrawTransparentBitmap(s16 x, s16 y, const TBitmapID& id)
{
    s16 width = 0;
    s16 height = 0;
    // The size has to be known first, because the call below takes an explicit rectangle.
    GetBitmapSize(id, &width, &height);
    DrawTransparentBitmap(x, y, id, 0, 0, width, height);
}

CABCBitmap* CABCCanvas::GetCachedBitmap(const TBitmapID& id)
{
    const CGraphicManager* manager = CGraphicManager::gGraphicMgr;
    if (!manager || !manager->GetBitmapDestForMainScreen())
        throw XInternalError();
    return Application()->GetBitmap(manager->GetBitmapDestForMainScreen(), id);
}

void CABCCanvas::TouchBitmap(const TBitmapID& id)
{
    // The result is dropped on purpose: the lookup alone brings the bitmap into the cache.
    GetCachedBitmap(id);
}

void CABCCanvas::FlushBitmap(const TBitmapID& id)
{
    // Pointers got earlier from GetCachedBitmap for this id must not be used after this.
    Application()->FlushBitmap(id);
}

void CABCCanvas::GetBitmapSize(const TBitmapID& id, s16* width, s16* height)
{
    const CABCBitmap* bitmap = GetCachedBitmap(id);
    *width = bitmap->GetWidth();
    *height = bitmap->GetHeight();
}

CMacSuperPort CABCCanvas::MacGetMacPort() const
{
    return fProxy ? fProxy->GetSuperPort() : CMacSuperPort();
}

CFontSpec CABCCanvas::GetDefaultFontSpec()
{
    static CFontSpec spec("Chicago", 12);
    static bool done = false;
    // The system is asked for the name once and the answer is kept for later calls. The flag is
    // set last, so if the lookup throws, the next call tries again.
    if (!done)
    {
        char name[CFontSpec::kMaxNameLength + 1];
        MacGetFontName(0, name);
        spec = CFontSpec(name, 12);
        done = true;
    }
    return spec;
}

CFontSpec CABCCanvas::GetDefaultTinyFontSpec()
{
    static CFontSpec spec("Geneva", 9);
    static bool done = false;
    if (!done)
    {
        // The extra element leaves room for the terminating zero after a name of the greatest
        // length.
        char name[CFontSpec::kMaxNameLength + 1];
        MacGetFontName(1, name);
        spec = CFontSpec(name, 9);
        done = true;
    }
    return spec;
}

} // namespace NSVostrane
