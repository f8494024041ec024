/*
 * Drives the graph base class's drawing primitives straight on the shared scratch bitmap, without
 * a panel or a window, and reads the pixels back. That bitmap is static state which lives between
 * InitBitmaps and DisposeBitmaps, so the fixture makes and paints it before a test and frees it
 * afterwards. A drawing test sets the pen or plants pixels, calls a primitive, then compares
 * pixels and, for lines and curves, the pen's new place. The arithmetic tests need no bitmap and
 * call the static helpers directly.
 */
#include "Vostrane/Core/images/CBitmap32.h"
#include "platform/draw/CSurface.h"
#include "portable/Panel/graphs/CPnlGraphABC.h"
#include "portable/Panel/graphs/Graph.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <vector>

namespace
{

using NSVostrane::CLocalRect;
using NSVostrane::CRGBColor;
using NSVostrane::s16;

// A graph on no panel: the primitives need only the scratch bitmap.
class ScratchPrimitivesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The bitmap must exist before Scratch() is used on the next lines. Painting all 200 x 100
        // pixels gives the "nothing drawn here" checks a known colour to compare with.
        Graph::InitBitmaps();
        const CLocalRect all(0, 0, 200, 100);
        Scratch()->DrawRect(&all, CPnlGraphABC::kGraphBackColor);
    }
    void TearDown() override { Graph::DisposeBitmaps(); }

    static NSVostrane::CBitmap32* Scratch() { return CPnlGraphABC::GetScratchPad(); }
    // SColor channels are wider than the 8 bits a channel has in the bitmap, so just the high
    // bytes can be expected to survive the round trip.
    static bool Is(int x, int y, CRGBColor const& c)
    {
        const NSPlatform::SColor p = Scratch()->MacGetPixMapHandle()->GetPixel(x, y);
        const NSPlatform::SColor w = c.MacGetRGBColor();
        return (p.red >> 8) == (w.red >> 8) && (p.green >> 8) == (w.green >> 8) &&
               (p.blue >> 8) == (w.blue >> 8);
    }
    // A rectangle's right and bottom edges are exclusive, so x to x + 1 by y to y + 1 covers
    // exactly one pixel.
    static void Put(int x, int y, CRGBColor const& c)
    {
        const CLocalRect one(static_cast<s16>(x), static_cast<s16>(y), static_cast<s16>(x + 1),
                             static_cast<s16>(y + 1));
        Scratch()->DrawRect(&one, c);
    }

    CPnlGraphABC fGraph{nullptr, 0, 0, 0};
};

// A plain TEST rather than the fixture, whose SetUp would already have made the bitmap. The first
// check also relies on earlier tests in the same process having disposed of theirs.
TEST(GraphScratchTest, ExistsOnlyBetweenInitAndDispose)
{
    EXPECT_EQ(CPnlGraphABC::GetScratchPad(), nullptr);
    Graph::InitBitmaps();
    ASSERT_NE(CPnlGraphABC::GetScratchPad(), nullptr);
    EXPECT_EQ(CPnlGraphABC::GetScratchPad()->GetWidth(), 200);
    EXPECT_EQ(CPnlGraphABC::GetScratchPad()->GetHeight(), 100);
    EXPECT_EQ(CPnlGraphABC::GetScratchPad()->GetBitDepth(), 32);
    Graph::DisposeBitmaps();
    EXPECT_EQ(CPnlGraphABC::GetScratchPad(), nullptr);
    // Making the bitmap again after a disposal must work, and the names in CPnlGraphABC must act
    // on the same pointer as those in Graph.
    CPnlGraphABC::InitBitmaps();
    EXPECT_NE(CPnlGraphABC::GetScratchPad(), nullptr);
    CPnlGraphABC::DisposeBitmaps();
    EXPECT_EQ(CPnlGraphABC::GetScratchPad(), nullptr);
}

