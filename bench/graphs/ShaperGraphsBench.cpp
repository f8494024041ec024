// The shaper graphs' draws, each at its steepest: the highest order and
// amount, the most folds.

#include "bench/graphs/CGraphBenches.h"
#include "portable/Panel/graphs/CPnlDistAGraph.h"
#include "portable/Panel/graphs/CPnlDistBGraph.h"
#include "portable/Panel/graphs/CPnlSaturateGraph.h"
#include "portable/Panel/graphs/CPnlShapeBGraph.h"
#include "portable/Panel/graphs/CPnlWrapGraph.h"

namespace NSGraphBench
{
namespace
{

// Parameter 0 answers 1 and parameter 1 answers 100; DistB below takes the same pair, so their
// times can be compared directly.
const CGraphBenches::CAdd kDistA("DistA/clipped", CGraphBenches::Make<CPnlDistAGraph>(),
                                 CGraphBenches::Params({1, 100}));
const CGraphBenches::CAdd kDistB("DistB/soft clipper", CGraphBenches::Make<CPnlDistBGraph>(),
                                 CGraphBenches::Params({1, 100}));
// A single dependency: parameter 0 at 127.
const CGraphBenches::CAdd kWrap("Wrap/16 folds", CGraphBenches::Make<CPnlWrapGraph>(),
                                CGraphBenches::Params({127}));
// Both parameters answer 127, as they do for Saturate below. Lowering either would make the
// drawing less steep and the timing no longer the demanding case.
const CGraphBenches::CAdd kShapeB("ShapeB/order 127", CGraphBenches::Make<CPnlShapeBGraph>(),
                                  CGraphBenches::Params({127, 127}));
const CGraphBenches::CAdd kSaturate("Saturate/order 127", CGraphBenches::Make<CPnlSaturateGraph>(),
                                    CGraphBenches::Params({127, 127}));

} // namespace
} // namespace NSGraphBench
