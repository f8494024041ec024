#include "portable/Panel/graphs/CPnlLfoBGraph.h"
#include "portable/Panel/graphs/CPnlLfoCGraph.h"
#include "portable/Panel/graphs/CPnlLfoGraph.h"
#include "portable/Panel/graphs/CPnlOscCGraph.h"
#include "portable/Panel/graphs/CPnlOscSinShapeGraph.h"
#include "portable/Panel/graphs/CPnlWaveformGraphABC.h"
#include "tests/portable/Panel/graphs/CGraphFixture.h"
#include "tests/portable/Panel/graphs/CWaveGraphFixture.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

namespace NSPopupsTest
{
namespace
{

enum class EGraph
{
    kLfo,
    kLfoB,
    kLfoC,
    kOscC,
    kOscSinShape
};

char const* NameOf(EGraph g)
{
    switch (g)
    {
    case EGraph::kLfo:
        return "LFO";
    case EGraph::kLfoB:
        return "LFO B";
    case EGraph::kLfoC:
        return "LFO C";
    case EGraph::kOscC:
        return "oscillator C";
    case EGraph::kOscSinShape:
        return "sine-shape oscillator";
    }
    return "";
}

// What the parameters mean, set in each graph's own dependency order; an
// oscillator graph has no phase or output mode.
struct SWave
{
    int waveform = 0;
    int shape = 64;
    int phase = 0;
    int mode = 4;
};

std::vector<int> ValuesFor(EGraph g, SWave const& v)
{
    switch (g)
    {
    case EGraph::kLfo:
        return {v.shape, v.phase, v.mode, v.waveform};
    case EGraph::kLfoB:
        return {v.waveform, v.phase, v.mode};
    case EGraph::kLfoC:
        return {v.waveform, v.shape, v.phase, v.mode};
    case EGraph::kOscC:
    case EGraph::kOscSinShape:
        return {v.shape, v.waveform};
    }
    return {};
}

struct SPoint
{
    int x;
    int y;
};

// Column x holds the curve from row y0 to row y1: a vertical edge.
struct SEdge
{
    int x;
    int y0;
    int y1;
};

class WaveformGraphTest : public CWaveGraphFixture
{
protected:
    // The graph with `dependencies` of its parameter dependencies, all when
    // -1.
    CPnlWaveformGraphABC* PlaceGraph(EGraph g, int dependencies = -1)
    {
        const int all = static_cast<int>(ValuesFor(g, SWave{}).size());
        const int n = dependencies < 0 ? all : dependencies;
        switch (g)
        {
        case EGraph::kLfo:
            return Place<CPnlLfoGraph>(n);
        case EGraph::kLfoB:
            return Place<CPnlLfoBGraph>(n);
        case EGraph::kLfoC:
            return Place<CPnlLfoCGraph>(n);
        case EGraph::kOscC:
            return Place<CPnlOscCGraph>(n);
        case EGraph::kOscSinShape:
            return Place<CPnlOscSinShapeGraph>(n);
        }
        return nullptr;
    }

    SGraphPicture ShowWave(CPnlWaveformGraphABC& graph, EGraph g, SWave const& v)
    {
        return Show(graph, ValuesFor(g, v));
    }

    // The drawing's picture from the scratch bitmap, its top-left area
    // cleared to the background first.
    template <class TDraw> static SGraphPicture DrawIntoScratch(CLocalRect const& area, TDraw draw)
    {
        CBitmap32* scratch = CPnlGraphABC::GetScratchPad();
        scratch->DrawRect(&area, CPnlGraphABC::kGraphBackColor);
        draw();
        SGraphPicture picture;
        for (int y = 0; y < area.GetHeight(); ++y)
        {
            std::string row;
            for (int x = 0; x < area.GetWidth(); ++x)
            {
                const NSPlatform::SColor p = scratch->MacGetPixMapHandle()->GetPixel(x, y);
                const NSPlatform::SColor c = CPnlGraphABC::kGraphSingleLineColor.MacGetRGBColor();
                row += (p.red >> 8) == (c.red >> 8) && (p.green >> 8) == (c.green >> 8) &&
                               (p.blue >> 8) == (c.blue >> 8)
                           ? '#'
                           : '.';
            }
            picture.rows.push_back(row);
        }
        return picture;
    }

