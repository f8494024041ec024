// The equaliser and dynamics graphs' draws: boosted and cut curves with
// their fills, the amplifier processor's slopes, the dynamics curves.

#include "bench/graphs/CGraphBenches.h"
#include "portable/Panel/graphs/CPnlAmpProcGraph.h"
#include "portable/Panel/graphs/CPnlCompressorGraph.h"
#include "portable/Panel/graphs/CPnlEqHiLoGraph.h"
#include "portable/Panel/graphs/CPnlEqHiMidLoGraph.h"
#include "portable/Panel/graphs/CPnlEqMidGraph.h"
#include "portable/Panel/graphs/CPnlExpanderGraph.h"

namespace NSGraphBench
{
namespace
{

// Opposite settings in one graph: parameter 0 answers 127 and parameter 1 answers 0, so a single
// Draw covers both a raised and a lowered curve.
const CGraphBenches::CAdd kEqHiLo("EqHiLo/boost and cut", CGraphBenches::Make<CPnlEqHiLoGraph>(),
                                  CGraphBenches::Params({127, 0}));
const CGraphBenches::CAdd kEqMid("EqMid/wide peak", CGraphBenches::Make<CPnlEqMidGraph>(),
                                 CGraphBenches::Params({64, 127, 0}));
// Four different values, 100, 120, 64 and 20 for parameters 0 to 3.
const CGraphBenches::CAdd kEqHiMidLo("EqHiMidLo/three bands",
                                     CGraphBenches::Make<CPnlEqHiMidLoGraph>(),
                                     CGraphBenches::Params({100, 120, 64, 20}));
const CGraphBenches::CAdd kAmpProc("AmpProc/two slopes", CGraphBenches::Make<CPnlAmpProcGraph>(),
                                   CGraphBenches::Params({0, 64, 127}));
// The seven trailing zeros are not padding: each makes the graph depend on one of parameters 2 to
// 8, which the panel then answers with 0.
const CGraphBenches::CAdd kCompressor("Compressor/knee", CGraphBenches::Make<CPnlCompressorGraph>(),
                                      CGraphBenches::Params({64, 10, 0, 0, 0, 0, 0, 0, 0}));
// The same nine values as the compressor's, so the two timings compare the classes on equal input.
const CGraphBenches::CAdd kExpander("Expander/knee", CGraphBenches::Make<CPnlExpanderGraph>(),
                                    CGraphBenches::Params({64, 10, 0, 0, 0, 0, 0, 0, 0}));

} // namespace
} // namespace NSGraphBench
