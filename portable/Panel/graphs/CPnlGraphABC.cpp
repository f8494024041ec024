/*
 * Gives graphs a pen, lines, curves and fills on one shared scratch bitmap. Curves and arcs are
 * cut into short straight lines, and every line goes through DrawScratchLine and leaves the pen at
 * its end, so that shapes can be chained. The fills read the pixels back and tell curve from
 * background by colour alone, so they must follow the lines and depend on the colour constants
 * below. InitBitmaps has to run first: without the bitmap, lines and fills do nothing.
 */
#include "portable/Panel/graphs/CPnlGraphABC.h"

#include "Vostrane/Core/images/CBitmap32.h"
#include "portable/Panel/CCustomContainerInterface.h"
#include "portable/Panel/CPanel.h"
#include "portable/Panel/items/CSelectorView.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <utility>

using NSVostrane::CRGBColor;
using NSVostrane::s16;
using NSVostrane::u16;
using NSVostrane::u8;

namespace
{

// Held to the 16-bit range, NaN as 0: converting it to an integer is then
// always defined.
double ClampToS16(double v)
{
    // std::clamp would hand a NaN through unchanged, so it is caught first.
    if (std::isnan(v))
        return 0.0;
    return std::clamp(v, static_cast<double>(std::numeric_limits<s16>::min()),
                      static_cast<double>(std::numeric_limits<s16>::max()));
}

} // namespace

// FillUnderGraph looks for this colour, so an outline drawn in the single-line colour gets no fill
// from it.
const CRGBColor CPnlGraphABC::kGraphBorderLineColor(0x0000, 0x0000, 0x0000);
const CRGBColor CPnlGraphABC::kGraphSingleLineColor(0x0000, 0xFF00, 0x0000);
const CRGBColor CPnlGraphABC::kGraphBackLineColor(0xC000, 0xC000, 0xC000);
const CRGBColor CPnlGraphABC::kGraphShadeColor(0x4B00, 0x6300, 0x6300);
const CRGBColor CPnlGraphABC::kGraphFillColor(0x0000, 0xFF00, 0x8000);
const CRGBColor CPnlGraphABC::kGraphBackColor(0x0000, 0x8000, 0x8000);
// Equal to the sustain colour, so FillEnvelopeGraph takes a line drawn with BaseLineTo for part of
// the curve; its base is the back-line colour.
const CRGBColor CPnlGraphABC::kGraphBaseLineColor(0xFF00, 0xFF00, 0x0000);
const CRGBColor CPnlGraphABC::kGraphSustainColor(0xFF00, 0xFF00, 0x0000);
const CRGBColor CPnlGraphABC::kGraphEnvFillColor(0x0000, 0xA400, 0xA400);
const CRGBColor CPnlGraphABC::kGraphFilterTextColor(0xFF00, 0xFF00, 0x0000);
const NSVostrane::CFontSpec CPnlGraphABC::kGraphFilterTextFont("Arial", 9);

// One bitmap for all graphs, owned here from InitBitmaps to DisposeBitmaps. A graph has to finish
// with it before the next one draws.
std::unique_ptr<NSVostrane::CBitmap32> CPnlGraphABC::fScratchPad;

namespace
{

// A pixel's red, green and blue bytes as the fills compare them: the high
// byte of each 16-bit channel.
struct SBytes
{
    u8 r, g, b;

