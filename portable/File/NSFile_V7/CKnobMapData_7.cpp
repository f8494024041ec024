/*
 * Turns the map, which is ordered by parameter, into a table ordered by knob, because the chunk
 * identifies a knob only by its position. Reading counts the positions again and adds to the
 * entries already held.
 */
#include "portable/File/NSFile_V7/CKnobMapData_7.h"

#include "portable/File/NSFile_V11/CStreamSizer.h"
#include "portable/File/NSFile_V7/ChunkBits.h"

#include <array>

namespace NSFile_V7
{
void CKnobMapData_7::WriteStream(CBitStream& stream) const
{
    std::array<CParamSpec, kNumberOfKnobs> table;
    // Module 0 marks a free knob, so each slot starts out free until an entry fills it.
    table.fill(CParamSpec(kVoiceArea, 0, 0));
    for (const auto& [spec, knob] : *this)
    {
        // Keeps a knob number of 23 or more from indexing past the table.
        if (knob < kNumberOfKnobs)
        {
            table[knob] = spec;
        }
    }
    stream.PutUByte(kTag);
    for (const CParamSpec& spec : table)
    {
        const bool assigned = spec.fModuleId != 0;
        stream.PutBit(assigned);
        if (assigned)
        {
            stream.PutUBits(2, static_cast<unsigned char>(spec.fContext));
            stream.PutUBits(7, spec.fModuleId);
            stream.PutUBits(7, spec.fParamNumber);
        }
    }
    EndChunk(stream);
}

void CKnobMapData_7::ReadStream(CBitStream& stream)
{
    NSFile_V11::CStreamSizer::ReadTag(stream, kTag);
    for (unsigned char knob = 0; knob < kNumberOfKnobs; ++knob)
    {
        if (stream.GetBit())
        {
            const EContext context = GetContext2(stream);
            const unsigned char module = stream.GetUBits(7);
            const unsigned char param = stream.GetUBits(7);
            // A parameter listed for two knobs keeps the lower one, since AddKnob refuses the
            // second.
            AddKnob(CParamSpec(context, module, param), knob);
        }
    }
}
} // namespace NSFile_V7
