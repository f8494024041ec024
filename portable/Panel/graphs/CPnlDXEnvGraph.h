#pragma once

#include "Vostrane/Core/support/IntTypes.h"
#include "portable/Panel/graphs/CPnlGraphABC.h"

// The rate/level envelope, 85 x 28: four stages from level 4 through levels
// 1, 2 and 3 (held in the sustain colour) back to level 4, on an exponential
// level scale (levels 0 to 99 show 0 to 95 of 95). A stage's width grows with
// its level step and shrinks as its rate rises: an equal level or rate 99
// gives a vertical stage. Always upright, zero line at the bottom.
// Dependencies: rate 1, level 1, rate 2, level 2, rate 3, level 3, rate 4,
// level 4.
class CPnlDXEnvGraph : public CPnlGraphABC
{
public:
    CPnlDXEnvGraph(CPanel* panel, int x, int y);

    // Reads and invalidates only when asked to or when a dependency changed.
    void UpdateGraphics() override;
    void Draw() override;

private:
    // Rate i at [2 (i - 1)], level i at [2 (i - 1) + 1].
    NSVostrane::u8 fRateLevel[8] = {0, 0, 0, 0, 0, 0, 0, 0};
};
