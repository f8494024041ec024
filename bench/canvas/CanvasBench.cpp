// Speed of the area canvas at the size of a full-screen patch window (1920 x
// 1030 pixels) holding 100 module panels and 150 curved shaded cables: a full
// redraw (background, panels, cables, composed piece by piece in the shared
// off-screen buffer and copied to the window), and one idle step of a cable
// drag across it (the mouse moved by a pixel, the rubber-band line erased and
// drawn again, the connector under the mouse searched among every connector
// of the canvas). Goal for either: a quarter frame, 4 ms.
//
// The patch, its window, the canvas and the module clipboard are the real
// ones.

#include "Vostrane/Core/views/CView.h"
#include "bench/canvas/CCanvasBenchWindow.h"
#include "gui/PatchWindow/CCableDragDropManager.h"
#include "gui/PatchWindow/CPatchBackground.h"

#include <benchmark/benchmark.h>

namespace
{

using namespace NSCanvasBench;

// The whole canvas invalidated and drawn by the window's update. Argument:
// the number of cables (0 shows what the cables add).
void FullRedraw(benchmark::State& state)
{
    CCanvasWindow window(int(state.range(0)));
    CPatchBackground& canvas = window.Canvas();
    for (auto _ : state)
    {
        canvas.Invalidate(false);
        window.Window().ForcePaint();
    }
    state.counters["panels"] = kModules;
    state.counters["cables"] = double(state.range(0));
}
BENCHMARK(FullRedraw)->Arg(kCables)->Arg(0)->Unit(benchmark::kMillisecond);

// A new cable dragged from the first oscillator's output; each step moves
// the mouse one pixel to and fro in the middle of the canvas and runs one
// loop pass.
void CableDragIdleStep(benchmark::State& state)
{
    CCanvasWindow window;
    CCableDragDropManager& drag = window.Canvas().GetCDDManager();
    drag.BeginCableDrag(&window.Hole(CConnector(1, 0, true)));
    if (CView::GetMouseCaptureOwner() != &drag)
        state.SkipWithError("the drag did not start");
    std::size_t step = 0;
    for (auto _ : state)
    {
        window.MoveMouse(s16(kWidth / 2 + (step++ & 1)), kHeight / 2);
        window.Pass();
    }
    drag.Abort();
}
BENCHMARK(CableDragIdleStep)->Unit(benchmark::kMicrosecond);

} // namespace
