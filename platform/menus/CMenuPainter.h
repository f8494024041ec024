#pragma once

#include "platform/draw/CPort.h"

#include <cstdint>

namespace NSPlatform
{

class CMenuLayout;
class CNativeMenu;

// Draws a menu's window content (frame, items, marks, command keys,
// sub-menu triangles, separators, the hilited item, the scroll strips of a
// clipped menu) into a port whose local coordinates are the window's. Leaves
// the port's drawing settings as it found them. Main thread only.
class CMenuPainter
{
public:
    static SColor BackColor();
    static SColor HiliteColor();

    // The menu font (the theme's system font) with the item style's face.
    static void SetMenuFont(CPort& port, std::uint8_t style);

    // The whole window; `hilited` is the item drawn hilited (0 none).
    static void Draw(CPort& port, const CNativeMenu& menu, const CMenuLayout& layout,
                     std::uint16_t hilited);
    // One item, hilited or not (nothing for a number that names no item).
    static void DrawItem(CPort& port, const CNativeMenu& menu, const CMenuLayout& layout,
                         std::uint16_t item, bool hilited);
    // The scroll strips of a clipped menu (nothing when none is shown).
    static void DrawStrips(CPort& port, const CMenuLayout& layout);
};

} // namespace NSPlatform
