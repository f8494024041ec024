#pragma once

#include "platform/controls/SControlFont.h"
#include "platform/draw/CPort.h"

#include <string_view>

namespace NSPlatform
{

// The one plain look every control kind shares: its colours and the small
// drawing steps the kinds are made of. Coordinates are the port's local
// ones; every step draws in copy mode and leaves the port's colours, modes
// and font changed (the control base restores them after a kind's drawing).
class CControlLook
{
public:
    // Outlines and faces.
    static SColor Frame(bool active);
    static SColor Face();
    static SColor PressedFace();
    // Text and marks (check marks, arrows).
    static SColor Ink(bool active);
    // The default button's ring and the progress bar's filling.
    static SColor Accent(bool active);
    // The empty part of a progress bar and the inside of boxes.
    static SColor Well();

    static void Fill(CPort& port, const SPixelRect& rect, SColor colour);
    static void Outline(CPort& port, const SPixelRect& rect, SColor colour);
    // A filled disc in the rectangle's inscribed circle (or ellipse).
    static void FillOval(CPort& port, const SPixelRect& rect, SColor colour);

    // Sets the port's font to the control's (size 0: the theme's system size).
    static void UseFont(CPort& port, const SControlFont& font);
    // One line of text, vertically centred in rect, starting at x (or
    // centred across rect when `centred`), in the ink colour; nothing leaves
    // rect.
    static void DrawLabel(CPort& port, const SPixelRect& rect, int x, std::string_view text,
                          bool active, bool centred);
};

} // namespace NSPlatform
