#pragma once

#include "portable/File/Format_11/CSectionCopier.h"
#include "portable/File/Format_11/CStreamParser.h"
#include "portable/File/Format_11/R_GlobalKnobMapData.h"
#include "portable/File/Format_11/W_GlobalKnobMapData.h"

namespace Format_11
{
// Copies a performance's global knob map knob by knob, each knob with the
// module map of its own slot: see RenumberKnob.
class CStreamParser::CpyGlobalKnobMapData final
    : public CSectionCopier<R_GlobalKnobMapData, W_GlobalKnobMapData>
{
public:
    using CSectionCopier::CSectionCopier;

private:
    void RdNoBarb() override;
    void RdBarb(const SBarb& barb) override;
};
} // namespace Format_11
