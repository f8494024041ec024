#pragma once

#include "Vostrane/Core/app/CApplication.h"
#include "platform/window/CWindowSystem.h"

namespace NSTestSupport
{

// The running application takes in every event waiting in the window
// system's queue (the activations and updates of windows that just opened),
// so that what a test scripts next is the next event. At most maxPasses loop
// passes; nothing without an application or a window system.
inline void TakeQueuedEvents(int maxPasses = 400)
{
    NSVostrane::CApplication* const app = NSVostrane::CApplication::Get();
    NSPlatform::CWindowSystem* const system = NSPlatform::CWindowSystem::Current();
    if (app == nullptr || system == nullptr)
        return;
    NSPlatform::SEventRecord record;
    for (int pass = 0; pass < maxPasses && system->EventAvail(NSPlatform::kEveryEventMask, record);
         ++pass)
        app->DriveCompleteEventLoop();
}

} // namespace NSTestSupport
