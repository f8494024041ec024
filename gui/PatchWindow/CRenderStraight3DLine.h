#pragma once

#include "gui/PatchWindow/CRenderStraightLineABC.h"

// A straight shaded cable: one shaded piece, no joint.
class CRenderStraight3DLine : public CRenderStraightLineABC
{
public:
    // The cable's two points differ.
    CRenderStraight3DLine(const CCableSpec& spec, NSFile_V11::ECableColor colour);

    double GetCableWidth() const override { return k3DCableWidth; }
};