    friend bool operator==(SBytes const&, SBytes const&) = default;
};

SBytes BytesOf(CRGBColor const& c)
{
    const NSPlatform::SColor s = c.MacGetRGBColor();
    return SBytes{static_cast<u8>(s.red >> 8), static_cast<u8>(s.green >> 8),
                  static_cast<u8>(s.blue >> 8)};
}

// Byte 0 of a 32-bit pixel is spare; 1, 2 and 3 are red, green and blue.
SBytes Read(u8 const* pixel)
{
    return SBytes{pixel[1], pixel[2], pixel[3]};
}

void Write(u8* pixel, SBytes const& c)
{
    pixel[1] = c.r;
    pixel[2] = c.g;
    pixel[3] = c.b;
}

// Calls visit(columnPixel(y)) down each column of the top-left width x
// height pixels of the bitmap, cut to its size, between OpenEdit and
// CloseEdit.
template <class TColumn>
void ForEachColumn(NSVostrane::CBitmap32& bitmap, unsigned short width, unsigned short height,
                   TColumn column)
{
    const int w = std::min<int>(width, bitmap.GetWidth());
    const int h = std::min<int>(height, bitmap.GetHeight());
    // The accessor passed on checks nothing: a column callback must keep y from 0 to h - 1 and
    // must not hold on to a pointer after CloseEdit.
    u8* pixels = bitmap.OpenEdit();
    const std::size_t rowBytes = bitmap.GetRowBytes();
    for (int x = 0; x < w; ++x)
        column([&](int y) { return pixels + std::size_t(y) * rowBytes + std::size_t(x) * 4; }, h);
    bitmap.CloseEdit(&pixels);
}

} // namespace

CPnlGraphABC::CPnlGraphABC(CPanel* panel, int x, int y, unsigned char reserve)
    : CPnlCustom(panel, x, y, reserve), fGraphGUI(this)
{
}

CPnlGraphABC::~CPnlGraphABC() = default;

// Passes the click to the selector that AddDependency found; false tells the caller that there is
// none and the click was not used.
bool CPnlGraphABC::OnClick(short x, short y)
{
    if (fSelector == nullptr)
        return false;
    fSelector->OnClick(x, y);
    return true;
}

void CPnlGraphABC::AddDependency(CDependencyItem const& dependency)
{
    // The first selector found is kept. While there is no container or no selector, a later
    // dependency of this type tries again. The base class gets the dependency in either case, so
    // the indices count selectors too.
    if (dependency.fType == CDependencyItem::kPartSelector && fSelector == nullptr)
        if (CCustomContainerInterface* container = GetContainer())
            fSelector = container->CustomGetSelector(static_cast<u8>(dependency.fNumber));
    CPnlCustom::AddDependency(dependency);
}

// ---- Scratch bitmap

void CPnlGraphABC::InitBitmaps()
{
    // Frees the old bitmap before the new one is made, so the two do not exist together.
    fScratchPad.reset();
    fScratchPad = std::make_unique<NSVostrane::CBitmap32>(kScratchWidth, kScratchHeight);
}

void CPnlGraphABC::DisposeBitmaps()
{
    fScratchPad.reset();
}

// ---- Pen and lines

void CPnlGraphABC::DrawScratchLine(s16 x1, s16 y1, s16 x2, s16 y2, CRGBColor const& colour)
{
    // Without a bitmap nothing is drawn, yet LineTo still moves the pen.
    if (fScratchPad)
        fScratchPad->DrawLine(x1, y1, x2, y2, colour);
}

void CPnlGraphABC::MoveTo(s16 x, s16 y)
{
    fPenX = x;
    fPenY = y;
}

void CPnlGraphABC::LineTo(s16 x, s16 y, CRGBColor colour)
{
    DrawScratchLine(fPenX, fPenY, x, y, colour);
    MoveTo(x, y);
}

void CPnlGraphABC::ShadedLineTo(s16 x, s16 y, CRGBColor colour)
{
    LineTo(x, y, colour);
}

void CPnlGraphABC::BorderLineTo(s16 x, s16 y)
{
    LineTo(x, y, kGraphBorderLineColor);
}

void CPnlGraphABC::SingleLineTo(s16 x, s16 y)
{
    LineTo(x, y, kGraphSingleLineColor);
}

void CPnlGraphABC::BackLineTo(s16 x, s16 y)
{
    LineTo(x, y, kGraphBackLineColor);
}

void CPnlGraphABC::BaseLineTo(s16 x, s16 y)
{
    LineTo(x, y, kGraphBaseLineColor);
}

// ---- Curves

