#pragma once

#include "Vostrane/Core/support/IntTypes.h"
#include "portable/Panel/graphs/CPnlGraphABC.h"

#include <array>

// The routing of the vocoder's 16 bands, 194 x 47 pixels: one line from each
// band's column at the bottom edge to its destination band's column at the
// top edge, the columns 12 pixels apart from column 6. Dependencies 0 to 15
// are the destinations of bands 1 to 16: 0 routes the band nowhere (no line),
// 1 to 16 to that band. Not routed until read.
class CPnlVocoderGraph : public CPnlGraphABC
{
public:
    static constexpr NSVostrane::s16 kWidth = 194;
    static constexpr NSVostrane::s16 kHeight = 47;
    static constexpr std::size_t kBands = 16;

    CPnlVocoderGraph(CPanel* panel, int x, int y);

    void UpdateGraphics() override;
    void Draw() override;

private:
    std::array<NSVostrane::u8, kBands> fDestinations{};
};