    // The centre columns of the runs of the curve on row y that touch
    // neither side of the picture.
    static std::vector<int> RunCentres(SGraphPicture const& p, int y)
    {
        std::vector<int> centres;
        for (int x = 0; x < p.Width();)
        {
            if (p.At(x, y) != '#')
            {
                ++x;
                continue;
            }
            const int first = x;
            while (p.At(x, y) == '#')
                ++x;
            if (first > 0 && x < p.Width())
                centres.push_back((first + x - 1) / 2);
        }
        return centres;
    }

    // A picture of background with reference lines (row, first and last
    // column) of the back-line colour.
    static SGraphPicture Lines(int w, int h, std::vector<SEdge> const& rows)
    {
        SGraphPicture picture;
        picture.rows.assign(std::size_t(h), std::string(std::size_t(w), '.'));
        for (SEdge const& r : rows)
            for (int x = r.y0; x <= r.y1; ++x)
                picture.rows[std::size_t(r.x)][std::size_t(x)] = '-';
        return picture;
    }
};

TEST_F(WaveformGraphTest, EachGraphHasItsSizeAndStartsUprightAtTheNeutralShape)
{
    struct SCase
    {
        EGraph graph;
        int width;
        int height;
    };
    for (SCase c :
         {SCase{EGraph::kLfo, 35, 20}, SCase{EGraph::kLfoB, 52, 28}, SCase{EGraph::kLfoC, 52, 28},
          SCase{EGraph::kOscC, 35, 22}, SCase{EGraph::kOscSinShape, 38, 22}})
    {
        SCOPED_TRACE(NameOf(c.graph));
        CPnlWaveformGraphABC* graph = PlaceGraph(c.graph);
        EXPECT_EQ(graph->GetRect().GetWidth(), c.width);
        EXPECT_EQ(graph->GetRect().GetHeight(), c.height);
        // The first update reads even values that never changed.
        const SGraphPicture first = Show(*graph, ValuesFor(c.graph, SWave{}));
        EXPECT_EQ(first.Width(), c.width - 2);
        EXPECT_EQ(first.Height(), c.height - 2);
        EXPECT_GT(first.Count('#'), 0) << first.Dump();
        EXPECT_EQ(first.Count('?'), 0) << first.Dump();
        fItems.clear();
    }
}

TEST_F(WaveformGraphTest, AWaveformPastTheTableShowsOnlyALine)
{
    struct SCase
    {
        EGraph graph;
        SWave wave;
        std::vector<SEdge> lines; // row, first column, last column
    };
    const SCase cases[] = {
        // Past 10 the LFO graph keeps its reference line alone, placed by
        // the mode: the bottom, the top, the middle.
        {EGraph::kLfo, {11, 64, 0, 0}, {{16, 0, 32}}},
        {EGraph::kLfo, {127, 64, 0, 2}, {{1, 0, 32}}},
        {EGraph::kLfo, {11, 64, 0, 5}, {{8, 0, 32}}},
        // The others lay the blank line in the middle, inset by 1 and 2,
        // over their reference line.
        {EGraph::kLfoB, {4, 64, 0, 0}, {{24, 0, 49}, {12, 1, 47}}},
        {EGraph::kLfoB, {127, 64, 0, 3}, {{1, 0, 49}, {12, 1, 47}}},
        {EGraph::kLfoC, {6, 64, 0, 0}, {{24, 0, 49}, {12, 1, 47}}},
        // The oscillator graphs have no reference line.
        {EGraph::kOscC, {8, 64}, {{9, 1, 30}}},
        {EGraph::kOscSinShape, {6, 64}, {{9, 1, 33}}},
    };
    for (SCase const& c : cases)
    {
        SCOPED_TRACE(std::string(NameOf(c.graph)) + " waveform " + std::to_string(c.wave.waveform));
        CPnlWaveformGraphABC* graph = PlaceGraph(c.graph);
        const SGraphPicture shown = ShowWave(*graph, c.graph, c.wave);
        EXPECT_EQ(shown, Lines(shown.Width(), shown.Height(), c.lines)) << shown.Dump();
        fItems.clear();
    }
}

TEST_F(WaveformGraphTest, AnOddModeTurnsTheWaveUpsideDown)
{
    struct SCase
    {
        EGraph graph;
        int waveform;
        char const* name;
        bool topFirst; // upright, the wave reaches its top row first
    };
    const SCase cases[] = {
        {EGraph::kLfo, 0, "sine", true},
        {EGraph::kLfo, 1, "dual sine from the crest", true},
        {EGraph::kLfo, 2, "dual sine from the zero", true},
        {EGraph::kLfo, 3, "triangle", true},
        {EGraph::kLfo, 4, "shaped triangle", true},
        {EGraph::kLfo, 5, "square", true},
        {EGraph::kLfo, 6, "pulse", true},
        {EGraph::kLfo, 7, "saw", true},
        {EGraph::kLfo, 8, "square-triangle", true},
        {EGraph::kLfoB, 0, "sine", true},
        {EGraph::kLfoB, 1, "triangle", true},
        {EGraph::kLfoB, 2, "saw", true},
        {EGraph::kLfoB, 3, "square", true},
        // The normalised shapes rise from level 0 at the period's start.
        {EGraph::kLfoC, 0, "rounded triangle-to-saw", false},
        {EGraph::kLfoC, 1, "cosine bell", false},
        {EGraph::kLfoC, 2, "triangle bell", false},
        {EGraph::kLfoC, 3, "triangle-to-saw", false},
        {EGraph::kLfoC, 4, "square-triangle", true},
        {EGraph::kLfoC, 5, "square", true},
    };
    // Whether the wave reaches its top row before its bottom row.
    const auto topFirst = [](SGraphPicture const& p)
    { return p.FirstColumnIn(p.TopRow('#'), '#') < p.FirstColumnIn(p.BottomRow('#'), '#'); };
    for (SCase const& c : cases)
    {
        SCOPED_TRACE(std::string(NameOf(c.graph)) + " " + c.name);
        CPnlWaveformGraphABC* graph = PlaceGraph(c.graph);
        std::vector<SGraphPicture> curves;
        for (int mode = 0; mode <= 5; ++mode)
            curves.push_back(ShowWave(*graph, c.graph, {c.waveform, 64, 0, mode}).Only('#'));
        // The mode's half places only the reference line; its parity turns
        // the wave.
        EXPECT_EQ(curves[2], curves[0]) << curves[2].Dump();
        EXPECT_EQ(curves[4], curves[0]) << curves[4].Dump();
        EXPECT_EQ(curves[3], curves[1]) << curves[3].Dump();
        EXPECT_EQ(curves[5], curves[1]) << curves[5].Dump();
        EXPECT_EQ(topFirst(curves[0]), c.topFirst) << curves[0].Dump();
        EXPECT_EQ(topFirst(curves[1]), !c.topFirst) << curves[1].Dump();
        fItems.clear();
    }
}

TEST_F(WaveformGraphTest, AboveModeFivePulseSawAndSquareTriangleDrawNothingOverRowZero)
{
    struct SCase
    {
        EGraph graph;
        int waveform;
        int mode;
    };
    for (SCase c :
         {SCase{EGraph::kLfo, 6, 6}, SCase{EGraph::kLfo, 7, 6}, SCase{EGraph::kLfo, 8, 127},
          SCase{EGraph::kLfoB, 2, 6}, SCase{EGraph::kLfoC, 4, 100}})
    {
        SCOPED_TRACE(std::string(NameOf(c.graph)) + " waveform " + std::to_string(c.waveform) +
                     " mode " + std::to_string(c.mode));
        CPnlWaveformGraphABC* graph = PlaceGraph(c.graph);
        const SGraphPicture shown = ShowWave(*graph, c.graph, {c.waveform, 64, 0, c.mode});
        EXPECT_EQ(shown, Lines(shown.Width(), shown.Height(), {{0, 0, shown.Width() - 1}}))
            << shown.Dump();
        fItems.clear();
    }
}

TEST_F(WaveformGraphTest, ThePhaseMovesThePeriodStartLeftByItsOwnDivisor)
{
    // The LFO graph: inner area 33 x 18, period W = 31 (32 for the sine),
    // neutral shape, upright. The start x0 = round(-W ph / d) with d = 127
    // for the saw, the shaped triangle and the square-triangle and 128 for
    // the sine, triangle, square and pulse; at phase 125 the two divisors
    // give -30 and -29, so the other divisor's points stay empty.
    struct SCase
    {
        int waveform;
        int phase;
        std::vector<SEdge> edges;
        std::vector<SPoint> on;
        std::vector<SPoint> off;
    };
    const SCase cases[] = {
        // Sine: starts at column 0 on row A + 1.
        {0, 0, {}, {{0, 9}}, {}},
        // Triangle: middle, peak at round(x0 + W / 4), trough at
        // round(x0 + 3W / 4).
        {3, 0, {}, {{0, 8}, {8, 1}, {23, 16}}, {}},
        {3, 125, {}, {{10, 1}, {25, 16}}, {{9, 1}, {24, 16}}},
        // Shaped triangle at shape 0: the same peaks, from x0 of divisor 127.
        {4, 0, {}, {{0, 8}, {8, 1}, {23, 16}}, {}},
        {4, 125, {}, {{9, 1}, {24, 16}}, {{10, 1}, {25, 16}}},
        // Square: edges at round(x0 + W / 2) and x0 + W.
        {5, 0, {{16, 1, 14}, {31, 1, 14}}, {{0, 1}}, {}},
        {5, 125, {{2, 1, 14}, {18, 1, 14}}, {}, {{1, 7}, {17, 7}}},
        {5, 127, {{1, 1, 14}, {17, 1, 14}}, {}, {}},
        // Pulse at shape 0: up from the middle at x0, down at round(x0 +
        // W / 2), back to the middle at x0 + W.
        {6, 0, {{0, 1, 8}, {16, 1, 16}, {31, 8, 16}}, {}, {}},
        {6, 125, {{2, 1, 16}, {18, 1, 16}}, {}, {{1, 5}, {17, 5}}},
        // Saw: the ramp from the top at x0, the edge at x0 + W.
        {7, 0, {{31, 1, 16}}, {{0, 1}}, {}},
        {7, 125, {{1, 1, 16}, {32, 1, 16}}, {}, {{2, 8}}},
        {7, 127, {{1, 1, 16}, {32, 1, 16}}, {}, {}},
        // Square-triangle: a whole period of 28, q = 7, at shape 0 the
        // corners 4, 10, 18 and 24 after the start.
        {8, 0, {}, {{0, 8}, {4, 1}, {10, 1}, {18, 16}, {24, 16}, {28, 8}}, {}},
        {8, 125, {}, {{5, 1}, {11, 1}, {19, 16}, {25, 16}}, {{4, 1}, {12, 1}}},
    };
    CPnlWaveformGraphABC* graph = PlaceGraph(EGraph::kLfo);
    for (SCase const& c : cases)
    {
        SCOPED_TRACE("waveform " + std::to_string(c.waveform) + " phase " +
                     std::to_string(c.phase));
        const SGraphPicture shown = ShowWave(*graph, EGraph::kLfo, {c.waveform, 64, c.phase, 0});
        for (SEdge e : c.edges)
            EXPECT_TRUE(shown.FullColumn(e.x, e.y0, e.y1, '#')) << e.x << shown.Dump();
        for (SPoint p : c.on)
            EXPECT_EQ(shown.At(p.x, p.y), '#') << p.x << "," << p.y << shown.Dump();
        for (SPoint p : c.off)
            EXPECT_NE(shown.At(p.x, p.y), '#') << p.x << "," << p.y << shown.Dump();
    }
}

TEST_F(WaveformGraphTest, TheDualSineRatioIsHeldBetweenOneTenthAndNineTenthsAboveOne)
{
    // The LFO graph's shape s = 2 v - 128 gives the ratio r = s / 127 + 1:
    // values 0 to 6 all fall below 0.1 and 122 to 127 above 1.9, so each
    // group draws one picture; 8 and 120 lie inside.
    struct SCase
    {
        int waveform;
        int value;
        int other;
        bool same;
    };
    CPnlWaveformGraphABC* graph = PlaceGraph(EGraph::kLfo);
    for (SCase c : {SCase{1, 0, 6, true}, SCase{1, 6, 8, false}, SCase{1, 122, 127, true},
                    SCase{1, 120, 122, false}, SCase{2, 0, 3, true}, SCase{2, 124, 127, true}})
    {
        SCOPED_TRACE("waveform " + std::to_string(c.waveform) + " values " +
                     std::to_string(c.value) + ", " + std::to_string(c.other));
        const SGraphPicture one = ShowWave(*graph, EGraph::kLfo, {c.waveform, c.value, 0, 4});
        const SGraphPicture two = ShowWave(*graph, EGraph::kLfo, {c.waveform, c.other, 0, 4});
        EXPECT_EQ(one == two, c.same) << one.Dump() << two.Dump();
        // Neither half vanishes: the wave still comes near both its crest
        // (row 1) and its trough (row 2A + 1 = 17).
        EXPECT_EQ(one.TopRow('#'), 1) << one.Dump();
        EXPECT_GE(one.BottomRow('#'), 15) << one.Dump();
    }
}

TEST_F(WaveformGraphTest, AtShapeZeroTheDualSineHasTwoEqualHalves)
{
    // Drawn from the crest (start phase 0.25) into a wide area, 160 x 40 with
    // the period W = 158, at shape 0 (r = 1): the first half runs from a
    // crest to a trough and the second back, each N = round(W / 2) = 79
    // columns long. Phase 0 shows a whole first half, phase 77 a whole
    // second half; the extremes are the centres of the flat runs on the top
    // and bottom rows.
    struct SCase
    {
        int phase;
        bool fromCrest; // crest then trough, else trough then crest
    };
    CPnlWaveformGraphABC* graph = PlaceGraph(EGraph::kLfo);
    const CLocalRect area(0, 0, 160, 40);
    for (SCase c : {SCase{0, true}, SCase{77, false}})
    {
        SCOPED_TRACE("phase " + std::to_string(c.phase));
        Show(*graph, ValuesFor(EGraph::kLfo, {1, 64, c.phase, 4}));
        const SGraphPicture shown =
            DrawIntoScratch(area, [&] { graph->DrawDualSine(area, 0.25f); });
        const std::vector<int> crests = RunCentres(shown, shown.TopRow('#'));
        const std::vector<int> troughs = RunCentres(shown, shown.BottomRow('#'));
        ASSERT_EQ(crests.size(), 1u) << shown.Dump();
        ASSERT_EQ(troughs.size(), 1u) << shown.Dump();
        EXPECT_EQ(crests[0] < troughs[0], c.fromCrest) << shown.Dump();
        EXPECT_NEAR(std::abs(troughs[0] - crests[0]), 79, 1) << shown.Dump();
    }
}

TEST_F(WaveformGraphTest, TheDsfWaveStaysBetweenItsLimits)
{
    // y = h/2 + round(v), held to 2..h - 1 and drawn on row h - y: with
    // h = 20, rows 1 to 18. At shape 0 the wave is a plain sine of
    // amplitude 5 about y = 10 (round takes -4.99 to -4).
    struct SCase
    {
        EGraph graph;
        int waveform;
        int shape;
        int top;
        int bottom;
    };
    for (SCase c : {SCase{EGraph::kOscC, 2, 0, 5, 14}, SCase{EGraph::kOscC, 2, 127, 1, 18},
                    SCase{EGraph::kOscC, 3, 127, 1, 18}, SCase{EGraph::kOscSinShape, 2, 127, 1, 18},
                    SCase{EGraph::kOscSinShape, 3, 0, 5, 14}})
    {
        SCOPED_TRACE(std::string(NameOf(c.graph)) + " waveform " + std::to_string(c.waveform) +
                     " shape " + std::to_string(c.shape));
        CPnlWaveformGraphABC* graph = PlaceGraph(c.graph);
        const SGraphPicture shown = ShowWave(*graph, c.graph, {c.waveform, c.shape});
        EXPECT_EQ(shown.TopRow('#'), c.top) << shown.Dump();
        EXPECT_EQ(shown.BottomRow('#'), c.bottom) << shown.Dump();
        fItems.clear();
    }
}

TEST_F(WaveformGraphTest, TheShapeFunctionsAtTheirNarrowestAndWidest)
{
    struct SCase
    {
        float (*shape)(double, double);
        char const* name;
        double t;
        double a;
        float level;
    };
    const SCase cases[] = {
        {Tri2Saw, "Tri2Saw", 0.025, 0.05, 0.5f},  {Tri2Saw, "Tri2Saw", 0.05, 0.05, 1.0f},
        {Tri2Saw, "Tri2Saw", 0.525, 0.05, 0.5f},  {Tri2Saw, "Tri2Saw", 1.525, 0.05, 0.5f},
        {Tri2Saw, "Tri2Saw", 0.475, 0.95, 0.5f},  {Tri2Saw, "Tri2Saw", 0.975, 0.95, 0.5f},
        {Sin2Saw, "Sin2Saw", 0.025, 0.05, 0.5f},  {Sin2Saw, "Sin2Saw", 0.0125, 0.05, 0.1464466f},
        {Sin2Saw, "Sin2Saw", 1.95, 0.95, 1.0f},   {Sin2Saw, "Sin2Saw", 0.0, 0.95, 0.0f},
        {CosBell, "CosBell", 0.5, 0.05, 1.0f},    {CosBell, "CosBell", 0.4875, 0.05, 0.5f},
        {CosBell, "CosBell", 0.25, 0.05, 0.0f},   {CosBell, "CosBell", 1.5, 0.05, 1.0f},
        {CosBell, "CosBell", 0.5, 0.95, 1.0f},    {CosBell, "CosBell", 0.2625, 0.95, 0.5f},
        {CosBell, "CosBell", 0.0, 0.95, 0.0f},    {TriBell, "TriBell", 0.5, 0.05, 1.0f},
        {TriBell, "TriBell", 0.4875, 0.05, 0.5f}, {TriBell, "TriBell", 0.5125, 0.05, 0.5f},
        {TriBell, "TriBell", 0.9, 0.05, 0.0f},    {TriBell, "TriBell", 0.5, 0.95, 1.0f},
        {TriBell, "TriBell", 0.2625, 0.95, 0.5f}, {TriBell, "TriBell", 0.01, 0.95, 0.0f},
    };
    for (SCase const& c : cases)
        EXPECT_NEAR(c.shape(c.t, c.a), c.level, 1e-5) << c.name << "(" << c.t << ", " << c.a << ")";
}

TEST_F(WaveformGraphTest, TheNormalisedShapesFollowTheirFunctionAtBothEndsOfTheShape)
{
    // The LFO C graph: inner 50 x 26, B = 24 and A = 22; column x shows
    // F((x - 2) / 46 + p) at row trunc(B - F A), upside down for odd modes.
    // Shape value 0 gives a = 0.05, 127 gives a = 0.05 + 0.9 * 254 / 256.
    struct SCase
    {
        int waveform;
        float (*shape)(double, double);
        int value;
        int phase;
        int mode;
    };
    const SCase cases[] = {
        {0, Sin2Saw, 0, 0, 4},    {0, Sin2Saw, 127, 0, 4},   {1, CosBell, 0, 0, 4},
        {1, CosBell, 127, 64, 1}, {2, TriBell, 0, 0, 4},     {2, TriBell, 127, 0, 3},
        {3, Tri2Saw, 0, 0, 4},    {3, Tri2Saw, 127, 127, 4},
    };
    CPnlWaveformGraphABC* graph = PlaceGraph(EGraph::kLfoC);
    for (SCase const& c : cases)
    {
        SCOPED_TRACE("waveform " + std::to_string(c.waveform) + " value " +
                     std::to_string(c.value) + " phase " + std::to_string(c.phase));
        const SGraphPicture shown =
            ShowWave(*graph, EGraph::kLfoC, {c.waveform, c.value, c.phase, c.mode});
        const double a = (2 * c.value) / 256.0 * 0.9 + 0.05;
        const double p = c.phase / 127.0;
        for (int x = 2; x <= 48; ++x)
        {
            const float f = c.shape((x - 2) / 46.0f + p, a);
            const float level = c.mode % 2 == 1 ? 1 - f : f;
            const int y = static_cast<int>(24 - level * 22);
            EXPECT_EQ(shown.At(x, y), '#') << x << "," << y << shown.Dump();
        }
    }
}

TEST_F(WaveformGraphTest, TheRandomWaveStepsEveryFivePixelsAndChangesAtEveryDrawing)
{
    // The LFO graph: inner 33 x 18; steps start at columns 1, 6, ... 26, each
    // on a level between rows 1 and h - 3 = 15, between rests on the middle
    // row 8 at both ends.
    CPnlWaveformGraphABC* graph = PlaceGraph(EGraph::kLfo);
    std::vector<std::vector<int>> drawings;
    for (int drawing = 0; drawing < 3; ++drawing)
    {
        const SGraphPicture shown =
            drawing == 0 ? ShowWave(*graph, EGraph::kLfo, {10, 64, 0, 4}) : Redraw(*graph);
        SCOPED_TRACE("drawing " + std::to_string(drawing) + shown.Dump());
        EXPECT_EQ(shown.At(0, 8), '#');
        EXPECT_EQ(shown.At(32, 8), '#');
        std::vector<int> levels;
        for (int x = 1; x < 33 - 5; x += 5)
        {
            // Inside a step the column holds only its level.
            const SGraphPicture column = shown.Only('#');
            int level = -1;
            int count = 0;
            for (int y = 0; y < shown.Height(); ++y)
                if (column.At(x + 2, y) == '#')
                {
                    level = y;
                    ++count;
                }
            ASSERT_EQ(count, 1) << "step at " << x;
            EXPECT_GE(level, 1);
            EXPECT_LE(level, 15);
            for (int s = x; s <= x + 5; ++s)
                EXPECT_EQ(shown.At(s, level), '#') << "step at " << x << " column " << s;
            levels.push_back(level);
        }
        EXPECT_EQ(levels.size(), 6u);
        drawings.push_back(levels);
    }
    EXPECT_NE(drawings[0], drawings[1]);
    EXPECT_NE(drawings[1], drawings[2]);
}

TEST_F(WaveformGraphTest, ADependencyTheLayoutDidNotGiveKeepsTheFirstValue)
{
    // With only some dependencies, the others stay as made: waveform 0,
    // phase 0, mode 4 and the neutral shape.
    struct SCase
    {
        EGraph graph;
        int given;
        SWave same; // all dependencies given, with the first values
    };
    const SCase cases[] = {
        {EGraph::kLfo, 0, {0, 64, 0, 4}},  {EGraph::kLfo, 1, {0, 20, 0, 4}},
        {EGraph::kLfo, 3, {0, 20, 30, 1}}, {EGraph::kLfoB, 1, {2, 64, 0, 4}},
        {EGraph::kLfoC, 2, {2, 20, 0, 4}}, {EGraph::kOscC, 1, {0, 20}},
        {EGraph::kOscSinShape, 0, {0, 0}},
    };
    const SWave given{2, 20, 30, 1};
    for (SCase const& c : cases)
    {
        SCOPED_TRACE(std::string(NameOf(c.graph)) + " with " + std::to_string(c.given));
        CPnlWaveformGraphABC* partial = PlaceGraph(c.graph, c.given);
        std::vector<int> values = ValuesFor(c.graph, given);
        // Parameters past those given hold values the graph must not read.
        for (std::size_t i = std::size_t(c.given); i < values.size(); ++i)
            values[i] = 99;
        const SGraphPicture shown = Show(*partial, values);
        fItems.clear();
        CPnlWaveformGraphABC* full = PlaceGraph(c.graph);
        EXPECT_EQ(shown, ShowWave(*full, c.graph, c.same)) << shown.Dump();
        fItems.clear();
    }
}

} // namespace
} // namespace NSPopupsTest