void CPnlGraphABC::Bezier(TPixel const* points, CRGBColor colour)
{
    // Evaluates the cubic at nine inner values of t and joins them by lines. At the fifth, t is
    // about 0.5 and the weights are 1/8, 3/8, 3/8 and 1/8, so rows 0, 0, 8, 8 give row 4.
    MoveTo(points[0].x, points[0].y);
    float t = 0.0f;
    for (int step = 1; step <= 9; ++step)
    {
        t = static_cast<float>(static_cast<double>(t) + 0.1);
        float x = 0.0f;
        float y = 0.0f;
        for (u8 i = 0; i <= 3; ++i)
        {
            const double weight = Bernstein(t, i);
            x = static_cast<float>(x + weight * points[i].x);
            y = static_cast<float>(y + weight * points[i].y);
        }
        LineTo(static_cast<s16>(round(x)), static_cast<s16>(round(y)), colour);
    }
    // Goes to the last point itself rather than to a computed one, so the next curve joins without
    // a gap.
    LineTo(points[3].x, points[3].y, colour);
}

void CPnlGraphABC::BorderBezier(TPixel const* points)
{
    Bezier(points, kGraphBorderLineColor);
}

void CPnlGraphABC::SingleBezier(TPixel const* points)
{
    Bezier(points, kGraphSingleLineColor);
}

void CPnlGraphABC::BezierTo(TPixel const* points, CRGBColor colour)
{
    // The pen serves as the first of the four points, so callers pass three.
    const TPixel four[4] = {GetPen(), points[0], points[1], points[2]};
    Bezier(four, colour);
}

void CPnlGraphABC::BorderBezierTo(TPixel const* points)
{
    BezierTo(points, kGraphBorderLineColor);
}

void CPnlGraphABC::SingleBezierTo(TPixel const* points)
{
    BezierTo(points, kGraphSingleLineColor);
}

void CPnlGraphABC::PolyBezier(TPixel const* points, unsigned char n, CRGBColor colour)
{
    Bezier(points, colour);
    // Neighbouring curves share a point, so n is 3 * curves + 1. For n = 7 the loop runs once,
    // from point 3, and reads up to point 6. The first curve is drawn whatever n is, so at least
    // four points are needed.
    for (int i = 1; i <= n / 3 - 1; ++i)
        Bezier(points + 3 * i, colour);
}

void CPnlGraphABC::BorderPolyBezier(TPixel const* points, unsigned char n)
{
    PolyBezier(points, n, kGraphBorderLineColor);
}

void CPnlGraphABC::SinglePolyBezier(TPixel const* points, unsigned char n)
{
    PolyBezier(points, n, kGraphSingleLineColor);
}

void CPnlGraphABC::PolyBezierTo(TPixel const* points, unsigned char n, CRGBColor colour)
{
    BezierTo(points, colour);
    // Here the pen is the extra point, so n is 3 * curves. For n = 6 the second curve starts at
    // point 2, where the first one ended.
    for (int i = 1; i <= n / 3 - 1; ++i)
        Bezier(points + 3 * i - 1, colour);
}

void CPnlGraphABC::BorderPolyBezierTo(TPixel const* points, unsigned char n)
{
    PolyBezierTo(points, n, kGraphBorderLineColor);
}

void CPnlGraphABC::SinglePolyBezierTo(TPixel const* points, unsigned char n)
{
    PolyBezierTo(points, n, kGraphSingleLineColor);
}

// Joins the pen to (x, y) by a quarter of an ellipse. With flag false it sags below the straight
// line between them, with flag true it bulges above, whether the curve rises or falls.
void CPnlGraphABC::ExpTo(s16 x, s16 y, bool flag)
{
    const s16 x0 = fPenX;
    const s16 y0 = fPenY;
    // A target that is level with the pen or not to its right leaves no quarter ellipse to draw,
    // so a straight line takes its place.
    if (x <= x0 || y == y0)
    {
        SingleLineTo(x, y);
        return;
    }
    const s16 dx = static_cast<s16>(x - x0);
    const s16 dy = static_cast<s16>(std::abs(y0 - y));
    const bool rising = y < y0;
    // Each case picks the box whose centre shares a column with one end and a row with the other.
    // From (0, 10) to (10, 0) with flag false the box is -10 to 10 both ways, centred on (0, 0),
    // and the curve leaves level and arrives upright.
    if (!flag && rising)
        ArcTo(x0 - dx, y - dy, x, y0, x0, y0, x, y, x, y);
    else if (!flag)
        ArcTo(x0, y, x + dx, y0 - dy, x0, y0, x, y, x, y);
    else if (rising)
        ArcTo(x0, y, x + dx, y0 + dy, x, y, x0, y0, x, y);
    else
        ArcTo(x0 - dx, y0, x, y0 + 2 * dy, x, y, x0, y0, x, y);
}

