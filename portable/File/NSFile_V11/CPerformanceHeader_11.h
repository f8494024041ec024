#pragma once

#include "messages/NSFile_V11/EMIDIClockState.h"
#include "messages/stream/CBitStream.h"
#include "portable/Utility/CRange.h"
#include "portable/Utility/CRangeLimit.h"

#include <array>
#include <cstdint>
#include <string>

namespace NSFile_V11
{
// The settings of a performance and of its four slots A to D. Chunk 0x11 at
// the head of a performance body: byte fields but for the focused slot
// (6 bits) and global pages (2 bits); 52 body bytes for a default header.
// The performance name travels elsewhere: reading leaves it alone.
class CPerformanceHeader_11
{
public:
    static constexpr unsigned char kTag = 0x11;
    static constexpr unsigned short kMaxPatchNameLength = 16;
    static constexpr std::size_t kNumberOfSlots = 4;

    using TSlot = CRange<unsigned char, (unsigned char)0, 3, TagSlotNumber>;
    using TBank = CRangeLimit<unsigned char, (unsigned char)0, 31, TagFlashBankNumber>;
    using TProgram = CRangeLimit<unsigned char, (unsigned char)0, 127, TagFlashProgramNumber>;

    class CSlotSettings
    {
    public:
        std::string fPatchName; // at most 16 characters on the wire
        bool fEnabled = false;
        bool fKeyboard = false;
        bool fHold = false;
        std::uint8_t fMidiChannel = 0; // 0..15 a channel, 16 none
        TBank fBank;                   // flash location of the slot's patch
        TProgram fProgram;
        std::uint8_t fKbdRangeLower = 0;
        std::uint8_t fKbdRangeUpper = 127;

        CSlotSettings() = default;
        CSlotSettings(const CSlotSettings&) = default;
        CSlotSettings& operator=(const CSlotSettings&) = default;
    };

    // Fields without operations of their own: the performance model and the
    // performance settings dialog use them directly.
    std::string fName;
    std::uint8_t fFirstSetting = 0; // 0..15, kept and sent, not interpreted
    TSlot fFocusedSlot;             // slot A by default
    bool fGlobalPages = false;
    bool fKeyboardRange = false;
    // Beats per minute; one byte on the wire, stored as read (the editor
    // offers 30..240).
    std::uint16_t fMasterClockRate = 120;
    EMIDIClockState fMasterClockState = kMIDIClockStopped;
    bool fLastFlag = false; // kept and sent, not interpreted
    std::array<CSlotSettings, kNumberOfSlots> fSlots;

    CPerformanceHeader_11() = default;
    CPerformanceHeader_11(const CPerformanceHeader_11&) = default;
    CPerformanceHeader_11& operator=(const CPerformanceHeader_11&) = default;
    virtual ~CPerformanceHeader_11() = default;

    // Every field but the slots' bank and program.
    bool operator==(const CPerformanceHeader_11& other) const;
    bool operator!=(const CPerformanceHeader_11& other) const { return !(*this == other); }

    void SetName(const std::string& name) { fName = name; }

    void SetPatchName(TSlot slot, const std::string& name) { Slot(slot).fPatchName = name; }
    const std::string& GetPatchName(TSlot slot) const { return Slot(slot).fPatchName; }
    void EnableSlot(TSlot slot, bool on) { Slot(slot).fEnabled = on; }
    bool IsSlotEnabled(TSlot slot) const { return Slot(slot).fEnabled; }
    void EnableKeyboard(TSlot slot, bool on) { Slot(slot).fKeyboard = on; }
    bool IsKeyboardEnabled(TSlot slot) const { return Slot(slot).fKeyboard; }
    void EnableKeyboardHold(TSlot slot, bool on) { Slot(slot).fHold = on; }
    bool IsKeyboardHoldEnabled(TSlot slot) const { return Slot(slot).fHold; }
    void SetMidiChannel(TSlot slot, std::uint8_t channel) { Slot(slot).fMidiChannel = channel; }
    std::uint8_t GetMidiChannel(TSlot slot) const { return Slot(slot).fMidiChannel; }
    void SetKbdRangeLower(TSlot slot, std::uint8_t note) { Slot(slot).fKbdRangeLower = note; }
    std::uint8_t GetKbdRangeLower(TSlot slot) const { return Slot(slot).fKbdRangeLower; }
    void SetKbdRangeUpper(TSlot slot, std::uint8_t note) { Slot(slot).fKbdRangeUpper = note; }
    std::uint8_t GetKbdRangeUpper(TSlot slot) const { return Slot(slot).fKbdRangeUpper; }

    virtual void WriteStream(CBitStream& stream) const;
    virtual void ReadStream(CBitStream& stream);

private:
    CSlotSettings& Slot(TSlot slot) { return fSlots[slot.fValue]; }
    const CSlotSettings& Slot(TSlot slot) const { return fSlots[slot.fValue]; }
};
} // namespace NSFile_V11
