// The filter modules' panels from their layouts, in a real patch in its
// window: each carries its graph inside the panel, reading the module's
// parameters in the layout's order as they change through the patch; the
// multimode filter's panel is written as panel-filter.png into the build
// folder.

#include "gui/Color.h"
#include "portable/Panel/graphs/CPnlClassicFilterGraph.h"
#include "portable/Panel/graphs/CPnlCombFltGraph.h"
#include "portable/Panel/graphs/CPnlFeedbackFlt.h"
#include "portable/Panel/graphs/CPnlFilterGraphABC.h"
#include "portable/Panel/graphs/CPnlNormalFilterGraph.h"
#include "portable/Panel/graphs/CPnlPhaserGraph.h"
#include "portable/Panel/graphs/CPnlSmallFilterGraph.h"
#include "portable/Panel/graphs/CPnlStaticFilterGraph.h"
#include "tests/portable/Panel/graphs/CGraphFixture.h"
#include "tests/support/BuildPaths.h"
#include "tests/support/ParamNames.h"

#include <filesystem>
#include <string_view>
#include <typeindex>
#include <typeinfo>

namespace NSGraphTest
{
namespace
{

using NSVostrane::u8;
using TParams = std::vector<std::pair<u8, u8>>;

class FilterPanelTest : public CGraphFixture
{
protected:
    // The one graph of the panel: of the class, inside the panel, framed.
    CPnlGraphABC* OnlyGraph(std::type_index type) const
    {
        CPnlGraphABC* graph = FindGraph<CPnlGraphABC>();
        EXPECT_NE(graph, nullptr);
        if (graph == nullptr)
            return nullptr;
        EXPECT_EQ(FindGraph<CPnlGraphABC>(1), nullptr);
        EXPECT_EQ(std::type_index(typeid(*graph)), type);
        const NSVostrane::CLocalRect g = graph->GetRect();
        const NSVostrane::CLocalRect p = fPanel->GetRect();
        EXPECT_TRUE(g.fLeft >= p.fLeft && g.fTop >= p.fTop && g.fRight <= p.fRight &&
                    g.fBottom <= p.fBottom);
        EXPECT_EQ(Pixel(g.fLeft, g.fTop), Of(Color::kGraphFrame));
        return graph;
    }
};

struct SResponseCase
{
    char const* what;
    u8 type;
    std::type_index graph;
    TParams params;
    // cutoff, resonance, filter type, level drop, slope, active
    int expected[6];
    // A point of the flat pass band (or of the flat line of an inactive
    // graph) in the inner area; column -1: the curve has none.
    int bandColumn;
    int bandRow;

    friend void PrintTo(SResponseCase const& c, std::ostream* out) { *out << c.what; }
};

const SResponseCase kResponseCases[] = {
    {"multimode: cutoff, resonance, type, compensation, slope, on",
     51,
     typeid(CPnlNormalFilterGraph),
     {{0, 90}, {4, 100}, {8, 1}, {3, 1}, {5, 1}, {6, 1}},
     {90, 100, 2, 1, 24, 1},
     -1,
     0},
    {"resonant low-pass H: cutoff, resonance, slope, on",
     92,
     typeid(CPnlClassicFilterGraph),
     {{0, 30}, {3, 60}, {4, 1}, {5, 0}},
     {30, 60, 1, 0, 18, 0},
     0,
     10},
    {"resonant low-pass A: cutoff, resonance, slope, on",
     49,
     typeid(CPnlClassicFilterGraph),
     {{0, 50}, {4, 127}, {5, 1}, {6, 1}},
     {50, 127, 1, 0, 18, 1},
     0,
     10},
    {"static: cutoff, resonance, type, compensation, on",
     54,
     typeid(CPnlStaticFilterGraph),
     {{0, 40}, {1, 10}, {2, 2}, {4, 1}, {3, 0}},
     {40, 10, 3, 1, 12, 0},
     0,
     10},
    // The slope is the part selector's, at 0: 6 dB.
    {"low-pass: cutoff, on",
     87,
     typeid(CPnlSmallFilterGraph),
     {{0, 100}, {3, 0}},
     {100, 0, 1, 0, 6, 0},
     0,
     6},
    {"high-pass: cutoff, on",
     134,
     typeid(CPnlSmallFilterGraph),
     {{0, 20}, {3, 1}},
     {20, 0, 3, 0, 6, 1},
     18,
     6},
};

class FilterPanelResponseTest : public FilterPanelTest,
                                public testing::WithParamInterface<SResponseCase>
{
};

TEST_P(FilterPanelResponseTest, TheLayoutsGraphReadsTheModulesParametersInItsOrder)
{
    SResponseCase const& c = GetParam();
    ShowModule(c.type);
    auto const* graph = dynamic_cast<CPnlFilterGraphABC const*>(OnlyGraph(c.graph));
    ASSERT_NE(graph, nullptr);
    ChangeParams(c.params);
    Draw();
    const int got[6] = {graph->GetCutoff(),    graph->GetResonance(), graph->GetFilterType(),
                        graph->GetLevelDrop(), graph->GetSlope(),     graph->GetActive()};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(got[i], c.expected[i]) << i;
    EXPECT_TRUE(Is(*graph, 0, 0, CPnlGraphABC::kGraphBackColor));
    if (c.bandColumn >= 0)
    {
        EXPECT_TRUE(Is(*graph, c.bandColumn, c.bandRow, CPnlGraphABC::kGraphBorderLineColor));
        EXPECT_TRUE(Is(*graph, c.bandColumn, c.bandRow + 1, CPnlGraphABC::kGraphFillColor));
    }
    EXPECT_GT(Count(*graph, CPnlGraphABC::kGraphFillColor), 0);
}

// A case is named by its filter, the words before the colon of what it
// reads.
const auto kFilterName = [](auto const& info)
{
    const std::string_view what = info.param.what;
    return NSTestSupport::TestNameOf(what.substr(0, what.find(':')));
};

INSTANTIATE_TEST_SUITE_P(FilterPanels, FilterPanelResponseTest, testing::ValuesIn(kResponseCases),
                         kFilterName);

struct STeethCase
{
    char const* what;
    u8 type;
    std::type_index graph;
    TParams params;
    // teeth count, spacing, feedback, mode
    int expected[4];

