#pragma once

#include "Vostrane/Core/support/IntTypes.h"
#include "portable/Panel/graphs/CPnlGraphABC.h"

// The attack, decay, sustain, release envelope graphs: attack, decay and
// release each take up to 127 of 461 time units of the width, the sustain
// segment the rest; the level runs up the graph. Modes 0, 2 and 4 are
// upright, 1, 3 and 5 hang from the top; the zero line lies at the bottom
// (0, 1), at the top (2, 3) or at the sustain level (4, 5); a mode above 5
// leaves only the background. Members read their dependencies into the
// fields in ReadDependencies, called by the redraw cycle.
class CPnlADSRGraphABC : public CPnlGraphABC
{
public:
    CPnlADSRGraphABC(CPanel* panel, int x, int y, unsigned char reserve);

    // Reads and invalidates only when asked to or when a dependency changed.
    void UpdateGraphics() final;
    void Draw() override;

protected:
    virtual void ReadDependencies() = 0;

    NSVostrane::u8 fAttack = 0;
    NSVostrane::u8 fDecay = 0;
    NSVostrane::u8 fSustain = 0;
    NSVostrane::u8 fRelease = 0;
    NSVostrane::s32 fAttackShape = 0;
    // Of the decay and of the release.
    NSVostrane::s32 fDecayShape = 0;
    NSVostrane::s32 fMode = 0;
};
