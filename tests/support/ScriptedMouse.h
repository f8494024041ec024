#pragma once

#include "Vostrane/Core/windows/CABCWindow.h"
#include "platform/window/SInputEvent.h"

#include <cstdint>

namespace NSTestSupport
{

// The left button going down or up at a screen point, with the modifier keys
// held (kInput... bits), ready for the headless window system's Script.
inline NSPlatform::SInputEvent LeftButtonEvent(bool pressed, NSPlatform::SPoint at,
                                               std::uint8_t modifiers = 0)
{
    NSPlatform::SInputEvent in;
    in.type = NSPlatform::SInputEvent::EType::kMouseButton;
    in.button = NSPlatform::kInputLeftButton;
    in.pressed = pressed;
    in.position = at;
    in.modifiers = modifiers;
    return in;
}

// The same at a point local to the window.
inline NSPlatform::SInputEvent LeftButtonEventAt(NSVostrane::CABCWindow const& window, bool pressed,
                                                 std::int16_t x, std::int16_t y,
                                                 std::uint8_t modifiers = 0)
{
    std::int16_t h = 0, v = 0;
    window.MacLocalToGlobal(x, y, &h, &v);
    return LeftButtonEvent(pressed, NSPlatform::SPoint{v, h}, modifiers);
}

// The pointer moving to a point local to the window, no button changing,
// with the modifier keys held (kInput... bits).
inline NSPlatform::SInputEvent MotionEventAt(NSVostrane::CABCWindow const& window, std::int16_t x,
                                             std::int16_t y, std::uint8_t modifiers = 0)
{
    std::int16_t h = 0, v = 0;
    window.MacLocalToGlobal(x, y, &h, &v);
    NSPlatform::SInputEvent in;
    in.type = NSPlatform::SInputEvent::EType::kMouseMotion;
    in.position = NSPlatform::SPoint{v, h};
    in.modifiers = modifiers;
    return in;
}

} // namespace NSTestSupport
