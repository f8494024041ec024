#pragma once

#include "messages/NSFile_V1/CVoice.h"
#include "messages/NSFile_V7/EContext.h"
#include "messages/stream/CBitStream.h"

#include <cstddef>
#include <vector>

namespace NSFile_V7
{
// The notes held in a version-7 patch: the voices of context 0 (the mono
// voice first) and of context 1 (the poly voices). Chunk 0x69 without a
// length: the tag byte, the mono voice's note and two velocities (7 bits
// each), the poly voice count minus 1 (5 bits), then per poly voice its note
// and velocities. The writer writes the first voice of context 0 and at most
// 32 voices of context 1; a list left empty is written as one voice of note
// 64 with velocities 0, the voice a new record holds.
class CCurrentNotesData_7
{
public:
    static constexpr unsigned char kTag = 0x69;
    static constexpr std::size_t kMaxPolyVoices = 32;

    using TVoices = std::vector<NSFile_V1::CVoice>;

    // One voice (note 64, velocities 0) in each list.
    CCurrentNotesData_7();
    CCurrentNotesData_7(const CCurrentNotesData_7&) = default;
    CCurrentNotesData_7& operator=(const CCurrentNotesData_7&) = default;
    virtual ~CCurrentNotesData_7() = default;

    // Context 0 or 1; other contexts are ignored.
    void AddVoice(EContext context, const NSFile_V1::CVoice& voice);
    void Clear();
    // The voices of context 0, or of context 1 for any other context.
    const TVoices& GetVoices(EContext context) const;

    virtual void WriteStream(CBitStream& stream) const;
    // Replaces both lists with the chunk's voices. A wrong tag is
    // "File corrupt.".
    virtual void ReadStream(CBitStream& stream);

private:
    TVoices fMonoVoices;
    TVoices fPolyVoices;
};
} // namespace NSFile_V7
