#pragma once

#include "platform/window/CEventQueue.h"
#include "platform/window/SInputEvent.h"

#include <array>
#include <cstdint>

namespace NSPlatform
{

// Turns physical mouse and keyboard input into event records, once, at the
// edge, with the desktop mappings: Ctrl is command, Alt is option, Super is
// control; Ctrl+Tab arrives as control+Tab; a right click is a control-click;
// key codes come from `CKeyTable`, characters from the typed text (converted
// to Mac Roman) or, for keys that type none, from the table. Modifier keys
// alone make no records: they change `KeyModifiers()`, which the event loop
// polls. Main thread only.
class CInputTranslator
{
public:
    // The modifier word of physical modifier bits (kInput...).
    static std::uint16_t EdgeModifiers(std::uint8_t physical);

    // Handles one mouse, wheel, key or modifier input (other types are
    // ignored); `window` is the window concerned (under the pointer for
    // mouse input), `when` the tick count to stamp.
    void Translate(const SInputEvent& in, CNativeWindow* window, std::uint32_t when,
                   CEventQueue& queue);

    std::uint16_t KeyModifiers() const { return EdgeModifiers(fPhysical); }
    SPoint MousePosition() const { return fPosition; }
    bool IsButtonDown() const { return fButtons != 0; }

    // While on, movement comes from the raw motion of the input (the pointer
    // stands still) and is reported even without a button held.
    void SetRelativeMotion(bool on) { fRelative = on; }
    bool IsRelativeMotion() const { return fRelative; }
    // The program moved the pointer to `to`: the movement this causes is not
    // reported.
    void Warped(SPoint to) { fPosition = to; }

private:
    void Key(const SInputEvent& in, std::uint32_t when, CEventQueue& queue);
    void Text(const SInputEvent& in, std::uint32_t when, CEventQueue& queue);
    SEventRecord Record(EEventKind what, CNativeWindow* window, std::uint32_t when) const;

    std::uint8_t fPhysical = 0;
    std::uint8_t fButtons = 0; // bit 0 left, bit 1 right
    bool fRelative = false;
    SPoint fPosition;
    // The character each key gave when it went down, for its auto-key and
    // key-up records (text comes with the key-down only).
    std::array<std::uint8_t, 256> fKeyCharacter{};
    std::array<char32_t, 256> fKeyUnicode{};
};

} // namespace NSPlatform
