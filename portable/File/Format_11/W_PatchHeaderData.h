#pragma once

#include "portable/File/Format_11/R_PatchHeaderData.h"
#include "portable/File/Format_11/W_Base.h"

namespace Format_11
{
// Writes section 0x21 (layout at R_PatchHeaderData): WrBegin,
// WrPatchHeader, WrEnd. A voice count of 0 or above 128, an octave shift
// outside -2..+5 and other values too wide for their fields are refused.
class W_PatchHeaderData : public W_Base
{
public:
    explicit W_PatchHeaderData(CBitStreamO& stream) : W_Base(stream) {}

    void WrBegin() override;
    void WrEnd() override;
    void WrPatchHeader(const R_PatchHeaderData::SPatchHeader& header);
};
} // namespace Format_11
