// Speed of a whole patch window of 1920 x 1080 client pixels: the toolbar
// band, the voice area, the splitter and the FX area, with 100 module panels
// (70 in the voice area, 30 in the FX area) and 150 curved shaded cables
// (105 and 45).
//
// PatchWindowFullRedraw: the whole window invalidated and drawn at once (the
// canvases composed piece by piece in the shared off-screen buffer), on a
// scene of small panels that both areas show whole. Its counters are what
// the last redraw drew: panels, the panels that drew themselves; cables,
// the cables of the canvases' renderers that lie in the area the redraw
// drew. Goal: 4 ms, at most 8 times the fill and copy of the same surface
// (SurfaceFillAndCopy, same run).
// PatchWindowKnobRedraw: the same scene after one knob step of a panel, the
// next loop pass drawing what the step invalidated. Goal: 0.2 ms.
// PatchWindowCableDragIdleStep: one idle step of a cable drag in a voice area
// 300 pixels high with the mouse at its edge, where the drag scrolls the
// canvas (the line erased and drawn again, the canvas shifted, the connector
// under the mouse searched). Goal: a quarter frame, 4 ms.
//
// The patch, its window and canvases are the real ones; the patch's window
// operations and the module clipboard are the recording stand-ins, as the
// tests link them.

#include "Vostrane/Core/geometry/CGlobalRect.h"
#include "Vostrane/Core/views/CView.h"
#include "bench/canvas/CPanelDrawProbe.h"
#include "bench/canvas/CanvasBenchScene.h"
#include "gui/PatchWindow/CCableDragDropManager.h"
#include "gui/PatchWindow/CCableRenderer.h"
#include "gui/PatchWindow/CPatchBackground.h"
#include "gui/PatchWindow/CPatchView.h"
#include "portable/Modules/CModule.h"
#include "portable/Panel/CControlContainerInterface.h"
#include "portable/Panel/CPanel.h"
#include "portable/Panel/graphs/Graph.h"
#include "portable/Panel/items/CPnlControl.h"
#include "portable/Panel/items/CPnlHole.h"
#include "portable/Patch/content/CPatchData.h"
#include "portable/Patch/content/CPatchHeader.h"
#include "portable/Patch/document/CPatch.h"
#include "tests/support/CHeadlessEditorRig.h"
#include "tests/support/CPatchWindowHost.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <stdexcept>
#include <vector>

namespace
{

using namespace NSVostrane;
using NSFile_V7::CConnector;
using NSTestSupport::CPatchWindowHost;

constexpr s16 kWidth = 1920;
constexpr s16 kHeight = 1080;
// The voice area's visible height without its scroll bar in the drag's
// scene.
constexpr s16 kScrolledVoiceHeight = 300;

enum class EScene
{
    // The canvas scene's mix, the voice area 300 pixels high: the FX area
    // shows every panel, the voice area a part of its panels.
    kScrolledVoice,
    // Small panels that both areas show whole.
    kEveryPanelShown
};

// The editor with the patch in its window, the client area 1920 x 1080.
class CFullWindow
{
public:
    explicit CFullWindow(EScene scene) : fRig(2560, 1440)
    {
        Graph::InitBitmaps();
        fHost = std::make_unique<CPatchWindowHost>();
        fPatch = &fHost->NewPatch();
        s16 voiceHeight = kScrolledVoiceHeight;
        switch (scene)
        {
        case EScene::kScrolledVoice:
            NSCanvasBench::FillArea(*fPatch, NSFile_V7::kVoiceArea, 70, 105);
            NSCanvasBench::FillArea(*fPatch, NSFile_V7::kFXArea, 30, 45);
            break;
        case EScene::kEveryPanelShown:
            voiceHeight = s16(NSCanvasBench::StackArea(*fPatch, NSFile_V7::kVoiceArea, 70, 105));
            NSCanvasBench::StackArea(*fPatch, NSFile_V7::kFXArea, 30, 45);
            break;
        }
        fPatch->ClearAllDirtyFlags();
        CPatchHeader header = fPatch->GetRequestedPatchHeader();
        header.SetSplitterPos(voiceHeight);
        fPatch->RequestPatchHeaderChange(header);
        fWindow = &fHost->OpenAtClient(*fPatch, CGlobalRect(10, 40, 10 + kWidth, 40 + kHeight));
        fWindow->SetCableStyle(CCableRenderer::kSnake3DStyle);
        Pass();
        if (fWindow->GetInnerRect().GetHeight() != kHeight)
            throw std::runtime_error("the window is not of full size");
        if (scene == EScene::kEveryPanelShown && !ShowsEveryPanel())
            throw std::runtime_error("an area does not show every panel whole");
    }

