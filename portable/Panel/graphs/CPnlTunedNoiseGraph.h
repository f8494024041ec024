#pragma once

#include "Vostrane/Core/support/IntTypes.h"
#include "portable/Panel/graphs/CPnlGraphABC.h"

// The tuned noise's band, 31 x 22 pixels: a peak at a fixed centre over a
// base line, outlined and filled below, as wide as the width value gives.
// Dependency 0 is the width (0 to 127), 0 until read.
class CPnlTunedNoiseGraph : public CPnlGraphABC
{
public:
    static constexpr NSVostrane::s16 kWidth = 31;
    static constexpr NSVostrane::s16 kHeight = 22;

    CPnlTunedNoiseGraph(CPanel* panel, int x, int y);

    void UpdateGraphics() override;
    void Draw() override;

private:
    NSVostrane::u8 fWidth = 0;
};
