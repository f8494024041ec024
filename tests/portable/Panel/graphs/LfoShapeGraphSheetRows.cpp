// The oscillator shape graphs on the graphs sheet, each class in three
// states: waveforms, pulse widths, phases and rates.

#include "portable/Panel/graphs/CPnlLFOAGraph.h"
#include "portable/Panel/graphs/CPnlLFOBGraph.h"
#include "portable/Panel/graphs/CPnlSlaveLFOAGraph.h"
#include "tests/portable/Panel/graphs/CGraphSheet.h"

namespace NSGraphTest
{
namespace
{

template <class TGraph>
CGraphSheet::SRow Row(char const* name, std::vector<std::vector<NSVostrane::u8>> const& states)
{
    CGraphSheet::SRow row{name, 59, 26, {}};
    for (std::vector<NSVostrane::u8> const& values : states)
        row.fCells.push_back(CGraphSheet::Cell<TGraph>(CGraphSheet::Params(values)));
    return row;
}

const CGraphSheet::CRows kLfoShapes(
    "lfo shapes",
    []
    {
        return std::vector<CGraphSheet::SRow>{
            // phase, waveform
            Row<CPnlLFOAGraph>("LFO A", {{64, 0}, {64, 1}, {0, 2}}),
            // phase, pulse width
            Row<CPnlLFOBGraph>("LFO B", {{64, 64}, {64, 20}, {0, 100}}),
            // rate, phase, waveform
            Row<CPnlSlaveLFOAGraph>("Slave LFO A", {{64, 64, 0}, {76, 64, 3}, {88, 0, 1}}),
        };
    });

} // namespace
} // namespace NSGraphTest
