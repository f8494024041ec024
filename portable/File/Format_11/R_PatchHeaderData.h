#pragma once

#include "portable/File/Format_11/R_Base.h"

#include <array>
#include <cstdint>

namespace Format_11
{
// Section 0x21, the patch header: 59 reserved zero bits, voice count minus
// 1 in 7, splitter position 14, octave shift plus 2 in 3, seven cable-colour
// flags, voice mode 2, focused variation 8, category 8 and a zero byte:
// 116 bits, a body of 15 bytes.
class R_PatchHeaderData : public R_Base
{
public:
    static constexpr std::uint8_t kTag = 0x21;
    static constexpr std::size_t kCableColors = 7;
    // The widths of the reserved fields at the head of the body.
    static constexpr std::array<unsigned, 12> kReservedWidths{7, 7, 7, 7, 5, 5, 2, 7, 2, 7, 2, 1};

    struct SPatchHeader
    {
        std::uint8_t fVoiceCount = 1;   // 1..128 as read
        std::uint16_t fSplitterPos = 0; // 14 bits
        std::int8_t fOctaveShift = 0;   // -2..+2; -2..+5 as read
        std::array<std::uint8_t, kCableColors> fCableColors{};
        std::uint8_t fVoiceMode = 0; // 2 bits
        std::uint8_t fFocusedVariation = 0;
        std::uint8_t fCategory = 0;
    };

    R_PatchHeaderData() : R_Base(kTag) {}

protected:
    virtual void RdPatchHeader(const SPatchHeader&) {}

private:
    EBody ReadBody(CBitStreamI& stream) override;
};
} // namespace Format_11
