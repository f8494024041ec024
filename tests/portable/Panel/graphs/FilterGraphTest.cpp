// The filter graphs drawn on the headless window, each on the test container
// standing in for its panel, with the values of its dependencies set there:
// the pixels of the inner area checked at points computed from the
// response's formulas (pass-band row, cutoff column, resonance peak, level
// drop, notch, teeth), and the inactive graphs, whose picture is all known,
// against a picture the test composes: back colour above the pass band, the
// border line on it, the fill below and the slope text in the top-right
// corner.

#include "Vostrane/Core/images/CBitmap32.h"
#include "portable/Panel/graphs/CPnlClassicFilterGraph.h"
#include "portable/Panel/graphs/CPnlCombFltGraph.h"
#include "portable/Panel/graphs/CPnlNormalFilterGraph.h"
#include "portable/Panel/graphs/CPnlPhaserGraph.h"
#include "portable/Panel/graphs/CPnlSmallFilterGraph.h"
#include "portable/Panel/graphs/CPnlStaticFilterGraph.h"
#include "portable/Panel/graphs/Graph.h"
#include "tests/portable/Panel/popups/PopupsFixture.h"

#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace NSPopupsTest
{
namespace
{

class FilterGraphTest : public PopupsFixture
{
protected:
    void SetUp() override
    {
        PopupsFixture::SetUp();
        Graph::InitBitmaps();
    }
    void TearDown() override
    {
        Graph::DisposeBitmaps();
        PopupsFixture::TearDown();
    }

public:
    // A graph made on no panel and put on the test container in the next of
    // 5 x 7 places, its dependency i on parameter 8 k + i of the container
    // with values[i] (k: the place), read once and drawn.
    template <class TGraph, class... TArgs>
    TGraph& Show(std::vector<u8> const& values, TArgs... args)
    {
        const int place = fPlaces++;
        auto* graph = Make<TGraph>(nullptr, 0, 0, args...);
        fContainer->AddSubView(graph);
        graph->PositionXY(static_cast<s16>(4 + (place % 5) * 60),
                          static_cast<s16>(4 + (place / 5) % 7 * 32));
        for (std::size_t i = 0; i < values.size(); ++i)
        {
            const auto param = static_cast<u8>(8 * place + static_cast<int>(i));
            fContainer->fParams[param] = values[i];
            graph->AddDependency(CDependencyItem(CDependencyItem::kParameter, param));
        }
        graph->UpdateGraphics();
        fWindow->ForcePaint();
        return *graph;
    }

    // The pixel (x, y) of the graph's inner area, (0, 0) its top-left.
    NSPlatform::SColor Inner(CPnlGraphABC const& graph, int x, int y) const
    {
        const CLocalRect r = graph.GetRect();
        return Pixel(fWindow, r.fLeft + 1 + x, r.fTop + 1 + y);
    }
    static bool Same(NSPlatform::SColor a, NSPlatform::SColor b)
    {
        return (a.red >> 8) == (b.red >> 8) && (a.green >> 8) == (b.green >> 8) &&
               (a.blue >> 8) == (b.blue >> 8);
    }
    bool Is(CPnlGraphABC const& graph, int x, int y, CRGBColor const& c) const
    {
        return Same(Inner(graph, x, y), c.MacGetRGBColor());
    }
    static int InnerWidth(CPnlGraphABC const& graph) { return graph.GetRect().GetWidth() - 2; }
    static int InnerHeight(CPnlGraphABC const& graph) { return graph.GetRect().GetHeight() - 2; }
    // The top row of the border colour in the column; the inner height when
    // there is none.
    int TopBorderRow(CPnlGraphABC const& graph, int x) const
    {
        for (int y = 0; y < InnerHeight(graph); ++y)
            if (Is(graph, x, y, CPnlGraphABC::kGraphBorderLineColor))
                return y;
        return InnerHeight(graph);
    }
    // The pixels of the top-right corner (the right half of rows 0 to 8)
    // inked by the slope text: its colour, or its colour blended into the
    // back, fill or border colour (a glyph's edges are smoothed), so with
    // red and less blue than the back colour.
    int TextInk(CPnlGraphABC const& graph) const
    {
        int n = 0;
        for (int y = 0; y <= 8; ++y)
            for (int x = InnerWidth(graph) / 2; x < InnerWidth(graph); ++x)
            {
                const NSPlatform::SColor p = Inner(graph, x, y);
                n += (p.red >> 8) > 0 && (p.blue >> 8) < 0x80 ? 1 : 0;
            }
        return n;
    }
    int Count(CPnlGraphABC const& graph, CRGBColor const& c) const
    {
        int n = 0;
        for (int y = 0; y < InnerHeight(graph); ++y)
            for (int x = 0; x < InnerWidth(graph); ++x)
                n += Is(graph, x, y, c) ? 1 : 0;
        return n;
    }

    // round() as the curves take it: through a float, plus 0.5, truncated.
    static int Round(double v) { return static_cast<int>(static_cast<double>(float(v)) + 0.5); }

    int fPlaces = 0;
};

TEST_F(FilterGraphTest, AnInactiveGraphShowsTheFlatBandTheFillBelowAndItsSlopeText)
{
    struct SCase
    {
        char const* what;
        std::function<CPnlGraphABC&(FilterGraphTest&)> make;
        int band;
        char const* slope;
    };
    // Response graphs: h = 26, the pass band at round(0.4 h) = 10; the
    // small graph's at row 6. Active is 0 in every case.
    const SCase cases[] = {
        {"normal, slope value 0",
         [](FilterGraphTest& t) -> CPnlGraphABC& {
             return t.Show<CPnlNormalFilterGraph>({64, 90, 0, 1, 0, 0});
         },
         10, "12"},
        {"normal, slope value 1",
         [](FilterGraphTest& t) -> CPnlGraphABC& {
             return t.Show<CPnlNormalFilterGraph>({64, 90, 2, 1, 1, 0});
         },
         10, "24"},
        {"static",
         [](FilterGraphTest& t) -> CPnlGraphABC& {
             return t.Show<CPnlStaticFilterGraph>({10, 0, 3, 0, 0});
         },
         10, "12"},
        {"classic, slope value 0",
         [](FilterGraphTest& t) -> CPnlGraphABC& {
             return t.Show<CPnlClassicFilterGraph>({64, 127, 0, 0});
         },
         10, "12"},
        {"classic, slope value 1",
         [](FilterGraphTest& t) -> CPnlGraphABC& {
             return t.Show<CPnlClassicFilterGraph>({64, 127, 1, 0});
         },
         10, "18"},
        {"classic, slope value 2",
         [](FilterGraphTest& t) -> CPnlGraphABC& {
             return t.Show<CPnlClassicFilterGraph>({64, 127, 2, 0});
         },
         10, "24"},
        {"small low-pass, slope value 0",
         [](FilterGraphTest& t) -> CPnlGraphABC& {
             return t.Show<CPnlSmallFilterGraph>({64, 0, 0}, CPnlFilterGraphABC::kLowPass);
         },
         6, "6"},
        {"small high-pass, slope value 1",
         [](FilterGraphTest& t) -> CPnlGraphABC& {
             return t.Show<CPnlSmallFilterGraph>({64, 0, 1}, CPnlFilterGraphABC::kHighPass);
         },
         6, "12"},
        {"small low-pass, slope value 2",
         [](FilterGraphTest& t) -> CPnlGraphABC& {
             return t.Show<CPnlSmallFilterGraph>({64, 0, 2}, CPnlFilterGraphABC::kLowPass);
         },
         6, "18"},
    };
    for (SCase const& c : cases)
    {
        SCOPED_TRACE(c.what);
        CPnlGraphABC& graph = c.make(*this);
        const s16 w = static_cast<s16>(InnerWidth(graph));
        const s16 h = static_cast<s16>(InnerHeight(graph));
        // The picture: back colour, the border line on the band, the fill
        // below, the text at x = trunc(W - text width - 3), base line 7.
        CBitmap32 expected(w, h);
        const CLocalRect all(0, 0, w, h);
        const CLocalRect band(0, static_cast<s16>(c.band), w, static_cast<s16>(c.band + 1));
        const CLocalRect below(0, static_cast<s16>(c.band + 1), w, h);
        expected.DrawRect(&all, CPnlGraphABC::kGraphBackColor);
        expected.DrawRect(&band, CPnlGraphABC::kGraphBorderLineColor);
        expected.DrawRect(&below, CPnlGraphABC::kGraphFillColor);
        const int textWidth = expected.GetTextWidth(c.slope, CPnlGraphABC::kGraphFilterTextFont);
        expected.DrawText(static_cast<s16>(w + 2 - textWidth - 3), 7, c.slope,
                          CPnlGraphABC::kGraphFilterTextFont, CPnlGraphABC::kGraphFilterTextColor);
        int differing = 0;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                differing +=
                    Same(Inner(graph, x, y), expected.MacGetPixMapHandle()->GetPixel(x, y)) ? 0 : 1;
        EXPECT_EQ(differing, 0);
        EXPECT_GT(TextInk(graph), 0);
        EXPECT_EQ(Count(graph, CPnlGraphABC::kGraphBackLineColor), 0) << "covered";
    }
}

TEST_F(FilterGraphTest, ATypeItCannotDrawShowsTheBackLineAndTheTextAndNothingFilled)
{
    struct SCase
    {
        char const* what;
        std::function<CPnlGraphABC&(FilterGraphTest&)> make;
        int band;
    };
    const SCase cases[] = {
        {"normal, type 5",
         [](FilterGraphTest& t) -> CPnlGraphABC& {
             return t.Show<CPnlNormalFilterGraph>({64, 60, 4, 1, 0, 1});
         },
         10},
        {"normal, type 0 (value 255 wraps)",
         [](FilterGraphTest& t) -> CPnlGraphABC& {
             return t.Show<CPnlNormalFilterGraph>({64, 60, 255, 1, 0, 1});
         },
         10},
        {"static, type 100",
         [](FilterGraphTest& t) -> CPnlGraphABC& {
             return t.Show<CPnlStaticFilterGraph>({64, 60, 99, 0, 1});
         },
         10},
        {"small band-pass",
         [](FilterGraphTest& t) -> CPnlGraphABC& {
             return t.Show<CPnlSmallFilterGraph>({64, 1, 0}, CPnlFilterGraphABC::kBandPass);
         },
         6},
        {"small band stop",
         [](FilterGraphTest& t) -> CPnlGraphABC& {
             return t.Show<CPnlSmallFilterGraph>({64, 1, 0}, CPnlFilterGraphABC::kBandStop);
         },
         6},
    };
    for (SCase const& c : cases)
    {
        SCOPED_TRACE(c.what);
        CPnlGraphABC& graph = c.make(*this);
        EXPECT_EQ(Count(graph, CPnlGraphABC::kGraphFillColor), 0);
        EXPECT_EQ(Count(graph, CPnlGraphABC::kGraphBorderLineColor), 0);
        EXPECT_GT(TextInk(graph), 0);
        // The back line across, but where the text lies on it.
        for (int x = 0; x < InnerWidth(graph) / 2; ++x)
            EXPECT_TRUE(Is(graph, x, c.band, CPnlGraphABC::kGraphBackLineColor)) << x;
        EXPECT_TRUE(Is(graph, 0, c.band - 1, CPnlGraphABC::kGraphBackColor));
        EXPECT_TRUE(Is(graph, 0, c.band + 1, CPnlGraphABC::kGraphBackColor));
    }
}

TEST_F(FilterGraphTest, TheLowPassPeakRisesWithTheResonanceAndTheLevelDropLowersTheBand)
{
    // W = 52, h = 26: base 10, sx = 50 / 128; fc = cutoff / 127 * 107 + 10;
    // xc = round(sx (fc - 49)); the peak P2 at (xc + 20, base - r + pk), r
    // = resonance / 12, pk = round(drop / 2), drop = round(res / 127 g
    // base); the straight part on row base + pk from column 0.
    struct SCase
    {
        char const* what;
        int cutoff, resonance, drop;
        u8 variant; // 0: the normal graph (knee by slope), 1: the classic
    };
    for (SCase c :
         {SCase{"no resonance, no drop", 64, 0, 0, 0}, SCase{"full resonance", 64, 127, 0, 0},
          SCase{"full resonance, level drop 1", 64, 127, 1, 0},
          SCase{"half resonance, level drop 2", 40, 64, 2, 0},
          SCase{"classic, full resonance", 64, 127, 0, 1},
          SCase{"classic, no resonance", 30, 0, 0, 1}})
    {
        SCOPED_TRACE(c.what);
        CPnlGraphABC& graph =
            c.variant == 0 ? static_cast<CPnlGraphABC&>(Show<CPnlNormalFilterGraph>(
                                 {static_cast<u8>(c.cutoff), static_cast<u8>(c.resonance), 0,
                                  static_cast<u8>(c.drop), 0, 1}))
                           : Show<CPnlClassicFilterGraph>(
                                 {static_cast<u8>(c.cutoff), static_cast<u8>(c.resonance), 0, 1});
        const int base = 10;
        const float fc = c.cutoff / 127.0f * 107 + 10;
        const int xc = Round(50 * 0.0078125f * (fc - 49));
        const int drop = Round(c.resonance / 127.0f * c.drop * base);
        const int pk = Round(drop * 0.5);
        const int peakX = xc + 20;
        const int peakY = base - c.resonance / 12 + pk;
        ASSERT_GE(peakX, 0);
        ASSERT_LT(peakX, 50);
        EXPECT_EQ(TopBorderRow(graph, 0), base + pk) << "the pass band";
        EXPECT_EQ(TopBorderRow(graph, peakX), peakY) << "the peak";
        int highest = InnerHeight(graph);
        for (int x = 0; x < InnerWidth(graph); ++x)
            highest = std::min(highest, TopBorderRow(graph, x));
        EXPECT_EQ(highest, peakY) << "nothing above the peak";
        // Filled below the curve, the back colour above it.
        EXPECT_TRUE(Is(graph, 0, base + pk + 1, CPnlGraphABC::kGraphFillColor));
        EXPECT_TRUE(Is(graph, peakX, peakY + 1, CPnlGraphABC::kGraphFillColor) ||
                    Is(graph, peakX, peakY + 1, CPnlGraphABC::kGraphBorderLineColor));
        if (peakY > 0)
        {
            EXPECT_TRUE(Is(graph, peakX, peakY - 1, CPnlGraphABC::kGraphBackColor));
        }
    }
}

TEST_F(FilterGraphTest, TheLevelDropLowersHighAndBandPassByHalfAndTheBandStopByAQuarter)
{
    // Resonance 127 and level drop 1: drop = round(1 x 10) = 10; the high
    // pass's straight part at row base + round(drop / 2) = 15 at its right
    // end, the band stop's at base + round(drop / 4) = base + 3 at its left.
    struct SCase
    {
        char const* what;
        u8 typeValue;
        u8 drop;
        int column; // where the straight part lies
        int row;
    };
    for (SCase c : {SCase{"high-pass", 2, 0, 49, 10}, SCase{"high-pass, dropped", 2, 1, 49, 15},
                    SCase{"band stop", 3, 0, 0, 10}, SCase{"band stop, dropped", 3, 1, 0, 13}})
    {
        SCOPED_TRACE(c.what);
        CPnlGraphABC& graph = Show<CPnlNormalFilterGraph>({64, 127, c.typeValue, c.drop, 0, 1});
        EXPECT_EQ(TopBorderRow(graph, c.column), c.row);
    }
    // The band-pass peak P3 at (xc + 20, base - r + pk): r = 10.
    for (u8 drop : {0, 1})
    {
        SCOPED_TRACE(int(drop));
        CPnlGraphABC& graph = Show<CPnlNormalFilterGraph>({64, 127, 1, drop, 0, 1});
        const int xc = Round(50 * 0.0078125f * (64 / 127.0f * 107 + 10 - 49));
        EXPECT_EQ(TopBorderRow(graph, xc + 20), 10 - 10 + (drop == 0 ? 0 : 5));
    }
}

TEST_F(FilterGraphTest, TheBandStopNotchReachesTheFullHeight)
{
    // Slope 12: the notch's bottom P6 at (xf, round(sy (2 S - 24)) + H) =
    // (xf, 28), below the last inner row 25: its walls run down through the
    // bottom row beside xf = round(sx fc), and nothing is filled in the
    // notch above them.
    for (int cutoff : {40, 64, 90})
    {
        SCOPED_TRACE(cutoff);
        CPnlGraphABC& graph = Show<CPnlStaticFilterGraph>({static_cast<u8>(cutoff), 0, 3, 0, 1});
        const int xf = Round(50 * 0.0078125f * (cutoff / 127.0f * 107 + 10));
        ASSERT_LT(xf, 49);
        bool bottom = false;
        for (int x = xf - 1; x <= xf + 1; ++x)
            bottom = bottom || Is(graph, x, 25, CPnlGraphABC::kGraphBorderLineColor);
        EXPECT_TRUE(bottom);
        EXPECT_GE(TopBorderRow(graph, xf), 20);
        EXPECT_TRUE(Is(graph, xf, 5, CPnlGraphABC::kGraphBackColor));
        EXPECT_TRUE(Is(graph, xf, 10, CPnlGraphABC::kGraphBackLineColor));
        EXPECT_EQ(TopBorderRow(graph, 0), 10) << "the flat part";
    }
}

TEST_F(FilterGraphTest, TheSmallFilterFallsFromItsCutoffColumn)
{
    // W = 32: xc = trunc(cutoff / 127 x 30); the low-pass band from column 0
    // to xc on row 6, the high-pass from xc to the right edge.
    struct SCase
    {
        CPnlFilterGraphABC::ETypes type;
        int cutoff;
    };
    for (SCase c :
         {SCase{CPnlFilterGraphABC::kLowPass, 0}, SCase{CPnlFilterGraphABC::kLowPass, 64},
          SCase{CPnlFilterGraphABC::kHighPass, 64}, SCase{CPnlFilterGraphABC::kHighPass, 127}})
    {
        SCOPED_TRACE(c.cutoff);
        CPnlGraphABC& graph = Show<CPnlSmallFilterGraph>({static_cast<u8>(c.cutoff), 1, 0}, c.type);
        const int xc = static_cast<int>(c.cutoff / 127.0f * 30);
        const bool low = c.type == CPnlFilterGraphABC::kLowPass;
        for (int x = low ? 0 : xc; x <= (low ? xc : 19); ++x)
            EXPECT_EQ(TopBorderRow(graph, x), 6) << x;
        const int away = low ? xc + 10 : xc - 10;
        if (away >= 0 && away < 30)
        {
            EXPECT_GT(TopBorderRow(graph, away), 6) << "the flank";
        }
    }
}

TEST_F(FilterGraphTest, TheTeethFollowCountSpacingFeedbackAndMode)
{
    // W = 52, H = 28: mid = 13. A tooth's tip at (round(xi + d), round(mid +
    // u)), xi = 2 i d + xm, d = b f / 127, xm = round(((W - 5) - (n + 1) d)
    // / 2), with b = 10, 9, 8, 7, 6, 5 for n = 0..5 and 0 above.
    struct SCase
    {
        char const* what;
        bool comb;
        int spacing, feedback, teeth, mode;
        int tipRow; // -1: no teeth, a flat line on the middle row
    };
    const int bs[] = {10, 9, 8, 7, 6, 5, 0};
    for (SCase c : {SCase{"comb, feedback 64, mode 0", true, 120, 64, 4, 0, -1},
                    SCase{"comb, feedback 64, mode 1", true, 120, 64, 4, 1, -1},
                    SCase{"comb, feedback 64, mode 2", true, 120, 64, 4, 2, -1},
                    // t = 0.5: u = -7.5, the tips at round(5.5) = 6.
                    SCase{"comb, feedback 96, mode 2", true, 120, 96, 4, 2, 6},
                    SCase{"comb, feedback 96, mode 1", true, 120, 96, 4, 1, 6},
                    SCase{"phaser, two teeth", false, 127, 96, 2, 2, 6},
                    SCase{"phaser, five teeth", false, 80, 96, 5, 2, 6},
                    SCase{"phaser, six teeth at one point", false, 80, 96, 6, 2, 6},
                    SCase{"phaser, 200 teeth at one point", false, 80, 96, 200, 2, 6}})
    {
        SCOPED_TRACE(c.what);
        CPnlGraphABC& graph =
            c.comb ? static_cast<CPnlGraphABC&>(Show<CPnlCombFltGraph>(
                         {static_cast<u8>(c.feedback), static_cast<u8>(c.mode)}))
                   : Show<CPnlPhaserGraph>({static_cast<u8>(c.spacing), static_cast<u8>(c.feedback),
                                            static_cast<u8>(c.teeth), static_cast<u8>(c.mode)});
        if (c.tipRow < 0)
        {
            for (int x = 0; x < 50; ++x)
            {
                EXPECT_EQ(TopBorderRow(graph, x), 13) << x;
                EXPECT_TRUE(Is(graph, x, 14, CPnlGraphABC::kGraphFillColor)) << x;
            }
            continue;
        }
        const int n = std::min(c.teeth, 6);
        const float d = static_cast<float>(bs[n]) * c.spacing / 127;
        const int xm = Round(((52 - 5) - (c.teeth + 1) * d) * 0.5);
        // Tips: the columns where the top border reaches the tip row, in
        // runs; one run per distinct tip column.
        std::vector<int> tips;
        for (int i = 0; i < c.teeth; ++i)
        {
            const int x = Round(2.0 * i * d + xm + d);
            if (tips.empty() || tips.back() != x)
                tips.push_back(x);
        }
        for (int x : tips)
        {
            ASSERT_GE(x, 0);
            ASSERT_LT(x, 50);
            EXPECT_EQ(TopBorderRow(graph, x), c.tipRow) << x;
        }
        int runs = 0;
        for (int x = 0; x < 50; ++x)
            if (TopBorderRow(graph, x) == c.tipRow &&
                (x == 0 || TopBorderRow(graph, x - 1) != c.tipRow))
                ++runs;
        EXPECT_EQ(runs, static_cast<int>(tips.size()));
        EXPECT_EQ(tips.size(), c.teeth > 5 ? 1u : static_cast<std::size_t>(c.teeth));
    }
}

} // namespace
} // namespace NSPopupsTest
