#pragma once

namespace NSPlatform
{

// Integer metrics of a font at one size and face, in pixels.
struct SFontMetrics
{
    int ascent = 0;  // baseline to the top of the tallest glyph cell
    int descent = 0; // baseline to the bottom of the cell
    int widMax = 0;  // widest advance
    int leading = 0; // extra space between lines
};

} // namespace NSPlatform
