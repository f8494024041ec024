#pragma once

#include "messages/NSFile_V1/CParamSpec_1.h"
#include "messages/stream/CBitStream.h"

#include <array>
#include <cstddef>

namespace NSFile_V1
{
// The MIDI controllers 0 to 127 of a version-1 patch, each naming a module
// place (0 none) and a parameter; controllers 126 and 127 name a morph group
// in their parameter byte instead. On the stream, without tag or length, per
// controller its module byte and parameter byte; reading goes through the
// setters, so that a place taken from a document is limited like one set by
// hand.
class CCtrlMap
{
public:
    static constexpr std::size_t kNumberOfCtrls = 128;

    struct SCtrlTraits;

    CCtrlMap() = default;
    CCtrlMap(const CCtrlMap&) = default;
    CCtrlMap& operator=(const CCtrlMap&) = default;
    virtual ~CCtrlMap() = default;

    // A shared empty spec for a controller from 128 up.
    const CParamSpec_1& GetCtrl(std::size_t controller) const;
    // Controller below 128; module limit 0..45, parameter limit 0..18.
    void SetModule(std::size_t controller, int module);
    void SetParam(std::size_t controller, int param);

    void WriteStream(CBitStream& stream) const;
    void ReadStream(CBitStream& stream);

private:
    std::array<CParamSpec_1, kNumberOfCtrls> fCtrls{};
};

struct CCtrlMap::SCtrlTraits
{
    using TContainer = CCtrlMap;
    using TItem = CParamSpec_1;
    static constexpr std::size_t kCount = kNumberOfCtrls;
    static const CParamSpec_1& Get(const CCtrlMap& map, std::size_t i) { return map.fCtrls[i]; }
};
} // namespace NSFile_V1
