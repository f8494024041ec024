#pragma once

#include "platform/Geometry/SPoint.h"

#include <cstdint>
#include <string>

namespace NSPlatform
{

class CNativeWindow;

// Physical modifier keys held, as the desktop reports them.
constexpr std::uint8_t kInputShift = 0x01;
constexpr std::uint8_t kInputCtrl = 0x02;
constexpr std::uint8_t kInputAlt = 0x04;
constexpr std::uint8_t kInputSuper = 0x08;
constexpr std::uint8_t kInputCapsLock = 0x10;

// Mouse buttons as the desktop numbers them.
constexpr std::uint8_t kInputLeftButton = 1;
constexpr std::uint8_t kInputMiddleButton = 2;
constexpr std::uint8_t kInputRightButton = 3;

// Raw desktop input, before the edge turns it into event records. The SDL
// window system makes these from SDL events; headless tests script them.
// `modifiers` is the physical modifier state at the event (kInput... bits).
struct SInputEvent
{
    enum class EType
    {
        kMouseButton, // `pressed`, `button`, `position`
        kMouseMotion, // `position` (absolute), `motion` (raw movement)
        kWheel,       // `wheelDelta` in 120ths of a notch at `position`
        kKey,         // `pressed`, `repeat`, `key`, `text`
        kModifiers,   // only the modifier state changed (a modifier key alone)
        kFocusGained, // `window` got the keyboard focus
        kFocusLost,   // `window` lost it
        kMoved,       // the window manager moved `window` to `position` (client top-left)
        kResized,     // ... resized it to `size` (h = width, v = height)
        kCloseBox,    // ... was asked to close it
        kExposed,     // ... needs its whole content shown again
        kQuit,        // the desktop asks the program to quit
        kMounted      // a volume was mounted: `volumeID` is its mount id
    };

    EType type = EType::kMouseMotion;
    CNativeWindow* window = nullptr;
    std::uint8_t modifiers = 0;
    bool pressed = false;
    bool repeat = false;
    std::uint8_t button = 0;
    SPoint position; // global coordinates
    SPoint motion;
    SPoint size;
    std::int32_t wheelDelta = 0;
    // A physical key: its USB HID usage id on the keyboard page (the numbers
    // SDL's scancodes use), e.g. 4 is the A key, 43 Tab.
    std::uint16_t key = 0;
    // The text the key typed, UTF-8; empty for keys that type nothing and
    // while Ctrl is held.
    std::string text;
    std::uint32_t volumeID = 0;
};

} // namespace NSPlatform
