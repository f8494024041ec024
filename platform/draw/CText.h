#pragma once

#include "platform/draw/CPort.h"
#include "platform/draw/SFontMetrics.h"
#include "platform/draw/STextRun.h"

#include <functional>
#include <string_view>

namespace NSPlatform
{

// Text on a port in the port's font (number, face, size) and fore colour.
// Text is Mac Roman bytes; each byte is one character. Ink is blended into 16
// and 32-bit surfaces by its coverage and set where the coverage reaches half
// on 1 and 8-bit ones. In text mode "or" only the ink is drawn; in "copy" the
// text's cells are first filled with the back colour. All drawing is clipped
// to the port's drawable area. Throws XDrawError only when a font file cannot
// be used.
class CText
{
public:
    static SFontMetrics Metrics(const CPort& port);
    // Sum of the characters' advances, in pixels.
    static int Width(const CPort& port, std::string_view text);
    // Draws with the baseline starting at (x, y); returns the pen's x after
    // the last character.
    static int Draw(CPort& port, int x, int y, std::string_view text);
    // Word-wrapped into rect, left-justified: lines break at CR and between
    // words (a word wider than the rectangle breaks between characters); line
    // height is ascent + descent + leading; nothing leaves rect.
    static void DrawWrapped(CPort& port, const SPixelRect& rect, std::string_view text);

    // A file or folder name as the file system gives it (CNameText), read
    // as its characters rather than as Mac Roman: its width, and the name
    // drawn on one line as Draw draws. A character the font lacks shows the
    // font's missing-glyph box; the observer is told the name's own bytes.
    static int NameWidth(const CPort& port, std::string_view name);
    static int DrawName(CPort& port, int x, int y, std::string_view name);

    // Told every line that Draw and DrawWrapped set, before it is drawn:
    // checks that labels fit where they are drawn install one around the
    // drawing they look at. None by default; an empty function removes it.
    // Main thread only, like all drawing.
    using TObserver = std::function<void(const STextRun&)>;
    static void SetObserver(TObserver observer);
};

} // namespace NSPlatform
