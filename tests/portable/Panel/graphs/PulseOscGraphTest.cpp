#include "portable/Panel/graphs/CPnlPulseOscGraph.h"
#include "tests/portable/Panel/graphs/CGraphFixture.h"
#include "tests/portable/Panel/graphs/CWaveGraphFixture.h"

#include <string>
#include <vector>

namespace NSPopupsTest
{
namespace
{

struct SPoint
{
    int x;
    int y;
};

// Column x holds the curve from row y0 to row y1.
struct SEdge
{
    int x;
    int y0;
    int y1;
};

// The pulse oscillator graph: 35 x 20, inner area 33 x 18, period W = 31
// (32 for the sine), A = round((h - 3) / 2) = 8. Dependencies: 0 width b,
// 1 waveform.
class PulseOscGraphTest : public CWaveGraphFixture
{
protected:
    CPnlPulseOscGraph* fGraph = nullptr;

    void SetUp() override
    {
        CWaveGraphFixture::SetUp();
        fGraph = Place<CPnlPulseOscGraph>(2);
    }
};

TEST_F(PulseOscGraphTest, IsMadeAtItsSize)
{
    EXPECT_EQ(fGraph->GetRect().GetWidth(), 35);
    EXPECT_EQ(fGraph->GetRect().GetHeight(), 20);
    EXPECT_EQ(fGraph->GetDependencyCount(), 2u);
}

TEST_F(PulseOscGraphTest, AWaveformOfSevenOrMoreLeavesTheBackgroundAlone)
{
    for (int waveform : {7, 8, 64, 127})
        for (int width : {0, 64, 127})
        {
            SCOPED_TRACE("waveform " + std::to_string(waveform) + " width " +
                         std::to_string(width));
            const SGraphPicture shown = Show(*fGraph, {width, waveform});
            EXPECT_EQ(shown.Count('.'), 33 * 18) << shown.Dump();
        }
}

TEST_F(PulseOscGraphTest, TheWidthShapesTheSquareTheTriangleAndTheModulatedSine)
{
    struct SCase
    {
        char const* name;
        int waveform;
        int width;
        std::vector<SEdge> edges;
        std::vector<SPoint> on;
        std::vector<SPoint> off;
    };
    const SCase cases[] = {
        // Square: high on row 1 until round(W b / 128), then low on row
        // h - 4 = 14 to the period's end. At b = 0 the high part is gone.
        {"square", 3, 0, {{0, 1, 14}}, {{31, 14}}, {{1, 1}, {16, 1}, {16, 7}}},
        {"square", 3, 64, {{0, 1, 14}, {16, 1, 14}}, {{1, 1}, {15, 1}, {31, 14}}, {{17, 1}}},
        {"square", 3, 127, {{0, 1, 14}, {31, 1, 14}}, {{30, 1}}, {{16, 7}}},
        // Shaped triangle: peaks at round(Q k) on row 0 and round(4Q - Q k)
        // on row h - 3 = 15 with k = (b + 1) / 64. At b = 0 they reach the
        // period's ends: a saw from (0, 0) to (31, 15).
        {"shaped triangle", 6, 0, {{0, 0, 8}}, {{0, 0}, {31, 15}}, {{8, 0}, {23, 15}}},
        {"shaped triangle", 6, 64, {}, {{8, 0}, {23, 15}, {0, 8}, {31, 8}}, {{0, 0}, {31, 15}}},
        // Modulated sine: a falling half of (2 - b / 64) W from the top,
        // then a rising half of b / 64 W, at least 3. At b = 0 the first
        // half takes the whole period and the second the last two columns:
        // (31, trunc((1 - sin(2 * 2pi / 3)) A)) = (31, 14), then the top.
        {"modulated sine", 1, 0, {}, {{0, 0}, {29, 15}, {31, 14}, {32, 0}}, {{16, 15}}},
        // At b = 64 the halves are equal: the bottom in the middle.
        {"modulated sine", 1, 64, {}, {{0, 0}, {15, 15}, {16, 15}, {31, 0}}, {{29, 15}}},
    };
    for (SCase const& c : cases)
    {
        SCOPED_TRACE(std::string(c.name) + " width " + std::to_string(c.width));
        const SGraphPicture shown = Show(*fGraph, {c.width, c.waveform});
        for (SEdge e : c.edges)
            EXPECT_TRUE(shown.FullColumn(e.x, e.y0, e.y1, '#')) << e.x << shown.Dump();
        for (SPoint p : c.on)
            EXPECT_EQ(shown.At(p.x, p.y), '#') << p.x << "," << p.y << shown.Dump();
        for (SPoint p : c.off)
            EXPECT_NE(shown.At(p.x, p.y), '#') << p.x << "," << p.y << shown.Dump();
    }
}

TEST_F(PulseOscGraphTest, SawAndTrianglePeaksReachRowZeroAndTheSquareRowOne)
{
    struct SCase
    {
        char const* name;
        int waveform;
        int top;
        int bottom;
        int referenceRow; // -1: none of its own
    };
    const SCase cases[] = {
        {"sine", 0, 0, 16, 0}, {"triangle", 2, 0, 15, 8},        {"square", 3, 1, 14, -1},
        {"saw", 5, 0, 15, -1}, {"shaped triangle", 6, 0, 15, 8},
    };
    for (SCase const& c : cases)
    {
        SCOPED_TRACE(c.name);
        const SGraphPicture shown = Show(*fGraph, {64, c.waveform});
        EXPECT_EQ(shown.TopRow('#'), c.top) << shown.Dump();
        EXPECT_EQ(shown.BottomRow('#'), c.bottom) << shown.Dump();
        if (c.referenceRow < 0)
        {
            EXPECT_EQ(shown.Count('-'), 0) << shown.Dump();
        }
        else
        {
            // The reference line crosses the area; the curve crosses it.
            EXPECT_EQ(shown.TopRow('-'), c.referenceRow) << shown.Dump();
            EXPECT_EQ(shown.BottomRow('-'), c.referenceRow) << shown.Dump();
            for (int x = 0; x < 33; ++x)
                EXPECT_NE(shown.At(x, c.referenceRow), '.') << x << shown.Dump();
        }
    }
    // The saw's edge stands at column 0, from row h - 3 to the top.
    const SGraphPicture saw = Show(*fGraph, {64, 5});
    EXPECT_TRUE(saw.FullColumn(0, 0, 15, '#')) << saw.Dump();
}

TEST_F(PulseOscGraphTest, ADependencyTheLayoutDidNotGiveKeepsTheFirstValue)
{
    // Made with a width of 64 and the sine; a parameter past the
    // dependencies given is never read.
    struct SCase
    {
        int given;
        std::vector<int> values;
        std::vector<int> same;
    };
    for (SCase const& c :
         {SCase{0, {3, 3}, {64, 0}}, SCase{1, {3, 3}, {3, 0}}, SCase{1, {100, 1}, {100, 0}}})
    {
        SCOPED_TRACE("given " + std::to_string(c.given));
        fItems.clear();
        auto* partial = Place<CPnlPulseOscGraph>(c.given);
        const SGraphPicture shown = Show(*partial, c.values);
        fItems.clear();
        auto* full = Place<CPnlPulseOscGraph>(2);
        EXPECT_EQ(shown, Show(*full, c.same)) << shown.Dump();
    }
}

} // namespace
} // namespace NSPopupsTest

