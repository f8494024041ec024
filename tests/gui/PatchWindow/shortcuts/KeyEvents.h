#pragma once

// Key events as the platform edge delivers them to a window: a virtual key,
// its state and the modifier word (Command = Ctrl, Option = Alt, Control =
// Super at the edge).

#include "Vostrane/Core/app/CKeySpec.h"
#include "Vostrane/Core/app/CModifierKeyStatus.h"

namespace NSShortcutTest
{

constexpr NSVostrane::u16 kControl = NSVostrane::CModifierKeyStatus::kControlBit;
constexpr NSVostrane::u16 kCommand = NSVostrane::CModifierKeyStatus::kCommandBit;
constexpr NSVostrane::u16 kShift = NSVostrane::CModifierKeyStatus::kShiftBit;
constexpr NSVostrane::u16 kOption = NSVostrane::CModifierKeyStatus::kOptionBit;

inline NSVostrane::CKeySpec Key(NSVostrane::CKeySpec::EVirtualKey key,
                                NSVostrane::CKeySpec::EState state, NSVostrane::u16 modifiers)
{
    NSVostrane::CKeySpec spec;
    spec.fVirtualKey = key;
    spec.fState = state;
    spec.fModifiers = NSVostrane::CModifierKeyStatus(static_cast<NSVostrane::s16>(modifiers));
    return spec;
}

} // namespace NSShortcutTest
