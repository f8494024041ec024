#pragma once

#include "portable/Port/CFlashEntry.h"
#include "portable/Utility/CRange.h"

#include <array>
#include <cstdint>
#include <string>

class CBitStream;

// The instrument's global settings as the editor knows them: its name, the
// performance mode, the flash browser's sort modes and focus, memory
// protection, each slot's MIDI channel, and the global MIDI, clock, tuning and
// pedal settings. Its bit-stream form is the whole body of the synth settings
// message, command byte included. Setters take their values as given except
// where they say otherwise; the sort and send/receive modes are the
// instrument's codes, stored and sent unchanged.
class CSynthMap
{
public:
    using TSlot = CRange<unsigned char, (unsigned char)0, 3, TagSlotNumber>;
    static constexpr std::size_t kMaxSlots = 4;
    static constexpr unsigned char kCommand = 0x03;
    static constexpr unsigned short kMaxNameLength = 16;
    static constexpr std::uint8_t kMaxChannel = 15;

    enum EPatchSortMode : std::uint32_t
    {
        kPatchSortDefault = 0
    };
    enum EPerformanceSortMode : std::uint32_t
    {
        kPerformanceSortDefault = 0
    };
    // Two flags, worth 2 and 1, for sending and receiving.
    enum ESndRecMode : std::uint32_t
    {
        kSndRecDefault = 3
    };

    // A slot's MIDI channel and whether its MIDI is enabled.
    class CSlotData
    {
    public:
        std::uint8_t fChannel = 0; // 0..15
        bool fMidiEnabled = false;

        friend bool operator==(const CSlotData&, const CSlotData&) = default;
    };

    CSynthMap();
    CSynthMap(const CSynthMap&) = default;
    CSynthMap& operator=(const CSynthMap&) = default;

    // Every field to its default.
    void Clear();

    // Every field equal, the name compared as a string.
    friend bool operator==(const CSynthMap&, const CSynthMap&) = default;

    // Writes the record: the command byte, the name (16 characters at most),
    // the fields, an LED display bit that is always 1 and 16 reserved zero
    // bytes. XMStreamOverflow when the stream has no room.
    void WriteStream(CBitStream& stream) const;
    // Reads the same form. A first byte other than the command byte is
    // refused with XDrovakBase, a cut record with XMStreamOverflow; a refused
    // record changes nothing. The flash focus is clamped into range
    // (counted in CLimit::gLimitCnt); a slot byte above 15 disables the
    // slot's MIDI and stores channel 15; the LED display bit and the reserved
    // bytes are ignored.
    void ReadStream(CBitStream& stream);

    void SetName(const std::string& name) { fName = name; }
    const std::string& GetName() const { return fName; }
    void SetPerfMode(bool on) { fPerfMode = on; }
    bool IsPerfMode() const { return fPerfMode; }
    void SetPatchSortMode(EPatchSortMode mode) { fPatchSortMode = mode; }
    EPatchSortMode GetPatchSortMode() const { return fPatchSortMode; }
    void SetPerformanceSortMode(EPerformanceSortMode mode) { fPerformanceSortMode = mode; }
    EPerformanceSortMode GetPerformanceSortMode() const { return fPerformanceSortMode; }
    void SetFileFocus(const CFlashEntry& focus) { fFileFocus = focus; }
    const CFlashEntry& GetFileFocus() const { return fFileFocus; }
    void EnableFileProtect(bool on) { fFileProtect = on; }
    bool IsFileProtected() const { return fFileProtect; }

    // A channel above 15 is stored as 15.
    void SetChannel(TSlot slot, std::uint8_t channel);
    std::uint8_t GetChannel(TSlot slot) const { return fSlots[slot.fValue].fChannel; }
    void SetMidiEnabled(TSlot slot, bool on) { fSlots[slot.fValue].fMidiEnabled = on; }
    bool IsMidiEnabled(TSlot slot) const { return fSlots[slot.fValue].fMidiEnabled; }

    void SetMIDIGlobalChannel(std::uint8_t channel) { fGlobalChannel = channel; }
    std::uint8_t GetMIDIGlobalChannel() const { return fGlobalChannel; }
    void SetMIDISysExId(std::uint8_t id) { fSysExId = id; }
    std::uint8_t GetMIDISysExId() const { return fSysExId; }
    void SetMIDILocalOn(bool on) { fLocalOn = on; }
    bool IsMIDILocalOn() const { return fLocalOn; }
    void SetMIDIProgramChangeMode(ESndRecMode mode) { fProgramChangeMode = mode; }
    ESndRecMode GetMIDIProgramChangeMode() const { return fProgramChangeMode; }
    void SetMIDICtrlMode(ESndRecMode mode) { fCtrlMode = mode; }
    ESndRecMode GetMIDICtrlMode() const { return fCtrlMode; }
    void EnableMIDISendArp(bool on) { fSendArp = on; }
    bool IsMIDISendArp() const { return fSendArp; }
    void EnableMIDISendClock(bool on) { fSendClock = on; }
    bool IsMIDISendClock() const { return fSendClock; }
    void SetMIDIIgnoreExtClock(bool on) { fIgnoreExtClock = on; }
    bool IsMIDIIgnoreExtClock() const { return fIgnoreExtClock; }

    // Only the low 8 bits reach the wire, as a signed byte.
    void SetMasterTune(short tune) { fMasterTune = tune; }
    std::int16_t GetMasterTune() const { return fMasterTune; }
    void EnableOctShift(bool on) { fOctShiftEnabled = on; }
    bool IsOctShiftEnabled() const { return fOctShiftEnabled; }
    // The low 8 bits are kept.
    void SetOctShift(short shift) { fOctShift = static_cast<std::int8_t>(shift); }
    std::int8_t GetOctShift() const { return fOctShift; }
    // The low 8 bits are kept.
    void SetTranspose(short transpose) { fTranspose = static_cast<std::int8_t>(transpose); }
    std::int8_t GetTranspose() const { return fTranspose; }
    void SetSustainPolarity(bool inverted) { fSustainPolarity = inverted; }
    bool GetSustainPolarity() const { return fSustainPolarity; }
    void SetControlPedalGain(std::uint8_t gain) { fControlPedalGain = gain; }
    std::uint8_t GetControlPedalGain() const { return fControlPedalGain; }
    // Only the low 8 bits reach the wire.
    void SetVibratoRate(unsigned short rate) { fVibratoRate = rate; }
    std::uint16_t GetVibratoRate() const { return fVibratoRate; }

    // The record keeps no LED display setting: the wire always says on.
    void EnableLedDisplay(bool) {}

private:
    void ReadFields(CBitStream& stream);

    std::string fName;
    bool fPerfMode;
    EPatchSortMode fPatchSortMode;
    EPerformanceSortMode fPerformanceSortMode;
    CFlashEntry fFileFocus;
    bool fFileProtect;
    std::array<CSlotData, kMaxSlots> fSlots;
    std::uint8_t fGlobalChannel;
    std::uint8_t fSysExId;
    bool fLocalOn;
    ESndRecMode fProgramChangeMode;
    ESndRecMode fCtrlMode;
    bool fSendArp;
    bool fSendClock;
    bool fIgnoreExtClock;
    std::int16_t fMasterTune;
    bool fOctShiftEnabled;
    std::int8_t fOctShift;
    std::int8_t fTranspose;
    bool fSustainPolarity;
    std::uint8_t fControlPedalGain;
    std::uint16_t fVibratoRate;
};
