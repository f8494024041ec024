/*
 * Maps the numbers found in a panel layout to concrete item classes. Graphs and special controls
 * share one id space and one switch, while text fields are chosen by how many dependencies they
 * have and then by a function id. Both functions are stateless and return the item through the
 * common base CPnlCustom, so the caller handles all kinds alike. The panel pointer goes unchanged
 * to each constructor.
 */
#include "portable/Panel/builders/CCustomObjectFactory.h"

#include "portable/Modules/ParamText.h"
#include "portable/Panel/Infos/CSmallDefaultText.h"
#include "portable/Panel/customs/CDualDependencyText.h"
#include "portable/Panel/customs/CPnlDrumPresetSelector.h"
#include "portable/Panel/customs/CPnlNoteSeqClrRnd.h"
#include "portable/Panel/customs/CPnlNoteSeqOffset.h"
#include "portable/Panel/customs/CPnlNoteSeqZoom.h"
#include "portable/Panel/customs/CPnlSeqClrRnd.h"
#include "portable/Panel/customs/CPnlVocoderPreset.h"
#include "portable/Panel/customs/CSingelDependencyText.h"
#include "portable/Panel/customs/CTripleDependencyText.h"
#include "portable/Panel/graphs/CPnlADBDSREnvGraph.h"
#include "portable/Panel/graphs/CPnlADEnvGraph.h"
#include "portable/Panel/graphs/CPnlADSRGraph.h"
#include "portable/Panel/graphs/CPnlAHDEnvGraph.h"
#include "portable/Panel/graphs/CPnlAREnvGraph.h"
#include "portable/Panel/graphs/CPnlAmpProcGraph.h"
#include "portable/Panel/graphs/CPnlClassicFilterGraph.h"
#include "portable/Panel/graphs/CPnlCombFltGraph.h"
#include "portable/Panel/graphs/CPnlDEnvGraph.h"
#include "portable/Panel/graphs/CPnlDXEnvGraph.h"
#include "portable/Panel/graphs/CPnlDXRouterGraph.h"
#include "portable/Panel/graphs/CPnlDistAGraph.h"
#include "portable/Panel/graphs/CPnlDistBGraph.h"
#include "portable/Panel/graphs/CPnlEqHiLoGraph.h"
#include "portable/Panel/graphs/CPnlEqHiMidLoGraph.h"
#include "portable/Panel/graphs/CPnlEqMidGraph.h"
#include "portable/Panel/graphs/CPnlGraphABC.h"
#include "portable/Panel/graphs/CPnlHEnvGraph.h"
#include "portable/Panel/graphs/CPnlLfoBGraph.h"
#include "portable/Panel/graphs/CPnlLfoCGraph.h"
#include "portable/Panel/graphs/CPnlLfoGraph.h"
#include "portable/Panel/graphs/CPnlModEnvGraph.h"
#include "portable/Panel/graphs/CPnlMultiEnvGraph.h"
#include "portable/Panel/graphs/CPnlNormalFilterGraph.h"
#include "portable/Panel/graphs/CPnlOperatorGraph.h"
#include "portable/Panel/graphs/CPnlOscCGraph.h"
#include "portable/Panel/graphs/CPnlOscSinShapeGraph.h"
#include "portable/Panel/graphs/CPnlPhaserGraph.h"
#include "portable/Panel/graphs/CPnlPulseOscGraph.h"
#include "portable/Panel/graphs/CPnlRndDistributionGraph.h"
#include "portable/Panel/graphs/CPnlRndTrigGraph.h"
#include "portable/Panel/graphs/CPnlSaturateGraph.h"
#include "portable/Panel/graphs/CPnlShapeBGraph.h"
#include "portable/Panel/graphs/CPnlSmallFilterGraph.h"
#include "portable/Panel/graphs/CPnlStaticFilterGraph.h"
#include "portable/Panel/graphs/CPnlTunedNoiseGraph.h"
#include "portable/Panel/graphs/CPnlVocoderGraph.h"
#include "portable/Panel/graphs/CPnlWrapGraph.h"
#include "portable/Panel/graphs/CPnlXMuxGraph.h"

