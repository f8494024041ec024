#pragma once

#include "messages/NSFile_V1/CMorphSpec.h"
#include "messages/stream/CBitStream.h"

#include <array>
#include <cstddef>

namespace NSFile_V1
{
class CModuleMap;

// The 25 morph places of a version-1 patch: module place, parameter, morph
// group (4 none) and signed amount. On the stream, without tag or length,
// per place its module, parameter and group bytes and the amount as a
// signed byte; reading goes through the setters, so that the places taken
// from a document are limited like those set by hand.
class CMorphMap
{
public:
    static constexpr std::size_t kNumberOfMorphs = 25;

    struct SMorphTraits;

    CMorphMap() = default;
    CMorphMap(const CMorphMap&) = default;
    CMorphMap& operator=(const CMorphMap&) = default;
    virtual ~CMorphMap() = default;

    // Place below 25. Module limit 0..45, parameter 0..18, group 0..4,
    // amount -128..127.
    void SetModule(std::size_t place, int module);
    void SetParam(std::size_t place, int param);
    void SetGroup(std::size_t place, int group);
    void SetDelta(std::size_t place, int amount);
    // Each field through its setter.
    void SetMorphSpec(std::size_t place, const CMorphSpec& spec);
    // A shared empty spec for a place from 25 up.
    const CMorphSpec& GetMorphSpec(std::size_t place) const;

    // The morphs that the modules' parameters carry, modules and parameters
    // in ascending place: at most 25, the rest left out; every remaining
    // place becomes empty.
    void SetFromModuleMap(const CModuleMap& modules);

    void WriteStream(CBitStream& stream) const;
    void ReadStream(CBitStream& stream);

private:
    std::array<CMorphSpec, kNumberOfMorphs> fMorphs{};
};

struct CMorphMap::SMorphTraits
{
    using TContainer = CMorphMap;
    using TItem = CMorphSpec;
    static constexpr std::size_t kCount = kNumberOfMorphs;
    static const CMorphSpec& Get(const CMorphMap& map, std::size_t i) { return map.fMorphs[i]; }
};
} // namespace NSFile_V1
