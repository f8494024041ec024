/*
 * Tells by colour whether anything foreign lies over the top of the screen. PaintRoot comes first
 * and gives the root a known background. Check then turns the program's windows into rectangles,
 * takes a shot of the root, which includes the windows lying over it, and reports the first pixel
 * outside the rectangles that lacks the colour.
 */
#include "tests/support/probe/CScreenTopProbe.h"

#include "tests/support/probe/CProbeWindow.h"

#include <memory>

namespace
{

// A dark teal that neither the programs nor the menu bar draw.
constexpr unsigned short kRed = 0x1200;
constexpr unsigned short kGreen = 0x5600;
constexpr unsigned short kBlue = 0x4400;

bool IsRootColour(const NSPlatform::SColor& c)
{
    // Only the high bytes are compared, because the shot widens each channel by repeating its
    // byte: the painted 0x1200 comes back as 0x1212.
    return (c.red >> 8) == (kRed >> 8) && (c.green >> 8) == (kGreen >> 8) &&
           (c.blue >> 8) == (kBlue >> 8);
}

// In root coordinates, right and bottom exclusive: a window at x 10, 100 wide, covers columns 10
// to 109.
struct SArea
{
    int left;
    int top;
    int right;
    int bottom;
};

} // namespace

bool CScreenTopProbe::PaintRoot(Display* display)
{
    const int screen = DefaultScreen(display);
    XColor colour{};
    colour.red = kRed;
    colour.green = kGreen;
    colour.blue = kBlue;
    colour.flags = DoRed | DoGreen | DoBlue;
    if (!XAllocColor(display, DefaultColormap(display, screen), &colour))
        return false;
    const Window root = RootWindow(display, screen);
    XSetWindowBackground(display, root, colour.pixel);
    // A new background shows only once the window is cleared; XSync then waits until the server
    // has done it.
    XClearWindow(display, root);
    XSync(display, False);
    return true;
}

std::string CScreenTopProbe::Check(Display* display, int rows, const std::vector<Window>& own)
{
    const Window root = DefaultRootWindow(display);
    std::vector<SArea> areas;
    for (const Window window : own)
    {
        XWindowAttributes attributes;
        Window child = 0;
        int x = 0, y = 0;
        // The attributes give a position relative to the parent, which may be a window manager's
        // frame, so the window's own corner is translated to the root.
        if (!XGetWindowAttributes(display, window, &attributes) ||
            !XTranslateCoordinates(display, window, root, 0, 0, &x, &y, &child))
            return "a window of the program cannot be measured";
        areas.push_back(SArea{x, y, x + attributes.width, y + attributes.height});
    }
    const std::unique_ptr<NSPlatform::CSurface> shot = CProbeWindow::Shot(display, root);
    if (!shot)
        return "the screen cannot be read";
    for (int y = 0; y < rows && y < shot->Height(); ++y)
        for (int x = 0; x < shot->Width(); ++x)
        {
            bool inOwn = false;
            for (const SArea& a : areas)
                inOwn = inOwn || (x >= a.left && x < a.right && y >= a.top && y < a.bottom);
            if (!inOwn && !IsRootColour(shot->GetPixel(x, y)))
                return "something covers the top of the screen at (" + std::to_string(x) + ", " +
                       std::to_string(y) + ")";
        }
    return {};
}
