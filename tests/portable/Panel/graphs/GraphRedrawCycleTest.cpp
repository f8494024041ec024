// The redraw cycle every graph follows, on the panel of a module of a real
// patch in its window: a change of a parameter the graph depends on, sent
// through the patch as a knob sends it, makes the graph read its
// dependencies and invalidate itself once, and the window shows the new
// state; set-up passes in which its values stay as they are leave it alone.

#include "tests/portable/Panel/graphs/CColumnTestGraph.h"
#include "tests/portable/Panel/graphs/CGraphFixture.h"

namespace NSGraphTest
{
namespace
{

using NSVostrane::u8;

// The oscillator of the catalogue: parameter 0 (coarse, default 64) and 1
// (fine, default 64) are the graph's, parameter 3 (pitch modulation) is not.
constexpr u8 kOscillator = 97;

class GraphRedrawCycleTest : public CGraphFixture
{
};

TEST_F(GraphRedrawCycleTest, AChangeThroughThePatchRedrawsTheGraphOnceAndNothingElseDoes)
{
    ShowModule(kOscillator);
    CColumnTestGraph& graph = PlaceGraph<CColumnTestGraph>(150, 40, {Param(0), Param(1)});
    ASSERT_EQ(graph.fInvalidations, 1) << "the first pass always reads";
    EXPECT_EQ(graph.fFirst, 64);
    EXPECT_EQ(graph.fSecond, 64);
    EXPECT_TRUE(Is(graph, 8, 2, CPnlGraphABC::kGraphSingleLineColor));

    struct SStep
    {
        char const* what;
        int param; // -1: a set-up pass without a change
        u8 value;
        bool redraws;
        int invalidations;
        u8 first, second;
    };
    for (SStep s : {SStep{"the first dependency", 0, 100, true, 2, 100, 64},
                    SStep{"a full set-up pass, nothing changed", -1, 0, false, 2, 100, 64},
                    SStep{"a parameter it does not depend on", 3, 20, false, 2, 100, 64},
                    SStep{"the second dependency", 1, 3, true, 3, 100, 3},
                    SStep{"the first back to its default", 0, 64, true, 4, 64, 3}})
    {
        SCOPED_TRACE(s.what);
        ClearPending();
        if (s.param < 0)
            Update();
        else
            SetParam(static_cast<u8>(s.param), s.value);
        EXPECT_EQ(graph.fInvalidations, s.invalidations);
        EXPECT_EQ(graph.fFirst, s.first);
        EXPECT_EQ(graph.fSecond, s.second);
        EXPECT_EQ(IsPending(graph, 1, 1), s.redraws);
        Draw();
        EXPECT_FALSE(IsPending(graph, 1, 1));
        for (int x = 0; x < 18; ++x)
            EXPECT_TRUE(Is(graph, x, 5,
                           x == s.first / 8 ? CPnlGraphABC::kGraphSingleLineColor
                                            : CPnlGraphABC::kGraphBackColor))
                << x;
    }
}

TEST_F(GraphRedrawCycleTest, AGraphOfTheLayoutIsFoundOnItsPanelAndAMissingDependencyKeepsItsValue)
{
    ShowModule(kOscillator);
    EXPECT_EQ(FindGraph<CColumnTestGraph>(), nullptr);
    CColumnTestGraph& first = PlaceGraph<CColumnTestGraph>(150, 40, {Param(1)});
    CColumnTestGraph& second = PlaceGraph<CColumnTestGraph>(180, 40, {});
    EXPECT_EQ(FindGraph<CColumnTestGraph>(0), &first);
    EXPECT_EQ(FindGraph<CColumnTestGraph>(1), &second);
    EXPECT_EQ(FindGraph<CColumnTestGraph>(2), nullptr);
    // The panel's place plus the item's own, less the frame's pixel.
    EXPECT_EQ(first.GetRect().fLeft - fPanel->GetRect().fLeft, 149);
    EXPECT_EQ(first.GetRect().fTop - fPanel->GetRect().fTop, 39);
    EXPECT_EQ(first.fFirst, 64);
    EXPECT_EQ(first.fSecond, 7);
    EXPECT_EQ(second.fFirst, 5);
    EXPECT_EQ(second.fSecond, 7);
    EXPECT_TRUE(Is(second, 0, 0, CPnlGraphABC::kGraphSingleLineColor));
    EXPECT_TRUE(Is(second, 1, 0, CPnlGraphABC::kGraphBackColor));
}

} // namespace
} // namespace NSGraphTest
