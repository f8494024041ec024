#pragma once

#include "Vostrane/Core/support/IntTypes.h"
#include "portable/Panel/graphs/CPnlGraphABC.h"

// The multi-stage envelope, 84 x 28: four level/time stages from and back to
// level 4, with a sustain segment after the sustain stage (0 to 3; none
// above). The four times take up to 508 of 588 units of the width, the
// sustain segment the rest. Modes 1, 3 and 5 hang from the top, every other
// mode is upright; the zero line lies at the bottom (0, 1), the top (2, 3) or
// the middle (4), none otherwise. Dependencies: levels 1 to 4, times 1 to 4,
// sustain stage, mode, curve (the shapes of rising and falling stages).
class CPnlMultiEnvGraph : public CPnlGraphABC
{
public:
    CPnlMultiEnvGraph(CPanel* panel, int x, int y);

    // Reads and invalidates only when asked to or when a dependency changed.
    void UpdateGraphics() override;
    void Draw() override;

private:
    NSVostrane::u8 fLevel[4] = {0, 0, 0, 0};
    NSVostrane::u8 fTime[4] = {0, 29, 29, 29};
    NSVostrane::u8 fSustainStage = 3;
    NSVostrane::s32 fMode = 0;
    NSVostrane::s32 fRisingShape = 1;
    NSVostrane::s32 fFallingShape = 1;
};