TEST_F(ScratchPrimitivesTest, LinesDrawInTheirColoursAndMoveThePen)
{
    struct SCase
    {
        void (CPnlGraphABC::*draw)(s16, s16);
        CRGBColor colour;
    };
    // The four colours go on rows 2, 4, 6 and 8, so a line can't overwrite the one before it.
    int y = 2;
    for (SCase c : {SCase{&CPnlGraphABC::BorderLineTo, CPnlGraphABC::kGraphBorderLineColor},
                    SCase{&CPnlGraphABC::SingleLineTo, CPnlGraphABC::kGraphSingleLineColor},
                    SCase{&CPnlGraphABC::BackLineTo, CPnlGraphABC::kGraphBackLineColor},
                    SCase{&CPnlGraphABC::BaseLineTo, CPnlGraphABC::kGraphBaseLineColor}})
    {
        SCOPED_TRACE(y);
        // Both ends of a line are drawn: from 3 to 12 is ten pixels, with columns 2 and 13 left in
        // the background colour.
        fGraph.MoveTo(3, static_cast<s16>(y));
        EXPECT_TRUE(Is(3, y, CPnlGraphABC::kGraphBackColor)) << "a move draws nothing";
        (fGraph.*c.draw)(12, static_cast<s16>(y));
        EXPECT_EQ(fGraph.GetPen(), (TPixel{12, static_cast<s16>(y)}));
        for (int x = 3; x <= 12; ++x)
            EXPECT_TRUE(Is(x, y, c.colour)) << x;
        EXPECT_TRUE(Is(2, y, CPnlGraphABC::kGraphBackColor));
        EXPECT_TRUE(Is(13, y, CPnlGraphABC::kGraphBackColor));
        y += 2;
    }
    // Channels are 16 bits here; 0xFF00 puts full red in the high byte, the one Is compares.
    const CRGBColor red(0xFF00, 0, 0);
    fGraph.MoveTo(40, 10);
    fGraph.LineTo(40, 20, red);
    // There is no MoveTo before this call: it starts at (40, 20), where LineTo left the pen.
    fGraph.ShadedLineTo(50, 20, red);
    EXPECT_TRUE(Is(40, 10, red));
    EXPECT_TRUE(Is(40, 20, red));
    EXPECT_TRUE(Is(50, 20, red));
    EXPECT_EQ(fGraph.GetPen(), (TPixel{50, 20}));
}

TEST_F(ScratchPrimitivesTest, ABezierSegmentRunsFromItsFirstToItsLastPoint)
{
    // SingleBezier takes its start from the array, not from the pen. The pen is parked far away so
    // that a stray line from it would show at (150, 90).
    fGraph.MoveTo(150, 90);
    const TPixel arch[4] = {{10, 60}, {10, 20}, {50, 20}, {50, 60}};
    fGraph.SingleBezier(arch);
    EXPECT_EQ(fGraph.GetPen(), (TPixel{50, 60}));
    EXPECT_TRUE(Is(10, 60, CPnlGraphABC::kGraphSingleLineColor));
    EXPECT_TRUE(Is(50, 60, CPnlGraphABC::kGraphSingleLineColor));
    // The top of the arch, 3/4 of the way from the ends to the control
    // points: row 30, midway.
    EXPECT_TRUE(Is(30, 30, CPnlGraphABC::kGraphSingleLineColor));
    // With the weights 1/8, 3/8, 3/8, 1/8 at the middle, the row is (60 + 3 * 20 + 3 * 20 + 60) /
    // 8 = 30 and the column (10 + 3 * 10 + 3 * 50 + 50) / 8 = 30. The rows above and below must
    // stay blank, so the curve is one pixel thick there.
    EXPECT_TRUE(Is(30, 29, CPnlGraphABC::kGraphBackColor));
    EXPECT_TRUE(Is(30, 31, CPnlGraphABC::kGraphBackColor));
    EXPECT_TRUE(Is(150, 90, CPnlGraphABC::kGraphBackColor)) << "no line from the old pen";

    // From the pen through three points, then a joined second segment.
    fGraph.MoveTo(60, 60);
    // Unlike SingleBezier, this one starts at the pen, so a segment takes three points. The third,
    // (70, 40), ends the first segment and starts the second.
    const TPixel steps[6] = {{60, 50}, {70, 50}, {70, 40}, {70, 30}, {80, 30}, {80, 20}};
    fGraph.BorderPolyBezierTo(steps, 6);
    EXPECT_EQ(fGraph.GetPen(), (TPixel{80, 20}));
    for (TPixel p : {TPixel{60, 60}, TPixel{70, 40}, TPixel{80, 20}})
        EXPECT_TRUE(Is(p.x, p.y, CPnlGraphABC::kGraphBorderLineColor)) << p.x << "," << p.y;
}

