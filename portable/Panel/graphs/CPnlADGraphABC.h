#pragma once

#include "Vostrane/Core/support/IntTypes.h"
#include "portable/Panel/graphs/CPnlGraphABC.h"

// The attack/decay envelope graphs: attack and decay share the width (kind
// is the number of timed segments, 1 or 2), an optional hold of the peak is
// drawn in the sustain colour, and the curve ends on the zero level. Modes 0
// and 2 are upright, 1 and 3 hang from the top, with the zero line at the
// bottom (0, 1) or the top (2, 3); any other mode leaves only the background.
class CPnlADGraphABC : public CPnlGraphABC
{
public:
    CPnlADGraphABC(CPanel* panel, int x, int y, int kind);

    // Reads and invalidates only when asked to or when a dependency changed.
    void UpdateGraphics() final;
    void Draw() override;

protected:
    virtual void ReadDependencies() = 0;

    NSVostrane::u8 fAttack = 0;
    NSVostrane::u8 fDecay = 0;
    NSVostrane::s32 fAttackShape = 0;
    NSVostrane::s32 fDecayShape = 0;
    // Non-zero: the peak is held.
    NSVostrane::u8 fHold = 0;
    NSVostrane::s32 fMode = 0;
    NSVostrane::s32 fKind;
};
