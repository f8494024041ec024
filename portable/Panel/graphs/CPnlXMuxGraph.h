#pragma once

#include "Vostrane/Core/support/IntTypes.h"
#include "portable/Panel/graphs/CPnlGraphABC.h"

// The crossfade, 34 x 22 pixels: two overlapping trapezoids between two
// reference lines; at crossfade 0 they meet in a vertical edge at the middle
// column, at 127 their flanks reach the reference lines. Dependency 0 is the
// crossfade (0 to 127), 0 until read.
class CPnlXMuxGraph : public CPnlGraphABC
{
public:
    static constexpr NSVostrane::s16 kWidth = 34;
    static constexpr NSVostrane::s16 kHeight = 22;

    CPnlXMuxGraph(CPanel* panel, int x, int y);

    void UpdateGraphics() override;
    void Draw() override;

private:
    NSVostrane::u8 fCrossfade = 0;
};
