// The vocoder, crossfade, random, tuned noise, FM operator and FM algorithm
// graphs on the window, checked at the points their formulas give; the FM
// algorithm graph against the built editor's pictures; the "Clr"/"Rnd"
// graph's buttons writing through a recording container.

#include "Vostrane/Core/images/TBitmapID.h"
#include "gui/Color.h"
#include "portable/Modules/CModule.h"
#include "portable/Panel/graphs/CPnlDXRouterGraph.h"
#include "portable/Panel/graphs/CPnlOperatorGraph.h"
#include "portable/Panel/graphs/CPnlRndClrGraph.h"
#include "portable/Panel/graphs/CPnlRndDistributionGraph.h"
#include "portable/Panel/graphs/CPnlRndTrigGraph.h"
#include "portable/Panel/graphs/CPnlTunedNoiseGraph.h"
#include "portable/Panel/graphs/CPnlVocoderGraph.h"
#include "portable/Panel/graphs/CPnlXMuxGraph.h"
#include "portable/Patch/document/CPatch.h"
#include "tests/portable/Panel/graphs/PlacedGraphFixture.h"

#include <algorithm>
#include <set>

namespace NSPlacedGraphs
{
namespace
{

using OtherGraphsTest = PlacedGraphFixture;

// Places graphs on the fixture's panel, feeds them parameter values with Show and reads the result
// back as colours. Where the geometry is simple, a test redraws it from the formulas into a
// CExpectedPicture and compares whole pictures; elsewhere it samples points, rows or columns.
// Coordinates count from the inner area, inside the one-pixel frame, except for AtFull, which
// includes the frame. Show has to come before any reading, since the helpers look at what was
// drawn last. The last test clicks buttons instead and reads the module's parameters.
TEST_F(OtherGraphsTest, VocoderBandsRunToTheirDestinationsAndBandsRoutedNowhereDrawNothing)
{
    struct SCase
    {
        char const* name;
        std::vector<int> destinations; // bands 1 to 16, missing ones 0
        int meetingColumn;             // two bands meet there at the top; -1 none
    };
    auto* graph = PlaceWide<CPnlVocoderGraph>(16);
    ASSERT_EQ(graph->GetRect().GetWidth(), 194);
    ASSERT_EQ(graph->GetRect().GetHeight(), 47);
    const SCase cases[] = {
        {"none routed", {}, -1},
        {"bands 1 and 3 to band 1, band 2 nowhere", {1, 0, 1}, 6},
        {"each to itself", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16}, -1},
        {"reversed", {16, 15, 14, 13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1}, -1},
    };
    for (SCase const& c : cases)
    {
        SCOPED_TRACE(c.name);
        std::vector<int> values = c.destinations;
        // The graph takes 16 values, so a short list is padded with 0, which means routed nowhere.
        values.resize(16, 0);
        Show(*graph, values);

        CExpectedPicture p;
        for (int band = 0; band < 16; ++band)
            if (const int v = values[std::size_t(band)]; v != 0)
            {
                // The inner area has rows 0 to 44, so each curve starts just below it and ends
                // just above it, and no end point shows. Band 3 routed to band 1 runs from column
                // 6 + 12 * 2 = 30 to column 12 * 1 - 6 = 6.
                p.MoveTo(6 + 12 * band, 45);
                p.Curve(12 * v - 6, -1);
            }
        EXPECT_EQ(Picture(*graph), Expected(*graph, p));
        // A band routed nowhere leaves its column empty.
        for (int band = 0; band < 16; ++band)
            if (values[std::size_t(band)] == 0)
            {
                // Only the lowest five rows are looked at, because another band's curve may cross
                // the column higher up: band 3 on its way from column 30 to 6 passes band 2's
                // column 18.
                for (int y = 40; y < 45; ++y)
                    EXPECT_NE(At(*graph, 6 + 12 * band, y), kCurve) << band;
            }
        EXPECT_EQ(Count(*graph, kCurve) == 0, c.destinations.empty());
        if (c.meetingColumn >= 0)
        {
            // Both curves aim at column 6 above the area, so on row 0 they may still be a column
            // to either side of it.
            const std::vector<int> top = ColumnsOf(*graph, 0, kCurve);
            ASSERT_FALSE(top.empty());
            EXPECT_GE(top.front(), c.meetingColumn - 1);
            EXPECT_LE(top.back(), c.meetingColumn + 1);
        }
    }
}

// Rebuilds both trapezoids from the inner size of 32 x 20, which gives a = 5, b = 27, c = 16, e =
// 11, d = 22 and yb = 19. Only s depends on the crossfade value.
TEST_F(OtherGraphsTest, CrossfadeTrapezoidsMeetInTheMiddleOrReachTheReferenceLines)
{
    auto* graph = Place<CPnlXMuxGraph>(1);
    for (int crossfade : {0, 64, 127})
    {
        SCOPED_TRACE(crossfade);
        Show(*graph, {crossfade});
        const double w = 32;
        const double h = 20;
        const int a = Trunc(w / 6);
        const int b = Trunc(w - a);
        const int c = Trunc(w * 0.5);
        const int e = c - a;
        const int d = 2 * e;
        // The shift is 0 at crossfade 0, 5 at 64 (5.54 cut off) and 11 at 127. It slants the inner
        // flanks, from c - s to c + s, and pulls the top edges in.
        const int s = Trunc(crossfade / 127.0 * (b - a) * 0.5);
        const int yb = Trunc(h - 1);
        CExpectedPicture p;
        // The outer corners lie outside the inner area, here at column 5 - 22 = -17, so the
        // trapezoid is cut off at the side.
        p.MoveTo(a - d, yb);
        p.Curve(a - e + s, 3);
        p.Curve(c - s, 3);
        p.Curve(c + s, yb);
        p.MoveTo(c - s, yb);
        p.Curve(c + s, 3);
        p.Curve(b + e - s, 3);
        p.Curve(b + d, yb);
        // The reference lines come last because they cover the curves where both meet; the check
        // at crossfade 127 depends on this order.
        p.MoveTo(a, 1);
        p.Reference(a, yb);
        p.MoveTo(b, 1);
        p.Reference(b, yb);
        EXPECT_EQ(Picture(*graph), Expected(*graph, p));
        // With s = 0 both inner flanks run from column 16 to column 16, so they fall together into
        // one vertical line.
        if (crossfade == 0)
        {
            // One vertical edge in the middle column from row 3 down.
            for (int y = 3; y <= yb; ++y)
                EXPECT_EQ(At(*graph, c, y), kCurve) << y;
        }
        // With s = 11 each top edge shrinks to a point: the left one runs from 5 - 11 + 11 = 5 to
        // 16 - 11 = 5, the right one from 27 to 27.
        if (crossfade == 127)
        {
            // The flanks' tops end under the reference lines: nothing of the
            // top edges is left between them.
            EXPECT_EQ(At(*graph, a, 3), kReference);
            EXPECT_EQ(At(*graph, b, 3), kReference);
            for (int x : ColumnsOf(*graph, 3, kCurve))
            {
                EXPECT_TRUE(x <= a + 1 || x >= b - 1) << x;
            }
        }
    }
}

// The inner area is 19 x 20. The base line on row 19 fills all 19 columns even at probability 0,
// while the strokes stand on even columns only.
TEST_F(OtherGraphsTest, TriggerStrokesAppearOneByOneAsTheProbabilityRises)
{
    struct SCase
    {
        int probability;
        std::vector<int> columns;
    };
    auto* graph = Place<CPnlRndTrigGraph>(1);
    // The pairs 0/1, 24/25 and 120/121 sit on either side of a step, so a threshold that moves by
    // one is noticed. 121 already shows all ten strokes and 127 adds none.
    for (SCase const& c :
         {SCase{0, {}}, SCase{1, {10}}, SCase{24, {10}}, SCase{25, {4, 10}},
          SCase{61, {4, 6, 8, 10, 16}}, SCase{120, {2, 4, 6, 8, 10, 12, 14, 16, 18}},
          SCase{121, {0, 2, 4, 6, 8, 10, 12, 14, 16, 18}},
          SCase{127, {0, 2, 4, 6, 8, 10, 12, 14, 16, 18}}})
    {
        SCOPED_TRACE(c.probability);
        Show(*graph, {c.probability});
        // The strokes run from row 1 to the base line on the last row.
        for (int y : {1, 10, 18})
            EXPECT_EQ(ColumnsOf(*graph, y, kCurve), c.columns) << y;
        EXPECT_EQ(ColumnsOf(*graph, 0, kCurve), std::vector<int>{});
        EXPECT_EQ(ColumnsOf(*graph, 19, kCurve).size(), 19u);
    }
}

// Compares only the bar heights in the middle and at the left edge for the bell and the U; the
// flat setting is checked row by row, as all its bars are equally high.
TEST_F(OtherGraphsTest, DistributionBarsShareTheirEdgeColumnsAndFollowTheShape)
{
    enum class EShape
    {
        kBell,
        kFlat,
        kU
    };
    struct SCase
    {
        int distribution;
        EShape shape;
    };
    auto* graph = Place<CPnlRndDistributionGraph>(1);
    constexpr int kInnerW = 33;
    constexpr int kInnerH = 20;
    for (SCase c : {SCase{0, EShape::kBell}, SCase{64, EShape::kFlat}, SCase{127, EShape::kU}})
    {
        SCOPED_TRACE(c.distribution);
        Show(*graph, {c.distribution});
        // Gives the topmost curve row of a column, so a smaller result means a taller bar. It
        // needs a column with curve pixels in it, which the two assertions below ensure for
        // columns 0 and 16.
        const auto top = [&](int column) { return RowsOf(*graph, column, kCurve).front(); };
        ASSERT_FALSE(RowsOf(*graph, 0, kCurve).empty());
        ASSERT_FALSE(RowsOf(*graph, 16, kCurve).empty());
        switch (c.shape)
        {
        case EShape::kBell:
            EXPECT_LT(top(16), top(0));
            break;
        case EShape::kU:
            EXPECT_GT(top(16), top(0));
            break;
        case EShape::kFlat:
            // Sixteen bars 3 wide every 2 columns: their tops and bottoms
            // make two full rows, and between them only the shared edges, on
            // every second column, show.
            const int barTop = kInnerH - Trunc(0.5 * kInnerH);
            EXPECT_EQ(ColumnsOf(*graph, barTop, kCurve).size(), std::size_t(kInnerW));
            EXPECT_EQ(ColumnsOf(*graph, kInnerH - 1, kCurve).size(), std::size_t(kInnerW));
            std::vector<int> edges;
            for (int x = 0; x < kInnerW; x += 2)
                edges.push_back(x);
            for (int y = barTop + 1; y < kInnerH - 1; ++y)
                EXPECT_EQ(ColumnsOf(*graph, y, kCurve), edges) << y;
            for (int y = 0; y < barTop; ++y)
                EXPECT_EQ(ColumnsOf(*graph, y, kBack).size(), std::size_t(kInnerW)) << y;
            break;
        }
    }
}

// These formulas use the outer size, 31 x 22, although the results are read as inner coordinates.
TEST_F(OtherGraphsTest, TunedNoisePeakKeepsItsCentreAndFollowsTheWidth)
{
    auto* graph = Place<CPnlTunedNoiseGraph>(1);
    constexpr int kW = 31;
    constexpr int kH = 22;
    const int yb = Round(kH - 4);
    const double sx = (kW - 6) / 128.0;
    const int centre = Round(64 * sx + 1);
    // The peak rises nine tenths of 18 rows above the base line on row 18: 18 - 16.2 = 1.8, which
    // rounds to row 2.
    const int peak = Round(yb - static_cast<float>((kH - 4) * 0.9));
    // Starting from 0 also demands some fill at width 0, and each later width must fill strictly
    // more than the one before.
    int lastWidth = 0;
    for (int width : {0, 64, 127})
    {
        SCOPED_TRACE(width);
        Show(*graph, {width});
        EXPECT_EQ(At(*graph, centre, peak), kBorder);
        EXPECT_EQ(RowsOf(*graph, centre, kBorder).front(), peak);
        // Filled below the outline down to the inner area's bottom; the
        // base line's row is outline where the band is not.
        EXPECT_EQ(At(*graph, centre, yb + 1), kFill);
        EXPECT_EQ(At(*graph, 0, yb), kBorder);
        int filled = 0;
        for (int y = 0; y < yb; ++y)
            filled += static_cast<int>(ColumnsOf(*graph, y, kFill).size());
        EXPECT_GT(filled, lastWidth) << "wider with the width";
        lastWidth = filled;
    }
}

// Uses only curve values 0 and 3, whose halves can be redrawn as straight lines; values 1 and 2
// have their own test below.
TEST_F(OtherGraphsTest, OperatorCurvesLeaveTheBreakPointOnTheMiddleRow)
{
    struct SCase
    {
        int breakPoint;
        int leftCurve, leftDepth, rightCurve, rightDepth;
    };
    constexpr int kW = 63;
    constexpr int kH = 24;
    auto* graph = Place<CPnlOperatorGraph>(5);
    for (SCase c : {SCase{0, 0, 127, 0, 127}, SCase{0, 3, 60, 3, 40}, SCase{50, 0, 80, 3, 100},
                    SCase{99, 3, 127, 0, 127}})
    {
        SCOPED_TRACE(c.breakPoint);
        Show(*graph, {c.breakPoint, c.leftCurve, c.leftDepth, c.rightCurve, c.rightDepth});
        // Maps 0 to 99 onto columns 0 to 61: break point 50 gives 30.8, so column 31, and 99 gives
        // column 61, one past the last inner column.
        const double bp = Round(c.breakPoint * (kW - 2) / 99.0);
        const double cy = (kH - 2) * 0.5;
        const int yc = Trunc(cy);
        const double dl = c.leftDepth * 0.5;
        const double dr = c.rightDepth * 0.5;
        CExpectedPicture p;
        p.MoveTo(1, yc);
        p.Reference(kW - 2, yc);
        // Each half starts or ends beyond the sides, half the depth away from the middle row. For
        // {50, 0, 80, 3, 100} the left one runs from (-35, 51) to (31, 11) and the right one from
        // (31, 11) to (93, -39). Rows grow downwards, so adding the depth puts a half below the
        // middle.
        p.MoveTo(Trunc(bp - kW - 3), c.leftCurve <= 1 ? Trunc(dl + cy) : Trunc(cy - dl));
        p.Curve(Trunc(bp), yc);
        p.MoveTo(Trunc(bp), yc);
        p.Curve(Trunc(bp + kW - 1), c.rightCurve == 0 ? Trunc(dr + cy) : Trunc(cy - dr));
        EXPECT_EQ(Picture(*graph), Expected(*graph, p));
        // At break point 99 the meeting point is on column 61, outside the inner area, and cannot
        // be read.
        if (bp < kW - 2)
        {
            EXPECT_EQ(At(*graph, Trunc(bp), yc), kCurve);
        }
        if (c.breakPoint == 0)
        {
            // Only the right-hand curve shows, from column 0 on the middle
            // row, falling (curve 0) or rising (3).
            EXPECT_EQ(RowsOf(*graph, 0, kCurve), std::vector<int>{yc});
            for (int x = 1; x < kW - 2; ++x)
                for (int y : RowsOf(*graph, x, kCurve))
                {
                    // The middle row itself passes as rising. The shallow case needs that: depth
                    // 40 climbs just 20 rows over 62 columns, so its first columns stay on row 11.
                    EXPECT_EQ(y > yc, c.rightCurve == 0) << x << "," << y;
                }
        }
    }
}

// Checks which side of the middle row each half bends to, not its exact shape. Value 9, beyond the
// four curves 0 to 3, is expected above the row like 2.
TEST_F(OtherGraphsTest, OperatorExponentialCurvesBendOnTheirSide)
{
    struct SCase
    {
        int leftCurve;
        int rightCurve;
        bool leftBelow;  // the left curve lies below the middle row
        bool rightBelow; // the right one
    };
    constexpr int kInnerH = 22;
    auto* graph = Place<CPnlOperatorGraph>(5);
    for (SCase c : {SCase{1, 1, true, true}, SCase{2, 2, false, false}, SCase{9, 9, false, false}})
    {
        SCOPED_TRACE(std::to_string(c.leftCurve) + "/" + std::to_string(c.rightCurve));
        Show(*graph, {50, c.leftCurve, 127, c.rightCurve, 127});
        const int bp = Round(50 * 61 / 99.0);
        const int yc = 11;
        // Looks 8 columns to either side of the break point, at columns 23 and 39.
        for (auto [x, below] : {std::pair{bp - 8, c.leftBelow}, std::pair{bp + 8, c.rightBelow}})
        {
            const std::vector<int> rows = RowsOf(*graph, x, kCurve);
            ASSERT_FALSE(rows.empty()) << x;
            // front() is the topmost curve row, so a half that counts as below has no curve pixel
            // on or above the middle row in this column.
            EXPECT_EQ(rows.front() > yc, below) << x;
            EXPECT_LT(rows.back(), kInnerH) << x;
        }
        EXPECT_EQ(At(*graph, bp, yc), kCurve);
    }
}

// The bitmap stacks 32 pictures at a spacing of 66 rows, of which the graph's inner area shows 65.
TEST_F(OtherGraphsTest, AlgorithmPicturesAreSelectedByRowAndOnePastTheLastShowsOnlyTheFrame)
{
    auto* graph = PlaceWide<CPnlDXRouterGraph>(1);
    ASSERT_EQ(graph->GetRect().GetWidth(), 139);
    ASSERT_EQ(graph->GetRect().GetHeight(), 67);
    CABCBitmap* pictures = CABCCanvas::GetCachedBitmap(TBitmapID(993, 1));
    ASSERT_NE(pictures, nullptr);
    ASSERT_EQ(pictures->GetWidth(), 137);
    ASSERT_EQ(pictures->GetHeight(), 32 * 66);
    // Reads one bitmap pixel as the text that Picture also yields. A pixel is four bytes; the
    // first is skipped and the next three are red, green and blue.
    const auto source = [&](int x, int y)
    {
        u8 const* p = pictures->GetPixelPtr() + std::size_t(y) * pictures->GetRowBytes() + 4 * x;
        char text[8];
        std::snprintf(text, sizeof text, "#%02x%02x%02x", p[1], p[2], p[3]);
        return std::string(text);
    };
    std::set<std::vector<std::string>> seen;
    for (int algorithm = 0; algorithm < 32; ++algorithm)
    {
        SCOPED_TRACE(algorithm);
        Show(*graph, {algorithm});
        std::vector<std::string> expected;
        for (int y = 0; y < 65; ++y)
            for (int x = 0; x < 137; ++x)
                expected.push_back(source(x, 66 * algorithm + y));
        // Algorithm 31 starts at row 66 * 31 = 2046 and its 65 rows end at 2110, still inside the
        // bitmap's 2112.
        const std::vector<std::string> shown = Picture(*graph);
        EXPECT_EQ(shown, expected);
        seen.insert(shown);
    }
    EXPECT_EQ(seen.size(), 32u) << "two algorithms look alike";

    // One past the last picture, and further: the graph draws its frame
    // and leaves its inner area as the panel below it shows it.
    Show(*graph, {32});
    // Must be taken before the second graph is placed, since afterwards that graph covers these
    // pixels. The lambda runs at once, and + 1 steps over the frame the graph will have.
    const std::vector<std::string> below = [&]
    {
        // The panel's own pixels where a second graph is to go, a row of
        // places (70 pixels) below the first.
        std::vector<std::string> pixels;
        const CLocalRect first = graph->GetRect();
        for (int y = 0; y < 65; ++y)
            for (int x = 0; x < 137; ++x)
                pixels.push_back(Hex(Pixel(first.fLeft + 1 + x, first.fTop + 70 + 1 + y)));
        return pixels;
    }();
    auto* beyond = PlaceWide<CPnlDXRouterGraph>(1);
    // If the second graph landed anywhere else, the pixels saved above would not be the ones
    // beneath it.
    ASSERT_EQ(beyond->GetRect().fTop, graph->GetRect().fTop + 70);
    for (int algorithm : {32, 33, 127})
    {
        SCOPED_TRACE(algorithm);
        Show(*beyond, {algorithm});
        EXPECT_EQ(Picture(*beyond), below);
        EXPECT_EQ(AtFull(*beyond, 0, 0), Hex(Of(Color::kGraphFrame))) << "the frame";
        EXPECT_EQ(AtFull(*beyond, 138, 66), Hex(Of(Color::kGraphFrame)));
    }
    // The source row is not clamped: 32 gives 2112, the first row past the bitmap, and 255 gives
    // 16830, so the result needs more than a byte.
    for (int algorithm : {0, 31, 32, 127, 255})
        EXPECT_EQ(CPnlDXRouterGraph::SourceRow(static_cast<u8>(algorithm)), 66 * algorithm)
            << algorithm;
}

// Runs with all 16 parameters as dependencies and with only 3, so that writing too few and writing
// too many would both show.
TEST_F(OtherGraphsTest, ClearAndRandomButtonsWriteEveryDependencyAsOneEdit)
{
    struct SCase
    {
        int dependencies;
        bool random;
    };
    for (SCase c : {SCase{16, false}, SCase{16, true}, SCase{3, false}, SCase{3, true}})
    {
        SCOPED_TRACE(std::to_string(c.dependencies) + (c.random ? " Rnd" : " Clr"));
        // Starting values 10 to 25 are all different and none is 0, so a cleared, a kept and a
        // restored parameter can be told apart.
        for (u8 p = 0; p < 16; ++p)
            ChangeParam(p, static_cast<u8>(10 + p));
        auto* graph = Place<CPnlRndClrGraph>(c.dependencies);
        EXPECT_EQ(graph->GetInvalidateMode(), CView::kInvalidateNothing);
        const CLocalRect r = graph->GetRect();
        EXPECT_EQ(r.GetWidth(), 21);
        EXPECT_EQ(r.GetHeight(), 30);
        const CLocalRect clear = graph->GetClearButton().GetRect();
        const CLocalRect random = graph->GetRandomButton().GetRect();
        EXPECT_TRUE(clear.IsEqual(CLocalRect(r.fLeft, r.fTop, r.fRight, r.fTop + 13)));
        // Each button is 13 rows high, with two rows between them: 0 to 12 for the upper and 15 to
        // 27 for the lower.
        EXPECT_TRUE(random.IsEqual(CLocalRect(r.fLeft, r.fTop + 15, r.fRight, r.fTop + 28)));

        const CLocalRect button = c.random ? random : clear;
        ASSERT_TRUE(graph->OnClick(static_cast<short>(button.fLeft + 10),
                                   static_cast<short>(button.fTop + 6)));
        ASSERT_NE(CView::GetMouseCaptureOwner(), nullptr);
        // The click leaves a view holding the mouse capture, and Release is called on it before
        // any parameter is read.
        CView::GetMouseCaptureOwner()->Release();

        CModule const& module = *fPanel->GetModule();
        const u8 variation = fPatch->GetFocusedParamSetting();
        std::set<int> values;
        for (u8 p = 0; p < 16; ++p)
        {
            const int v = module.GetParamValue(p, variation);
            if (p >= c.dependencies)
            {
                EXPECT_EQ(v, 10 + p) << "not a dependency: kept";
                continue;
            }
            EXPECT_LE(v, 127) << int(p);
            if (!c.random)
            {
                EXPECT_EQ(v, 0) << int(p);
            }
            values.insert(v);
        }
        // Only asked of sixteen values, where all being equal by chance is next to impossible;
        // three could coincide far more easily.
        if (c.random && c.dependencies == 16)
        {
            EXPECT_GT(values.size(), 1u) << "sixteen equal random values";
        }
        // One edit: one undo brings every value back.
        ASSERT_TRUE(fPatch->AnyUndo());
        // A single Undo must lead back to exactly 10 + p for all 16 parameters. If each parameter
        // were an edit of its own, only the last one written would return.
        fPatch->Undo();
        for (u8 p = 0; p < 16; ++p)
            EXPECT_EQ(module.GetParamValue(p, variation), 10 + p) << int(p);
    }
}

} // namespace
} // namespace NSPlacedGraphs
