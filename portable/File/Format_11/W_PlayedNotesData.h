#pragma once

#include "portable/File/Format_11/R_PlayedNotesData.h"
#include "portable/File/Format_11/W_Base.h"

#include <cstdint>
#include <optional>

namespace Format_11
{
// Writes section 0x69 (layout at R_PlayedNotesData): WrBegin, WrMono, WrPoly
// per poly note, WrEnd. WrEnd refuses a section without a mono note or
// without a poly note; a 33rd poly note is refused.
class W_PlayedNotesData : public W_Base
{
public:
    explicit W_PlayedNotesData(CBitStreamO& stream) : W_Base(stream) {}

    void WrBegin() override;
    void WrEnd() override;
    void WrMono(const R_PlayedNotesData::SNote& note);
    void WrPoly(const R_PlayedNotesData::SNote& note);

private:
    void PutNote(const R_PlayedNotesData::SNote& note);

    std::optional<std::uint32_t> fCountPos;
    std::uint32_t fCount = 0;
};
} // namespace Format_11
