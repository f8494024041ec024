// Speed of the module clipboard's drag over the full-screen canvas of 100
// module panels: one idle step of a drag-copy (Alt held) of 10 selected
// modules, the mouse moved by a pixel: the ten pairs of exclusive-or frames
// erased and drawn again at the new place, and the target under the mouse
// found. Goal: a quarter frame, 4 ms.

#include "bench/canvas/CCanvasBenchWindow.h"
#include "gui/PatchWindow/CPatchBackground.h"
#include "gui/clipboard/CClipboard.h"
#include "platform/window/SInputEvent.h"
#include "portable/Modules/CModule.h"
#include "portable/Panel/CPanel.h"
#include "portable/Patch/content/CPatchData.h"
#include "portable/Patch/document/CPatch.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace
{

using namespace NSCanvasBench;

constexpr int kSelected = 10;

void ClipboardDragCopyIdleStep(benchmark::State& state)
{
    CCanvasWindow window(0);
    CPatchBackground& canvas = window.Canvas();
    CPatch* patch = canvas.GetPatch();
    // Made after the window, so that only this canvas is a target.
    auto clipboard = std::make_unique<CClipboard>();
    CClipboard::gClipboard = clipboard.get();
    clipboard->AddTarget(&canvas);

    CPanel* first = nullptr;
    for (int id = 1; id <= kSelected; ++id)
    {
        CModule* module = patch->GetPatchData(kVoiceArea).GetModule(u8(id));
        if (module == nullptr || module->GetPanel() == nullptr)
        {
            state.SkipWithError("a module to select is missing");
            return;
        }
        patch->AddToSelection(module->GetPanel());
        if (first == nullptr)
            first = module->GetPanel();
    }
    const CLocalRect r = first->GetRect();
    const auto x = s16(r.fLeft + 20);
    const auto y = s16(r.fTop + 5);
    window.MoveMouse(x, y, NSPlatform::kInputAlt);
    window.Pass();
    clipboard->BeginMoveOrDragCopyOperation(first, &patch->GetSelection(),
                                            s16(x - r.fLeft + first->GetAbsXCoord()),
                                            s16(y - r.fTop + first->GetAbsYCoord()));
    // Past the start threshold, into the middle of the canvas.
    for (int i = 0; i < 3; ++i)
    {
        window.MoveMouse(kWidth / 2, kHeight / 2, NSPlatform::kInputAlt);
        window.Pass();
    }
    if (clipboard->GetCurrentTarget() != &canvas || clipboard->GetCopyOrMove() != 1 ||
        clipboard->GetPrepared() == nullptr ||
        clipboard->GetPrepared()->size() != std::size_t(kSelected))
        state.SkipWithError("the drag-copy is not over the canvas");

    std::size_t step = 0;
    for (auto _ : state)
    {
        window.MoveMouse(s16(kWidth / 2 + (step++ & 1)), kHeight / 2, NSPlatform::kInputAlt);
        window.Pass();
    }
    state.counters["panels"] = kModules;
    state.counters["frames"] = kSelected;

    clipboard->Abort();
    clipboard->RemoveTarget(&canvas);
    CClipboard::gClipboard = nullptr;
}
BENCHMARK(ClipboardDragCopyIdleStep)->Unit(benchmark::kMicrosecond);

} // namespace
