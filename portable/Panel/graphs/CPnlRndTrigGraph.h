#pragma once

#include "Vostrane/Core/support/IntTypes.h"
#include "portable/Panel/graphs/CPnlGraphABC.h"

// The random trigger's probability, 21 x 22 pixels: a base line and up to
// ten trigger strokes every second column, which appear one by one in a
// scattered order as the probability rises: none at 0, the first (column
// 10) above 0, all ten above 120. Drawn straight on the window. Dependency
// 0 is the probability, 0 until read.
class CPnlRndTrigGraph : public CPnlGraphABC
{
public:
    static constexpr NSVostrane::s16 kWidth = 21;
    static constexpr NSVostrane::s16 kHeight = 22;
    static constexpr int kStrokes = 10;

    CPnlRndTrigGraph(CPanel* panel, int x, int y);

    // The probability above which stroke k (at inner column 2k) shows.
    static int Threshold(int k);

    void UpdateGraphics() override;
    void Draw() override;

private:
    NSVostrane::u8 fProbability = 0;
};
