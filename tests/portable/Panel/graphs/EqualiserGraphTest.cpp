// The equaliser graphs' gain curves and the amplifier processor's lines on
// the window, checked at the points the curves' formulas give; the ratio
// table of the two dynamics graphs no layout makes.

#include "portable/Panel/graphs/CPnlAmpProcGraph.h"
#include "portable/Panel/graphs/CPnlCompressorGraph.h"
#include "portable/Panel/graphs/CPnlEqHiLoGraph.h"
#include "portable/Panel/graphs/CPnlEqHiMidLoGraph.h"
#include "portable/Panel/graphs/CPnlEqMidGraph.h"
#include "portable/Panel/graphs/CPnlExpanderGraph.h"
#include "tests/portable/Panel/graphs/PlacedGraphFixture.h"

#include <algorithm>
#include <functional>

namespace NSPlacedGraphs
{
namespace
{

using EqualiserGraphTest = PlacedGraphFixture;

// Sizes include the one-pixel frame on each side, so the inner area that the checks address is 50
// x 26, with columns 0 to 49 and rows 0 to 25.
constexpr int kEqW = 52; // every equaliser graph's full size
constexpr int kEqH = 28;
constexpr int kEqInnerW = kEqW - 2;
constexpr int kEqInnerH = kEqH - 2;
// The 0 dB row, halfway down the inner area: 26 * 0.5 = 13.
const int kZeroRow = Round((kEqH - 2) * 0.5);
// About 0.183 rows for each gain step, so the 64 steps from the middle to gain 0 take 45 percent
// of the inner height.
const float kRowsPerStep = static_cast<float>((kEqH - 2) * 0.45 / 64);

// The row of a gain value; rows count downwards, so a higher gain gives a smaller row. Gain 64
// gives 13, gain 127 gives 13 - 11.5, row 1, and gain 0 gives 13 + 11.7, row 25, the last inner
// row.
int GainRow(int gain)
{
    return Round(kZeroRow - (gain - 64) * double(kRowsPerStep));
}

// The topmost outline pixel of the inner area: (column, row), leftmost first.
std::pair<int, int> Top(PlacedGraphFixture const&, std::function<std::vector<int>(int)> const& row)
{
    // Stops at the first row that has outline pixels, so lower parts of the curve never count.
    for (int y = 0; y < kEqInnerH; ++y)
        if (std::vector<int> columns = row(y); !columns.empty())
            return {columns.front(), y};
    // No outline at all: a position outside the area, which makes the caller's comparisons fail.
    return {-1, -1};
}

// Gain 64 must cancel the other settings, so the cases vary frequency and width while the expected
// picture stays the same.
TEST_F(EqualiserGraphTest, AllGainsAt64DrawAFlatCurveFilledBelow)
{
    // The graph is placed only when its case runs. The number given to Place matches the length of
    // values, one dependency for each.
    struct SCase
    {
        char const* name;
        std::function<CPnlGraphABC*()> place;
        std::vector<int> values;
    };
    const SCase cases[] = {
        {"shelves", [&] { return Place<CPnlEqHiLoGraph>(2); }, {64, 64}},
        {"peak", [&] { return Place<CPnlEqMidGraph>(3); }, {0, 64, 0}},
        {"peak, wide", [&] { return Place<CPnlEqMidGraph>(3); }, {127, 64, 127}},
        {"three bands", [&] { return Place<CPnlEqHiMidLoGraph>(4); }, {64, 64, 0, 64}},
        {"three bands, mid at the top",
         [&] { return Place<CPnlEqHiMidLoGraph>(4); },
         {64, 64, 127, 64}},
    };
    for (SCase const& c : cases)
    {
        SCOPED_TRACE(c.name);
        CPnlGraphABC* graph = c.place();
        Show(*graph, c.values);
        for (int y = 0; y < kEqInnerH; ++y)
        {
            // With the 0 dB row at 13, rows 0 to 12 are background, row 13 is outline and rows 14
            // to 25 are fill, each over all 50 columns.
            const std::string colour = y < kZeroRow ? kBack : y == kZeroRow ? kBorder : kFill;
            EXPECT_EQ(ColumnsOf(*graph, y, colour).size(), std::size_t(kEqInnerW)) << y;
        }
    }
}

// Both shelves stay at gain 64 and the mid band at 127, so whatever leaves the 0 dB row comes from
// the mid band.
TEST_F(EqualiserGraphTest, AMidBandAtEitherEndSkipsThatFlankAndPullsTheCornerAlong)
{
    struct SCase
    {
        int midFrequency;
        int peakColumn;
        bool flatLeft;  // the low shelf flat on the 0 dB row up to its corner
        bool flatRight; // and the high shelf from its corner
    };
    // The scale is 30 / 128 columns a step, which puts the corners at xLi = 12 and xHi = 37. Mid
    // frequencies 0 and 127 put the peak on these corners, and 64 puts it at 12 + 25 * 64 / 127 =
    // 24.6, cut to column 24.
    const double sx = (kEqW - 22) / 128.0;
    const int xLi = Round(10 * sx + 10);
    const int xHi = Round(117 * sx + 10);
    auto* graph = Place<CPnlEqHiMidLoGraph>(4);
    for (SCase c : {SCase{0, xLi, false, true}, SCase{127, xHi, true, false},
                    SCase{64, Trunc(xLi + (xHi - xLi) * 64 / 127.0), true, true}})
    {
        SCOPED_TRACE(c.midFrequency);
        Show(*graph, {64, 127, c.midFrequency, 64});
        const auto [column, row] = Top(*this, [&](int y) { return ColumnsOf(*graph, y, kBorder); });
        EXPECT_EQ(row, GainRow(127));
        EXPECT_EQ(column, c.peakColumn);
        // The shelves' outer parts lie on the 0 dB row; near a skipped
        // flank the corner is pulled up to the peak.
        EXPECT_EQ(At(*graph, 0, kZeroRow), kBorder);
        EXPECT_EQ(At(*graph, kEqInnerW - 1, kZeroRow), kBorder);
        EXPECT_EQ(At(*graph, xLi, kZeroRow) == kBorder, c.flatLeft);
        EXPECT_EQ(At(*graph, xHi, kZeroRow) == kBorder, c.flatRight);
    }
}

TEST_F(EqualiserGraphTest, APeakAtTheTopFrequencyIsClippedOnTheRight)
{
    struct SCase
    {
        int frequency;
        int widthValue;
        bool clipped;
    };
    // Frequency 127 gives 127 * 46 / 128 + 2, column 48, which leaves a single column to the
    // right, so even the narrowest width is cut off there. Frequency 64 gives column 25, where the
    // widest peak has room to return to 0 dB.
    const double sx = (kEqW - 6) / 128.0;
    auto* graph = Place<CPnlEqMidGraph>(3);
    for (SCase c : {SCase{127, 127, true}, SCase{127, 0, true}, SCase{64, 127, false}})
    {
        SCOPED_TRACE(std::to_string(c.frequency) + "/" + std::to_string(c.widthValue));
        Show(*graph, {c.frequency, 127, c.widthValue});
        const int centre = Round(c.frequency * sx + 2);
        EXPECT_EQ(At(*graph, centre, GainRow(127)), kBorder);
        // The right-hand column: still up on the flank, or back on 0 dB.
        const std::vector<int> rows = RowsOf(*graph, kEqInnerW - 1, kBorder);
        // Stops the test before front() is called on an empty vector.
        ASSERT_FALSE(rows.empty());
        EXPECT_EQ(rows.front() < kZeroRow, c.clipped);
    }
}

// Compares the whole picture with one composed from the same end points, so a stray pixel fails as
// well as a missing one.
TEST_F(EqualiserGraphTest, AmplifierProcessorDrawsTwoSlopesThroughThePivot)
{
    struct SCase
    {
        int left;
        int pivot;
        int right;
    };
    constexpr int kW = 56;
    constexpr int kH = 24;
    auto* graph = Place<CPnlAmpProcGraph>(3);
    for (SCase c : {SCase{64, 64, 64}, SCase{64, 0, 127}, SCase{0, 100, 90}})
    {
        SCOPED_TRACE(std::to_string(c.left) + "/" + std::to_string(c.pivot) + "/" +
                     std::to_string(c.right));
        Show(*graph, {c.left, c.pivot, c.right});
        // Pivot 64 gives column 27 and pivot 100 column 43.
        const double xo = Round(c.pivot * (kW - 2) / 127.0);
        const double cy = (kH - 2) * 0.5;
        CExpectedPicture p;
        p.MoveTo(1, Trunc(cy));
        p.Reference(kW - 2, Trunc(cy));
        p.MoveTo(Trunc(xo), Trunc(cy));
        // The end points may lie far outside the picture, and only the slope matters: left 0 with
        // pivot 100 aims at (-16, 43), though the inner rows end at 21.
        p.Curve(Trunc(xo - kW - 3), Trunc(cy - (c.left - 64) * 0.5));
        p.MoveTo(Trunc(xo), Trunc(cy));
        p.Curve(Trunc(xo + kW - 1), Trunc(cy - (c.right - 64) * 0.5));
        EXPECT_EQ(Picture(*graph), Expected(*graph, p));
        // Both legs are level here and must cover the reference line completely, leaving 54 curve
        // pixels, all on row 11.
        if (c.left == 64 && c.right == 64)
        {
            EXPECT_EQ(Count(*graph, kCurve), kW - 2) << "one line across";
            EXPECT_EQ(ColumnsOf(*graph, Trunc(cy), kCurve).size(), std::size_t(kW - 2));
        }
    }
}

// The samples sit at the edges of ranges with different steps: from value 0 to 9 the ratio grows
// by 0.1 a value on average, from 60 to 69 by 5. RatioConvert is called on the class, so no graph
// is placed.
TEST_F(EqualiserGraphTest, TheDynamicsGraphsConvertRatioValuesAlike)
{
    struct SCase
    {
        unsigned short value;
        float ratio;
    };
    for (SCase c :
         {SCase{0, 1.0f}, SCase{9, 1.9f}, SCase{10, 2.0f}, SCase{24, 4.8f}, SCase{25, 5.0f},
          SCase{34, 9.5f}, SCase{35, 10.0f}, SCase{44, 19.0f}, SCase{45, 20.0f}, SCase{59, 48.0f},
          SCase{60, 50.0f}, SCase{69, 95.0f}, SCase{70, 10.0f}, SCase{127, 44.0f}})
    {
        EXPECT_FLOAT_EQ(CPnlCompressorGraph::RatioConvert(c.value), c.ratio) << c.value;
        EXPECT_FLOAT_EQ(CPnlExpanderGraph::RatioConvert(c.value), c.ratio) << c.value;
    }
}

// The threshold maps to the knee, which lies on the 1:1 diagonal. The compressor leaves the
// diagonal above it and the expander below it.
TEST_F(EqualiserGraphTest, TheDynamicsGraphsBendAtTheirThreshold)
{
    struct SCase
    {
        bool expander;
        int threshold;
        int ratioValue;
    };
    constexpr int kInner = 45; // 47 x 47 with its frame
    for (SCase c : {SCase{false, 64, 10}, SCase{true, 64, 10}, SCase{false, 127, 0}})
    {
        SCOPED_TRACE(std::to_string(c.expander) + "/" + std::to_string(c.threshold));
        // The cast gives both branches a common type; the two graph pointers have none of their
        // own.
        CPnlGraphABC* graph = c.expander ? static_cast<CPnlGraphABC*>(Place<CPnlExpanderGraph>(9))
                                         : Place<CPnlCompressorGraph>(9);
        // The knee and diagonal positions below assume this size, so another size must stop the
        // test.
        ASSERT_EQ(graph->GetRect().GetWidth(), 47);
        ASSERT_EQ(graph->GetRect().GetHeight(), 47);
        Show(*graph, {c.threshold, c.ratioValue, 0, 0, 0, 0, 0, 0, 0});
        // Threshold 64 gives 64 * 44 / 127, column 22, and 127 gives 44, the last column. The row
        // is 44 minus the column because rows count downwards.
        const int knee = Round(c.threshold * (kInner - 1) / 127.0);
        EXPECT_EQ(At(*graph, knee, kInner - 1 - knee), kCurve);
        // The side that keeps 1:1 lies on the diagonal, the other leaves it.
        const int onDiagonal = c.expander ? kInner - 2 : 1;
        const int offDiagonal = c.expander ? 1 : kInner - 2;
        EXPECT_EQ(At(*graph, onDiagonal, kInner - 1 - onDiagonal), kCurve);
        // At threshold 127 the knee is in the corner and no bent part remains to check.
        if (c.threshold < 127)
        {
            EXPECT_NE(At(*graph, offDiagonal, kInner - 1 - offDiagonal), kCurve);
        }
    }
}

} // namespace
} // namespace NSPlacedGraphs
