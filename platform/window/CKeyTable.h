#pragma once

#include <cstdint>

namespace NSPlatform
{

// The keysym table of the edge: physical keys (USB HID usage ids of the
// keyboard page) to the key codes and characters of key event records.
// Key codes are positional: a key has its code wherever the layout puts its
// letters.
class CKeyTable
{
public:
    // The key code in event records for the key given to unpaired text (a
    // character typed through an input method); no key has it.
    static constexpr std::uint8_t kNoKeyCode = 0x7F;

    // The event key code of a physical key; kNoKeyCode for a key without one.
    static std::uint8_t KeyCode(std::uint16_t hidUsage);
    // Whether the key is a modifier key (shift, control, alt, super, caps lock):
    // such keys alone make no key events, only a modifier change.
    static bool IsModifierKey(std::uint16_t hidUsage);
    // The character (Mac Roman) of a key that types no text: the control
    // characters of Return, Enter, Tab, Escape, the arrows, Home, End, the
    // page keys, Delete, Backspace and the function keys; for the keys of
    // the main block the US-layout character (shifted with `shift`, letters
    // also with `capsLock`), which is what a key with Ctrl held gives. 0 for
    // keys without one.
    static std::uint8_t FallbackCharacter(std::uint16_t hidUsage, bool shift, bool capsLock);
};

} // namespace NSPlatform
