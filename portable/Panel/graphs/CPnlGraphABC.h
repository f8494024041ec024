#pragma once

#include "Vostrane/Core/draw/CFontSpec.h"
#include "Vostrane/Core/draw/CRGBColor.h"
#include "Vostrane/Core/support/IntTypes.h"
#include "portable/Panel/customs/CPnlCustom.h"
#include "portable/Panel/parts/CGraphGUI.h"
#include "portable/Patch/content/TPixel.h"

#include <memory>

namespace NSVostrane
{
class CBitmap32;
}
class CPanel;
class CSelectorView;

// The base of the live display graphs of a module panel. A graph copies the
// values of its dependencies in its UpdateGraphics and invalidates itself;
// its Draw paints the inner area into the one shared scratch bitmap (200 x
// 100 pixels, 32 bits, rows growing downward) with the pen, line, curve and
// fill primitives below, and copies it to the window in one call. The
// scratch bitmap exists between InitBitmaps and DisposeBitmaps (the
// editor's start-up and disposal); the primitives need it. A click on a graph
// with a part-selector dependency works as a click on that selector.
//
// A plain CPnlGraphABC (what the custom-object factory makes for an id
// without a graph class) is an empty item of the size the panel item base
// gives: it draws nothing of its own. Main thread only; one Draw at a time
// uses the scratch bitmap.
class CPnlGraphABC : public CPnlCustom
{
public:
    // Width and height of the scratch bitmap, pixels.
    static constexpr NSVostrane::s16 kScratchWidth = 200;
    static constexpr NSVostrane::s16 kScratchHeight = 100;

    // The graph colours; the fills compare the high byte of each channel.
    static const NSVostrane::CRGBColor kGraphBorderLineColor;
    static const NSVostrane::CRGBColor kGraphSingleLineColor;
    static const NSVostrane::CRGBColor kGraphBackLineColor;
    static const NSVostrane::CRGBColor kGraphShadeColor;
    static const NSVostrane::CRGBColor kGraphFillColor;
    static const NSVostrane::CRGBColor kGraphBackColor;
    static const NSVostrane::CRGBColor kGraphBaseLineColor;
    static const NSVostrane::CRGBColor kGraphSustainColor;
    static const NSVostrane::CRGBColor kGraphEnvFillColor;
    static const NSVostrane::CRGBColor kGraphFilterTextColor;
    // "Arial" 9.
    static const NSVostrane::CFontSpec kGraphFilterTextFont;

    // At (x, y) on the panel, with room for `reserve` dependencies; pen at
    // (0, 0), no selector. The subclass sets its size.
    CPnlGraphABC(CPanel* panel, int x, int y, unsigned char reserve);
    ~CPnlGraphABC() override;

    // With a part-selector dependency: the click goes to that selector's
    // OnClick with the same coordinates, and is taken. Else not taken.
    bool OnClick(short x, short y) override;
    // The first part-selector dependency also records its selector view
    // (asked from the custom container); later ones do not. Then appended.
    void AddDependency(CDependencyItem const& dependency) override;

    // ---- Scratch bitmap
    // Makes the scratch bitmap (again: a bitmap already there is replaced).
    // On failure the scratch bitmap is none and the exception passes on.
    static void InitBitmaps();
    // Deletes the scratch bitmap; none afterwards.
    static void DisposeBitmaps();
    // The scratch bitmap, or none outside InitBitmaps..DisposeBitmaps.
    static NSVostrane::CBitmap32* GetScratchPad() { return fScratchPad.get(); }

    // ---- Pen and lines: each draws from the pen to (x, y) into the scratch
    // bitmap, both end pixels included, and moves the pen there.
    void MoveTo(NSVostrane::s16 x, NSVostrane::s16 y);
    void LineTo(NSVostrane::s16 x, NSVostrane::s16 y, NSVostrane::CRGBColor colour);
    void ShadedLineTo(NSVostrane::s16 x, NSVostrane::s16 y, NSVostrane::CRGBColor colour);
    void BorderLineTo(NSVostrane::s16 x, NSVostrane::s16 y);
    void SingleLineTo(NSVostrane::s16 x, NSVostrane::s16 y);
    void BackLineTo(NSVostrane::s16 x, NSVostrane::s16 y);
    void BaseLineTo(NSVostrane::s16 x, NSVostrane::s16 y);
    TPixel GetPen() const { return TPixel{fPenX, fPenY}; }

