#pragma once

#include "Vostrane/Core/support/IntTypes.h"
#include "portable/Panel/graphs/CPnlGraphABC.h"

// The random generator's distribution, 35 x 22 pixels: a chart of bar
// outlines 3 pixels wide, each sharing its last column with the next, from
// a bell (distribution 0, tall in the middle) through a flat chart at half
// height (64) to a U shape (near 127). Drawn straight on the window.
// Dependency 0 is the distribution, 0 until read.
class CPnlRndDistributionGraph : public CPnlGraphABC
{
public:
    static constexpr NSVostrane::s16 kWidth = 35;
    static constexpr NSVostrane::s16 kHeight = 22;

    CPnlRndDistributionGraph(CPanel* panel, int x, int y);

    void UpdateGraphics() override;
    void Draw() override;

private:
    NSVostrane::u8 fDistribution = 0;
};
