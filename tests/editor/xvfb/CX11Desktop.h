#pragma once

#include "platform/draw/CSurface.h"

#include <X11/Xlib.h>

#include <memory>
#include <string>
#include <vector>

// The windows of the current X display as a user sees them: the program's
// windows found by title (the client window inside a window manager's
// frame), their places on the screen, whether a part of one is covered by a
// window stacked above it, and the screen's pixels. The display is the
// caller's and stays open.
class CX11Desktop
{
public:
    // A window's client area on the screen (root coordinates).
    struct SPlace
    {
        Window window = 0;
        int x = 0;
        int y = 0;
        int width = 0;
        int height = 0;

        bool IsFound() const { return window != 0; }
        bool Contains(int px, int py) const
        {
            return px >= x && py >= y && px < x + width && py < y + height;
        }
    };

    explicit CX11Desktop(Display* display) : fDisplay(display) {}

    // The first viewable window titled `title` (depth first); none found:
    // an empty place.
    SPlace Find(const std::string& title) const;
    // Every viewable window that has a title, with its title.
    std::vector<std::pair<std::string, SPlace>> Titled() const;
    // Every viewable window of a program's class (WM_CLASS), titled or not.
    std::vector<SPlace> OfClass(const std::string& programClass) const;
    // Whether a window stacked above the window's top-level window covers
    // any of the rectangle (root coordinates).
    bool IsCovered(Window window, int x, int y, int width, int height) const;
    // Whether the keyboard focus is on the window or inside it.
    bool HasFocus(Window window) const;
    // Whether a window manager has announced itself on the screen.
    bool HasWindowManager() const;
    // The whole screen as shown.
    std::unique_ptr<NSPlatform::CSurface> Screen() const;

private:
    Window TopLevel(Window window) const;
    SPlace PlaceOf(Window window) const;

    Display* fDisplay;
};
