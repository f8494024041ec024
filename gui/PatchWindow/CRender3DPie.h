#pragma once

#include "gui/PatchWindow/CRender3DPieABC.h"

// The three shaded joints, named after the clock directions of the corner
// they fill; they differ only in their row of the joints' design table.
template <CRender3DPieABC::EPie TPie> class CRender3DPie final : public CRender3DPieABC
{
public:
    CRender3DPie(short x, short y, NSFile_V11::ECableColor colour)
        : CRender3DPieABC(TPie, x, y, colour)
    {
    }
};

using CRender3DPie12 = CRender3DPie<CRender3DPieABC::EPie::k12>;
using CRender3DPie45 = CRender3DPie<CRender3DPieABC::EPie::k45>;
using CRender3DPie78 = CRender3DPie<CRender3DPieABC::EPie::k78>;
