// drawdemo OUT.png: draws lines, frames, XOR, text, a copied bitmap and a
// scrolled region through the platform drawing services and writes a PNG.

#include "platform/draw/CCopyBits.h"
#include "platform/draw/CFontTable.h"
#include "platform/draw/CPngWriter.h"
#include "platform/draw/CRaster.h"
#include "platform/draw/CText.h"
#include "platform/draw/CThemeParts.h"

#include <cstdio>
#include <exception>

using namespace NSPlatform;

namespace
{
// The font, size and face stay set on the port after the call, and the wrapped text in Draw relies
// on that.
void Text(CPort& port, const char* font, int size, std::uint8_t face, int x, int y,
          const char* text)
{
    port.SetFont(CFontTable::NumberForName(font));
    port.SetTextSize(size);
    port.SetFace(face);
    CText::Draw(port, x, y, text);
}

// The colours, pen mode and text settings live on the one port and carry over from step to step,
// so moving a block means checking what the blocks before it leave set. The coordinates stay
// within 560 x 350, inside the 580 x 370 surface that main makes.
void Draw(CSurface& surface)
{
    CPort port(&surface);
    port.SetForeColor(SColor{0xDE00, 0xDE00, 0xDE00});
    CRaster::FillRect(port, surface.Bounds());

    // Lines in a fan and frames.
    port.SetForeColor(SColor{0, 0x7777, 0});
    // Eleven lines share the start (20, 180); their ends run along y = 40 from x = 20 (i = 0) to x
    // = 220 (i = 10).
    for (int i = 0; i <= 10; ++i)
        CRaster::Line(port, 20, 180, 20 + i * 20, 40);
    port.SetForeColor(SColor{0, 0, 0});
    CRaster::FrameRect(port, SPixelRect{250, 40, 390, 180});
    port.SetForeColor(SColor{0xFFFF, 0, 0});
    CRaster::FrameRect(port, SPixelRect{260, 50, 380, 170});

    // XOR: a black frame, a box and a line over a split background.
    port.SetForeColor(SColor{0xFFFF, 0xFFFF, 0xFFFF});
    CRaster::FillRect(port, SPixelRect{410, 40, 480, 180});
    port.SetForeColor(SColor{0, 0, 0});
    CRaster::FillRect(port, SPixelRect{480, 40, 550, 180});
    // The background splits at x = 480, and the frame, the box and the line each cross it, so each
    // is combined with both white and black. The foreground is still the black of the right half.
    port.SetPenMode(EPenMode::kXor);
    CRaster::FrameRect(port, SPixelRect{430, 60, 530, 160});
    CRaster::FillRect(port, SPixelRect{450, 80, 510, 140});
    CRaster::Line(port, 410, 180, 550, 40);
    // The mode would otherwise stay on the port, and the later fills and lines would combine with
    // the pixels below instead of replacing them.
    port.SetPenMode(EPenMode::kCopy);

    // Text in the three pinned fonts, styled, and wrapped into a box.
    port.SetForeColor(SColor{0, 0, 0});
    // The literal is split before the "e" because a hex escape takes every hex digit that follows:
    // joined up, \xA7e would be read as one escape too large for a char.
    Text(port, "Geneva", 12, 0, 20, 220,
         "Geneva 12: Gr\x9F\xA7"
         "e \xA5 \xD2quoted\xD3");
    Text(port, "Monaco", 12, 0, 20, 240, "Monaco 12: 0123456789");
    Text(port, "Arial", 14, 1, 20, 262, "Arial 14 bold");
    // The face is a set of bits: 1 gives the bold line above, and 6 is 2 + 4, italic and underline
    // together.
    Text(port, "Geneva", 12, 6, 200, 262, "italic underlined");
    port.SetForeColor(SColor{0xFFFF, 0xFFFF, 0xFFFF});
    CRaster::FillRect(port, SPixelRect{20, 280, 220, 350});
    port.SetForeColor(SColor{0, 0, 0x9999});
    // This call is here for the state it leaves: without it the wrapped text would go on in the
    // 12-point italic underlined face set above.
    Text(port, "Geneva", 9, 0, 0, 0, "");
    CText::DrawWrapped(port, SPixelRect{24, 284, 216, 346},
                       "Word-wrapped text in a rectangle: lines break between words and "
                       "nothing leaves the box, however long the text is.");

    // A 1-bit stripe image copied in colour, then a region scrolled.
    CSurface stripes(64, 64, 1);
    // At 1 bit a pixel the 64 columns take 8 bytes, hence x < 8. Rows 0 to 7 get 0x0F and rows 8
    // to 15 get 0xF0, so the 4-pixel stripes swap places every 8 rows.
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 8; ++x)
            stripes.Row(y)[x] = ((y / 8) % 2) ? 0xF0 : 0x0F;
    CPort stripesPort(&stripes);
    port.SetForeColor(SColor{0x3333, 0x3333, 0xCCCC});
    port.SetBackColor(SColor{0xFFFF, 0xFFFF, 0xCCCC});
    CCopyBits::Copy(stripesPort, SPixelRect{0, 0, 64, 64}, port, SPixelRect{260, 280, 324, 344});
    CCopyBits::Copy(stripesPort, SPixelRect{0, 0, 64, 64}, port, SPixelRect{340, 280, 404, 344});
    port.SetBackColor(SColor{0xFFFF, 0xCCCC, 0xCCCC});
    // Only the second copy is scrolled; the first, beside it, still shows the pattern as copied.
    CRaster::ScrollRect(port, SPixelRect{340, 280, 404, 344}, 12, 20);

