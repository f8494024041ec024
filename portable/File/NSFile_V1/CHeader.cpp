/*
 * Holds a patch's settings, takes them in either through setters or from a bit stream, and writes
 * them back in the same order. The setters bring a value into range before storing it, while
 * ReadStream mostly assigns the fields directly, so a stored byte of 200 for a keyboard limit
 * survives reading and writing although its setter would make it 127. WriteStream and ReadStream
 * must change together, since nothing on the stream marks where a field begins.
 */
#include "portable/File/NSFile_V1/CHeader.h"

#include "portable/File/CLimit.h"
#include "portable/File/NSFile_V1/Limits.h"

#include <algorithm>

namespace NSFile_V1
{
namespace
{
// The value limited to low..high; a limited value is counted.
unsigned char LimitCounted(int value, int low, int high)
{
    if (value < low || value > high)
    {
        // One count per value out of range: a bend range of 30 is stored as 24 and counted, 24
        // itself is not.
        ++CLimit::gLimitCnt;
    }
    return LimitByte(value, low, high);
}
} // namespace

bool CHeader::IsCableVisible(std::size_t color) const
{
    return color < kNumberOfFlags && fCableVisible[color] != 0;
}

bool CHeader::IsMorphVisible(std::size_t group) const
{
    return group < kNumberOfFlags && fMorphVisible[group] != 0;
}

void CHeader::SetName(const std::string& name)
{
    // Clearing first removes the rest of a longer old name. The array has one byte more than can
    // be copied, so its last byte stays zero, and GetName relies on that to find the end.
    fName.fill(0);
    std::copy_n(name.begin(), std::min(name.size(), kNameLength), fName.begin());
}

void CHeader::SetKeybRangeMin(int value)
{
    fKeybRangeMin = LimitByte(value, 0, 127);
}

void CHeader::SetKeybRangeMax(int value)
{
    fKeybRangeMax = LimitByte(value, 0, 127);
}

void CHeader::SetVelRangeMin(int value)
{
    fVelRangeMin = LimitByte(value, 0, 127);
}

void CHeader::SetVelRangeMax(int value)
{
    fVelRangeMax = LimitByte(value, 0, 127);
}

void CHeader::SetBendRange(int value)
{
    fBendRange = LimitCounted(value, 0, 24);
}

void CHeader::SetPortamentoMode(int value)
{
    // Limited before the cast, so that the enum holds only 0 or 1.
    fPortamentoMode = static_cast<EPortamentoMode>(LimitCounted(value, 0, 1));
}

void CHeader::SetPortamentoTime(int value)
{
    fPortamentoTime = LimitCounted(value, 0, 127);
}

void CHeader::SetRequestedVoices(int value)
{
    fRequestedVoices = LimitByte(value, 0, 32);
}

void CHeader::SetCableVisible(std::size_t color, int flag)
{
    if (color < kNumberOfFlags)
    {
        fCableVisible[color] = flag != 0 ? 1 : 0;
    }
}

void CHeader::SetMorphVisible(std::size_t group, int flag)
{
    if (group < kNumberOfFlags)
    {
        fMorphVisible[group] = flag != 0 ? 1 : 0;
    }
}

void CHeader::SetPedalMode(int value)
{
    fPedalMode = static_cast<EPedalMode>(LimitCounted(value, 0, 1));
}

void CHeader::SetOctaveShift(int value)
{
    // Clamped here and not by LimitByte, whose result is unsigned, because the low limit is
    // negative.
    fOctaveShift = static_cast<signed char>(std::clamp(value, -2, 2));
}

void CHeader::SetRetrigMode(int flag)
{
    fRetrigMode = flag != 0 ? 1 : 0;
}

void CHeader::WriteStream(CBitStream& stream) const
{
    stream.PutStringFixLength(fName.data(), kNameLength);
    stream.PutUByte(fKeybRangeMin);
    stream.PutUByte(fKeybRangeMax);
    stream.PutUByte(fVelRangeMin);
    stream.PutUByte(fVelRangeMax);
    stream.PutUByte(fPortamentoMode);
    stream.PutUByte(fPortamentoTime);
    stream.PutUByte(fRequestedVoices);
    for (const unsigned char flag : fCableVisible)
    {
        stream.PutBit(flag != 0);
    }
    // The four flags fill half a byte; padding lets the next group start on a byte of its own, as
    // ReadStream expects.
    stream.ZeroPadToByteBoundary();
    for (const unsigned char flag : fMorphVisible)
    {
        stream.PutBit(flag != 0);
    }
    stream.ZeroPadToByteBoundary();
    stream.PutUByte(fPedalMode);
    stream.PutSByte(fOctaveShift);
    stream.PutUByte(fRetrigMode);
}

// Fields change as their bytes arrive, so an exception from the stream leaves the earlier ones new
// and the later ones old. Bend range, version and info keep their former values.
void CHeader::ReadStream(CBitStream& stream)
{
    SetName(stream.GetStringFixLength(kNameLength));
    fKeybRangeMin = stream.GetUByte();
    fKeybRangeMax = stream.GetUByte();
    fVelRangeMin = stream.GetUByte();
    fVelRangeMax = stream.GetUByte();
    fPortamentoMode = static_cast<EPortamentoMode>(CLimit::Clamp(stream.GetUByte(), 1));
    fPortamentoTime = stream.GetUByte();
    fRequestedVoices = stream.GetUByte();
    for (unsigned char& flag : fCableVisible)
    {
        flag = stream.GetBit() ? 1 : 0;
    }
    // Passes over the four padding bits; without it the morph flags would be taken from them.
    stream.MoveToByteBoundary();
    for (unsigned char& flag : fMorphVisible)
    {
        flag = stream.GetBit() ? 1 : 0;
    }
    stream.MoveToByteBoundary();
    fPedalMode = static_cast<EPedalMode>(CLimit::Clamp(stream.GetUByte(), 1));
    fOctaveShift = stream.GetSByte();
    fRetrigMode = stream.GetUByte() != 0 ? 1 : 0;
}
} // namespace NSFile_V1
