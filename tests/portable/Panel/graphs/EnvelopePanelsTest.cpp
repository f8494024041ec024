// The refined panels of the ADSR and the multi-stage envelope: each layout
// places its graph beside the controls, the graph shows the module's own
// values and follows a knob step. Written as panel-envadsr.png and
// panel-envmulti.png into the build folder for looking at.

#include "portable/Panel/graphs/CPnlADSRGraph.h"
#include "portable/Panel/graphs/CPnlMultiEnvGraph.h"
#include "tests/portable/Panel/graphs/CGraphFixture.h"
#include "tests/support/BuildPaths.h"

#include <filesystem>

namespace NSGraphTest
{
namespace
{

using NSVostrane::u8;

constexpr u8 kEnvADSR = 20;
constexpr u8 kEnvMulti = 52;

class EnvelopePanelsTest : public CGraphFixture
{
protected:
    // Every pixel of the inner area's row y from column x0 to x1 shows the
    // colour.
    int MissesInRow(CPnlGraphABC const& graph, int y, int x0, int x1,
                    NSVostrane::CRGBColor const& colour) const
    {
        int misses = 0;
        for (int x = x0; x <= x1; ++x)
            misses += Is(graph, x, y, colour) ? 0 : 1;
        return misses;
    }
    void ExpectPng(std::string const& leaf)
    {
        const std::string path = std::string(NSTestSupport::BinaryDir()) + "/" + leaf;
        std::filesystem::remove(path);
        WritePng(leaf);
        EXPECT_GT(std::filesystem::file_size(path), 0u);
    }
};

// Inner-area pixels (the scratch rows and columns less one). ADSR defaults:
// attack 0, decay 54, sustain 100, release 14, curve 0, mode 0: the sustain
// row is 7, from column 8 to 55; the zero line lies on row 23. Sustain 127
// lifts it to row 3.
TEST_F(EnvelopePanelsTest, TheADSRPanelShowsItsEnvelopeAndFollowsTheSustainKnob)
{
    ShowModule(kEnvADSR);
    CPnlADSRGraph* graph = FindGraph<CPnlADSRGraph>();
    ASSERT_NE(graph, nullptr) << "the layout places the graph";
    EXPECT_EQ(MissesInRow(*graph, 7, 9, 54, CPnlGraphABC::kGraphSustainColor), 0);
    EXPECT_EQ(MissesInRow(*graph, 23, 0, 57, CPnlGraphABC::kGraphBackLineColor), 0);
    EXPECT_EQ(MissesInRow(*graph, 12, 9, 54, CPnlGraphABC::kGraphEnvFillColor), 0);
    EXPECT_EQ(MissesInRow(*graph, 3, 9, 54, CPnlGraphABC::kGraphBackColor), 0);
    ExpectPng("panel-envadsr.png");

    ChangeParam(3, 127);
    Draw();
    EXPECT_EQ(MissesInRow(*graph, 3, 9, 54, CPnlGraphABC::kGraphSustainColor), 0);
    EXPECT_EQ(MissesInRow(*graph, 7, 9, 54, CPnlGraphABC::kGraphEnvFillColor), 0);
}

// Multi-stage defaults: levels 100, times 54, sustain after stage 3 (value
// 2), mode 0, curve 0: a flat curve on row 7, the sustain segment from column
// 23 to 73 between the stages; the zero line on row 23. Level 4 at 0 drops
// the start (column 1) and the end (column 81) to the bottom row 22.
TEST_F(EnvelopePanelsTest, TheMultiStagePanelShowsItsEnvelopeAndFollowsTheLevelKnob)
{
    ShowModule(kEnvMulti);
    CPnlMultiEnvGraph* graph = FindGraph<CPnlMultiEnvGraph>();
    ASSERT_NE(graph, nullptr) << "the layout places the graph";
    EXPECT_EQ(MissesInRow(*graph, 7, 1, 21, CPnlGraphABC::kGraphSingleLineColor), 0);
    EXPECT_EQ(MissesInRow(*graph, 7, 24, 73, CPnlGraphABC::kGraphSustainColor), 0);
    EXPECT_EQ(MissesInRow(*graph, 7, 75, 80, CPnlGraphABC::kGraphSingleLineColor), 0);
    EXPECT_EQ(MissesInRow(*graph, 12, 1, 80, CPnlGraphABC::kGraphEnvFillColor), 0);
    EXPECT_EQ(MissesInRow(*graph, 23, 0, 81, CPnlGraphABC::kGraphBackLineColor), 0);
    ExpectPng("panel-envmulti.png");

    ChangeParam(3, 0);
    Draw();
    EXPECT_TRUE(Is(*graph, 1, 22, CPnlGraphABC::kGraphSingleLineColor));
    EXPECT_TRUE(Is(*graph, 81, 22, CPnlGraphABC::kGraphSingleLineColor))
        << "stage 4 falls back to level 4";
    EXPECT_EQ(MissesInRow(*graph, 7, 24, 73, CPnlGraphABC::kGraphSustainColor), 0);
}

} // namespace
} // namespace NSGraphTest
