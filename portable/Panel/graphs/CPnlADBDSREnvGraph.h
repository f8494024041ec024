#pragma once

#include "Vostrane/Core/support/IntTypes.h"
#include "portable/Panel/graphs/CPnlGraphABC.h"

// The attack, decay, break, decay, sustain, release envelope, 84 x 28: the
// first decay falls to the break level, the second goes on to the sustain
// level (rising, with the attack shape, when sustain lies above break), and
// the release ends on the zero level in a quarter ellipse. The level is held
// at the break level (sustain position 0) or at the sustain level (1), or
// not at all. Modes 0, 2 and 4 are upright, 1, 3 and 5 hang from the top; the
// zero line lies at the bottom (0, 1), the top (2, 3) or the held level (4,
// 5); a mode above 5 leaves only the background. Dependencies: attack,
// decay 1, break level, decay 2, sustain, release, curve, sustain position,
// mode.
class CPnlADBDSREnvGraph : public CPnlGraphABC
{
public:
    CPnlADBDSREnvGraph(CPanel* panel, int x, int y);

    // Reads and invalidates only when asked to or when a dependency changed.
    void UpdateGraphics() override;
    void Draw() override;

private:
    NSVostrane::u8 fAttack = 0;
    NSVostrane::u8 fDecay1 = 0;
    NSVostrane::u8 fBreak = 0;
    NSVostrane::u8 fDecay2 = 0;
    NSVostrane::u8 fSustain = 0;
    NSVostrane::u8 fRelease = 0;
    NSVostrane::s32 fAttackShape = 2;
    NSVostrane::s32 fDecayShape = 0;
    NSVostrane::u8 fSustainPosition = 0;
    NSVostrane::s32 fMode = 0;
};
