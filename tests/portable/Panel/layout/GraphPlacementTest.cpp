// panl-check's placement of graphs: a "Graph" block of a class the tools
// know lies on no other item (its box and the other item's as the panel
// builder makes them) and within the panel's height.

#include "tools/panl-check/GraphPlacement.h"
#include "tests/portable/Panel/layout/LayoutText.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

// The drum preset selector: 64 x 21, so its box at (x, y) covers
// x - 1 .. x + 62 and y - 1 .. y + 19.
std::vector<std::string> Selector(int id, int x, int y)
{
    return Block("Graph", id, x, y, {"Graph Func:46", "Dependencies:\"0\""});
}

// A row of three radio buttons of 20 at (94, 20).
std::vector<std::string> Radio(int id)
{
    return Block("ButtonRadio", id, 94, 20,
                 {"CodeRef:0", "Orientation:\"Horizontal\"", "ButtonWidth:20", "ButtonCount:3",
                  "Text:\"a,b,c\""});
}

TEST(GraphPlacementTest, AGraphLiesOnNoOtherItemAndWithinThePanelsHeight)
{
    struct SCase
    {
        char const* what;
        CFileObject layout;
        std::vector<std::string> problems;
    };
    const std::vector<std::string> knob = {"CodeRef:0", "Type:\"Medium\""};
    SCase cases[] = {
        {"alone", Panel(3, {Selector(1, 30, 20)}), {}},
        // A medium knob lies two pixels left of its place: at 94 its box
        // begins at column 92, inside the graph's last column 92.
        {"a knob on its right edge",
         Panel(3, {Selector(1, 30, 20), Block("Knob", 2, 94, 20, knob)}),
         {"Graph 1 overlaps Knob 2"}},
        {"a knob right beside it",
         Panel(3, {Selector(1, 30, 20), Block("Knob", 2, 95, 20, knob)}),
         {}},
        {"a knob below it", Panel(4, {Selector(1, 30, 20), Block("Knob", 2, 40, 41, knob)}), {}},
        {"on its last row", Panel(2, {Selector(1, 30, 10)}), {}},
        {"one row past the height",
         Panel(2, {Selector(1, 30, 11)}),
         {"Graph 1 reaches past the panel's height of 30 pixels"}},
        {"above the top",
         Panel(3, {Selector(1, 30, 0)}),
         {"Graph 1 reaches past the panel's height of 45 pixels"}},
        {"two graphs, reported once",
         Panel(4, {Selector(1, 30, 20), Selector(2, 80, 30)}),
         {"Graph 1 overlaps Graph 2"}},
        {"an input connector (11 x 11)",
         Panel(3, {Block("Input", 1, 4, 16, {"CodeRef:0", "Type:\"Audio\""}), Selector(2, 14, 20)}),
         {"Graph 2 overlaps Input 1"}},
        {"beside an input connector",
         Panel(3, {Block("Input", 1, 4, 16, {"CodeRef:0", "Type:\"Audio\""}), Selector(2, 15, 20)}),
         {}},
        {"a part selector",
         Panel(3, {Block("PartSelector", 1, 60, 1, {"CodeRef:0", "Width:36", "Height:13"}),
                   Selector(2, 30, 13)}),
         {"Graph 2 overlaps PartSelector 1"}},
        {"below a part selector",
         Panel(3, {Block("PartSelector", 1, 60, 1, {"CodeRef:0", "Width:36", "Height:13"}),
                   Selector(2, 30, 14)}),
         {}},
        {"a light",
         Panel(3, {Block("Led", 1, 92, 20, {"CodeRef:0", "GroupId:0"}), Selector(2, 30, 20)}),
         {"Graph 2 overlaps Led 1"}},
        {"a text field (13 rows high)",
         Panel(4, {Block("TextField", 1, 40, 8, {"Width:40", "Text Func:2", "Dependencies:\"0\""}),
                   Selector(2, 30, 20)}),
         {"Graph 2 overlaps TextField 1"}},
        // Three cells of 20 sharing their frames: 58 columns from 93.
        {"a radio row's last column",
         Panel(4, {Radio(1), Selector(2, 151, 30)}),
         {"Graph 2 overlaps ButtonRadio 1"}},
        {"beside a radio row", Panel(4, {Radio(1), Selector(2, 152, 30)}), {}},
        {"a graph the tools do not know",
         Panel(2, {Block("Graph", 1, 30, 20, {"Graph Func:99", "Dependencies:\"0\""}),
                   Block("Knob", 2, 30, 20, knob)}),
         {}},
    };
    for (SCase const& c : cases)
        EXPECT_EQ(GraphPlacement::Problems(c.layout), c.problems) << c.what;
}

} // namespace