    // The value of dependency `index` when the layout gave that dependency,
    // else `fallback`: a graph never takes a dependency it was not given as
    // 0, which is a real value of most fields.
    NSVostrane::u8 DependencyOr(NSVostrane::u8 index, NSVostrane::u8 fallback) const;

    // ---- Curves. A cubic segment is drawn as ten straight lines; Bezier
    // first moves the pen to its first point. Points are read only.
    // Bezier: 4 points. BezierTo: from the pen through 3 points.
    // PolyBezier: n = 3k + 1 points (n >= 4). PolyBezierTo: from the pen
    // through n = 3k points (n >= 3).
    void Bezier(TPixel const* points, NSVostrane::CRGBColor colour);
    void BorderBezier(TPixel const* points);
    void SingleBezier(TPixel const* points);
    void BezierTo(TPixel const* points, NSVostrane::CRGBColor colour);
    void BorderBezierTo(TPixel const* points);
    void SingleBezierTo(TPixel const* points);
    void PolyBezier(TPixel const* points, unsigned char n, NSVostrane::CRGBColor colour);
    void BorderPolyBezier(TPixel const* points, unsigned char n);
    void SinglePolyBezier(TPixel const* points, unsigned char n);
    void PolyBezierTo(TPixel const* points, unsigned char n, NSVostrane::CRGBColor colour);
    void BorderPolyBezierTo(TPixel const* points, unsigned char n);
    void SinglePolyBezierTo(TPixel const* points, unsigned char n);
    // A quarter ellipse from the pen to (x, y): the shape of exponential
    // growth or decay with flag false, the logarithmic shape with flag true;
    // a straight line when (x, y) is not right of the pen or on its row.
    // LogTo(x, y, f) is ExpTo(x, y, !f).
    void ExpTo(NSVostrane::s16 x, NSVostrane::s16 y, bool flag);
    void LogTo(NSVostrane::s16 x, NSVostrane::s16 y, bool flag);
    // The stretch of the ellipse inscribed in the box (x1, y1)-(x2, y2) between the
    // rays through (xs, ys) and (xe, ye), about 20 lines in the single-line
    // colour; the pen ends at (xt, yt), truncated.
    void ArcTo(double x1, double y1, double x2, double y2, double xs, double ys, double xe,
               double ye, double xt, double yt);

    // ---- Fills of the top-left width x height pixels, column by column.
    // Below the first border or shade pixel of a column, every pixel that is
    // neither becomes the fill colour.
    static void FillUnderGraph(unsigned short width, unsigned short height);
    // Between the first curve (single-line or sustain colour) or base
    // (back-line colour) pixel of a column and the last pixel of the other
    // kind, the pixels of neither kind become the envelope fill colour.
    static void FillEnvelopeGraph(unsigned short width, unsigned short height);

    // ---- Arithmetic of the curves
    // n! in 16-bit unsigned arithmetic (wrapping); 0! = 1.
    static NSVostrane::u16 Faculty(unsigned char n);
    // n! / (k! (n - k)!) with 16-bit factorials, as an integer quotient.
    static float Choose(unsigned short n, unsigned short k);
    // Choose(3, i) t^i (1 - t)^(3 - i).
    static double Bernstein(float t, unsigned char i);
    // b^n by repeated multiplication; 1 for n = 0.
    static double Exp(float b, unsigned char n);
    static double Mult(double a, double b) { return a * b; }
    static double Div(double a, double b) { return a / b; }
    // The coordinate conversions every curve goes through: v is first held
    // to the 16-bit range in floating point (NaN as 0), so a value far
    // outside lands at the edge and is clipped there, never converted out of
    // range. Inside the range: round is v + 0.5 truncated toward zero, trunc
    // is v truncated toward zero.
    static int round(double v);
    static int trunc(double v);

private:
    // Draws into the scratch bitmap; nothing without one.
    static void DrawScratchLine(NSVostrane::s16 x1, NSVostrane::s16 y1, NSVostrane::s16 x2,
                                NSVostrane::s16 y2, NSVostrane::CRGBColor const& colour);

    static std::unique_ptr<NSVostrane::CBitmap32> fScratchPad;

protected:
    CGraphGUI fGraphGUI;

private:
    NSVostrane::s16 fPenX = 0;
    NSVostrane::s16 fPenY = 0;
    // The first part-selector dependency's view; not owned.
    CSelectorView* fSelector = nullptr;
};
