#pragma once

#include "platform/process/SAppleEvent.h"

namespace NSPlatform
{

// The requests waiting for the program, oldest first. The program's start
// posts the request its command line makes; the application's main event
// loop takes them once its handlers are installed (never a modal loop, so
// requests wait while a modal dialog runs). Main thread only.
class CAppleEventQueue
{
public:
    static void Post(const SAppleEvent& event);
    // The oldest request, removed; false when none waits.
    static bool Take(SAppleEvent& out);
    static bool IsEmpty();
    static void Clear();
};

} // namespace NSPlatform
