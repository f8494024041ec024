/*
 * Writes the patch header as one run of fields, storing voice count and octave shift with an
 * offset.
 */
#include "portable/File/Format_11/W_PatchHeaderData.h"

#include "portable/Utility/XMStreamOverflow.h"

namespace Format_11
{
void W_PatchHeaderData::WrBegin()
{
    Prolog(R_PatchHeaderData::kTag);
}

void W_PatchHeaderData::WrPatchHeader(const R_PatchHeaderData::SPatchHeader& header)
{
    // Refuses both before any field is written; a count of 0 would wrap in the subtraction below.
    if (header.fVoiceCount == 0 || header.fOctaveShift < -2)
    {
        throw XMStreamOverflow();
    }
    for (const unsigned width : R_PatchHeaderData::kReservedWidths)
    {
        Put(0, width);
    }
    Put(header.fVoiceCount - 1u, 7);
    Put(header.fSplitterPos, 14);
    // Shifts -2..5 become 0..7; a 6 becomes 8, which Put refuses in 3 bits.
    Put(static_cast<std::uint32_t>(header.fOctaveShift + 2), 3);
    for (const std::uint8_t flag : header.fCableColors)
    {
        PutFlag(flag, 1);
    }
    Put(header.fVoiceMode, 2);
    Put(header.fFocusedVariation, 8);
    Put(header.fCategory, 8);
    Put(0, 8);
}

void W_PatchHeaderData::WrEnd()
{
    Epilog();
}
} // namespace Format_11
