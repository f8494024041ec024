#pragma once

#include "Vostrane/Core/support/IntTypes.h"
#include "portable/Panel/graphs/CPnlGraphABC.h"

// The attack/hold/decay envelope graphs: the timed segments share the width
// (kind is their number, 1 or 3), the hold is a plain line at the peak, and
// the curve ends on the zero level. Modes as on the attack/decay graphs: 0
// and 2 upright, 1 and 3 hanging, any other mode only the background.
class CPnlAHDGraphABC : public CPnlGraphABC
{
public:
    CPnlAHDGraphABC(CPanel* panel, int x, int y, int kind);

    // Reads and invalidates only when asked to or when a dependency changed.
    void UpdateGraphics() final;
    void Draw() override;

protected:
    virtual void ReadDependencies() = 0;

    NSVostrane::u8 fAttack = 0;
    NSVostrane::u8 fHold = 127;
    NSVostrane::u8 fDecay = 0;
    NSVostrane::s32 fAttackShape = 2;
    NSVostrane::s32 fDecayShape = 0;
    NSVostrane::s32 fMode = 0;
    NSVostrane::s32 fKind;
};
