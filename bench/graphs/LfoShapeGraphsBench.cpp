// The oscillator shape graphs' Draw, each class in a state with several
// periods or a sine drawn column by column.

#include "bench/graphs/CGraphBenches.h"
#include "portable/Panel/graphs/CPnlLFOAGraph.h"
#include "portable/Panel/graphs/CPnlLFOBGraph.h"
#include "portable/Panel/graphs/CPnlSlaveLFOAGraph.h"

namespace NSGraphBench
{
namespace
{

using B = CGraphBenches;

const B::CAdd kLfoA("LfoShape/LFOA-sine", B::Make<CPnlLFOAGraph>(), B::Params({64, 0}));
const B::CAdd kLfoB("LfoShape/LFOB-pulse", B::Make<CPnlLFOBGraph>(), B::Params({0, 40}));
const B::CAdd kSlave("LfoShape/SlaveLFOA-triangle", B::Make<CPnlSlaveLFOAGraph>(),
                     B::Params({100, 64, 1}));

} // namespace
} // namespace NSGraphBench