// One arc in a 40 x 40 box, before the test shifts it 60 columns right. Halfway round, a radius of
// 40 reaches 40 * sin 45° = 28.3 from the centre, hence 28, or 40 - 28.3 = 11.7, hence 12, when
// the centre lies on the far side. With the flag false the arc bows below the straight line
// between its ends, with true above it, whether the line rises or falls.
struct SExpCase
{
    TPixel from, to;
    bool flag;
    TPixel middle; // the arc's point halfway round its quarter
};

TEST_F(ScratchPrimitivesTest, ExpAndLogSegmentsAreQuarterEllipses)
{
    for (SExpCase c :
         {SExpCase{{0, 40}, {40, 0}, false, {28, 28}}, SExpCase{{0, 40}, {40, 0}, true, {12, 12}},
          SExpCase{{0, 0}, {40, 40}, false, {12, 28}}, SExpCase{{0, 0}, {40, 40}, true, {28, 12}}})
    {
        SCOPED_TRACE(testing::Message() << c.to.y << c.flag);
        for (bool log : {false, true})
        {
            // Repaints the bitmap for this arc. ExpTo and LogTo are expected to give the same
            // pixels, so an arc left from the pass before could satisfy the checks by itself.
            SetUp();
            fGraph.MoveTo(static_cast<s16>(c.from.x + 60), c.from.y);
            if (log)
                fGraph.LogTo(static_cast<s16>(c.to.x + 60), c.to.y, !c.flag);
            else
                fGraph.ExpTo(static_cast<s16>(c.to.x + 60), c.to.y, c.flag);
            EXPECT_EQ(fGraph.GetPen(), (TPixel{static_cast<s16>(c.to.x + 60), c.to.y}));
            EXPECT_TRUE(Is(c.middle.x + 60, c.middle.y, CPnlGraphABC::kGraphSingleLineColor));
            EXPECT_TRUE(Is(c.from.x + 60, c.from.y, CPnlGraphABC::kGraphSingleLineColor));
            EXPECT_TRUE(Is(c.to.x + 60, c.to.y, CPnlGraphABC::kGraphSingleLineColor));
            // The straight line between the ends is not drawn.
            EXPECT_TRUE(Is(80, 20, CPnlGraphABC::kGraphBackColor));
            Graph::DisposeBitmaps();
        }
    }
}

TEST_F(ScratchPrimitivesTest, ExpToAPointNotToTheRightOrOnTheSameRowIsAStraightLine)
{
    // The three calls are chained through the pen: straight down in column 10, then along row 30,
    // then back to the left from (40, 30) to (20, 5).
    fGraph.MoveTo(10, 10);
    fGraph.ExpTo(10, 30, false);
    for (int y = 10; y <= 30; ++y)
        EXPECT_TRUE(Is(10, y, CPnlGraphABC::kGraphSingleLineColor)) << y;
    fGraph.ExpTo(40, 30, true);
    for (int x = 10; x <= 40; ++x)
        EXPECT_TRUE(Is(x, 30, CPnlGraphABC::kGraphSingleLineColor)) << x;
    fGraph.ExpTo(20, 5, false);
    EXPECT_TRUE(Is(20, 5, CPnlGraphABC::kGraphSingleLineColor));
    EXPECT_EQ(fGraph.GetPen(), (TPixel{20, 5}));
}