void CPnlGraphABC::LogTo(s16 x, s16 y, bool flag)
{
    // The same curve with the bulge on the other side.
    ExpTo(x, y, !flag);
}

// Draws the part of the ellipse inside the box x1, y1, x2, y2 that runs from the angle of (xe, ye)
// up to that of (xs, ys), and leaves the pen at (xt, yt). Rows grow downwards, so growing angles
// turn clockwise on the screen.
void CPnlGraphABC::ArcTo(double x1, double y1, double x2, double y2, double xs, double ys,
                         double xe, double ye, double xt, double yt)
{
    constexpr double kPi = std::numbers::pi;
    const double cx = x1 + (x2 - x1) * 0.5;
    const double cy = y2 + (y1 - y2) * 0.5;
    const double rx = std::fabs(x2 - x1) * 0.5;
    const double ry = std::fabs(y1 - y2) * 0.5;
    const auto angle = [&](double px, double py)
    {
        if (px > cx)
            return std::atan((py - cy) / (px - cx));
        if (px < cx)
            return std::atan((py - cy) / (px - cx)) + kPi;
        // Straight above or below the centre the quotient would divide by zero.
        return py > cy ? kPi / 2 : -kPi / 2;
    };
    double start = angle(xs, ys);
    double end = angle(xe, ye);
    double pen = angle(fPenX, fPenY);
    double target = angle(xt, yt);
    // Both get the same full turn, which keeps the distance between them.
    if (start < 0 || end < 0)
    {
        start += 2 * kPi;
        end += 2 * kPi;
    }
    // The walk needs end below start, so start moves on by a turn. Swapping pen and target keeps
    // the direction test below in step with that.
    if (end > start)
    {
        std::swap(pen, target);
        start += 2 * kPi;
    }
    const s16 tx = static_cast<s16>(trunc(xt));
    const s16 ty = static_cast<s16>(trunc(yt));
    // The walk goes up from end. If the pen stands at the upper angle, the arc is drawn from the
    // target back to the pen, and the pen is put on the target afterwards.
    const bool backwards = pen > target;
    const TPixel remembered = GetPen();
    if (backwards)
        MoveTo(tx, ty);
    // Twenty steps, one more for rounding in the running sum; the bound
    // also ends the walk where a step is too small to move the angle.
    const double step = (start - end) / 20;
    int segments = 0;
    // Equal angles give no steps at all, which leaves just the closing line.
    for (double theta = end; theta < start && segments < 21; theta += step, ++segments)
        SingleLineTo(static_cast<s16>(round(static_cast<float>(ClampToS16(cx + rx * std::cos(theta))))),
                     static_cast<s16>(round(static_cast<float>(ClampToS16(cy + ry * std::sin(theta))))));
    if (backwards)
    {
        SingleLineTo(remembered.x, remembered.y);
        MoveTo(tx, ty);
    }
    else
    {
        SingleLineTo(tx, ty);
    }
}

// ---- Fills

void CPnlGraphABC::FillUnderGraph(unsigned short width, unsigned short height)
{
    if (!fScratchPad)
        return;
    const SBytes border = BytesOf(kGraphBorderLineColor);
    const SBytes shade = BytesOf(kGraphShadeColor);
    const SBytes fill = BytesOf(kGraphFillColor);
    ForEachColumn(*fScratchPad, width, height,
                  [&](auto at, int rows)
                  {
                      // Once set, it stays set to the bottom of the column. With outline pixels in
                      // rows 5 and 9, rows 6 to 8 and everything from 10 on are filled, and both
                      // outline pixels stay. A column without an outline is left alone.
                      bool below = false;
                      for (int y = 0; y < rows; ++y)
                      {
                          u8* p = at(y);
                          const SBytes c = Read(p);
                          if (c == border || c == shade)
                              below = true;
                          else if (below)
                              Write(p, fill);
                      }
                  });
}

