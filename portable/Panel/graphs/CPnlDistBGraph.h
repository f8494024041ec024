#pragma once

#include "Vostrane/Core/support/IntTypes.h"
#include "portable/Panel/graphs/CPnlGraphABC.h"

// The transfer curve of the soft distortion, 34 x 22 pixels: almost straight
// up to an amount of 1/16 (dependency values 0 to 7), above it the soft
// clipper v - v^3/3 between two flat parts. With a type other than 0 the
// lower part is held to a row up to 7 pixels above the bottom edge.
// Crossed by reference lines through the middle. Dependency 0 is the type
// (only 0 or not 0 counts), 1 the amount (value / 127); the layout may give
// only the first, and the amount then stays 0.
class CPnlDistBGraph : public CPnlGraphABC
{
public:
    static constexpr NSVostrane::s16 kWidth = 34;
    static constexpr NSVostrane::s16 kHeight = 22;

    CPnlDistBGraph(CPanel* panel, int x, int y);

    void UpdateGraphics() override;
    void Draw() override;

private:
    void DrawAlmostStraight(double cx, double cy, double wi, double hi, double h, float a);
    void DrawSoftClipper(double cx, double cy, double wi, double hi, double w, double h, float a);

    NSVostrane::u8 fType = 0;
    double fAmount = 0.0;
};
