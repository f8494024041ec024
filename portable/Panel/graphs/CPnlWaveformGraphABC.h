#pragma once

#include "Vostrane/Core/geometry/CLocalRect.h"
#include "Vostrane/Core/support/IntTypes.h"
#include "portable/Panel/graphs/CPnlGraphABC.h"

// The shapes of the normalised waveforms: t is a position in periods (0 to
// 2, folded into one period first), a the shape amount between 0 and 1; the
// result is a level between 0 and 1.
// Rises linearly over the first a of the period and falls over the rest:
// a triangle at a = 0.5, a saw towards 0 or 1.
float Tri2Saw(double t, double a);
// Tri2Saw with rounded corners.
float Sin2Saw(double t, double a);
// A raised-cosine pulse of width a in the middle of the period.
float CosBell(double t, double a);
// A triangular pulse of width a in the middle of the period.
float TriBell(double t, double a);

// The base of the graphs that show one or two periods of an oscillator's or
// an LFO's waveform. A member copies its dependencies into the fields below
// in its UpdateGraphics and, in its Draw, picks one drawer by the waveform
// field inside the standard frame.
//
// Every drawer paints into the scratch bitmap only, with w and h the width
// and height of the inner rectangle given (nothing else of it is used) and
// scratch pixel (0, 0) its top-left pixel; points outside are clipped. The
// output mode m (0 to 5) places the reference line (m / 2: bottom, top,
// middle) and turns the wave upside down when odd; the drawers that test it
// say what they do above 5. The phase ph (0 to 127) moves the start of the
// period left by up to almost a period.
class CPnlWaveformGraphABC : public CPnlGraphABC
{
public:
    // At (x, y) on the panel, 35 x 20, room for 1 dependency; waveform,
    // shape and phase 0, output mode 4 (upright, no reference line).
    CPnlWaveformGraphABC(CPanel* panel, int x, int y);
    ~CPnlWaveformGraphABC() override;

    void Draw() override = 0;
    void UpdateGraphics() override = 0;

    // ---- Reference lines
    // The zero line of the output mode, across the whole width: row h - 2,
    // 1 or the middle; row 0 for a mode above 5.
    void DrawBackLine(NSVostrane::CLocalRect const& rect);
    // The line of an unknown waveform, in the middle, inset by 1 and 2.
    void DrawBlank(NSVostrane::CLocalRect const& rect);

    // ---- Waves (phase divisor 128: sine, triangle, square, pulse; 127:
    // dual sine, shaped triangle, saw, square-triangle)
    void DrawSine(NSVostrane::CLocalRect const& rect);
    // Two half periods whose lengths the shape sets (ratio 0.1 to 1.9);
    // f, the start phase, is 0, 0.25 or 0.5 of a period.
    void DrawDualSine(NSVostrane::CLocalRect const& rect, float f);
    // A discrete-summation wave of n partials; rows held to 1..h - 2.
    void DrawDsf(NSVostrane::CLocalRect const& rect, NSVostrane::u8 n);
    void DrawTri(NSVostrane::CLocalRect const& rect);
    // A triangle whose peaks the shape moves together (a saw) or apart.
    void DrawTweekTri(NSVostrane::CLocalRect const& rect);
    // A square whose first level lasts (shape / 128 + 1) / 2 of the period.
    void DrawSquare(NSVostrane::CLocalRect const& rect);
    // A pulse up and one down, then a rest; nothing above mode 5.
    void DrawPulse(NSVostrane::CLocalRect const& rect);
    // A falling ramp with a vertical edge; nothing above mode 5.
    void DrawSaw(NSVostrane::CLocalRect const& rect);
    // A trapezoid from a triangle to a square; nothing above mode 5.
    void DrawSqrTri(NSVostrane::CLocalRect const& rect);
    // A slow falling ramp plus a saw offset by the shape, over its own
    // reference line.
    void DrawDoubleSaw(NSVostrane::CLocalRect const& rect);
    // Steps of 5 pixels at random levels between rows 1 and h - 3, new at
    // every drawing (the program's one generator goes on from drawing to
    // drawing and is never seeded).
    void DrawRandom(NSVostrane::CLocalRect const& rect);
    // One period of the shape from column 2 to w - 2, starting at the phase,
    // with the shape amount a = 0.05 to 0.95 taken from the shape field.
    void DrawNormalizedGraph(NSVostrane::CLocalRect const& rect, float (*shape)(double, double));
    void DrawCosBell(NSVostrane::CLocalRect const& rect);
    void DrawTriBell(NSVostrane::CLocalRect const& rect);
    void DrawTri2Saw(NSVostrane::CLocalRect const& rect);
    void DrawSin2Saw(NSVostrane::CLocalRect const& rect);
    // The phase in degrees as text at (2, h - 2).
    void DrawPhase(NSVostrane::CLocalRect const& rect);
    // A square whose edges are exponential segments.
    void DrawTweekSquare(NSVostrane::CLocalRect const& rect);

protected:
    // The redraw cycle around a member's reading of its dependencies: due
    // when an update was requested or a dependency changed; the end records
    // the values seen and invalidates the graph.
    bool IsUpdateDue() const;
    void EndUpdate();

    NSVostrane::u8 fWaveform = 0;
    // -128 to 126 for the LFO graphs (64 of the parameter is 0), 0 to 127
    // for the oscillator graphs.
    NSVostrane::s16 fShape = 0;
    NSVostrane::u8 fPhase = 0;
    NSVostrane::u32 fOutputMode = 4;
};
