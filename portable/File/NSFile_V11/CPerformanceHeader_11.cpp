/*
 * Compares performance headers and converts them to and from their chunk. The chunk starts with
 * eight bytes of common settings, followed by the four slots in array order, each with its patch
 * name, eight single-byte fields and two reserved bytes. Reading stores straight into the object,
 * and the size is verified only after the last slot, so nothing is rolled back if that check
 * fails. A new field has to be added to the writer, the reader and the comparison alike.
 */
#include "portable/File/NSFile_V11/CPerformanceHeader_11.h"

#include "portable/File/CLimit.h"
#include "portable/File/NSFile_V11/CStreamSizer.h"

namespace NSFile_V11
{
namespace
{
constexpr unsigned char kMaxFirstSetting = 15;
constexpr unsigned char kNoMidiChannel = 16;

// Consumes the two zero bytes the writer puts after the common settings and after each slot.
void DropReserved(CBitStream& stream)
{
    stream.GetUByte();
    stream.GetUByte();
}

bool SameSlot(const CPerformanceHeader_11::CSlotSettings& a,
              const CPerformanceHeader_11::CSlotSettings& b)
{
    // Bank and program are not compared, so a caller that uses equality to detect changes will not
    // notice a slot whose patch location alone has changed.
    return a.fPatchName == b.fPatchName && a.fEnabled == b.fEnabled && a.fKeyboard == b.fKeyboard &&
           a.fHold == b.fHold && a.fKbdRangeLower == b.fKbdRangeLower &&
           a.fKbdRangeUpper == b.fKbdRangeUpper && a.fMidiChannel == b.fMidiChannel;
}
} // namespace

bool CPerformanceHeader_11::operator==(const CPerformanceHeader_11& other) const
{
    // fName counts here although the chunk does not carry it: a header read into a fresh object
    // differs from its source until the name is set as well.
    if (fName != other.fName || fFirstSetting != other.fFirstSetting ||
        fFocusedSlot != other.fFocusedSlot || fGlobalPages != other.fGlobalPages ||
        fKeyboardRange != other.fKeyboardRange || fMasterClockRate != other.fMasterClockRate ||
        fMasterClockState != other.fMasterClockState || fLastFlag != other.fLastFlag)
    {
        return false;
    }
    for (std::size_t i = 0; i < kNumberOfSlots; ++i)
    {
        if (!SameSlot(fSlots[i], other.fSlots[i]))
        {
            return false;
        }
    }
    return true;
}

void CPerformanceHeader_11::WriteStream(CBitStream& stream) const
{
    CStreamSizer sizer = CStreamSizer::BeginWrite(stream, kTag);
    stream.PutUByte(fFirstSetting);
    // Six and two bits share one byte, so the fields that follow start on a byte boundary again.
    stream.PutUBits(6, fFocusedSlot.fValue);
    stream.PutUBits(2, fGlobalPages ? 1 : 0);
    stream.PutUByte(fKeyboardRange ? 1 : 0);
    stream.PutUByte(static_cast<unsigned char>(fMasterClockRate));
    // This flag goes between clock rate and clock state, unlike the order in which the members are
    // declared; the reader follows the same order.
    stream.PutUByte(fLastFlag ? 1 : 0);
    stream.PutUByte(static_cast<unsigned char>(fMasterClockState));
    stream.FillUBytes(0, 2);
    for (const CSlotSettings& slot : fSlots)
    {
        // The name's length can vary, so the chunk's size is filled in at the end rather than
        // written as a constant.
        stream.PutString(slot.fPatchName, kMaxPatchNameLength);
        stream.PutUByte(slot.fEnabled ? 1 : 0);
        stream.PutUByte(slot.fKeyboard ? 1 : 0);
        stream.PutUByte(slot.fHold ? 1 : 0);
        stream.PutUByte(slot.fBank.fValue);
        stream.PutUByte(slot.fProgram.fValue);
        stream.PutUByte(slot.fKbdRangeLower);
        stream.PutUByte(slot.fKbdRangeUpper);
        stream.PutUByte(slot.fMidiChannel);
        stream.FillUBytes(0, 2);
    }
    sizer.WriteSizeAtTag();
}

void CPerformanceHeader_11::ReadStream(CBitStream& stream)
{
    CStreamSizer sizer = CStreamSizer::BeginRead(stream, kTag);
    // The byte can hold up to 255, while the setting's range ends at 15.
    fFirstSetting = CLimit::Clamp(stream.GetUByte(), kMaxFirstSetting);
    fFocusedSlot = TSlot(stream.GetUBits(6));
    // Any non-zero value counts as on, and the writer sends on as 1, so a 2 or 3 read here goes
    // out as 1.
    fGlobalPages = stream.GetUBits(2) != 0;
    fKeyboardRange = stream.GetByteFlag();
    fMasterClockRate = stream.GetUByte();
    fLastFlag = stream.GetByteFlag();
    // The limit is applied to the plain byte before the cast, with kMIDIClockRunning as the
    // highest state accepted.
    fMasterClockState = static_cast<EMIDIClockState>(
        CLimit::Clamp(stream.GetUByte(), static_cast<unsigned char>(kMIDIClockRunning)));
    DropReserved(stream);
    for (CSlotSettings& slot : fSlots)
    {
        slot.fPatchName = stream.GetString(kMaxPatchNameLength);
        slot.fEnabled = stream.GetByteFlag();
        slot.fKeyboard = stream.GetByteFlag();
        slot.fHold = stream.GetByteFlag();
        slot.fBank = TBank(stream.GetUByte());
        slot.fProgram = TProgram(stream.GetUByte());
        slot.fKbdRangeLower = stream.GetUByte();
        slot.fKbdRangeUpper = stream.GetUByte();
        // The limit is 16 rather than 15 because 16 is a valid value here, meaning no channel.
        slot.fMidiChannel = CLimit::Clamp(stream.GetUByte(), kNoMidiChannel);
        DropReserved(stream);
    }
    sizer.VerifySize();
}
} // namespace NSFile_V11
