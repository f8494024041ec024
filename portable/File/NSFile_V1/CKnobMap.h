#pragma once

#include "messages/NSFile_V1/CParamSpec_1.h"
#include "messages/stream/CBitStream.h"

#include <array>
#include <cstddef>

namespace NSFile_V1
{
// The 18 knobs of a version-1 patch, each naming a module place (0 none) and
// a parameter. On the stream, without tag or length, per knob its module
// byte and parameter byte; reading goes through the setters, so that a place
// taken from a document is limited like one set by hand.
class CKnobMap
{
public:
    static constexpr std::size_t kNumberOfKnobs = 18;

    struct SKnobTraits;

    CKnobMap() = default;
    CKnobMap(const CKnobMap&) = default;
    CKnobMap& operator=(const CKnobMap&) = default;
    virtual ~CKnobMap() = default;

    // A shared empty spec for a knob from 18 up.
    const CParamSpec_1& GetKnob(std::size_t knob) const;
    // Knob below 18; module limit 0..45, parameter limit 0..18.
    void SetModule(std::size_t knob, int module);
    void SetParam(std::size_t knob, int param);

    void WriteStream(CBitStream& stream) const;
    void ReadStream(CBitStream& stream);

private:
    std::array<CParamSpec_1, kNumberOfKnobs> fKnobs{};
};

struct CKnobMap::SKnobTraits
{
    using TContainer = CKnobMap;
    using TItem = CParamSpec_1;
    static constexpr std::size_t kCount = kNumberOfKnobs;
    static const CParamSpec_1& Get(const CKnobMap& map, std::size_t i) { return map.fKnobs[i]; }
};
} // namespace NSFile_V1
