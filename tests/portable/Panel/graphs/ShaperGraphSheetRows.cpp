// The shaper graphs' rows of the graphs sheet: each transfer curve straight
// or nearly, halfway, and at its strongest.

#include "portable/Panel/graphs/CPnlDistAGraph.h"
#include "portable/Panel/graphs/CPnlDistBGraph.h"
#include "portable/Panel/graphs/CPnlSaturateGraph.h"
#include "portable/Panel/graphs/CPnlShapeBGraph.h"
#include "portable/Panel/graphs/CPnlWrapGraph.h"
#include "tests/portable/Panel/graphs/CGraphSheet.h"

namespace NSGraphTest
{
namespace
{

// Builds one row for each shaper graph: Row turns each list of parameter values into a cell of
// graph type TGraph, in the order given, so a row has as many cells as states. The lambda handed
// to kShaperRows makes the rows anew at each call.
template <class TGraph>
CGraphSheet::SRow Row(char const* name, std::vector<std::vector<NSVostrane::u8>> const& states)
{
    CGraphSheet::SRow row{name, 44, 28, {}};
    for (auto const& values : states)
        row.fCells.push_back(CGraphSheet::Cell<TGraph>(CGraphSheet::Params(values)));
    return row;
}

const CGraphSheet::CRows
    kShaperRows("5 shaper",
                []
                {
                    // Inner lists follow the graph's dependency order: type, then amount for the
                    // distortions; amount, then order for the shaper and saturation. The soft
                    // distortion's 7 and 8 lie either side of its change of form.
                    return std::vector<CGraphSheet::SRow>{
                        Row<CPnlDistAGraph>("clipping distortion", {{0, 0}, {0, 64}, {1, 100}}),
                        Row<CPnlDistBGraph>("soft distortion", {{0, 7}, {0, 8}, {1, 100}}),
                        Row<CPnlWrapGraph>("wrapper", {{0}, {8}, {60}}),
                        Row<CPnlShapeBGraph>("shaper", {{0, 0}, {127, 3}, {127, 127}}),
                        Row<CPnlSaturateGraph>("saturation", {{0, 0}, {100, 5}, {127, 127}}),
                    };
                });

} // namespace
} // namespace NSGraphTest
