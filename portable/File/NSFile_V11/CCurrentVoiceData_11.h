#pragma once

#include "messages/NSFile_V1/CVoice.h"
#include "messages/NSFile_V7/EContext.h"
#include "messages/stream/CBitStream.h"

#include <vector>

namespace NSFile_V11
{
// The notes a patch currently holds: voices of the FX area and of the voice
// area. Chunk 0x69: exactly one FX-area voice, a 5-bit field of the voice-area
// count minus 1, then 1..32 voice-area voices; each voice is note, first and
// second velocity in 7 bits. An area without voices is written with one
// default voice (note 64, velocities 0), so the chunk always reads back.
class CCurrentVoiceData_11
{
public:
    static constexpr unsigned char kTag = 0x69;
    static constexpr std::size_t kMaxVoices = 32;

    // One default voice in each area.
    CCurrentVoiceData_11();
    CCurrentVoiceData_11(const CCurrentVoiceData_11&) = default;
    CCurrentVoiceData_11& operator=(const CCurrentVoiceData_11&) = default;
    virtual ~CCurrentVoiceData_11() = default;

    // Context 0 appends to the FX area, 1 to the voice area; others are
    // ignored.
    void AddVoice(NSFile_V7::EContext context, const NSFile_V1::CVoice& voice);
    void Clear();
    const std::vector<NSFile_V1::CVoice>& GetFXVoices() const { return fFXVoices; }
    const std::vector<NSFile_V1::CVoice>& GetVoiceVoices() const { return fVoiceVoices; }

    virtual void WriteStream(CBitStream& stream) const;
    // Replaces both areas' voices with the chunk's.
    virtual void ReadStream(CBitStream& stream);

private:
    std::vector<NSFile_V1::CVoice> fFXVoices;
    std::vector<NSFile_V1::CVoice> fVoiceVoices;
};
} // namespace NSFile_V11
