/*
 * Keeps the mono and poly voices and streams them in a form that has no way to say "none". The
 * writer therefore puts the default voice in place of an empty list, and a record that was
 * cleared, written and read back holds one voice in each list.
 */
#include "portable/File/NSFile_V7/CCurrentNotesData_7.h"

#include "portable/File/NSFile_V11/CStreamSizer.h"
#include "portable/File/NSFile_V7/ChunkBits.h"

#include <algorithm>

namespace NSFile_V7
{
namespace
{
constexpr NSFile_V1::CVoice kDefaultVoice(64, 0, 0);

void PutVoice(CBitStream& stream, const NSFile_V1::CVoice& voice)
{
    stream.PutUBits(7, voice.fNote);
    stream.PutUBits(7, voice.fVelocity1);
    stream.PutUBits(7, voice.fVelocity2);
}

NSFile_V1::CVoice GetVoice(CBitStream& stream)
{
    // The first two values are read into locals because C++ leaves the evaluation order of call
    // arguments open; several reads inside the call could swap the fields.
    const unsigned char note = stream.GetUBits(7);
    const unsigned char velocity1 = stream.GetUBits(7);
    return NSFile_V1::CVoice(note, velocity1, stream.GetUBits(7));
}
} // namespace

CCurrentNotesData_7::CCurrentNotesData_7() : fMonoVoices{kDefaultVoice}, fPolyVoices{kDefaultVoice}
{
}

void CCurrentNotesData_7::AddVoice(EContext context, const NSFile_V1::CVoice& voice)
{
    if (context == kFXArea)
    {
        fMonoVoices.push_back(voice);
    }
    else if (context == kVoiceArea)
    {
        fPolyVoices.push_back(voice);
    }
}

void CCurrentNotesData_7::Clear()
{
    // Leaves both lists truly empty, unlike the constructor, which puts a default voice in each.
    fMonoVoices.clear();
    fPolyVoices.clear();
}

const CCurrentNotesData_7::TVoices& CCurrentNotesData_7::GetVoices(EContext context) const
{
    return context == kFXArea ? fMonoVoices : fPolyVoices;
}

void CCurrentNotesData_7::WriteStream(CBitStream& stream) const
{
    stream.PutUByte(kTag);
    PutVoice(stream, fMonoVoices.empty() ? kDefaultVoice : fMonoVoices.front());
    if (fPolyVoices.empty())
    {
        stream.PutUBits(5, 0);
        PutVoice(stream, kDefaultVoice);
        EndChunk(stream);
        return;
    }
    const std::size_t count = std::min(fPolyVoices.size(), kMaxPolyVoices);
    // Storing count - 1 lets 5 bits cover 1 to 32: 32 voices are stored as 31. Zero voices must
    // have returned above, or the subtraction would wrap.
    stream.PutUBits(5, static_cast<unsigned char>(count - 1));
    for (std::size_t i = 0; i < count; ++i)
    {
        PutVoice(stream, fPolyVoices[i]);
    }
    EndChunk(stream);
}

void CCurrentNotesData_7::ReadStream(CBitStream& stream)
{
    NSFile_V11::CStreamSizer::ReadTag(stream, kTag);
    TVoices mono{GetVoice(stream)};
    const unsigned count = stream.GetUBits(5) + 1u;
    TVoices poly;
    for (unsigned i = 0; i < count; ++i)
    {
        poly.push_back(GetVoice(stream));
    }
    // The members change only after the whole chunk is read, so an exception on the way leaves the
    // old voices in place.
    fMonoVoices = std::move(mono);
    fPolyVoices = std::move(poly);
}
} // namespace NSFile_V7
