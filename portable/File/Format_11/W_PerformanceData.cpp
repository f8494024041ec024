/*
 * Writes one block of global settings and then a block per WrSlot call. No count is kept or
 * stored, so the number and order of the slot blocks rest with the caller.
 */
#include "portable/File/Format_11/W_PerformanceData.h"

#include <string_view>

namespace Format_11
{
void W_PerformanceData::WrBegin()
{
    Prolog(R_PerformanceData::kTag);
}

void W_PerformanceData::WrGlobal(const R_PerformanceData::SGlobalSettings& global)
{
    Put(global.fFirstSetting, 8);
    Put(global.fFocusedSlot, 6);
    // The field has 2 bits, but the value is 0 or 1.
    PutFlag(global.fGlobalPages, 2);
    PutFlag(global.fKeyboardRange, 8);
    Put(global.fMasterClockRate, 8);
    PutFlag(global.fLastFlag, 8);
    Put(global.fMasterClockState, 8);
    Put(0, 16);
}

void W_PerformanceData::WrSlot(std::uint8_t, const R_PerformanceData::SPatchSettings& settings)
{
    // The view spans the whole of fName; PutName stops at its first zero, if there is one.
    PutName(std::string_view(settings.fName.data(), settings.fName.size()), 16);
    PutFlag(settings.fEnabled, 8);
    PutFlag(settings.fKeyboard, 8);
    PutFlag(settings.fHold, 8);
    Put(settings.fBank, 8);
    Put(settings.fProgram, 8);
    Put(settings.fKbdRangeLower, 8);
    Put(settings.fKbdRangeUpper, 8);
    Put(settings.fMidiChannel, 8);
    Put(0, 16);
}

void W_PerformanceData::WrEnd()
{
    Epilog();
}
} // namespace Format_11