    friend void PrintTo(STeethCase const& c, std::ostream* out) { *out << c.what; }
};

const STeethCase kTeethCases[] = {
    {"allpass: spread, feedback, type as count and shape",
     102,
     typeid(CPnlPhaserGraph),
     {{5, 70}, {3, 90}, {9, 2}},
     {2, 70, 90, 2}},
    {"delay line: feedback, type",
     162,
     typeid(CPnlCombFltGraph),
     {{3, 100}, {5, 1}},
     {4, 120, 100, 1}},
};

class FilterPanelTeethTest : public FilterPanelTest, public testing::WithParamInterface<STeethCase>
{
};

TEST_P(FilterPanelTeethTest, TheLayoutsGraphReadsTheModulesParametersInItsOrder)
{
    STeethCase const& c = GetParam();
    ShowModule(c.type);
    auto const* graph = dynamic_cast<CPnlFeedbackFlt const*>(OnlyGraph(c.graph));
    ASSERT_NE(graph, nullptr);
    ChangeParams(c.params);
    Draw();
    const int got[4] = {graph->GetTeethCount(), graph->GetSpacing(), graph->GetFeedback(),
                        graph->GetMode()};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(got[i], c.expected[i]) << i;
    EXPECT_TRUE(Is(*graph, 0, 0, CPnlGraphABC::kGraphBackColor));
    EXPECT_GT(Count(*graph, CPnlGraphABC::kGraphFillColor), 0);
}

INSTANTIATE_TEST_SUITE_P(FilterPanels, FilterPanelTeethTest, testing::ValuesIn(kTeethCases),
                         kFilterName);

// The low- and high-pass filters' part selectors pick their slopes, 6 dB a
// step, and their graphs follow the choice.
class FilterPanelSlopeTest : public FilterPanelTest, public testing::WithParamInterface<int>
{
};

TEST_P(FilterPanelSlopeTest, TheGraphShowsTheSlopeThePartSelectorPicks)
{
    ShowModule(static_cast<u8>(GetParam()));
    auto const* graph =
        dynamic_cast<CPnlFilterGraphABC const*>(OnlyGraph(typeid(CPnlSmallFilterGraph)));
    ASSERT_NE(graph, nullptr);
    for (u8 value : {u8(3), u8(5), u8(0)})
    {
        ChangeSelector(0, value);
        Update();
        Draw();
        EXPECT_EQ(graph->GetSlope(), 6 * (value + 1)) << int(value);
    }
}

INSTANTIATE_TEST_SUITE_P(FilterPanels, FilterPanelSlopeTest, testing::Values(87, 134),
                         [](testing::TestParamInfo<int> const& info)
                         { return info.param == 87 ? "LowPass" : "HighPass"; });

TEST_F(FilterPanelTest, TheMultimodeFilterPanelIsWrittenAsPanelFilterPng)
{
    ShowModule(51);
    CPnlGraphABC* graph = OnlyGraph(typeid(CPnlNormalFilterGraph));
    ASSERT_NE(graph, nullptr);
    // Low-pass, resonance 90, compensation on, 24 dB.
    ChangeParams({{0, 80}, {4, 90}, {8, 0}, {3, 1}, {5, 1}, {6, 1}});
    Draw();
    EXPECT_GT(Count(*graph, CPnlGraphABC::kGraphFillColor), 0);
    const std::string path = std::string(NSTestSupport::BinaryDir()) + "/panel-filter.png";
    std::filesystem::remove(path);
    WritePanelPng("panel-filter.png");
    EXPECT_GT(std::filesystem::file_size(path), 0u);
}

} // namespace
} // namespace NSGraphTest
