#pragma once

#include "platform/Geometry/SRect.h"
#include "platform/window/EWindowKind.h"

#include <string>

namespace NSPlatform
{

class CNativeWindow;

// What a new window is to be. The window starts hidden.
struct SWindowSpec
{
    EWindowKind kind = EWindowKind::kDocument;
    std::string title; // Mac Roman
    // The window manager's close button reports kCloseBox events; without a
    // close box the window manager's close request is ignored.
    bool closeBox = true;
    // The user may resize the window within its size limits.
    bool resizable = false;
    // The content (client) area in global coordinates. A strip's left and
    // right are its host's.
    SRect bounds{0, 0, 100, 100};
    // A strip's host (observed): a window of the program that is no strip.
    // Only kToolbar windows have one, and they must.
    CNativeWindow* host = nullptr;
};

} // namespace NSPlatform