namespace NSGraphTest
{
namespace
{

// A change made as the panel's control makes it, and the vertical edge the
// graph then shows, computed from its formulas (inner area w x h, period
// W = w - 2).
struct SPanelCase
{
    NSVostrane::u8 type;
    char const* name;
    int selector; // -1: the change is a parameter's
    NSVostrane::u8 number;
    NSVostrane::u8 value;
    int edge; // column of the edge, rows top to bottom
    int top;
    int bottom;
    char const* png; // the refined panel's picture, or none
};

const SPanelCase kPanelCases[] = {
    // Oscillator C, 33 x 20, shape 0: part selector 0 on the square, its
    // second level from round(W / 2) = 16, rows 1 to h - 4.
    {8, "OscillatorC", 0, 0, 6, 16, 1, 16, "panel-oscillator-c.png"},
    // The sine-shape oscillator, 36 x 20, shape 0: the pulse (a square), its
    // edge at W / 2 = 17 from row 1 to h - 2.
    {163, "SineShapeOscillator", -1, 9, 5, 17, 1, 18, nullptr},
    // LFO C, 50 x 26, phase 64 (x0 = round(-48 * 64 / 128) = -23): the
    // square's edges at x0 + 24 = 1 and x0 + 48 = 25, rows 1 to h - 4.
    {25, "LfoC", -1, 11, 5, 25, 1, 22, "panel-lfo-c.png"},
    // LFO B, 50 x 26, phase 64 (x0 = round(-48 * 64 / 127) = -23): the saw's
    // edge at x0 + 48 = 25, rows 1 to h - 2.
    {190, "LfoB", -1, 4, 2, 25, 1, 24, nullptr},
};

// The waveform graphs as the oscillator and LFO panels' layouts place them,
// on a module of a real patch, read through the parameters and part
// selectors their layouts name.
class WaveformGraphOnPanelTest : public CGraphFixture
{
protected:
    SGraphPicture Picture(CPnlGraphABC const& graph) const
    {
        const NSVostrane::CLocalRect r = InnerRect(graph);
        return SGraphPicture::Read(r.GetWidth(), r.GetHeight(),
                                   [&](int x, int y) { return Inner(graph, x, y); });
    }
    // The one waveform graph of the panel.
    CPnlWaveformGraphABC* WaveformGraph() const { return FindGraph<CPnlWaveformGraphABC>(); }

