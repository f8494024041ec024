// The waveform graphs' draws: each class in its busiest drawing (the most
// segments its drawers make).

#include "bench/graphs/CGraphBenches.h"
#include "portable/Panel/graphs/CPnlLfoBGraph.h"
#include "portable/Panel/graphs/CPnlLfoCGraph.h"
#include "portable/Panel/graphs/CPnlLfoGraph.h"
#include "portable/Panel/graphs/CPnlOscCGraph.h"
#include "portable/Panel/graphs/CPnlOscSinShapeGraph.h"
#include "portable/Panel/graphs/CPnlPulseOscGraph.h"

namespace NSGraphBench
{
namespace
{

// shape, phase, output mode, waveform: the dual sine from the crest.
const CGraphBenches::CAdd kLfo("Lfo/dual sine", CGraphBenches::Make<CPnlLfoGraph>(),
                               CGraphBenches::Params({90, 30, 0, 1}));
// waveform, phase, output mode: the sine.
const CGraphBenches::CAdd kLfoB("LfoB/sine", CGraphBenches::Make<CPnlLfoBGraph>(),
                                CGraphBenches::Params({0, 30, 4}));
// waveform, shape, phase, output mode: the rounded triangle-to-saw.
const CGraphBenches::CAdd kLfoC("LfoC/rounded saw", CGraphBenches::Make<CPnlLfoCGraph>(),
                                CGraphBenches::Params({0, 90, 30, 1}));
// shape, waveform: the DSF wave of two partials.
const CGraphBenches::CAdd kOscC("OscC/DSF", CGraphBenches::Make<CPnlOscCGraph>(),
                                CGraphBenches::Params({110, 3}));
const CGraphBenches::CAdd kOscSinShape("OscSinShape/dual sine",
                                       CGraphBenches::Make<CPnlOscSinShapeGraph>(),
                                       CGraphBenches::Params({40, 0}));
// width, waveform: the modulated sine.
const CGraphBenches::CAdd kPulseOsc("PulseOsc/modulated sine",
                                    CGraphBenches::Make<CPnlPulseOscGraph>(),
                                    CGraphBenches::Params({40, 1}));

} // namespace
} // namespace NSGraphBench
