#pragma once

#include "Vostrane/Core/geometry/CLocalRect.h"
#include "Vostrane/Core/support/IntTypes.h"
#include "portable/Panel/graphs/CPnlGraphABC.h"

// The waveform of an oscillator with a pulse-width or shape parameter: one
// period, always from phase 0 and upright, of a sine, a modulated sine, a
// triangle, a square, a shaped saw, a saw or a shaped triangle; waveform 7
// or more leaves the background alone. Several drawers lay their own
// reference line. 35 x 20; dependencies: 0 width b (0 to 127, 64 the
// middle), 1 waveform; one the layout did not give keeps its first value.
//
// The drawers paint into the scratch bitmap only, using just the width w
// and height h of the inner rectangle given; the period is W = w - 2 pixels
// unless a drawer says otherwise.
class CPnlPulseOscGraph : public CPnlGraphABC
{
public:
    CPnlPulseOscGraph(CPanel* panel, int x, int y);
    ~CPnlPulseOscGraph() override;

    void UpdateGraphics() override;
    void Draw() override;

    // A cosine period from the top row (period w - 1) over a reference line
    // on that row.
    void DrawSine(NSVostrane::CLocalRect const& rect);
    // A falling half period of (2 - b / 64) W, then a rising one of b / 64 W
    // (at least 3 pixels), over a reference line on the top row.
    void DrawModSine(NSVostrane::CLocalRect const& rect);
    // Peaks on rows 0 and h - 3 around a middle reference line.
    void DrawTri(NSVostrane::CLocalRect const& rect);
    // High on row 1 for b / 128 of the period, then low on row h - 4.
    void DrawSquare(NSVostrane::CLocalRect const& rect);
    // A slow falling ramp plus a saw whose start the width sets.
    void DrawTweekSaw(NSVostrane::CLocalRect const& rect);
    // A vertical edge at column 0 and a ramp from row 0 down to h - 3.
    void DrawSaw(NSVostrane::CLocalRect const& rect);
    // The triangle with its peaks moved by the width: b = 0 puts them at the
    // ends of the period (a saw).
    void DrawTweekTri(NSVostrane::CLocalRect const& rect);
    // Not selected by any waveform: a pulse up to W b / 254, one down of the
    // same length, then the rest in the middle.
    void DrawPulse(NSVostrane::CLocalRect const& rect);
    // Not selected by any waveform: two sine halves of b / 64 (w - 1) and
    // (2 - b / 64) (w - 1), each at least 3, over a reference line.
    void DrawTweekSine(NSVostrane::CLocalRect const& rect);

private:
    // A falling half of a sine of period l1 from the top, then a rising half
    // of a sine of period l2, over a reference line on the starting row.
    void DrawTwoHalves(NSVostrane::CLocalRect const& rect, float l1, float l2);

    NSVostrane::u8 fWaveform = 0;
    NSVostrane::u8 fWidth = 64;
};
