#pragma once

#include "Vostrane/Core/app/CModifierKeyStatus.h"
#include "Vostrane/Core/support/IntTypes.h"

namespace NSPlatform
{
struct SEventRecord;
}

// A key-down, key-repeat or key-up as it travels to the view that takes keys.
// The key is named by a virtual key code, independent of the keyboard's own
// codes; the platform's message and modifier word ride along. A value type.
namespace NSVostrane
{

class CKeySpec
{
public:
    enum EVirtualKey
    {
        kUnknownKey,
        kEscape,
        kF1,
        kF2,
        kF3,
        kF4,
        kF5,
        kF6,
        kF7,
        kF8,
        kF9,
        kF10,
        kF11,
        kF12,
        kF13,
        kF14,
        kF15,
        kScrollLock,
        kPause,
        kParagraph,
        k1,
        k2,
        k3,
        k4,
        k5,
        k6,
        k7,
        k8,
        k9,
        k0,
        kPlus,
        kSnuff1,
        kBackspace,
        kTab,
        kQ,
        kW,
        kE,
        kR,
        kT,
        kY,
        kU,
        kI,
        kO,
        kP,
        kSnuff3,
        kSnuff4,
        kReturn,
        kCapsLock,
        kA,
        kS,
        kD,
        kF,
        kG,
        kH,
        kJ,
        kK,
        kL,
        kSnuff5,
        kSnuff6,
        kSnuff7,
        kShift,
        kLessThan,
        kZ,
        kX,
        kC,
        kV,
        kB,
        kN,
        kM,
        kComma,
        kPeriod,
        kMinus,
        kShift2,
        kControl,
        kWinKey1,
        kAlternate,
        kCommand,
        kSpace,
        kCommand2,
        kAltGraphics,
        kWinKey2,
        kWinAppsKey,
        kControl2,
        kInsert,
        kHome,
        kPageUp,
        kDelete,
        kEnd,
        kPageDown,
        kArrowUp,
        kArrowLeft,
        kArrowDown,
        kArrowRight,
        kNumberPadDelete,
        kNumberPadEqual,
        kNumberPadDivide,
        kNumberPadMultiply,
        kNumberPad7,
        kNumberPad8,
        kNumberPad9,
        kNumberPadMinus,
        kNumberPad4,
        kNumberPad5,
        kNumberPad6,
        kNumberPadPlus,
        kNumberPad1,
        kNumberPad2,
        kNumberPad3,
        kNumberPad0,
        kNumberPadComma,
        kNumberPadEnter,
        kWinNumberPadClear
    };

    enum EState
    {
        kDown = 10,
        kRepeat = 11,
        kUp = 12
    };

    CKeySpec() = default;
    // From a key-down, auto-key or key-up record; only key records are given.
    explicit CKeySpec(const NSPlatform::SEventRecord& event);

    // The virtual key of the platform key code in the message's high byte.
    static EVirtualKey MacKeyToVirtual(u16 message);

    // A key that types a character.
    bool IsPrinting() const;
    // Command-period held down or repeating.
    bool IsUserStopKey() const;

    u32 fTimestamp = 0; // ms
    CModifierKeyStatus fModifiers;
    EVirtualKey fVirtualKey = kUnknownKey;
    EState fState = kDown;
    u8 fASCII = 0;
    // The character typed, as a Unicode code point (the one fASCII holds in
    // Mac Roman, or one Mac Roman lacks); 0 for a key that types nothing.
    char32_t fCharacter = 0;
    u16 fMacMessage = 0;   // key code << 8 | character
    u16 fMacModifiers = 0; // the platform's modifier word
};

} // namespace NSVostrane
