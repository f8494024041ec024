#pragma once

#include "gui/PatchWindow/CRenderSlimSegmentABC.h"

// The slim pieces of the four direction classes (see ESegmentClass); they
// differ only in the class their scan data is built for.
template <ESegmentClass TClass> class CRenderSlimSegment final : public CRenderSlimSegmentABC
{
public:
    // The cable's two points differ and belong to the class.
    CRenderSlimSegment(const CCableSpec& spec, NSFile_V11::ECableColor colour)
        : CRenderSlimSegmentABC(TClass, spec, colour)
    {
    }
};

using CRenderSlimSegment1And7 = CRenderSlimSegment<ESegmentClass::k1And7>;
using CRenderSlimSegment5And11 = CRenderSlimSegment<ESegmentClass::k5And11>;
using CRenderSlimSegment2And8 = CRenderSlimSegment<ESegmentClass::k2And8>;
using CRenderSlimSegment4And10 = CRenderSlimSegment<ESegmentClass::k4And10>;
