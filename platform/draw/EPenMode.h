#pragma once

namespace NSPlatform
{

// How a fill, frame or line meets the pixels already there.
enum class EPenMode
{
    kCopy, // the pen colour replaces the pixel
    kXor   // the pixel is inverted by the pen colour (self-inverse)
};

// How text meets the pixels already there.
enum class ETextMode
{
    kOr,  // only the glyphs' ink is drawn, the background stays
    kCopy // the text's cell is filled with the back colour first
};

} // namespace NSPlatform
