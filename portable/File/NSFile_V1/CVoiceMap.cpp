/*
 * Stores the voices of a patch and streams the leading ones. SetVoice copies a voice whole and
 * ignores a place beyond the array; reading fills the fields in place.
 */
#include "portable/File/NSFile_V1/CVoiceMap.h"

namespace NSFile_V1
{
namespace
{
const CVoice kNoVoice{};
} // namespace

void CVoiceMap::SetVoice(std::size_t place, const CVoice& voice)
{
    if (place < kNumberOfVoices)
    {
        fVoices[place] = voice;
    }
}

const CVoice& CVoiceMap::GetVoice(std::size_t place) const
{
    return place < kNumberOfVoices ? fVoices[place] : kNoVoice;
}

void CVoiceMap::WriteStream(CBitStream& stream) const
{
    // Must match the loop in ReadStream: 18 voices of three bytes make 54, and a different count
    // would shift whatever follows on the stream.
    for (std::size_t place = 0; place < kNumberOfStreamedVoices; ++place)
    {
        stream.PutUByte(fVoices[place].fNote);
        stream.PutUByte(fVoices[place].fVelocity1);
        stream.PutUByte(fVoices[place].fVelocity2);
    }
}

void CVoiceMap::ReadStream(CBitStream& stream)
{
    for (std::size_t place = 0; place < kNumberOfStreamedVoices; ++place)
    {
        // Taken as read: the constructor's limit would turn "no voice" into
        // note 127.
        CVoice& voice = fVoices[place];
        voice.fNote = stream.GetUByte();
        voice.fVelocity1 = stream.GetUByte();
        voice.fVelocity2 = stream.GetUByte();
    }
}
} // namespace NSFile_V1
