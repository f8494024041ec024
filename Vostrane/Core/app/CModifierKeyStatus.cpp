/*
 * Turns the window system's modifier word into separate key flags, either from a word the caller
 * hands in or from the keys held at the moment of the call.
 */
#include "Vostrane/Core/app/CModifierKeyStatus.h"

#include "platform/window/CWindowSystem.h"

namespace NSVostrane
{

CModifierKeyStatus::CModifierKeyStatus(s16 modifiers)
{
    const u16 word = static_cast<u16>(modifiers);
    fMacCapsLockKey = (word & kCapsLockBit) != 0;
    // A word of 0x0300 sets shift and command on both sides and leaves the rest false.
    fMacLeftShiftKey = fMacRightShiftKey = (word & kShiftBit) != 0;
    fMacLeftControlKey = fMacRightControlKey = (word & kControlBit) != 0;
    fMacAlternateKey = (word & kOptionBit) != 0;
    fMacLeftCommandKey = fMacRightCommandKey = (word & kCommandBit) != 0;
}

CModifierKeyStatus CModifierKeyStatus::GetCurrentStatus()
{
    const NSPlatform::CWindowSystem* system = NSPlatform::CWindowSystem::Current();
    const u16 word = system != nullptr ? system->CurrentKeyModifiers() : 0;
    CModifierKeyStatus status(static_cast<s16>(word & ~kCapsLockBit));
    return status;
}

} // namespace NSVostrane
