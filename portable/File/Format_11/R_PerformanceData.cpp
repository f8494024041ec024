/*
 * Reads a fixed layout of global settings and four slots, calling back after each part. There is
 * no count to check, so a wrong body length shows up in Epilog or when the stream ends.
 */
#include "portable/File/Format_11/R_PerformanceData.h"

#include <algorithm>

namespace Format_11
{
R_Base::EBody R_PerformanceData::ReadBody(CBitStreamI& stream)
{
    SGlobalSettings global;
    global.fFirstSetting = stream.Rd_U8();
    global.fFocusedSlot = static_cast<std::uint8_t>(std::min(stream.Rd_U(6), 3u));
    global.fGlobalPages = stream.Rd_U(2) == 1;
    global.fKeyboardRange = stream.Rd_U8() != 0;
    global.fMasterClockRate = stream.Rd_U8();
    global.fLastFlag = stream.Rd_U8() != 0;
    global.fMasterClockState = stream.Rd_U8();
    stream.Rd_U16();
    // Sent before the slots are read, so an override may already have the globals when a later
    // slot fails.
    RdGlobal(global);
    for (unsigned slot = 0; slot < kSlots; ++slot)
    {
        SPatchSettings settings;
        // The returned view is not needed: fName itself holds the name and its terminator.
        ReadName(stream, settings.fName);
        settings.fEnabled = stream.Rd_U8() != 0;
        settings.fKeyboard = stream.Rd_U8() != 0;
        settings.fHold = stream.Rd_U8() != 0;
        settings.fBank = stream.Rd_U8();
        settings.fProgram = stream.Rd_U8();
        settings.fKbdRangeLower = stream.Rd_U8();
        settings.fKbdRangeUpper = stream.Rd_U8();
        settings.fMidiChannel = stream.Rd_U8();
        stream.Rd_U16();
        RdSlot(static_cast<std::uint8_t>(slot), settings);
    }
    return EBody::kRead;
}
} // namespace Format_11
