#pragma once

#include "Vostrane/Core/support/IntTypes.h"
#include "portable/Panel/graphs/CPnlGraphABC.h"

#include <array>

// The static transfer curve of an expander: the output follows the input above the threshold and
// falls by the ratio below it, 47 x 47 pixels: input level from left to right, output from bottom
// to top, over the 1:1 diagonal as a reference line. No layout makes it. It keeps its nine
// dependencies' values (0 to 127 each, 0 until read); the curve reads the
// threshold from the first (0 to 127 across the input range) and the ratio
// from the second.
class CPnlExpanderGraph : public CPnlGraphABC
{
public:
    static constexpr NSVostrane::s16 kWidth = 47;
    static constexpr NSVostrane::s16 kHeight = 47;
    static constexpr std::size_t kValues = 9;

    CPnlExpanderGraph(CPanel* panel, int x, int y);

    // The ratio of a ratio value: with r = v mod 35, 10 + r for r < 10,
    // 20 + 2 (r - 10) for r < 25, else 50 + 5 (r - 25); a tenth of that for
    // v up to 34.
    static float RatioConvert(unsigned short v);

    void UpdateGraphics() override;
    void Draw() override;

private:
    std::array<NSVostrane::u8, kValues> fValues{};
};
