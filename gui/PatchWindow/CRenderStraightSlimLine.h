#pragma once

#include "gui/PatchWindow/CRenderStraightLineABC.h"

// A straight slim cable: one slim piece.
class CRenderStraightSlimLine : public CRenderStraightLineABC
{
public:
    // The cable's two points differ.
    CRenderStraightSlimLine(const CCableSpec& spec, NSFile_V11::ECableColor colour);

    double GetCableWidth() const override { return kSlimCableWidth; }
};
