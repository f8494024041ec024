// The envelope graphs' Draw, each class in a state that draws every segment
// with a curved shape and fills down to the zero line.

#include "bench/graphs/CGraphBenches.h"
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

namespace NSGraphBench
{
namespace
{

using B = CGraphBenches;

// Position in the list is the parameter number: here parameter 0 answers 30, parameter 2 answers
// 80 and parameter 5 answers 0. The constant itself is not read again; constructing it is what
// registers the graph.
const B::CAdd kADSR("Envelope/ADSR", B::Make<CPnlADSRGraph>(), B::Params({30, 50, 80, 60, 0, 0}));
const B::CAdd kModEnv("Envelope/ModEnv", B::Make<CPnlModEnvGraph>(),
                      B::Params({20, 60, 70, 50, 0}));
const B::CAdd kAR("Envelope/AR", B::Make<CPnlAREnvGraph>(), B::Params({40, 70, 0, 0, 0}));
const B::CAdd kAD("Envelope/AD", B::Make<CPnlADEnvGraph>(), B::Params({40, 80, 0, 0, 0}));
// Two dependencies only: parameter 0 at 70 and parameter 1 at 0. The zero still counts, since
// Params adds a dependency for it.
const B::CAdd kDecay("Envelope/Decay", B::Make<CPnlDEnvGraph>(), B::Params({70, 0}));
const B::CAdd kHold("Envelope/Hold", B::Make<CPnlHEnvGraph>(), B::Params({70, 0}));
const B::CAdd kAHD("Envelope/AHD", B::Make<CPnlAHDEnvGraph>(), B::Params({40, 50, 70, 0, 0}));
// Eleven values, so parameters 0 to 10; the 2 belongs to parameter 8, and inserting a value
// earlier would shift it.
const B::CAdd kMulti("Envelope/MultiStage", B::Make<CPnlMultiEnvGraph>(),
                     B::Params({127, 80, 100, 0, 30, 50, 40, 60, 2, 0, 0}));
const B::CAdd kADBDSR("Envelope/ADBDSR", B::Make<CPnlADBDSREnvGraph>(),
                      B::Params({40, 60, 90, 70, 50, 80, 0, 1, 0}));
// Eight values for parameters 0 to 7, with 99 at parameter 1 and 0 at parameter 7.
const B::CAdd kRateLevel("Envelope/RateLevel", B::Make<CPnlDXEnvGraph>(),
                         B::Params({40, 99, 60, 80, 50, 70, 40, 0}));

} // namespace
} // namespace NSGraphBench
