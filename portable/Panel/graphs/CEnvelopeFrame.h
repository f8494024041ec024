#pragma once

#include "Vostrane/Core/geometry/CLocalRect.h"
#include "Vostrane/Core/support/IntTypes.h"

class CGraphGUI;
class CPnlGraphABC;

// The frame every envelope graph draws in, and the segments they share. The
// graph's one-pixel frame is drawn and the scratch bitmap's top-left
// (w + 1) x (h + 1) pixels are cleared to the background, so scratch pixel
// (1, 1) is the inner area's top-left pixel; Finish fills between the curve
// and the zero line and copies the inner area to the window. Without a
// scratch bitmap only the frame is drawn and IsReady is false.
//
// Shape codes: attack 0 is the exponential shape (the logarithmic one
// inverted), 1 a straight line, 2 the logarithmic shape (the exponential one
// inverted); decay 0 and 1 as attack; any other code draws nothing and leaves
// the pen where it was. Rows grow downward: "inverted" hangs the envelope
// from the top row.
class CEnvelopeFrame
{
public:
    CEnvelopeFrame(CPnlGraphABC& graph, CGraphGUI& frameDrawer);

    bool IsReady() const { return fReady; }
    // The inner width and height.
    float InnerWidth() const { return fWw; }
    float InnerHeight() const { return fHh; }
    // The zero line's row in the modes that draw it at the bottom.
    float ZeroRow() const { return fHh - 2; }
    // The bottom row of the curve; its top row is kTopRow.
    float BottomRow() const { return fHh - 3; }
    // The right end of every curve.
    float RightEnd() const { return fWw - 1; }
    static constexpr NSVostrane::s16 kTopRow = 4;

    // The grey zero line across the graph at row y.
    void ZeroLine(int y);
    void AttackTo(int shape, bool inverted, int x, int y);
    void DecayTo(int shape, bool inverted, int x, int y);
    // A held level, in the sustain colour.
    void SustainTo(int x, int y);
    void LineTo(int x, int y);
    void MoveTo(int x, int y);

    // Fills between the curve and the zero line, then copies to the window.
    void Finish();

    // The two shapes a curve value selects; any other value leaves them.
    static void ApplyCurve(NSVostrane::u8 curve, NSVostrane::s32& attackShape,
                           NSVostrane::s32& decayShape);
    // Read as a curve value that selects nothing: a graph given no curve
    // dependency keeps its shapes.
    static constexpr NSVostrane::u8 kNoCurve = 255;

private:
    CPnlGraphABC& fGraph;
    NSVostrane::CLocalRect fInner;
    float fWw = 0;
    float fHh = 0;
    bool fReady = false;
};
