/*
 * Holds the patch settings within the ranges their chunk fields can carry, and packs them into
 * bits and back. The setters correct bad values on entry, so WriteStream can offset and narrow the
 * fields without checking them. ReadStream assigns directly where the field width already bounds
 * the value, and uses the setters for bend range and octave shift, whose fields can hold more than
 * is allowed.
 */
#include "portable/File/NSFile_V7/CPatchHeaderData_7.h"

#include "portable/File/CLimit.h"
#include "portable/File/NSFile_V11/CStreamSizer.h"
#include "portable/File/NSFile_V7/ChunkBits.h"

namespace NSFile_V7
{
namespace
{
// Results stay in 0..127, which fits 7 bits: 127 is kept, while 200 is -56 as a signed byte and
// becomes 0.
unsigned char NotNegative(unsigned char value)
{
    return static_cast<signed char>(value) < 0 ? 0 : value;
}
} // namespace

bool CPatchHeaderData_7::IsCabelColorVisible(std::size_t color) const
{
    return color < kNumberOfCableColors && fCableColorVisible[color];
}

bool CPatchHeaderData_7::IsMorphGroupVisible(std::size_t group) const
{
    return group < kNumberOfMorphGroups && fMorphGroupVisible[group];
}

// The low and high ends are set independently and not compared, so the low end can lie above the
// high one.
void CPatchHeaderData_7::SetKBRangeMin(unsigned char value)
{
    fKBRangeMin = NotNegative(value);
}

void CPatchHeaderData_7::SetKBRangeMax(unsigned char value)
{
    fKBRangeMax = NotNegative(value);
}

void CPatchHeaderData_7::SetVelRangeMin(unsigned char value)
{
    fVelRangeMin = NotNegative(value);
}

void CPatchHeaderData_7::SetVelRangeMax(unsigned char value)
{
    fVelRangeMax = NotNegative(value);
}

void CPatchHeaderData_7::SetPortamentoTime(unsigned char value)
{
    fPortamentoTime = NotNegative(value);
}

void CPatchHeaderData_7::SetBendRange(unsigned char value)
{
    // Too large a value falls to 0, not to the nearest allowed one: 24 stays, 30 gives 0.
    fBendRange = value >= 25 ? 0 : value;
}

void CPatchHeaderData_7::SetVoiceCount(int count)
{
    // A count of 40 gives 1, not 32. Keeping the count at 1 or more matters because WriteStream
    // stores it minus 1.
    fVoiceCount = count < 1 || count > 32 ? 1 : static_cast<unsigned char>(count);
}

void CPatchHeaderData_7::SetOctaveShift(int shift)
{
    fOctaveShift = shift < -2 || shift > 2 ? 0 : static_cast<signed char>(shift);
}

// Unlike the voice count and octave shift, a position that is too high is clamped to the limit.
void CPatchHeaderData_7::SetSplitterPos(int position)
{
    if (position >= 0)
    {
        fSplitterPos =
            position > kMaxSplitterPos ? kMaxSplitterPos : static_cast<unsigned short>(position);
    }
}

void CPatchHeaderData_7::SetPortamentoMode(int mode)
{
    fPortamentoMode = mode != 0 ? NSFile_V1::kPortamentoMode1 : NSFile_V1::kPortamentoMode0;
}

void CPatchHeaderData_7::SetPedalMode(int mode)
{
    fPedalMode = mode != 0 ? NSFile_V1::kPedalMode1 : NSFile_V1::kPedalMode0;
}

void CPatchHeaderData_7::SetVisibleCableColor(std::size_t color, bool visible)
{
    if (color < kNumberOfCableColors)
    {
        fCableColorVisible[color] = visible;
    }
}

void CPatchHeaderData_7::SetVisibleMorphGroup(std::size_t group, bool visible)
{
    if (group < kNumberOfMorphGroups)
    {
        fMorphGroupVisible[group] = visible;
    }
}

void CPatchHeaderData_7::WriteStream(CBitStream& stream) const
{
    stream.PutUByte(kTag);
    stream.PutUBits(7, fKBRangeMin);
    stream.PutUBits(7, fKBRangeMax);
    stream.PutUBits(7, fVelRangeMin);
    stream.PutUBits(7, fVelRangeMax);
    stream.PutUBits(5, fBendRange);
    stream.PutUBits(7, fPortamentoTime);
    stream.PutBit(fPortamentoMode == NSFile_V1::kPortamentoMode1);
    // The pedal bit is inverted against the portamento bit: 1 stands for mode 0 here, and
    // ReadStream mirrors this.
    stream.PutBit(fPedalMode == NSFile_V1::kPedalMode0);
    stream.PutUBits(5, static_cast<unsigned char>(fVoiceCount - 1));
    // The 14-bit position is split into its upper 6 and lower 8 bits: 600 goes out as 2 and 88,
    // since 2 * 256 + 88 = 600.
    stream.PutUBits(6, static_cast<unsigned char>(fSplitterPos >> 8));
    stream.PutUBits(8, static_cast<unsigned char>(fSplitterPos));
    // Adding 2 moves -2..2 to 0..4, so the field needs no sign.
    stream.PutUBits(3, static_cast<unsigned char>(fOctaveShift + 2));
    for (const bool visible : fCableColorVisible)
    {
        stream.PutBit(visible);
    }
    stream.PutBit(fMonoVoiceRetrig);
    stream.PutBit(fPolyVoiceRetrig);
    for (const bool visible : fMorphGroupVisible)
    {
        stream.PutBit(visible);
    }
    EndChunk(stream);
}

void CPatchHeaderData_7::ReadStream(CBitStream& stream)
{
    NSFile_V11::CStreamSizer::ReadTag(stream, kTag);
    fKBRangeMin = stream.GetUBits(7);
    fKBRangeMax = stream.GetUBits(7);
    fVelRangeMin = stream.GetUBits(7);
    fVelRangeMax = stream.GetUBits(7);
    const unsigned char bend = stream.GetUBits(5);
    // Counted here because SetBendRange corrects the value without recording it.
    if (bend >= 25)
    {
        ++CLimit::gLimitCnt;
    }
    SetBendRange(bend);
    fPortamentoTime = stream.GetUBits(7);
    fPortamentoMode = stream.GetBit() ? NSFile_V1::kPortamentoMode1 : NSFile_V1::kPortamentoMode0;
    fPedalMode = stream.GetBit() ? NSFile_V1::kPedalMode0 : NSFile_V1::kPedalMode1;
    // Five bits plus 1 give 1..32, exactly the allowed range, so no limit applies.
    fVoiceCount = static_cast<unsigned char>(stream.GetUBits(5) + 1);
    // The upper part is read in a statement of its own, as the operands of | may be evaluated in
    // either order.
    const unsigned high = stream.GetUBits(6);
    fSplitterPos = static_cast<unsigned short>((high << 8) | stream.GetUBits(8));
    const unsigned char octave = stream.GetUBits(3);
    // Three bits can hold 5 to 7, which match no shift; they are counted and read as shift 0.
    if (octave > 4)
    {
        ++CLimit::gLimitCnt;
    }
    SetOctaveShift(octave > 4 ? 0 : octave - 2);
    for (bool& visible : fCableColorVisible)
    {
        visible = stream.GetBit();
    }
    fMonoVoiceRetrig = stream.GetBit();
    fPolyVoiceRetrig = stream.GetBit();
    for (bool& visible : fMorphGroupVisible)
    {
        visible = stream.GetBit();
    }
}
} // namespace NSFile_V7
