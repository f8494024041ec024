/*
 * Holds two voice lists and converts them to and from a chunk that cannot express an empty area.
 * The writer therefore substitutes the default voice where a list is empty, and the reader always
 * ends with at least one voice in each. AddVoice sets no limit; surplus voices are left out only
 * when writing.
 */
#include "portable/File/NSFile_V11/CCurrentVoiceData_11.h"

#include "portable/File/NSFile_V11/CStreamSizer.h"

#include <algorithm>

namespace NSFile_V11
{
namespace
{
constexpr NSFile_V1::CVoice kDefaultVoice(64, 0, 0);
constexpr std::uint64_t kVoiceBits = 21;

void PutVoice(CBitStream& stream, const NSFile_V1::CVoice& voice)
{
    stream.PutUBits(7, voice.fNote);
    stream.PutUBits(7, voice.fVelocity1);
    stream.PutUBits(7, voice.fVelocity2);
}

// Separate statements fix the reading order; as constructor arguments the three calls could run in
// any order.
NSFile_V1::CVoice GetVoice(CBitStream& stream)
{
    const unsigned char note = stream.GetUBits(7);
    const unsigned char velocity1 = stream.GetUBits(7);
    const unsigned char velocity2 = stream.GetUBits(7);
    return NSFile_V1::CVoice(note, velocity1, velocity2);
}
} // namespace

CCurrentVoiceData_11::CCurrentVoiceData_11() : fFXVoices{kDefaultVoice}, fVoiceVoices{kDefaultVoice}
{
}

void CCurrentVoiceData_11::AddVoice(NSFile_V7::EContext context, const NSFile_V1::CVoice& voice)
{
    switch (context)
    {
    case NSFile_V7::kFXArea:
        fFXVoices.push_back(voice);
        break;
    case NSFile_V7::kVoiceArea:
        fVoiceVoices.push_back(voice);
        break;
    case NSFile_V7::kPatchSettings:
        break;
    }
}

// Leaves both lists empty, unlike a new object, which starts with a default voice in each.
void CCurrentVoiceData_11::Clear()
{
    fFXVoices.clear();
    fVoiceVoices.clear();
}

void CCurrentVoiceData_11::WriteStream(CBitStream& stream) const
{
    CStreamSizer sizer = CStreamSizer::BeginWrite(stream, kTag);
    // Only the first FX voice is stored; later ones stay in memory.
    PutVoice(stream, fFXVoices.empty() ? kDefaultVoice : fFXVoices.front());
    const std::size_t count = std::min(fVoiceVoices.size(), kMaxVoices);
    // 32 voices are written as 31, which just fits 5 bits. Both 1 and 0 voices give 0, and for 0
    // the default voice below supplies the one voice that the field promises.
    stream.PutUBits(5, static_cast<unsigned char>(count == 0 ? 0 : count - 1));
    if (count == 0)
    {
        PutVoice(stream, kDefaultVoice);
    }
    for (std::size_t i = 0; i < count; ++i)
    {
        PutVoice(stream, fVoiceVoices[i]);
    }
    sizer.WriteSizeAtTag();
}

void CCurrentVoiceData_11::ReadStream(CBitStream& stream)
{
    CStreamSizer sizer = CStreamSizer::BeginRead(stream, kTag);
    // Covers the fixed part, 21 + 5 = 26 bits, before the old voices are cleared.
    sizer.CheckFits(1, kVoiceBits + 5);
    Clear();
    fFXVoices.push_back(GetVoice(stream));
    const unsigned count = stream.GetUBits(5) + 1u;
    sizer.CheckFits(count, kVoiceBits);
    for (unsigned i = 0; i < count; ++i)
    {
        fVoiceVoices.push_back(GetVoice(stream));
    }
    sizer.VerifySize();
}
} // namespace NSFile_V11
