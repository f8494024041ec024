#pragma once

#include "gui/PatchWindow/CRenderLineABC.h"

// The shape of a cable whose two connector centres coincide: it draws
// nothing, but is found, recoloured, highlighted and removed like any other.
class CRenderEmpty : public CRenderLineABC
{
public:
    using CRenderLineABC::CRenderLineABC;

    void Render(const NSVostrane::CLocalRect& clip, NSVostrane::CBitmap32* target) const override;
};