// A plain switch from id to class. The graph and control classes receive only the panel and the
// position, so neither a size nor the caller's dependency count reaches them. The ids are data
// read from layouts: renumbering a case changes which item an existing layout shows, so new
// classes should take new ids.
std::unique_ptr<CPnlCustom> CCustomObjectFactory::CreateCustom(int id, CPanel* panel, int x, int y,
                                                               unsigned char dependencyCount)
{
    // The controls reserve their own dependency counts; the layout adds the
    // dependencies.
    switch (id)
    {
    case 1:
        return std::make_unique<CPnlADEnvGraph>(panel, x, y);
    case 2:
        return std::make_unique<CPnlSeqClrRnd>(panel, x, y);
    case 3:
        return std::make_unique<CPnlADSRGraph>(panel, x, y);
    case 4:
        return std::make_unique<CPnlModEnvGraph>(panel, x, y);
    case 5:
        return std::make_unique<CPnlAREnvGraph>(panel, x, y);
    case 6:
        return std::make_unique<CPnlDEnvGraph>(panel, x, y);
    case 7:
        return std::make_unique<CPnlHEnvGraph>(panel, x, y);
    case 8:
        return std::make_unique<CPnlVocoderGraph>(panel, x, y);
    // Builds the same class as id 36; a change meant for only one of the two ids needs a separate
    // class or an extra constructor argument.
    case 9:
        return std::make_unique<CPnlEqHiLoGraph>(panel, x, y);
    case 10:
        return std::make_unique<CPnlEqMidGraph>(panel, x, y);
    case 11:
        return std::make_unique<CPnlAmpProcGraph>(panel, x, y);
    case 12:
        return std::make_unique<CPnlXMuxGraph>(panel, x, y);
    case 13:
        return std::make_unique<CPnlPhaserGraph>(panel, x, y);
    case 14:
        return std::make_unique<CPnlDistAGraph>(panel, x, y);
    case 15:
        return std::make_unique<CPnlDistBGraph>(panel, x, y);
    case 16:
        return std::make_unique<CPnlWrapGraph>(panel, x, y);
    case 17:
        return std::make_unique<CPnlMultiEnvGraph>(panel, x, y);
    case 18:
        return std::make_unique<CPnlOscCGraph>(panel, x, y);
    case 19:
        return std::make_unique<CPnlPulseOscGraph>(panel, x, y);
    case 20:
        return std::make_unique<CPnlClassicFilterGraph>(panel, x, y);
    case 21:
        return std::make_unique<CPnlNormalFilterGraph>(panel, x, y);
    // Not a graph although it sits between graph ids: the id order does not group the classes by
    // kind, so a range test on the id cannot tell graphs from controls.
    case 22:
        return std::make_unique<CPnlVocoderPreset>(panel, x, y);
    case 23:
        return std::make_unique<CPnlADBDSREnvGraph>(panel, x, y);
    case 24:
        return std::make_unique<CPnlLfoGraph>(panel, x, y);
    case 25:
        return std::make_unique<CPnlNoteSeqZoom>(panel, x, y);
    case 26:
        return std::make_unique<CPnlNoteSeqOffset>(panel, x, y);
    case 27:
        return std::make_unique<CPnlNoteSeqClrRnd>(panel, x, y);
    case 28:
        return std::make_unique<CPnlAHDEnvGraph>(panel, x, y);
    case 29:
        return std::make_unique<CPnlDXEnvGraph>(panel, x, y);
    // Ids 30 and 31 share one class and differ only in the last argument, which fixes the filter
    // type when the item is made.
    case 30:
        return std::make_unique<CPnlSmallFilterGraph>(panel, x, y, CPnlFilterGraphABC::kLowPass);
    case 31:
        return std::make_unique<CPnlSmallFilterGraph>(panel, x, y, CPnlFilterGraphABC::kHighPass);
    case 32:
        return std::make_unique<CPnlOscSinShapeGraph>(panel, x, y);
    case 33:
        return std::make_unique<CPnlLfoBGraph>(panel, x, y);
    case 34:
        return std::make_unique<CPnlLfoCGraph>(panel, x, y);
    case 35:
        return std::make_unique<CPnlCombFltGraph>(panel, x, y);
    // Kept as its own case beside id 9, so layouts using either number get the same equaliser
    // graph.
    case 36:
        return std::make_unique<CPnlEqHiLoGraph>(panel, x, y);
    case 37:
        return std::make_unique<CPnlEqHiMidLoGraph>(panel, x, y);
    case 38:
        return std::make_unique<CPnlShapeBGraph>(panel, x, y);
    case 39:
        return std::make_unique<CPnlSaturateGraph>(panel, x, y);
    case 40:
        return std::make_unique<CPnlStaticFilterGraph>(panel, x, y);
    case 41:
        return std::make_unique<CPnlOperatorGraph>(panel, x, y);
    case 42:
        return std::make_unique<CPnlDXRouterGraph>(panel, x, y);
    case 43:
        return std::make_unique<CPnlTunedNoiseGraph>(panel, x, y);
    case 44:
        return std::make_unique<CPnlRndDistributionGraph>(panel, x, y);
    case 45:
        return std::make_unique<CPnlRndTrigGraph>(panel, x, y);
    // The highest id with a class. A further one goes in below, and the range named in the default
    // branch then has to move with it.
    case 46:
        return std::make_unique<CPnlDrumPresetSelector>(panel, x, y);
    // The one branch that uses dependencyCount, since the base class has no count of its own to
    // reserve. Being an unsigned char, it holds 0 to 255.
    default:
        // 0, the ids above 46 and -1 name no class: the plain graph base.
        return std::make_unique<CPnlGraphABC>(panel, x, y, dependencyCount);
    }
}

// The dependency count selects both the item class and the lookup that functionId is passed to.
// The function id is therefore only meaningful together with the count: id 7 with one dependency
// and id 7 with two go to different lookups.
std::unique_ptr<CPnlCustom> CCustomObjectFactory::CreateTextField(CPanel* panel, int x, int y,
                                                                  int width, int functionId,
                                                                  int dependencyCount)
{
    switch (dependencyCount)
    {
    // The text function is resolved once, here, and handed to the item's constructor, so the item
    // never sees the id itself.
    case 1:
        return std::make_unique<CSingelDependencyText>(
            panel, x, y, width, ParamText::GetSingelDependencyTextFunction(functionId));
    case 2:
        return std::make_unique<CDualDependencyText>(
            panel, x, y, width, ParamText::GetDualDependencyTextFunction(functionId));
    case 3:
        return std::make_unique<CTripleDependencyText>(
            panel, x, y, width, ParamText::GetTripleDependencyTextFunction(functionId));
    // Reached for 0, for negative counts and for 4 or more. The function id is ignored, and the
    // item shows the hint text of its first dependency in a field 14 pixels high.
    default:
        return std::make_unique<Infos::CSmallDefaultText>(panel, x, y, width);
    }
}
