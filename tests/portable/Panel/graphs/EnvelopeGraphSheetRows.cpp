// The envelope graphs on the graphs sheet: each class upright, hanging from
// the top and in a third state of its own (zero line at the sustain level,
// a hold, another curve).

#include "portable/Panel/graphs/CPnlADBDSREnvGraph.h"
#include "portable/Panel/graphs/CPnlADEnvGraph.h"
#include "portable/Panel/graphs/CPnlADSRGraph.h"
#include "portable/Panel/graphs/CPnlAHDEnvGraph.h"
#include "portable/Panel/graphs/CPnlAREnvGraph.h"
#include "portable/Panel/graphs/CPnlDEnvGraph.h"
#include "portable/Panel/graphs/CPnlDXEnvGraph.h"
#include "portable/Panel/graphs/CPnlHEnvGraph.h"
#include "portable/Panel/graphs/CPnlModEnvGraph.h"
#include "portable/Panel/graphs/CPnlMultiEnvGraph.h"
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
    for (std::vector<NSVostrane::u8> const& values : states)
        row.fCells.push_back(CGraphSheet::Cell<TGraph>(CGraphSheet::Params(values)));
    return row;
}

const CGraphSheet::CRows kEnvelopes(
    "envelopes",
    []
    {
        return std::vector<CGraphSheet::SRow>{
            // attack, decay, sustain, release, curve, mode
            Row<CPnlADSRGraph>(
                "ADSR", 61, 28,
                {{30, 50, 80, 60, 0, 0}, {30, 50, 80, 60, 2, 1}, {60, 30, 50, 90, 1, 4}}),
            // attack, decay, sustain, release, mode
            Row<CPnlModEnvGraph>("Mod envelope", 61, 28,
                                 {{20, 60, 70, 50, 0}, {20, 60, 70, 50, 3}, {90, 20, 40, 40, 5}}),
            // attack, release, attack shape, release shape, mode
            Row<CPnlAREnvGraph>("AR", 45, 24,
                                {{40, 70, 0, 0, 0}, {40, 70, 2, 0, 1}, {80, 30, 1, 1, 2}}),
            // attack, decay, curve, hold, mode
            Row<CPnlADEnvGraph>("AD", 45, 24,
                                {{40, 80, 0, 0, 0}, {40, 80, 1, 0, 1}, {40, 80, 2, 1, 2}}),
            // decay, mode
            Row<CPnlDEnvGraph>("Decay", 31, 22, {{70, 0}, {70, 1}, {127, 2}}),
            // hold, mode
            Row<CPnlHEnvGraph>("Hold", 31, 22, {{70, 0}, {70, 1}, {127, 3}}),
            // attack, hold, decay, curve, mode
            Row<CPnlAHDEnvGraph>("AHD", 58, 28,
                                 {{40, 50, 70, 0, 0}, {40, 50, 70, 0, 1}, {10, 100, 40, 3, 2}}),
            // levels 1-4, times 1-4, sustain stage, mode, curve
            Row<CPnlMultiEnvGraph>("Multi-stage", 84, 28,
                                   {{127, 80, 100, 0, 30, 50, 40, 60, 2, 0, 0},
                                    {127, 80, 100, 0, 30, 50, 40, 60, 1, 1, 1},
                                    {127, 40, 90, 30, 20, 50, 40, 60, 3, 4, 2}}),
            // attack, decay 1, break, decay 2, sustain, release, curve,
            // sustain position, mode
            Row<CPnlADBDSREnvGraph>("ADBDSR", 84, 28,
                                    {{40, 60, 90, 70, 50, 80, 0, 1, 0},
                                     {40, 60, 90, 70, 50, 80, 0, 0, 1},
                                     {40, 60, 50, 70, 100, 80, 1, 1, 4}}),
            // rate 1, level 1, ..., rate 4, level 4
            Row<CPnlDXEnvGraph>("Rate/level", 85, 28,
                                {{40, 99, 60, 80, 50, 70, 40, 0},
                                 {99, 99, 99, 0, 99, 99, 99, 0},
                                 {0, 99, 0, 0, 0, 99, 0, 0}}),
        };
    });

} // namespace
} // namespace NSGraphTest
