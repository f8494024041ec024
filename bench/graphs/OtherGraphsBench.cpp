// The other graphs' draws: the vocoder with every band routed, the
// crossfade, the random charts, the tuned noise band, the FM operator's
// exponential curves and an FM algorithm picture.

#include "bench/graphs/CGraphBenches.h"
#include "portable/Panel/graphs/CPnlDXRouterGraph.h"
#include "portable/Panel/graphs/CPnlOperatorGraph.h"
#include "portable/Panel/graphs/CPnlRndDistributionGraph.h"
#include "portable/Panel/graphs/CPnlRndTrigGraph.h"
#include "portable/Panel/graphs/CPnlTunedNoiseGraph.h"
#include "portable/Panel/graphs/CPnlVocoderGraph.h"
#include "portable/Panel/graphs/CPnlXMuxGraph.h"

namespace NSGraphBench
{
namespace
{

// Parameter i answers 16 - i: parameter 0 gives 16 and parameter 15 gives 1. No value is 0 and
// none repeats, so the sixteen bands all go to different places.
const CGraphBenches::CAdd
    kVocoder("Vocoder/reversed", CGraphBenches::Make<CPnlVocoderGraph>(),
             CGraphBenches::Params({16, 15, 14, 13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1}));
const CGraphBenches::CAdd kXMux("XMux/half", CGraphBenches::Make<CPnlXMuxGraph>(),
                                CGraphBenches::Params({64}));
// One dependency, on parameter 0, with the value 127; the two registrations after this one use the
// same list with other classes.
const CGraphBenches::CAdd kDistribution("RndDistribution/U",
                                        CGraphBenches::Make<CPnlRndDistributionGraph>(),
                                        CGraphBenches::Params({127}));
const CGraphBenches::CAdd kTrigger("RndTrig/all strokes", CGraphBenches::Make<CPnlRndTrigGraph>(),
                                   CGraphBenches::Params({127}));
const CGraphBenches::CAdd kTunedNoise("TunedNoise/wide", CGraphBenches::Make<CPnlTunedNoiseGraph>(),
                                      CGraphBenches::Params({127}));
// Five values for parameters 0 to 4: the 99s sit at 2 and 4, the small values 1 and 2 at 1 and 3.
const CGraphBenches::CAdd kOperator("Operator/exponential",
                                    CGraphBenches::Make<CPnlOperatorGraph>(),
                                    CGraphBenches::Params({50, 1, 99, 2, 99}));
// The 31 reaches the graph unchanged as the value of parameter 0, matching the number in the
// benchmark's name.
const CGraphBenches::CAdd kRouter("DXRouter/algorithm 31", CGraphBenches::Make<CPnlDXRouterGraph>(),
                                  CGraphBenches::Params({31}));

} // namespace
} // namespace NSGraphBench
