/*
 * Keeps a patch's general settings within their ranges and converts them to and from a chunk of
 * fixed length. ReadStream passes voice count, splitter position, octave shift and category
 * through the setters, so out-of-range wire values end up as the setters' fallbacks. Voice mode
 * and focused variation are stored as read. Writer and reader must list the same fields in the
 * same order and widths, because the bits carry no markers.
 */
#include "portable/File/NSFile_V11/CPatchHeaderData_11.h"

#include "portable/File/NSFile_V11/CStreamSizer.h"

namespace NSFile_V11
{
namespace
{
constexpr short kMaxSplitterPos = 16383;
// Reserved fields at the head of the body, in order; then one more bit.
constexpr unsigned char kReservedFields[] = {7, 7, 7, 7, 5, 5, 2, 7, 2, 7, 2, 1};
} // namespace

void CPatchHeaderData_11::SetVoiceCount(unsigned char n)
{
    fVoiceCount = (n >= 1 && n <= 32) ? n : 1;
}

void CPatchHeaderData_11::SetOctaveShift(signed char s)
{
    fOctaveShift = (s >= -2 && s <= 2) ? s : 0;
}

void CPatchHeaderData_11::SetSplitterPos(short p)
{
    // Positions are limited to 14 bits, the two seven-bit halves used on the wire.
    if (p > kMaxSplitterPos)
    {
        fSplitterPos = kMaxSplitterPos;
    }
    else if (p >= 0)
    {
        fSplitterPos = p;
    }
}

void CPatchHeaderData_11::SetVisibleCableColor(unsigned char colour, bool visible)
{
    if (colour < kNumberOfCableColors)
    {
        fCableColorVisible[colour] = visible;
    }
}

bool CPatchHeaderData_11::IsCabelColorVisible(unsigned char colour) const
{
    // The bound is tested first, so the array is not indexed with a colour past the last.
    return colour < kNumberOfCableColors && fCableColorVisible[colour];
}

void CPatchHeaderData_11::SetCategory(ECategory c)
{
    fCategory = c <= kLastCategory ? c : kNoCategory;
}

void CPatchHeaderData_11::WriteStream(CBitStream& stream) const
{
    stream.PutUByte(kTag);
    // The length is a constant, 120 / 8 = 15, so it goes out before the body. Changing a field's
    // width means changing kPatchHeaderSize too.
    stream.PutUWord(kPatchHeaderSize / 8);
    for (const unsigned char width : kReservedFields)
    {
        stream.ZeroPad(width);
    }
    // Stored less one, so 1..32 travels as 0..31.
    stream.PutUBits(7, static_cast<unsigned char>(fVoiceCount - 1));
    const auto splitter = static_cast<std::uint16_t>(fSplitterPos);
    // High half first: 600 goes out as 4 and 88, and reads back as 4 * 128 + 88.
    stream.PutUBits(7, static_cast<unsigned char>(splitter >> 7));
    stream.PutUBits(7, static_cast<unsigned char>(splitter));
    // Shifted by two to avoid a sign: -2..+2 travels as 0..4.
    stream.PutUBits(3, static_cast<unsigned char>(fOctaveShift + 2));
    for (const bool visible : fCableColorVisible)
    {
        stream.PutBit(visible);
    }
    stream.PutUBits(2, static_cast<unsigned char>(fVoiceMode));
    stream.PutUBits(8, fFocusedVariation);
    stream.PutUBits(8, static_cast<unsigned char>(fCategory));
    stream.PutUByte(0);
}

void CPatchHeaderData_11::ReadStream(CBitStream& stream)
{
    CStreamSizer sizer = CStreamSizer::BeginRead(stream, kTag);
    for (const unsigned char width : kReservedFields)
    {
        stream.SkipBits(width);
    }
    // Seven bits give 1..128 after adding one; above 32 the setter stores 1.
    SetVoiceCount(static_cast<unsigned char>(stream.GetUBits(7) + 1));
    const unsigned high = stream.GetUBits(7);
    const unsigned low = stream.GetUBits(7);
    SetSplitterPos(static_cast<short>((high << 7) | low));
    // Wire values 5..7 become 3..5, which the setter turns into 0.
    SetOctaveShift(static_cast<signed char>(stream.GetUBits(3) - 2));
    for (bool& visible : fCableColorVisible)
    {
        visible = stream.GetBit();
    }
    fVoiceMode = stream.GetUBits(2);
    fFocusedVariation = stream.GetUBits(8);
    SetCategory(static_cast<ECategory>(stream.GetUBits(8)));
    stream.GetUByte();
    sizer.VerifySize();
}
} // namespace NSFile_V11
