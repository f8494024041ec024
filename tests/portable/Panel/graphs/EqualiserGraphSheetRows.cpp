// The equaliser and dynamics graphs' rows of the graphs sheet: flat, cut and
// boosted curves, and the amplifier processor's and the dynamics graphs'
// lines at three settings.

#include "portable/Panel/graphs/CPnlAmpProcGraph.h"
#include "portable/Panel/graphs/CPnlCompressorGraph.h"
#include "portable/Panel/graphs/CPnlEqHiLoGraph.h"
#include "portable/Panel/graphs/CPnlEqHiMidLoGraph.h"
#include "portable/Panel/graphs/CPnlEqMidGraph.h"
#include "portable/Panel/graphs/CPnlExpanderGraph.h"
#include "tests/portable/Panel/graphs/CGraphSheet.h"

namespace NSGraphTest
{
namespace
{

// Builds one sheet row for a single graph class, with one cell per entry of states, in the given
// order. The inner lists hold the parameter values in the order of the class's dependencies.
template <class TGraph>
CGraphSheet::SRow Row(char const* name, int width, int height,
                      std::vector<std::vector<NSVostrane::u8>> const& states)
{
    // The graph's full size plus a margin of 10 across and 6 down: a 52 x 28 graph gives 62 and
    // 34.
    CGraphSheet::SRow row{name, width + 10, height + 6, {}};
    for (auto const& values : states)
        row.fCells.push_back(CGraphSheet::Cell<TGraph>(CGraphSheet::Params(values)));
    return row;
}

// Nothing else in this file names this object; its constructor receives the title and the
// function. The cells are made when that function is called.
const CGraphSheet::CRows kEqualiserRows(
    "6 equaliser",
    []
    {
        // The peak's values are frequency, gain and width; the amplifier processor's are left
        // slope, pivot and right slope. The dynamics graphs take threshold and ratio value first,
        // then seven zeros to fill their nine dependencies.
        return std::vector<CGraphSheet::SRow>{
            Row<CPnlEqHiLoGraph>("shelves", 52, 28, {{64, 64}, {100, 30}, {20, 127}}),
            Row<CPnlEqMidGraph>("peak", 52, 28, {{64, 64, 64}, {20, 120, 100}, {127, 127, 127}}),
            Row<CPnlEqHiMidLoGraph>("three bands", 52, 28,
                                    {{64, 64, 64, 64}, {90, 110, 0, 40}, {40, 20, 127, 100}}),
            Row<CPnlAmpProcGraph>("amplifier processor", 56, 24,
                                  {{64, 64, 64}, {0, 30, 127}, {100, 100, 20}}),
            Row<CPnlCompressorGraph>("compressor", 47, 47,
                                     {{127, 0, 0, 0, 0, 0, 0, 0, 0},
                                      {64, 10, 0, 0, 0, 0, 0, 0, 0},
                                      {30, 34, 0, 0, 0, 0, 0, 0, 0}}),
            Row<CPnlExpanderGraph>("expander", 47, 47,
                                   {{0, 0, 0, 0, 0, 0, 0, 0, 0},
                                    {64, 10, 0, 0, 0, 0, 0, 0, 0},
                                    {90, 20, 0, 0, 0, 0, 0, 0, 0}}),
        };
    });

} // namespace
} // namespace NSGraphTest
