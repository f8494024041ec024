#pragma once

#include "platform/draw/SPixelRect.h"

#include <string>

namespace NSPlatform
{

// One line of text as CText draws it, told to a text observer: the line's
// bytes, the box its ink covers without any clipping (in the port's local
// coordinates, where the caller placed it), and whether the line is not
// shown whole as written: wrapped text that left a line out because its
// rectangle ended, broke a word between characters, or set a line whose
// ink reaches below the rectangle.
struct STextRun
{
    std::string text;
    SPixelRect ink;
    bool cut = false;
};

} // namespace NSPlatform
