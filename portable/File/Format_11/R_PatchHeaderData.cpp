/*
 * Reads the fixed-size patch header field by field and makes a single callback after the last one,
 * so an override sees a complete struct.
 */
#include "portable/File/Format_11/R_PatchHeaderData.h"

namespace Format_11
{
R_Base::EBody R_PatchHeaderData::ReadBody(CBitStreamI& stream)
{
    for (const unsigned width : kReservedWidths)
    {
        stream.Rd_U(width);
    }
    SPatchHeader header;
    header.fVoiceCount = static_cast<std::uint8_t>(stream.Rd_U(7) + 1);
    header.fSplitterPos = static_cast<std::uint16_t>(stream.Rd_U(14));
    // The cast to int comes before the subtraction, so a stored 0 gives -2 and does not wrap as an
    // unsigned value would.
    header.fOctaveShift = static_cast<std::int8_t>(static_cast<int>(stream.Rd_U(3)) - 2);
    for (std::uint8_t& flag : header.fCableColors)
    {
        flag = static_cast<std::uint8_t>(stream.Rd_U(1));
    }
    header.fVoiceMode = static_cast<std::uint8_t>(stream.Rd_U(2));
    header.fFocusedVariation = stream.Rd_U8();
    header.fCategory = stream.Rd_U8();
    stream.Rd_U8();
    RdPatchHeader(header);
    return EBody::kRead;
}
} // namespace Format_11
