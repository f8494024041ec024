#pragma once

#include "platform/draw/CFontTable.h"

#include <cstdint>

namespace NSPlatform
{

// The font a control draws its text in: a font number of `CFontTable` and a
// size in pixels; size 0 is the theme's system size.
struct SControlFont
{
    std::int16_t number = CFontTable::kSystemFont;
    std::int16_t size = 0;

    friend bool operator==(const SControlFont&, const SControlFont&) = default;
};

} // namespace NSPlatform