    void Check(SPanelCase const& c);
};

void WaveformGraphOnPanelTest::Check(SPanelCase const& c)
{
    SCOPED_TRACE(c.name);
    ShowModule(c.type);
    CPnlWaveformGraphABC* graph = WaveformGraph();
    ASSERT_NE(graph, nullptr);
    EXPECT_EQ(FindGraph<CPnlWaveformGraphABC>(1), nullptr) << "one graph";
    // The layout puts the graph at the panel's top left, below the name.
    const NSVostrane::CLocalRect panel = fPanel->GetRect();
    EXPECT_EQ(graph->GetRect().fLeft - panel.fLeft, 22);
    EXPECT_EQ(graph->GetRect().fTop - panel.fTop, 16);
    const SGraphPicture before = Picture(*graph);
    EXPECT_EQ(before.Count('?'), 0) << before.Dump();
    if (c.selector >= 0)
        ChangeSelector(c.number, c.value);
    else
        ChangeParam(c.number, c.value);
    Draw();
    const SGraphPicture after = Picture(*graph);
    EXPECT_NE(after, before) << after.Dump();
    EXPECT_TRUE(after.FullColumn(c.edge, c.top, c.bottom, '#')) << after.Dump();
    if (c.png != nullptr)
        WritePng(c.png);
}

// One module of a patch at a time: a test per row.
TEST_F(WaveformGraphOnPanelTest, OscillatorCShowsItsWaveformFromItsPartSelector)
{
    Check(kPanelCases[0]);
}

TEST_F(WaveformGraphOnPanelTest, TheSineShapeOscillatorShowsItsWaveformFromItsParameter)
{
    Check(kPanelCases[1]);
}

TEST_F(WaveformGraphOnPanelTest, LfoCShowsItsWaveformFromItsParameter)
{
    Check(kPanelCases[2]);
}

TEST_F(WaveformGraphOnPanelTest, LfoBShowsItsWaveformFromItsParameter)
{
    Check(kPanelCases[3]);
}

} // namespace
} // namespace NSGraphTest