// Fills each column between the curve and the base line, whichever of them comes first from the
// top.
void CPnlGraphABC::FillEnvelopeGraph(unsigned short width, unsigned short height)
{
    if (!fScratchPad)
        return;
    enum class EKind
    {
        kNone,
        kCurve,
        kBase
    };
    const SBytes single = BytesOf(kGraphSingleLineColor);
    const SBytes sustain = BytesOf(kGraphSustainColor);
    const SBytes back = BytesOf(kGraphBackLineColor);
    const SBytes fill = BytesOf(kGraphEnvFillColor);
    const auto kindOf = [&](u8 const* p)
    {
        const SBytes c = Read(p);
        if (c == single || c == sustain)
            return EKind::kCurve;
        if (c == back)
            return EKind::kBase;
        return EKind::kNone;
    };
    ForEachColumn(*fScratchPad, width, height,
                  [&](auto at, int rows)
                  {
                      EKind first = EKind::kNone;
                      int start = -1;
                      int end = -1;
                      for (int y = 0; y < rows; ++y)
                      {
                          const EKind kind = kindOf(at(y));
                          if (kind == EKind::kNone)
                              continue;
                          if (first == EKind::kNone)
                          {
                              first = kind;
                              start = end = y;
                          }
                          else if (kind != first)
                          {
                              // Moves on with each further pixel of the other kind, so the span
                              // reaches the last one. Curve in row 4 and base in row 20 fill rows
                              // 5 to 19.
                              end = y;
                          }
                      }
                      // A column with neither kind has start -1, and one with a single kind has
                      // start equal to end; both are left as they are. Line pixels inside the span
                      // keep their colour.
                      for (int y = start; y >= 0 && y < end; ++y)
                          if (kindOf(at(y)) == EKind::kNone)
                              Write(at(y), fill);
                  });
}

// ---- Arithmetic

u16 CPnlGraphABC::Faculty(unsigned char n)
{
    // Exact up to 8! = 40320; from 9! on the 16-bit result wraps.
    u16 result = 1;
    for (int i = 2; i <= n; ++i)
        result = static_cast<u16>(result * i);
    return result;
}

// Expects k no greater than n. The division is between integers: Choose(3, 1) is 6 / 2 = 3.
float CPnlGraphABC::Choose(unsigned short n, unsigned short k)
{
    const u16 denominator =
        static_cast<u16>(Faculty(static_cast<u8>(k)) * Faculty(static_cast<u8>(n - k)));
    // 16-bit factorials wrap; one that wraps to 0 gives no quotient.
    if (denominator == 0)
        return 0.0f;
    return static_cast<float>(Faculty(static_cast<u8>(n)) / denominator);
}

// The weight of control point i, 0 to 3, in a cubic curve; for one t the four weights add up to 1.
double CPnlGraphABC::Bernstein(float t, unsigned char i)
{
    return static_cast<double>(Choose(3, i)) * Exp(t, i) *
           Exp(1.0f - t, static_cast<unsigned char>(3 - i));
}

double CPnlGraphABC::Exp(float b, unsigned char n)
{
    // Starting from 1 makes a zero exponent give 1 even for base 0, as the first weight needs at t
    // = 0.
    double result = 1.0;
    for (int i = 0; i < n; ++i)
        result *= b;
    return result;
}


int CPnlGraphABC::round(double v)
{
    // Adds a half and drops the fraction: 2.5 gives 3, -2.6 gives -2. The outer clamp holds the
    // sum in range when v is already at the top.
    return static_cast<int>(ClampToS16(ClampToS16(v) + 0.5));
}

int CPnlGraphABC::trunc(double v)
{
    // Cuts towards zero, so -3.7 gives -3.
    return static_cast<int>(ClampToS16(v));
}

u8 CPnlGraphABC::DependencyOr(u8 index, u8 fallback) const
{
    // Lets a graph draw with a default when its layout gave it fewer dependencies than it reads.
    return index < GetDependencyCount() ? GetDependencyValue(index) : fallback;
}
