/*
 * Finds windows owned by another X client and copies their pixels. A search walks the window tree
 * from the root; a shot reads a viewable window through XGetImage into a surface, which can then
 * be written as PNG. OpenDisplay comes first, because it installs the process-wide error handler
 * that lets later calls meet a vanished window as a failed request and not as the end of the
 * process.
 */
#include "tests/support/probe/CProbeWindow.h"

#include "platform/draw/CPngWriter.h"

#include <X11/Xutil.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>

namespace
{

// Returning lets the Xlib call that met the error come back with its failure value, which the
// callers here test; other codes are printed and end the process with status 1.
int TolerateVanishedWindows(Display* display, XErrorEvent* error)
{
    if (error->error_code == BadWindow || error->error_code == BadDrawable ||
        error->error_code == BadMatch)
        return 0;
    char text[256] = {};
    XGetErrorText(display, error->error_code, text, sizeof text);
    std::fprintf(stderr, "X error: %s (request %d)\n", text, error->request_code);
    std::exit(1);
}

// Tests the window itself before its children, so a parent wins over a child of the same title.
Window FindBelow(Display* display, Window window, const char* title)
{
    char* name = nullptr;
    if (XFetchName(display, window, &name) && name != nullptr)
    {
        const bool match = std::strcmp(name, title) == 0;
        XFree(name);
        if (match)
            return window;
    }
    Window root = 0, parent = 0;
    Window* children = nullptr;
    unsigned int count = 0;
    // A window gone since its parent was listed ends only this branch; the caller's loop goes on
    // with the next sibling.
    if (!XQueryTree(display, window, &root, &parent, &children, &count))
        return 0;
    Window found = 0;
    for (unsigned int i = 0; i < count && found == 0; ++i)
        found = FindBelow(display, children[i], title);
    if (children != nullptr)
        XFree(children);
    return found;
}

// The position of the lowest set bit of a channel mask.
int Shift(unsigned long mask)
{
    int s = 0;
    while (mask != 0 && (mask & 1) == 0)
    {
        mask >>= 1;
        ++s;
    }
    return s;
}

} // namespace

Display* CProbeWindow::OpenDisplay()
{
    Display* display = XOpenDisplay(nullptr);
    if (display != nullptr)
        XSetErrorHandler(TolerateVanishedWindows);
    return display;
}

Window CProbeWindow::FindByTitle(Display* display, const char* title)
{
    return FindBelow(display, DefaultRootWindow(display), title);
}

bool CProbeWindow::IsMapped(Display* display, Window window)
{
    XWindowAttributes attributes;
    return XGetWindowAttributes(display, window, &attributes) && attributes.map_state == IsViewable;
}

std::unique_ptr<NSPlatform::CSurface> CProbeWindow::Shot(Display* display, Window window)
{
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(display, window, &attributes) || attributes.map_state != IsViewable)
        return nullptr;
    // A window reaching past the screen's edge gives BadMatch, which the handler lets through, so
    // the image is null.
    XImage* image =
        XGetImage(display, window, 0, 0, attributes.width, attributes.height, AllPlanes, ZPixmap);
    if (image == nullptr)
        return nullptr;
    auto surface = std::make_unique<NSPlatform::CSurface>(image->width, image->height, 32);
    for (int y = 0; y < image->height; ++y)
        for (int x = 0; x < image->width; ++x)
        {
            const unsigned long p = XGetPixel(image, x, y);
            // Takes one channel out and repeats its byte: for p 0x125644 and mask 0xFF00, 0x5600
            // shifted by 8 gives 0x56, and times 0x101 gives 0x5656. That way 0xFF becomes the
            // full 0xFFFF.
            const auto channel = [p](unsigned long mask)
            { return static_cast<std::uint16_t>(((p & mask) >> Shift(mask)) * 0x101); };
            surface->SetPixel(x, y,
                              NSPlatform::SColor{channel(image->red_mask),
                                                 channel(image->green_mask),
                                                 channel(image->blue_mask)});
        }
    XDestroyImage(image);
    return surface;
}

std::string CProbeWindow::Keep(const NSPlatform::CSurface* shot, const std::string& path,
                               std::string problem)
{
    if (shot == nullptr)
        return problem;
    try
    {
        NSPlatform::CPngWriter::Write(*shot, path);
    }
    catch (const std::exception& e)
    {
        return std::string("screenshot not written: ") + e.what();
    }
    return problem;
}
