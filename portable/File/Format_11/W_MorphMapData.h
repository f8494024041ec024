#pragma once

#include "portable/File/Format_11/R_MorphMapData.h"
#include "portable/File/Format_11/W_Base.h"

#include <array>
#include <cstdint>

namespace Format_11
{
// Writes section 0x65 (layout at R_MorphMapData): WrBegin writes eight
// groups with keyboard assignments of 0; per setting WrVariation (its group
// values 0), then WrMorph per morph; WrEnd stores the counts. At most 9
// settings of 255 morphs each; a morph before any setting is refused.
class W_MorphMapData : public W_Base
{
public:
    static constexpr std::size_t kMaxSettings = 9;
    static constexpr unsigned kGroups = 8;

    explicit W_MorphMapData(CBitStreamO& stream) : W_Base(stream) {}

    void WrBegin() override;
    void WrEnd() override;
    void WrVariation(std::uint8_t settingId);
    void WrMorph(const R_MorphMapData::SMorph& morph);

private:
    std::uint32_t fSettingCountPos = 0;
    std::uint32_t fSettings = 0;
    std::array<std::uint32_t, kMaxSettings> fMorphCountPos{};
    std::array<std::uint32_t, kMaxSettings> fMorphs{};
};
} // namespace Format_11
