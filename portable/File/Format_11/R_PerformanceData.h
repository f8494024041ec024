#pragma once

#include "portable/File/Format_11/R_Base.h"

#include <array>
#include <cstdint>

namespace Format_11
{
// Section 0x11, a performance's settings: the global settings (first
// setting 8, focused slot 6, global pages 2, keyboard range 8, master clock
// rate 8, last flag 8, master clock state 8, two zero bytes), then for
// slots A to D: the patch name (at most 16 characters, a zero byte when
// shorter), enabled, keyboard, hold, bank and program bytes, keyboard range
// lower and upper and MIDI channel bytes, two zero bytes. A focused slot
// above 3 is read as 3; the flag bytes are read as "not zero", the global
// pages field as "equal to 1".
class R_PerformanceData : public R_Base
{
public:
    static constexpr std::uint8_t kTag = 0x11;
    static constexpr unsigned kSlots = 4;

    struct SGlobalSettings
    {
        std::uint8_t fFirstSetting = 0;
        std::uint8_t fFocusedSlot = 0; // 0..3
        bool fGlobalPages = false;
        bool fKeyboardRange = false;
        std::uint8_t fMasterClockRate = 0;
        bool fLastFlag = false;
        std::uint8_t fMasterClockState = 0;
    };

    struct SPatchSettings
    {
        std::array<char, 17> fName{}; // zero-terminated
        bool fEnabled = false;
        bool fKeyboard = false;
        bool fHold = false;
        std::uint8_t fBank = 0;
        std::uint8_t fProgram = 0;
        std::uint8_t fKbdRangeLower = 0;
        std::uint8_t fKbdRangeUpper = 0;
        std::uint8_t fMidiChannel = 0;
    };

    R_PerformanceData() : R_Base(kTag) {}

protected:
    virtual void RdGlobal(const SGlobalSettings&) {}
    virtual void RdSlot(std::uint8_t /*slot*/, const SPatchSettings&) {}

private:
    EBody ReadBody(CBitStreamI& stream) override;
};
} // namespace Format_11
