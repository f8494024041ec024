// Speed of a whole patch window of 1920 x 1080 client pixels: the toolbar
// band, the voice area with 70 module panels and 105 cables, the splitter,
// the FX area with 30 panels and 45 cables (100 panels, 150 curved shaded
// cables). A full redraw of the window (every view, the canvases composed
// piece by piece in the shared off-screen buffer), and one idle step of a
// cable drag in the voice area (300 pixels high) with the mouse at its edge,
// where the drag scrolls the canvas (the line erased and drawn again, the
// canvas shifted, the connector under the mouse searched). Goal for either: a
// quarter frame, 4 ms.
//
// The patch, its window and canvases are the real ones; the patch's window
// operations and the module clipboard are the recording stand-ins, as the
// tests link them.

#include "Vostrane/Core/geometry/CGlobalRect.h"
#include "Vostrane/Core/views/CView.h"
#include "bench/canvas/CanvasBenchScene.h"
#include "gui/PatchWindow/CCableDragDropManager.h"
#include "gui/PatchWindow/CCableRenderer.h"
#include "gui/PatchWindow/CPatchBackground.h"
#include "gui/PatchWindow/CPatchView.h"
#include "portable/Panel/graphs/Graph.h"
#include "portable/Panel/items/CPnlHole.h"
#include "portable/Patch/content/CPatchHeader.h"
#include "portable/Patch/document/CPatch.h"
#include "tests/support/CHeadlessEditorRig.h"
#include "tests/support/CPatchWindowHost.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <stdexcept>

namespace
{

using namespace NSVostrane;
using NSFile_V7::CConnector;
using NSTestSupport::CPatchWindowHost;

constexpr s16 kWidth = 1920;
constexpr s16 kHeight = 1080;
// The voice area's visible height without its scroll bar.
constexpr s16 kVoiceHeight = 300;

// The editor with the patch in its window, the client area 1920 x 1080.
class CFullWindow
{
public:
    CFullWindow() : fRig(2560, 1440)
    {
        Graph::InitBitmaps();
        fHost = std::make_unique<CPatchWindowHost>();
        fPatch = &fHost->NewPatch();
        NSCanvasBench::FillArea(*fPatch, NSFile_V7::kVoiceArea, 70, 105);
        NSCanvasBench::FillArea(*fPatch, NSFile_V7::kFXArea, 30, 45);
        fPatch->ClearAllDirtyFlags();
        CPatchHeader header = fPatch->GetRequestedPatchHeader();
        header.SetSplitterPos(kVoiceHeight);
        fPatch->RequestPatchHeaderChange(header);
        fWindow = &fHost->OpenAtClient(*fPatch, CGlobalRect(10, 40, 10 + kWidth, 40 + kHeight));
        fWindow->SetCableStyle(CCableRenderer::kSnake3DStyle);
        Pass();
        if (fWindow->GetInnerRect().GetHeight() != kHeight)
            throw std::runtime_error("the window is not of full size");
    }

    ~CFullWindow()
    {
        fHost.reset();
        Graph::DisposeBitmaps();
    }

    CFullWindow(CFullWindow const&) = delete;
    CFullWindow& operator=(CFullWindow const&) = delete;

    CPatchView& Window() { return *fWindow; }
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

private:
    NSTestSupport::CHeadlessEditorRig fRig;
    std::unique_ptr<CPatchWindowHost> fHost;
    CPatch* fPatch = nullptr;
    CPatchView* fWindow = nullptr;
};

// The whole window invalidated and drawn at once.
void PatchWindowFullRedraw(benchmark::State& state)
{
    CFullWindow window;
    for (auto _ : state)
    {
        window.Window().Invalidate();
        window.Window().ForcePaint();
    }
    state.counters["panels"] = 100;
    state.counters["cables"] = 150;
}
BENCHMARK(PatchWindowFullRedraw)->Unit(benchmark::kMillisecond);

// A new cable dragged from the first oscillator's output. The mouse stays at
// the voice area's lower edge, then at its upper edge, 90 steps each: the
// canvas scrolls 5 pixels a step through its 375 pixels of travel after the
// half second the drag waits at an edge (so about 5 steps in 6 scroll).
// Each step moves the mouse a pixel along the edge, moves the clock on by
// two ticks and runs one loop pass.
void PatchWindowCableDragIdleStep(benchmark::State& state)
{
    CFullWindow window;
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
