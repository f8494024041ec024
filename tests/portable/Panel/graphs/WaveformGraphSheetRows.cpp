// The waveform graphs on the graphs sheet: each LFO and oscillator graph and
// the pulse oscillator graph in three states (waveform, shape, phase and
// output mode in each graph's own dependency order).

#include "portable/Panel/graphs/CPnlLfoBGraph.h"
#include "portable/Panel/graphs/CPnlLfoCGraph.h"
#include "portable/Panel/graphs/CPnlLfoGraph.h"
#include "portable/Panel/graphs/CPnlOscCGraph.h"
#include "portable/Panel/graphs/CPnlOscSinShapeGraph.h"
#include "portable/Panel/graphs/CPnlPulseOscGraph.h"
#include "tests/portable/Panel/graphs/CGraphSheet.h"

namespace NSGraphTest
{
namespace
{

template <class TGraph> CGraphSheet::TMakeCell Cell(std::vector<NSVostrane::u8> const& values)
{
    return CGraphSheet::Cell<TGraph>(CGraphSheet::Params(values));
}

const CGraphSheet::CRows kWaveformRows(
    "Waveform",
    []
    {
        return std::vector<CGraphSheet::SRow>{
            // shape, phase, output mode, waveform
            {"LFO waveform",
             42,
             28,
             {Cell<CPnlLfoGraph>({64, 0, 4, 0}), Cell<CPnlLfoGraph>({96, 32, 0, 5}),
              Cell<CPnlLfoGraph>({64, 0, 3, 10})}},
            // waveform, phase, output mode
            {"LFO B waveform",
             58,
             34,
             {Cell<CPnlLfoBGraph>({1, 0, 4}), Cell<CPnlLfoBGraph>({2, 40, 1}),
              Cell<CPnlLfoBGraph>({3, 0, 2})}},
            // waveform, shape, phase, output mode
            {"LFO C waveform",
             58,
             34,
             {Cell<CPnlLfoCGraph>({1, 64, 0, 4}), Cell<CPnlLfoCGraph>({3, 120, 20, 0}),
              Cell<CPnlLfoCGraph>({4, 100, 0, 5})}},
            // shape, waveform
            {"Osc C waveform",
             42,
             30,
             {Cell<CPnlOscCGraph>({40, 0}), Cell<CPnlOscCGraph>({100, 3}),
              Cell<CPnlOscCGraph>({64, 5})}},
            {"Osc sine shape",
             44,
             30,
             {Cell<CPnlOscSinShapeGraph>({0, 1}), Cell<CPnlOscSinShapeGraph>({64, 2}),
              Cell<CPnlOscSinShapeGraph>({127, 4})}},
            // width, waveform
            {"Pulse osc",
             42,
             28,
             {Cell<CPnlPulseOscGraph>({32, 1}), Cell<CPnlPulseOscGraph>({40, 3}),
              Cell<CPnlPulseOscGraph>({64, 4})}},
        };
    });

} // namespace
} // namespace NSGraphTest