    ~CFullWindow()
    {
        fProbes.clear();
        fHost.reset();
        Graph::DisposeBitmaps();
    }

    CFullWindow(CFullWindow const&) = delete;
    CFullWindow& operator=(CFullWindow const&) = delete;

    CPatchView& Window() { return *fWindow; }
    CPatch& Patch() { return *fPatch; }
    CPatchBackground& Voice() { return CPatchWindowHost::Voice(*fWindow); }
    void Pass() { fRig.Application().DriveCompleteEventLoop(); }
    // The clock moves on by ticks (the auto-scroll steps at most once a
    // tick, once the mouse has stayed at an edge for half a second).
    void Advance(unsigned ticks) { fRig.Clock().AdvanceTicks(ticks); }

    // The mouse to the window-local point; it arrives with the next pass.
    void MoveMouse(s16 x, s16 y) { NSCanvasBench::MoveMouse(*fWindow, x, y); }

    CPnlHole& Hole(CConnector const& c)
    {
        return NSCanvasBench::Hole(*fPatch, NSFile_V7::kVoiceArea, c);
    }

    // From now on each panel notes whether a redraw drew it.
    void ProbePanels()
    {
        for (CPatchBackground* canvas : Canvases())
            for (std::size_t i = 0; i < canvas->CountSubViews(); ++i)
                if (auto* panel = dynamic_cast<CPanel*>(canvas->GetSubView(i)))
                    fProbes.push_back(std::make_unique<CPanelDrawProbe>(*panel));
    }
    // The panels drawn since the last call.
    int TakeDrawnPanels()
    {
        int drawn = 0;
        for (auto& probe : fProbes)
        {
            drawn += probe->WasDrawn() ? 1 : 0;
            probe->Forget();
        }
        return drawn;
    }
    // The cables a full redraw draws: those of each canvas's renderer that
    // are shown (their colour visible, or highlighted) and lie in the
    // canvas's visible area, all of which a full redraw draws.
    int CablesInView()
    {
        int cables = 0;
        for (CPatchBackground* canvas : Canvases())
        {
            CCableRenderer const& renderer = canvas->GetRenderer();
            const CLocalRect shown = canvas->GetInnerRect();
            for (std::size_t i = 0; i < renderer.GetCableCount(); ++i)
            {
                CRenderLineABC const& cable = renderer.GetCable(i);
                if ((cable.IsHighlighted() || renderer.IsColorVisible(cable.GetColor())) &&
                    cable.DoesIntersect(shown))
                    ++cables;
            }
        }
        return cables;
    }

private:
    std::vector<CPatchBackground*> Canvases()
    {
        return {fWindow->GetBkg(NSFile_V7::kVoiceArea), fWindow->GetBkg(NSFile_V7::kFXArea)};
    }

    bool ShowsEveryPanel()
    {
        for (CPatchBackground* canvas : Canvases())
        {
            const CLocalRect shown = canvas->GetInnerRect();
            for (std::size_t i = 0; i < canvas->CountSubViews(); ++i)
            {
                if (dynamic_cast<CPanel*>(canvas->GetSubView(i)) == nullptr)
                    continue;
                const CLocalRect panel = canvas->GetSubView(i)->GetRect();
                CLocalRect inside = panel;
                if (!inside.Intersect(shown) || !inside.IsEqual(panel))
                    return false;
            }
        }
        return true;
    }

