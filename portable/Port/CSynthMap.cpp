/*
 * Sets the instrument settings to their defaults and converts them to and from the bit stream of
 * the settings message. WriteStream and ReadFields are mirror images: a field added, moved or
 * resized in one must change the same way in the other. ReadStream puts a scratch object between
 * the stream and the live settings, so a failed read does not reach them.
 */
#include "portable/Port/CSynthMap.h"

#include "messages/stream/CBitStream.h"
#include "portable/File/CLimit.h"
#include "portable/Utility/XDrovakBase.h"

namespace
{
// Sent in place of a channel when a slot's MIDI is off. It is one above kMaxChannel, which is how
// ReadFields tells it from a channel.
constexpr unsigned char kMidiDisabled = 16;
constexpr unsigned char kSortModeBits = 7;
// Must match kSortModeBits. A mode above 127 loses its high bits: 130 is sent as 2.
constexpr unsigned char kSortModeMask = 0x7F;
constexpr std::uint32_t kReservedBytes = 16;
} // namespace

CSynthMap::CSynthMap()
{
    // Most members have no initializer in the class, so Clear must set each of them.
    Clear();
}

void CSynthMap::Clear()
{
    fName.clear();
    fPerfMode = false;
    fPatchSortMode = kPatchSortDefault;
    fPerformanceSortMode = kPerformanceSortDefault;
    fFileFocus = CFlashEntry();
    fFileProtect = true;
    fSlots.fill(CSlotData());
    fGlobalChannel = 15;
    fSysExId = 0;
    fLocalOn = true;
    fProgramChangeMode = kSndRecDefault;
    fCtrlMode = kSndRecDefault;
    fSendArp = true;
    fSendClock = false;
    fIgnoreExtClock = false;
    fMasterTune = 0;
    fOctShiftEnabled = false;
    fOctShift = 0;
    fTranspose = 0;
    fSustainPolarity = false;
    fControlPedalGain = 0;
    fVibratoRate = 0;
}

void CSynthMap::SetChannel(TSlot slot, std::uint8_t channel)
{
    fSlots[slot.fValue].fChannel = channel > kMaxChannel ? kMaxChannel : channel;
}

void CSynthMap::WriteStream(CBitStream& stream) const
{
    stream.PutUByte(kCommand);
    stream.PutString(fName, kMaxNameLength);
    stream.PutBit(fPerfMode);
    stream.PutUBits(kSortModeBits, static_cast<unsigned char>(fPatchSortMode & kSortModeMask));
    // Seven bits with no padding, so the bank and location bytes that follow are shifted by one
    // bit until the protect bit makes up the eighth.
    stream.PutUBits(kSortModeBits,
                    static_cast<unsigned char>(fPerformanceSortMode & kSortModeMask));
    stream.PutUByte(fFileFocus.fBank.fValue);
    stream.PutUByte(fFileFocus.fLocation.fValue);
    stream.PutBit(fFileProtect);
    for (const CSlotData& slot : fSlots)
        stream.PutUByte(slot.fMidiEnabled ? slot.fChannel : kMidiDisabled);
    stream.PutUByte(fGlobalChannel);
    stream.PutUByte(fSysExId);
    stream.PutBit(fLocalOn);
    stream.PutUByte(static_cast<unsigned char>(fProgramChangeMode));
    stream.PutUByte(static_cast<unsigned char>(fCtrlMode));
    stream.PutBit(fSendArp);
    stream.PutBit(fSendClock);
    stream.PutBit(fIgnoreExtClock);
    // The cast keeps the low byte only: a tune of 200 goes out as -56 and is read back as -56.
    stream.PutSByte(static_cast<signed char>(fMasterTune));
    stream.PutBit(fOctShiftEnabled);
    stream.PutSByte(fOctShift);
    stream.PutSByte(fTranspose);
    // A rate of 300 goes out as 44, the low byte, so writing and reading keeps rates up to 255.
    stream.PutUByte(static_cast<unsigned char>(fVibratoRate));
    stream.PutBit(fSustainPolarity);
    stream.PutBit(true); // LED display
    stream.PutUByte(fControlPedalGain);
    stream.FillUBytes(0, kReservedBytes);
}

void CSynthMap::ReadStream(CBitStream& stream)
{
    // Fields are read into a scratch object and copied over at the end, so an exception partway
    // leaves the current settings whole.
    CSynthMap read;
    read.ReadFields(stream);
    *this = read;
}

// May throw with some fields already set, so it is to be called on an object that can be thrown
// away, as ReadStream does.
void CSynthMap::ReadFields(CBitStream& stream)
{
    if (stream.GetUByte() != kCommand)
        throw XDrovakBase("Synth settings corrupt");
    fName = stream.GetString(kMaxNameLength);
    fPerfMode = stream.GetBit();
    fPatchSortMode = static_cast<EPatchSortMode>(stream.GetUBits(kSortModeBits));
    fPerformanceSortMode = static_cast<EPerformanceSortMode>(stream.GetUBits(kSortModeBits));
    const unsigned char bank =
        CLimit::Clamp(stream.GetUByte(), CFlashEntry::TBank::GetUpperBound());
    const unsigned char location =
        CLimit::Clamp(stream.GetUByte(), CFlashEntry::TLocation::GetUpperBound());
    fFileFocus = CFlashEntry(CFlashEntry::TBank(bank), CFlashEntry::TLocation(location));
    fFileProtect = stream.GetBit();
    for (CSlotData& slot : fSlots)
    {
        const unsigned char channel = stream.GetUByte();
        // A disabled slot does not keep its channel through the stream: channel 4 with MIDI off is
        // written as 16 and read back as channel 15, off.
        slot.fMidiEnabled = channel <= kMaxChannel;
        slot.fChannel = slot.fMidiEnabled ? channel : kMaxChannel;
    }
    fGlobalChannel = stream.GetUByte();
    fSysExId = stream.GetUByte();
    fLocalOn = stream.GetBit();
    fProgramChangeMode = static_cast<ESndRecMode>(stream.GetUByte());
    fCtrlMode = static_cast<ESndRecMode>(stream.GetUByte());
    fSendArp = stream.GetBit();
    fSendClock = stream.GetBit();
    fIgnoreExtClock = stream.GetBit();
    fMasterTune = stream.GetSByte();
    fOctShiftEnabled = stream.GetBit();
    fOctShift = stream.GetSByte();
    fTranspose = stream.GetSByte();
    fVibratoRate = stream.GetUByte();
    fSustainPolarity = stream.GetBit();
    stream.GetBit(); // LED display
    fControlPedalGain = stream.GetUByte();
    // Read although unused, so that the stream stands after the whole record and a record cut
    // short in this part is refused too.
    for (std::uint32_t i = 0; i < kReservedBytes; ++i)
        stream.GetUByte();
}
