// The filter graphs' Draw, each class in a state that draws its whole
// curve, filled below (the response graphs with resonance, the teeth with
// feedback); and the redraw of a filter's panel with its graph after one
// knob step.
//
// FilterPanelKnobRedraw: the multimode filter of the catalogue in a real
// patch in its window, its response graph on its panel; its cutoff knob
// steps between two values through the panel's own request (the model's
// change and its set-up pass are not timed), and the loop pass that draws
// what the step invalidated is. Counter graph_reads: the graph followed
// every step.

#include "bench/graphs/CGraphBenches.h"
#include "gui/PatchWindow/CPatchView.h"
#include "portable/Modules/CModule.h"
#include "portable/Panel/CControlContainerInterface.h"
#include "portable/Panel/CPanel.h"
#include "portable/Panel/graphs/CPnlClassicFilterGraph.h"
#include "portable/Panel/graphs/CPnlCombFltGraph.h"
#include "portable/Panel/graphs/CPnlNormalFilterGraph.h"
#include "portable/Panel/graphs/CPnlPhaserGraph.h"
#include "portable/Panel/graphs/CPnlSmallFilterGraph.h"
#include "portable/Panel/graphs/CPnlStaticFilterGraph.h"
#include "portable/Panel/graphs/Graph.h"
#include "portable/Panel/items/CPnlControl.h"
#include "portable/Patch/document/CPatch.h"
#include "tests/support/CHeadlessEditorRig.h"
#include "tests/support/CPatchWindowHost.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <stdexcept>

namespace NSGraphBench
{
namespace
{

using G = CGraphBenches;
using NSVostrane::u8;

const G::CAdd kNormal("NormalFilter", G::Make<CPnlNormalFilterGraph>(),
                      G::Params({64, 100, 0, 1, 1, 1}));
const G::CAdd kNormalBandStop("NormalFilter/bandstop", G::Make<CPnlNormalFilterGraph>(),
                              G::Params({64, 100, 3, 1, 0, 1}));
const G::CAdd kStatic("StaticFilter", G::Make<CPnlStaticFilterGraph>(),
                      G::Params({40, 127, 1, 1, 1}));
const G::CAdd kClassic("ClassicFilter", G::Make<CPnlClassicFilterGraph>(),
                       G::Params({64, 127, 2, 1}));
const G::CAdd kSmall("SmallFilter", G::Make<CPnlSmallFilterGraph>(CPnlFilterGraphABC::kLowPass),
                     G::Params({64, 1, 2}));
const G::CAdd kComb("CombFilter", G::Make<CPnlCombFltGraph>(), G::Params({96, 2}));
const G::CAdd kPhaser("Phaser", G::Make<CPnlPhaserGraph>(), G::Params({80, 96, 5, 2}));

// The multimode filter of the catalogue, whose layout carries the normal
// response graph.
constexpr u8 kMultimodeFilter = 51;

void FilterPanelKnobRedraw(benchmark::State& state)
{
    NSTestSupport::CHeadlessEditorRig rig(1024, 768);
    Graph::InitBitmaps();
    {
        NSTestSupport::CPatchWindowHost host;
        CPatch& patch = host.NewPatch();
        CModule& module = NSTestSupport::CPatchWindowHost::AddModule(patch, NSFile_V7::kVoiceArea,
                                                                     kMultimodeFilter, 1, 0, 0);
        patch.ClearAllDirtyFlags();
        host.OpenAtClient(patch, NSVostrane::CGlobalRect(40, 60, 640, 460));
        CPanel& panel = *module.GetPanel();
        CPnlNormalFilterGraph const* graph = nullptr;
        for (std::size_t i = 0; i < panel.CountSubViews(); ++i)
            if (auto const* g = dynamic_cast<CPnlNormalFilterGraph const*>(panel.GetSubView(i)))
                graph = g;
        CPnlControl* knob =
            patch.GetControllerFromParamSpec(NSFile_V7::CParamSpec(NSFile_V7::kVoiceArea, 1, 0));
        if (graph == nullptr || knob == nullptr)
            throw std::runtime_error("the filter's panel has no graph or no cutoff knob");
        rig.Application().DriveCompleteEventLoop();
        std::size_t step = 0;
        int reads = 0;
        for (auto _ : state)
        {
            state.PauseTiming();
            const u8 value = u8(64 + (step++ & 1));
            panel.GetControlContainer().CtrlRequestParamChange(knob, value);
            reads += graph->GetCutoff() == value ? 1 : 0;
            state.ResumeTiming();
            rig.Application().DriveCompleteEventLoop();
        }
        state.counters["graph_reads"] =
            benchmark::Counter(reads, benchmark::Counter::kAvgIterations);
    }
    Graph::DisposeBitmaps();
}
BENCHMARK(FilterPanelKnobRedraw)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace NSGraphBench