    NSTestSupport::CHeadlessEditorRig fRig;
    std::unique_ptr<CPatchWindowHost> fHost;
    CPatch* fPatch = nullptr;
    CPatchView* fWindow = nullptr;
    std::vector<std::unique_ptr<CPanelDrawProbe>> fProbes;
};

// The whole window invalidated and drawn at once.
void PatchWindowFullRedraw(benchmark::State& state)
{
    CFullWindow window(EScene::kEveryPanelShown);
    for (auto _ : state)
    {
        window.Window().Invalidate();
        window.Window().ForcePaint();
    }
    window.ProbePanels();
    window.Window().Invalidate();
    window.Window().ForcePaint();
    state.counters["panels"] = window.TakeDrawnPanels();
    state.counters["cables"] = window.CablesInView();
}
BENCHMARK(PatchWindowFullRedraw)->Unit(benchmark::kMillisecond);

// A knob of the first voice module steps between two values; the step (the
// model's change and its set-up pass) is not timed, the pass that draws
// what it invalidated is. panels: the panels each redraw drew.
void PatchWindowKnobRedraw(benchmark::State& state)
{
    CFullWindow window(EScene::kEveryPanelShown);
    CPatch& patch = window.Patch();
    CModule& module = *patch.GetPatchData(NSFile_V7::kVoiceArea).GetModule(1);
    CPnlControl* knob =
        patch.GetControllerFromParamSpec(NSFile_V7::CParamSpec(NSFile_V7::kVoiceArea, 1, 0));
    if (knob == nullptr || module.GetPanel() == nullptr)
        throw std::runtime_error("the first module has no control of parameter 0");
    CPanel& panel = *module.GetPanel();
    const u8 variation = patch.GetFocusedParamSetting();
    window.ProbePanels();
    window.TakeDrawnPanels();
    std::size_t step = 0;
    int drawn = 0;
    for (auto _ : state)
    {
        state.PauseTiming();
        const u8 value = u8(64 + (step++ & 1));
        panel.GetControlContainer().CtrlRequestParamChange(knob, value);
        if (module.GetParamValue(0, variation) != value)
            state.SkipWithError("the model did not change");
        state.ResumeTiming();
        window.Pass();
        drawn += window.TakeDrawnPanels();
    }
    state.counters["panels"] = benchmark::Counter(drawn, benchmark::Counter::kAvgIterations);
}
BENCHMARK(PatchWindowKnobRedraw)->Unit(benchmark::kMillisecond);

// A new cable dragged from the first oscillator's output. The mouse stays at
// the voice area's lower edge, then at its upper edge, 90 steps each: the
// canvas scrolls 5 pixels a step through its 375 pixels of travel after the
// half second the drag waits at an edge (so about 5 steps in 6 scroll).
// Each step moves the mouse a pixel along the edge, moves the clock on by
// two ticks and runs one loop pass.
void PatchWindowCableDragIdleStep(benchmark::State& state)
{
    CFullWindow window(EScene::kScrolledVoice);
    CCableDragDropManager& drag = window.Voice().GetCDDManager();
    drag.BeginCableDrag(&window.Hole(CConnector(1, 0, true)));
    if (CView::GetMouseCaptureOwner() != &drag)
        state.SkipWithError("the drag did not start");
    const s16 edges[] = {s16(window.Voice().GetRect().fBottom - 2),
                         s16(window.Voice().GetRect().fTop + 2)};
    std::size_t step = 0;
    for (auto _ : state)
    {
        window.MoveMouse(s16(kWidth / 2 + (step & 1)), edges[(step / 90) & 1]);
        ++step;
        window.Advance(2);
        window.Pass();
    }
    drag.Abort();
}
BENCHMARK(PatchWindowCableDragIdleStep)->Unit(benchmark::kMicrosecond);

} // namespace
