#pragma once

#include "messages/NSFile_V1/CVoice.h"
#include "messages/stream/CBitStream.h"

#include <array>
#include <cstddef>

namespace NSFile_V1
{
// The 32 voice places of a version-1 patch (note 255: no voice). On the
// stream, without tag or length, only the first 18 voices, each as note,
// first and second velocity bytes taken as they are; reading leaves voices
// 18 to 31 as they were.
class CVoiceMap
{
public:
    static constexpr std::size_t kNumberOfVoices = 32;
    static constexpr std::size_t kNumberOfStreamedVoices = 18;

    struct SVoiceTraits;

    CVoiceMap() = default;
    CVoiceMap(const CVoiceMap&) = default;
    CVoiceMap& operator=(const CVoiceMap&) = default;
    virtual ~CVoiceMap() = default;

    // Place below 32.
    void SetVoice(std::size_t place, const CVoice& voice);
    // A shared empty voice for a place from 32 up.
    const CVoice& GetVoice(std::size_t place) const;

    void WriteStream(CBitStream& stream) const;
    void ReadStream(CBitStream& stream);

private:
    std::array<CVoice, kNumberOfVoices> fVoices{};
};

struct CVoiceMap::SVoiceTraits
{
    using TContainer = CVoiceMap;
    using TItem = CVoice;
    static constexpr std::size_t kCount = kNumberOfVoices;
    static const CVoice& Get(const CVoiceMap& map, std::size_t i) { return map.fVoices[i]; }
};
} // namespace NSFile_V1
