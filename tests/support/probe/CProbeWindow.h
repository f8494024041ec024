#pragma once

#include "platform/draw/CSurface.h"

#include <X11/Xlib.h>

#include <memory>
#include <string>

// Looks at the windows of another program on the current X display: finds
// one by its title and reads its pixels back. The display is the caller's
// and stays open.
class CProbeWindow
{
public:
    // Opens the current display for probing; nothing when there is none.
    // The probed program's windows come and go while the probe walks them,
    // so a request naming a window that has just gone (BadWindow,
    // BadDrawable, BadMatch) is not fatal: the call that made it reports
    // nothing found. Any other protocol error still ends the probe.
    static Display* OpenDisplay();

    // The first window below the root (depth first) whose name is exactly
    // the title; 0 when there is none.
    static Window FindByTitle(Display* display, const char* title);

    // Whether the window is mapped and all its ancestors too.
    static bool IsMapped(Display* display, Window window);

    // The viewable window's pixels as a 32-bit surface, each 8-bit channel
    // widened to 16 bits; nothing when it cannot be read.
    static std::unique_ptr<NSPlatform::CSurface> Shot(Display* display, Window window);

    // Keeps the shot as a PNG file at path, for looking at whether or not the
    // check passed; the problem unchanged, or why the file was not written.
    static std::string Keep(const NSPlatform::CSurface* shot, const std::string& path,
                            std::string problem);
};
