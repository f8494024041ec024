#pragma once

#include "messages/stream/CBitStream.h"
#include "portable/File/NSFile_V1/CModule.h"

#include <array>
#include <cstddef>

namespace NSFile_V1
{
class CMorphMap;

// The 45 module places of a version-1 patch. On the stream, without tag or
// length, each place in turn: type byte, 16 name bytes (no terminator), row
// byte, column byte, the 19 parameter values a byte each, the 32 on/off
// parameters a bit each (1 for non-zero), padding to a byte, then per input
// its module byte and connector byte. The parameters' morphs and the inputs'
// colours are not on the stream (the morphs travel in the morph map).
// Reading takes the bytes as they are; stream errors pass through.
class CModuleMap
{
public:
    static constexpr std::size_t kNumberOfModules = 45;

    struct SModuleTraits;

    CModuleMap() = default;
    CModuleMap(const CModuleMap&) = default;
    CModuleMap& operator=(const CModuleMap&) = default;
    virtual ~CModuleMap() = default;

    // A shared empty module for an index from 45 up.
    const CModule& GetModule(std::size_t index) const;
    // From 45 up: an empty scratch module of this map, emptied again on every
    // such call, so that what is written to it is lost.
    CModule& GetModule(std::size_t index);

    void WriteStream(CBitStream& stream) const;
    void ReadStream(CBitStream& stream);

    // For each morph place whose group is not 4: the group and amount of
    // parameter p (at most 18) of module m, as each morph place names them.
    void SyncWithMorphMap(const CMorphMap& morphs);

private:
    std::array<CModule, kNumberOfModules> fModules{};
    CModule fOutside;
};

struct CModuleMap::SModuleTraits
{
    using TContainer = CModuleMap;
    using TItem = CModule;
    static constexpr std::size_t kCount = kNumberOfModules;
    static const CModule& Get(const CModuleMap& map, std::size_t i) { return map.fModules[i]; }
};
} // namespace NSFile_V1