    // Theme parts.
    port.SetBackColor(SColor{0xDE00, 0xDE00, 0xDE00});
    CThemeParts::DrawPrimaryGroup(port, SPixelRect{420, 200, 560, 350}, true);
    CThemeParts::DrawAlertIcon(port, SPixelRect{440, 220, 472, 252},
                               CThemeParts::EAlertIcon::kStop);
    CThemeParts::DrawAlertIcon(port, SPixelRect{480, 220, 512, 252},
                               CThemeParts::EAlertIcon::kNote);
    CThemeParts::DrawAlertIcon(port, SPixelRect{520, 220, 552, 252},
                               CThemeParts::EAlertIcon::kCaution);
    CThemeParts::DrawListHeaderCell(port, SPixelRect{440, 270, 500, 286}, true);
    // Starts at 499, one less than the first cell's right edge of 500, so the two cells overlap by
    // a column.
    CThemeParts::DrawListHeaderCell(port, SPixelRect{499, 270, 545, 286}, true);
    port.SetForeColor(SColor{0xFFFF, 0xFFFF, 0xFFFF});
    // The white ground goes down before the frame and the focus ring, which are given the same
    // rectangle and would be painted over if it came later.
    CRaster::FillRect(port, SPixelRect{440, 300, 545, 335});
    CThemeParts::DrawListBoxFrame(port, SPixelRect{440, 300, 545, 335}, true);
    CThemeParts::DrawFocusRing(port, SPixelRect{440, 300, 545, 335}, true);
}
} // namespace

// Exits with 2 for a wrong argument count, 1 when an exception is caught and 0 on success.
int main(int argc, char** argv)
{
    if (argc != 2)
    {
        std::fprintf(stderr, "usage: drawdemo OUT.png\n");
        return 2;
    }
    try
    {
        CSurface surface(580, 370, 32);
        Draw(surface);
        // Reached only when Draw has returned, so an exception while drawing means that no write
        // is attempted.
        CPngWriter::Write(surface, argv[1]);
    }
    catch (const std::exception& e)
    {
        std::fprintf(stderr, "drawdemo: %s\n", e.what());
        return 1;
    }
    return 0;
}
