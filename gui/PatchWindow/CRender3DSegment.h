#pragma once

#include "gui/PatchWindow/CRender3DSegmentABC.h"

// The shaded pieces of the four direction classes (see ESegmentClass); they
// differ only in the class their scan data is built for.
template <ESegmentClass TClass> class CRender3DSegment final : public CRender3DSegmentABC
{
public:
    // The cable's two points differ and belong to the class.
    CRender3DSegment(const CCableSpec& spec, NSFile_V11::ECableColor colour)
        : CRender3DSegmentABC(TClass, spec, colour)
    {
    }
};

using CRender3DSegment1And7 = CRender3DSegment<ESegmentClass::k1And7>;
using CRender3DSegment5And11 = CRender3DSegment<ESegmentClass::k5And11>;
using CRender3DSegment2And8 = CRender3DSegment<ESegmentClass::k2And8>;
using CRender3DSegment4And10 = CRender3DSegment<ESegmentClass::k4And10>;
