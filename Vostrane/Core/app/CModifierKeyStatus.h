#pragma once

#include "Vostrane/Core/support/IntTypes.h"

// The modifier keys held at an event, by side. The platform's modifier word
// does not tell left from right, so a key read from it sets both sides. Alt
// graphics is never set on this platform. A value type.
namespace NSVostrane
{

class CModifierKeyStatus
{
public:
    // Bits of the platform's modifier word.
    static constexpr u16 kCommandBit = 0x0100;
    static constexpr u16 kShiftBit = 0x0200;
    static constexpr u16 kCapsLockBit = 0x0400;
    static constexpr u16 kOptionBit = 0x0800;
    static constexpr u16 kControlBit = 0x1000;

    CModifierKeyStatus() = default;
    explicit CModifierKeyStatus(s16 modifiers);

    // The keys held now; caps lock and alt graphics stay false.
    static CModifierKeyStatus GetCurrentStatus();

    bool IsCapsLockKeyDown() const { return fMacCapsLockKey; }
    bool IsShiftKeyDown() const { return fMacLeftShiftKey || fMacRightShiftKey; }
    bool IsAlternateKeyDown() const { return fMacAlternateKey; }
    bool IsMenuShortcutKeyDown() const { return fMacLeftCommandKey || fMacRightCommandKey; }
    bool IsDragCopyKeyDown() const { return fMacAlternateKey; }

    bool MacIsCapsLockKeyDown() const { return fMacCapsLockKey; }
    bool MacIsShiftKeyDown() const { return IsShiftKeyDown(); }
    bool MacIsControlKeyDown() const { return fMacLeftControlKey || fMacRightControlKey; }
    bool MacIsCommandKeyDown() const { return IsMenuShortcutKeyDown(); }
    bool MacIsAlternateKeyDown() const { return fMacAlternateKey; }
    bool MacIsAltGraphicsKeyDown() const { return fMacAltGraphicsKey; }
    bool MacIsLeftShiftKeyDown() const { return fMacLeftShiftKey; }
    bool MacIsRightShiftKeyDown() const { return fMacRightShiftKey; }
    bool MacIsLeftControlKeyDown() const { return fMacLeftControlKey; }
    bool MacIsRightControlKeyDown() const { return fMacRightControlKey; }
    bool MacIsLeftCommandKeyDown() const { return fMacLeftCommandKey; }
    bool MacIsRightCommandKeyDown() const { return fMacRightCommandKey; }

private:
    bool fMacCapsLockKey = false;
    bool fMacLeftShiftKey = false;
    bool fMacLeftControlKey = false;
    bool fMacAlternateKey = false;
    bool fMacLeftCommandKey = false;
    bool fMacRightCommandKey = false;
    bool fMacAltGraphicsKey = false;
    bool fMacRightControlKey = false;
    bool fMacRightShiftKey = false;
};

} // namespace NSVostrane
