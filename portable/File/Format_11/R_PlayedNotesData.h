#pragma once

#include "portable/File/Format_11/R_Base.h"

#include <cstdint>

namespace Format_11
{
// Section 0x69, the notes a patch plays: the mono note (note 7, two
// velocities 7 each), the poly note count minus 1 in 5 bits, and the poly
// notes (1..32) in the same form.
class R_PlayedNotesData : public R_Base
{
public:
    static constexpr std::uint8_t kTag = 0x69;
    static constexpr std::uint32_t kMaxPolyNotes = 32;

    struct SNote
    {
        std::uint32_t fNote = 0;
        std::uint32_t fVelocity1 = 0;
        std::uint32_t fVelocity2 = 0;
    };

    R_PlayedNotesData() : R_Base(kTag) {}

protected:
    virtual void RdMono(const SNote&) {}
    virtual void RdPoly(const SNote&) {}

private:
    EBody ReadBody(CBitStreamI& stream) override;
};
} // namespace Format_11
