// The refined panels of a shaper, a three-band equaliser and the vocoder in
// the patch's window: each layout makes its graph at the place the layout
// gives, the graph follows a change made through the patch, and the window
// is written into the build folder for looking at (panel-*.png).

#include "portable/Panel/graphs/CPnlEqHiMidLoGraph.h"
#include "portable/Panel/graphs/CPnlShapeBGraph.h"
#include "portable/Panel/graphs/CPnlVocoderGraph.h"
#include "tests/portable/Panel/graphs/CGraphFixture.h"
#include "tests/support/BuildPaths.h"

#include <filesystem>
#include <functional>

namespace NSGraphTest
{
namespace
{

using NSVostrane::u8;

// One refined panel: the module type, the file its window is written to,
// its graph and place, the parameter values that change the graph, and the
// colour of the graph's curve.
struct SPanel
{
    u8 type;
    char const* file;
    std::function<CPnlGraphABC*(CGraphFixture&)> find;
    int x, y;
    std::vector<std::pair<u8, u8>> values;
    NSVostrane::CRGBColor curve;
};

class RefinedPanelsTest : public CGraphFixture
{
protected:
    template <class TGraph> static std::function<CPnlGraphABC*(CGraphFixture&)> Finder()
    {
        return [](CGraphFixture& fixture)
        { return static_cast<RefinedPanelsTest&>(fixture).FindGraph<TGraph>(); };
    }

    // The panel of the type shows the graph at its place, the graph
    // changes with the values sent through the patch, and the window is
    // written into the build folder.
    void Check(SPanel const& c)
    {
        SCOPED_TRACE(c.file);
        ShowModule(c.type);
        CPnlGraphABC* graph = c.find(*this);
        ASSERT_NE(graph, nullptr);
        // Panel items lie at the panel's origin plus their place.
        EXPECT_EQ(graph->GetRect().fLeft - fPanel->GetRect().fLeft, c.x);
        const int top = graph->GetRect().fTop - fPanel->GetRect().fTop;
        EXPECT_EQ(top, c.y);
        EXPECT_LE(top + graph->GetRect().GetHeight(), fPanel->GetRect().GetHeight())
            << "within the panel";
        const int before = Count(*graph, c.curve);
        ChangeParams(c.values);
        Draw();
        EXPECT_NE(Count(*graph, c.curve), before) << "the graph follows the patch";
        EXPECT_GT(Count(*graph, c.curve), 0);
        const std::string path = std::string(NSTestSupport::BinaryDir()) + "/" + c.file;
        std::filesystem::remove(path);
        WritePng(c.file);
        EXPECT_TRUE(std::filesystem::exists(path));
    }
};

// A module of each test has the fixture's one module id: one panel a test.
TEST_F(RefinedPanelsTest, TheShaperShowsItsCurve)
{
    Check({34,
           "panel-shaper.png",
           Finder<CPnlShapeBGraph>(),
           22,
           46,
           {{0, 127}, {3, 3}},
           CPnlGraphABC::kGraphSingleLineColor});
}

TEST_F(RefinedPanelsTest, TheThreeBandEqualiserShowsItsGainCurve)
{
    Check({33,
           "panel-equaliser-three-band.png",
           Finder<CPnlEqHiMidLoGraph>(),
           22,
           46,
           {{0, 100}, {1, 120}, {2, 64}, {3, 20}},
           CPnlGraphABC::kGraphBorderLineColor});
}

TEST_F(RefinedPanelsTest, TheVocoderShowsItsBandRouting)
{
    Check({108,
           "panel-vocoder.png",
           Finder<CPnlVocoderGraph>(),
           22,
           30,
           {{0, 16}, {5, 1}, {15, 8}},
           CPnlGraphABC::kGraphSingleLineColor});
}

} // namespace
} // namespace NSGraphTest
