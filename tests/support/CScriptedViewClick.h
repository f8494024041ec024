#pragma once

#include "Vostrane/Core/views/CView.h"
#include "Vostrane/Core/windows/CABCWindow.h"
#include "platform/clock/CHeadlessClock.h"
#include "platform/window/SInputEvent.h"
#include "platform/window/headless/CHeadlessWindowSystem.h"

#include <cstdint>

namespace NSTestSupport
{

// A left click in the middle of a shown view, scripted on the headless
// desktop's input as a user makes it: the press now, the release two ticks
// later. The view must lie in a window.
class CScriptedViewClick
{
public:
    static void Script(NSPlatform::CHeadlessWindowSystem& system,
                       const NSPlatform::CHeadlessClock& clock, const NSVostrane::CView& view)
    {
        const NSVostrane::CLocalRect r = view.GetRect();
        std::int16_t h = 0, v = 0;
        view.GetMotherWindow()->MacLocalToGlobal(
            static_cast<std::int16_t>((r.fLeft + r.fRight) / 2),
            static_cast<std::int16_t>((r.fTop + r.fBottom) / 2), &h, &v);
        NSPlatform::SInputEvent in;
        in.type = NSPlatform::SInputEvent::EType::kMouseButton;
        in.button = NSPlatform::kInputLeftButton;
        in.pressed = true;
        in.position = NSPlatform::SPoint{v, h};
        system.Script(in);
        in.pressed = false;
        system.Script(in, clock.Ticks() + 2);
    }
};

} // namespace NSTestSupport
