/*
 * Supplies the shared colours and the small fill, outline, oval and label steps that controls are
 * drawn with. The fills and outlines set pen colour and copy mode themselves, so they don't depend
 * on what an earlier step left in the port. DrawLabel measures with the port's current font, so
 * UseFont has to come before it.
 */
#include "platform/controls/CControlLook.h"

#include "platform/draw/CRaster.h"
#include "platform/draw/CText.h"
#include "platform/draw/CThemeFonts.h"

#include <algorithm>

namespace NSPlatform
{

namespace
{
SColor Grey(std::uint16_t v)
{
    return SColor{v, v, v};
}
} // namespace

SColor CControlLook::Frame(bool active)
{
    return active ? Grey(0x6E6E) : Grey(0xB4B4);
}

SColor CControlLook::Face()
{
    return Grey(0xFAFA);
}

SColor CControlLook::PressedFace()
{
    return Grey(0xC4C4);
}

SColor CControlLook::Ink(bool active)
{
    return active ? Grey(0) : Grey(0x8C8C);
}

SColor CControlLook::Accent(bool active)
{
    return active ? SColor{0x2A2A, 0x5E5E, 0xC0C0} : SColor{0x9A9A, 0xB0B0, 0xD8D8};
}

SColor CControlLook::Well()
{
    return Grey(0xFFFF);
}

void CControlLook::Fill(CPort& port, const SPixelRect& rect, SColor colour)
{
    port.SetForeColor(colour);
    port.SetPenMode(EPenMode::kCopy);
    CRaster::FillRect(port, rect);
}

void CControlLook::Outline(CPort& port, const SPixelRect& rect, SColor colour)
{
    port.SetForeColor(colour);
    port.SetPenMode(EPenMode::kCopy);
    CRaster::FrameRect(port, rect);
}

void CControlLook::FillOval(CPort& port, const SPixelRect& rect, SColor colour)
{
    if (rect.IsEmpty())
        return;
    port.SetForeColor(colour);
    port.SetPenMode(EPenMode::kCopy);
    // Row by row: the span where ((x - cx) / rx)^2 + ((y - cy) / ry)^2 <= 1,
    // in doubled coordinates so that pixel centres are whole numbers.
    const long rx = rect.Width(), ry = rect.Height();
    // In doubled coordinates the full width serves as the radius. For a 4 by 4 rectangle at 0 the
    // centre is 4 and the pixel centres are 1, 3, 5 and 7, so row 0 fills pixels 1 and 2 and row 1
    // fills 0 to 3.
    const long cx = rect.left * 2L + rx, cy = rect.top * 2L + ry;
    for (int y = rect.top; y < rect.bottom; ++y)
    {
        const long dy = 2L * y + 1 - cy;
        // Starts as an empty span (first > last), so a row with no pixel inside the oval draws
        // nothing.
        int first = rect.right, last = rect.left - 1;
        for (int x = rect.left; x < rect.right; ++x)
        {
            const long dx = 2L * x + 1 - cx;
            if (dx * dx * ry * ry + dy * dy * rx * rx <= rx * rx * ry * ry)
            {
                first = std::min(first, x);
                last = x;
            }
        }
        if (first <= last)
            CRaster::FillRect(port, SPixelRect{first, y, last + 1, y + 1});
    }
}

void CControlLook::UseFont(CPort& port, const SControlFont& font)
{
    port.SetFont(font.number);
    port.SetFace(0);
    port.SetTextSize(font.size > 0 ? font.size : CThemeFonts::Get(0).size);
    port.SetTextMode(ETextMode::kOr);
}

void CControlLook::DrawLabel(CPort& port, const SPixelRect& rect, int x, std::string_view text,
                             bool active, bool centred)
{
    if (text.empty() || rect.IsEmpty())
        return;
    const SFontMetrics m = CText::Metrics(port);
    if (centred)
        x = rect.left + (rect.Width() - CText::Width(port, text)) / 2;
    // With height 20, ascent 10 and descent 3, the spare 7 pixels give 3 above the text and a
    // baseline at top + 13.
    const int baseline = rect.top + (rect.Height() - (m.ascent + m.descent)) / 2 + m.ascent;
    const CBandRegion clip = port.Clip();
    CBandRegion inside(rect);
    // Cut with the caller's clip, so that a label can only narrow the drawing area, never widen
    // it.
    inside.Intersect(clip);
    port.SetClip(inside);
    port.SetForeColor(Ink(active));
    CText::Draw(port, x, baseline, text);
    port.SetClip(clip);
}

} // namespace NSPlatform