namespace NSGraphTest
{
namespace
{

// The pulse oscillator graph on the panel of a module of a real patch,
// made there as the layout reader makes a graph: its width from oscillator
// B's shape parameter (6) and its waveform from the wave parameter (8),
// changed as the panel's controls change them.
class PulseOscGraphOnPanelTest : public CGraphFixture
{
protected:
    SGraphPicture Picture(CPnlGraphABC const& graph) const
    {
        const NSVostrane::CLocalRect r = InnerRect(graph);
        return SGraphPicture::Read(r.GetWidth(), r.GetHeight(),
                                   [&](int x, int y) { return Inner(graph, x, y); });
    }
};

TEST_F(PulseOscGraphOnPanelTest, TheWidthAndWaveformFollowTheModulesParameters)
{
    ShowModule(7);
    auto& graph = PlaceGraph<CPnlPulseOscGraph>(190, 16, {Param(6), Param(8)});
    // Shape 0 and wave 3: the square without its high part; then the shape
    // at 64: high on row 1 up to round(W / 2) = 16; at 127 up to
    // round(31 * 127 / 128) = 31.
    struct SStep
    {
        NSVostrane::u8 param;
        NSVostrane::u8 value;
        int highColumns; // curve pixels on row 1
    };
    for (SStep s : {SStep{8, 3, 1}, SStep{6, 64, 17}, SStep{6, 127, 32}})
    {
        SCOPED_TRACE("parameter " + std::to_string(s.param) + " at " + std::to_string(s.value));
        ChangeParam(s.param, s.value);
        Draw();
        const SGraphPicture shown = Picture(graph);
        EXPECT_EQ(shown.TopRow('#'), 1) << shown.Dump();
        EXPECT_EQ(shown.BottomRow('#'), 14) << shown.Dump();
        int high = 0;
        for (int x = 0; x < shown.Width(); ++x)
            high += shown.At(x, 1) == '#' ? 1 : 0;
        EXPECT_EQ(high, s.highColumns) << shown.Dump();
    }
}

} // namespace
} // namespace NSGraphTest
