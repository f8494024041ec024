#pragma once

#include "portable/File/Format_11/CSectionCopier.h"
#include "portable/File/Format_11/CStreamParser.h"
#include "portable/File/Format_11/R_KnobMapData.h"
#include "portable/File/Format_11/W_KnobMapData.h"

namespace Format_11
{
// Copies a patch's knob map knob by knob (the count stays): see
// RenumberKnob.
class CStreamParser::CpyKnobMapData final : public CSectionCopier<R_KnobMapData, W_KnobMapData>
{
public:
    using CSectionCopier::CSectionCopier;

private:
    void RdNoBarb() override;
    void RdBarb(const SBarb& barb) override;
};
} // namespace Format_11
