// The other graphs' rows of the graphs sheet: the vocoder's routing, the
// crossfade, the random charts, the tuned noise band, the FM operator's
// level curves and three FM algorithm pictures. The Clr/Rnd graph, two
// buttons with a gap between them and no curve, has no row.

#include "portable/Panel/graphs/CPnlDXRouterGraph.h"
#include "portable/Panel/graphs/CPnlOperatorGraph.h"
#include "portable/Panel/graphs/CPnlRndDistributionGraph.h"
#include "portable/Panel/graphs/CPnlRndTrigGraph.h"
#include "portable/Panel/graphs/CPnlTunedNoiseGraph.h"
#include "portable/Panel/graphs/CPnlVocoderGraph.h"
#include "portable/Panel/graphs/CPnlXMuxGraph.h"
#include "tests/portable/Panel/graphs/CGraphSheet.h"

namespace NSGraphTest
{
namespace
{

template <class TGraph>
CGraphSheet::SRow Row(char const* name, int width, int height,
                      std::vector<std::vector<NSVostrane::u8>> const& states)
{
    CGraphSheet::SRow row{name, width + 10, height + 6, {}};
    for (auto const& values : states)
        row.fCells.push_back(CGraphSheet::Cell<TGraph>(CGraphSheet::Params(values)));
    return row;
}

const CGraphSheet::CRows kOtherRows(
    "7 other",
    []
    {
        return std::vector<CGraphSheet::SRow>{
            Row<CPnlVocoderGraph>("vocoder", 194, 47,
                                  {{1, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
                                   {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16},
                                   {16, 15, 14, 13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1}}),
            Row<CPnlXMuxGraph>("crossfade", 34, 22, {{0}, {64}, {127}}),
            Row<CPnlRndDistributionGraph>("random distribution", 35, 22, {{0}, {64}, {127}}),
            Row<CPnlRndTrigGraph>("random trigger", 21, 22, {{0}, {30}, {127}}),
            Row<CPnlTunedNoiseGraph>("tuned noise", 31, 22, {{0}, {64}, {127}}),
            Row<CPnlOperatorGraph>("FM operator", 63, 24,
                                   {{0, 0, 99, 0, 99}, {50, 1, 99, 2, 99}, {99, 3, 60, 0, 60}}),
            Row<CPnlDXRouterGraph>("FM algorithm", 139, 67, {{0}, {15}, {31}}),
        };
    });

} // namespace
} // namespace NSGraphTest