TEST_F(ScratchPrimitivesTest, FillUnderGraphPaintsBelowTheFirstBorderOrShadePixel)
{
    const CRGBColor back = CPnlGraphABC::kGraphBackColor;
    const CRGBColor border = CPnlGraphABC::kGraphBorderLineColor;
    const CRGBColor shade = CPnlGraphABC::kGraphShadeColor;
    const CRGBColor fill = CPnlGraphABC::kGraphFillColor;
    Put(0, 5, border);
    Put(1, 3, shade);
    Put(1, 7, border);
    // Column 2 has none; column 3 has one outside the filled rows.
    Put(3, 12, border);
    // Works on 4 columns by 10 rows. The border pixel at (3, 12) lies below those rows, so column
    // 3 must stay blank.
    CPnlGraphABC::FillUnderGraph(4, 10);
    // Indexed [x][y]: a line of the table is one column of the picture, top to bottom. In column 1
    // the shade pixel at row 3 starts the fill, and the border pixel at row 7 keeps its colour
    // while the fill goes on beneath it.
    const std::vector<std::vector<CRGBColor>> expected{
        {back, back, back, back, back, border, fill, fill, fill, fill},
        {back, back, back, shade, fill, fill, fill, border, fill, fill},
        {back, back, back, back, back, back, back, back, back, back},
        {back, back, back, back, back, back, back, back, back, back}};
    for (int x = 0; x < 4; ++x)
        for (int y = 0; y < 10; ++y)
            EXPECT_TRUE(Is(x, y, expected[std::size_t(x)][std::size_t(y)])) << x << "," << y;
    EXPECT_TRUE(Is(0, 10, back)) << "below the height";
    EXPECT_TRUE(Is(4, 9, back)) << "right of the width";
}

TEST_F(ScratchPrimitivesTest, FillEnvelopeGraphPaintsBetweenTheCurveAndItsBaseLine)
{
    const CRGBColor back = CPnlGraphABC::kGraphBackColor;
    const CRGBColor curve = CPnlGraphABC::kGraphSingleLineColor;
    const CRGBColor sustain = CPnlGraphABC::kGraphSustainColor;
    // The base line is planted in the back-line colour, not in kGraphBaseLineColor.
    const CRGBColor base = CPnlGraphABC::kGraphBackLineColor;
    const CRGBColor fill = CPnlGraphABC::kGraphEnvFillColor;
    Put(0, 2, curve); // curve above its base
    Put(0, 6, base);
    // Filling runs from the upper kind of pixel to the first of the other kind, whichever is on
    // top: here rows 2 and 3, between the base at 1 and the sustain pixel at 4. Row 5 stays blank
    // although another base pixel follows at 6.
    Put(1, 1, base); // base above the curve, a second base below it
    Put(1, 4, sustain);
    Put(1, 6, base);
    // A column holding one kind alone has nothing to fill between, so the gaps in columns 2 and 3
    // stay in the background colour.
    Put(2, 2, curve); // only curve pixels
    Put(2, 5, curve);
    Put(3, 3, base); // only base pixels
    Put(3, 6, base);
    CPnlGraphABC::FillEnvelopeGraph(5, 8);
    const std::vector<std::vector<CRGBColor>> expected{
        {back, back, curve, fill, fill, fill, base, back},
        {back, base, fill, fill, sustain, back, base, back},
        {back, back, curve, back, back, curve, back, back},
        {back, back, back, base, back, back, base, back},
        {back, back, back, back, back, back, back, back}};
    for (int x = 0; x < 5; ++x)
        for (int y = 0; y < 8; ++y)
            EXPECT_TRUE(Is(x, y, expected[std::size_t(x)][std::size_t(y)])) << x << "," << y;
}

