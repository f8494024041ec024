#pragma once

#include "platform/draw/CColorTable.h"
#include "platform/draw/SPixelRect.h"

#include <cstdint>
#include <vector>

namespace NSPlatform
{

// One graphics device: a screen (or another device) with its bounds in global
// coordinates, the part of them the desktop leaves free of its panels (the
// work area; empty: the whole bounds), its depth and the seed of its colour
// table.
struct SScreenDevice
{
    SPixelRect bounds;
    SPixelRect workArea;
    int depth = 32;
    bool isScreen = true;
    bool active = true;
    bool isMain = false;
    std::uint32_t seed = 0;
};

// The device list, in the system's order. Headless it starts as one active
// main screen of 1024 x 768 at 32 bits per pixel, all of it work area, and a
// 22-pixel menu bar;
// the display service replaces it with the real screens, and tests with
// their own. The main screen always reports 32 bits per pixel on a real
// display. Main thread only.
class CScreens
{
public:
    static const std::vector<SScreenDevice>& Devices();
    // Replaces the device list; every device gets a fresh seed.
    static void SetDevices(std::vector<SScreenDevice> devices);
    // Changes a device's depth and gives it a fresh seed (nothing for an
    // index beyond the list).
    static void SetDepth(std::size_t index, int depth);
    // The main device (the first flagged main, else the first), or none when
    // the list is empty.
    static const SScreenDevice* Main();

    // The colour table of an indexed device: the standard 256 colours (a
    // 6 x 6 x 6 cube from white down, ramps of red, green, blue and grey, and
    // black last) carrying the device's seed. Direct devices report it too.
    static CColorTable DeviceTable(const SScreenDevice& device);

    // The device's work area: its own, held inside its bounds, or its bounds
    // when it has none.
    static SPixelRect WorkArea(const SScreenDevice& device);

    // The height of the menu bar strip at the top of the program's main
    // window.
    static int MenuBarHeight();
    static void SetMenuBarHeight(int height);
};

} // namespace NSPlatform