TEST(GraphArithmeticTest, FactorialsBinomialsWeightsPowersAndRounding)
{
    struct SFaculty
    {
        unsigned char n;
        unsigned result;
    };
    // The result wraps at 16 bits: 8! = 40320 still fits, but 9! = 362880 leaves 362880 - 5 *
    // 65536 = 35200.
    for (SFaculty c :
         {SFaculty{0, 1}, SFaculty{1, 1}, SFaculty{3, 6}, SFaculty{8, 40320}, SFaculty{9, 35200}})
        EXPECT_EQ(CPnlGraphABC::Faculty(c.n), c.result) << int(c.n);
    EXPECT_EQ((std::vector<float>{CPnlGraphABC::Choose(3, 0), CPnlGraphABC::Choose(3, 1),
                                  CPnlGraphABC::Choose(3, 2), CPnlGraphABC::Choose(3, 3)}),
              (std::vector<float>{1, 3, 3, 1}));
    // The cubic weights at the middle: 0.5 cubed is 0.125, times 1, 3, 3, 1. These are exact in
    // binary, so they can be compared for equality.
    EXPECT_EQ(
        (std::vector<double>{CPnlGraphABC::Bernstein(0.5f, 0), CPnlGraphABC::Bernstein(0.5f, 1),
                             CPnlGraphABC::Bernstein(0.5f, 2), CPnlGraphABC::Bernstein(0.5f, 3)}),
        (std::vector<double>{0.125, 0.375, 0.375, 0.125}));
    // At t = 0 the first weight is 1, which needs zero to the power zero to count as 1.
    EXPECT_EQ(CPnlGraphABC::Bernstein(0.0f, 0), 1.0);
    EXPECT_EQ(CPnlGraphABC::Exp(2.0f, 0), 1.0);
    EXPECT_EQ(CPnlGraphABC::Exp(2.0f, 10), 1024.0);
    EXPECT_EQ(CPnlGraphABC::Exp(0.5f, 3), 0.125);
    EXPECT_EQ(CPnlGraphABC::Mult(1.5, 4.0), 6.0);
    EXPECT_EQ(CPnlGraphABC::Div(3.0, 4.0), 0.75);
    struct SRound
    {
        float v;
        int result;
    };
    // Rounding adds 0.5 and truncates toward zero, so negatives don't go to the nearest integer:
    // -1.6 becomes -1.1 and then -1, not -2.
    for (SRound c : {SRound{2.5f, 3}, SRound{2.49f, 2}, SRound{0.0f, 0}, SRound{-0.7f, 0},
                     SRound{-1.6f, -1}, SRound{99.5f, 100}})
        EXPECT_EQ(CPnlGraphABC::round(c.v), c.result) << c.v;
}

} // namespace

TEST(GraphArithmeticTest, CoordinatesFarOutsideSixteenBitsLandAtTheEdge)
{
    constexpr double kHuge = 1e300;
    const double kInf = std::numeric_limits<double>::infinity();
    const double kNaN = std::numeric_limits<double>::quiet_NaN();
    struct SConversion
    {
        double v;
        int rounded;
        int truncated;
    };
    // The value is held to the 16-bit range before the 0.5 is added. That is why -32768.9 rounds
    // to -32767 (-32768 + 0.5 = -32767.5, truncated) while trunc gives -32768. Infinities land at
    // the same edges as huge values, and NaN becomes 0.
    for (SConversion c : {SConversion{2.7, 3, 2}, SConversion{-2.7, -2, -2},
                          SConversion{32767.4, 32767, 32767}, SConversion{-32768.9, -32767, -32768},
                          SConversion{kHuge, 32767, 32767}, SConversion{-kHuge, -32767, -32768},
                          SConversion{kInf, 32767, 32767}, SConversion{-kInf, -32767, -32768},
                          SConversion{kNaN, 0, 0}})
    {
        EXPECT_EQ(CPnlGraphABC::round(c.v), c.rounded) << c.v;
        EXPECT_EQ(CPnlGraphABC::trunc(c.v), c.truncated) << c.v;
    }
}

TEST_F(ScratchPrimitivesTest, AnArcAimedFarOutsideSixteenBitsEndsItsPenAtTheEdge)
{
    fGraph.MoveTo(10, 50);
    // The last two arguments are the end point, (1e30, -1e30), and the pen takes it through trunc:
    // its row is -32768, where round would have given -32767. The start pixel must still be drawn
    // despite the huge box.
    fGraph.ArcTo(-1e30, -1e30, 1e30, 1e30, 10, 50, 1e30, 1e30, 1e30, -1e30);
    EXPECT_EQ(fGraph.GetPen().x, 32767);
    EXPECT_EQ(fGraph.GetPen().y, -32768);
    EXPECT_TRUE(Is(10, 50, CPnlGraphABC::kGraphSingleLineColor));
}
