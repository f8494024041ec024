// Speed of the area canvas at the size of a full-screen patch window (1920 x
// 1030 pixels) holding 100 module panels and 150 curved shaded cables: a full
// redraw (background, panels, cables, composed piece by piece in the shared
// off-screen buffer and copied to the window), and one idle step of a cable
// drag across it (the mouse moved by a pixel, the rubber-band line erased and
// drawn again, the connector under the mouse searched among every connector
// of the canvas). Goal for either: a quarter frame, 4 ms.
//
// The patch and the canvas are the real ones; the patch window and the
// module clipboard are the recording stand-ins, as the tests link them.

#include "Vostrane/Core/geometry/CGlobalRect.h"
#include "Vostrane/Core/views/CWindowRootGroupView.h"
#include "Vostrane/Core/windows/CABCWindow.h"
#include "Vostrane/Core/windows/CDocumentWindow.h"
#include "gui/PatchWindow/CPatchView.h"
#include "gui/PatchWindow/CCableDragDropManager.h"
#include "gui/PatchWindow/CCableRenderer.h"
#include "gui/PatchWindow/CPatchBackground.h"
#include "gui/PatchWindow/CPatchBkgBitmap.h"
#include "messages/CBubble.h"
#include "messages/CMCableConnect.h"
#include "platform/window/SInputEvent.h"
#include "platform/window/headless/CHeadlessWindowSystem.h"
#include "portable/Modules/CModule.h"
#include "portable/Modules/CModuleFactory.h"
#include "portable/Panel/CPanel.h"
#include "portable/Panel/CPnlHole.h"
#include "portable/Panel/Graph.h"
#include "portable/Patch/CPatch.h"
#include "portable/Patch/CPatchData.h"
#include "portable/Patch/CPatchManager.h"
#include "tests/support/CHeadlessEditorRig.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <stdexcept>
#include <vector>

namespace
{

using namespace NSVostrane;
using NSFile_V7::CConnector;
using NSFile_V7::kVoiceArea;

constexpr s16 kWidth = 1920;
constexpr s16 kHeight = 1030;
constexpr int kModules = 100;
constexpr int kCables = 150;

// Oscillators (two inputs, an output; 7 rows), amplifiers (an input, an
// output; 2 rows) and four-input output modules (3 rows), in that mix.
constexpr u8 kOscType = 97;
constexpr u8 kAmpType = 81;
constexpr u8 kOut4Type = 3;
constexpr u8 kTypes[] = {kOscType, kAmpType, kOut4Type, kAmpType};

class CFrameWindow : public CDocumentWindow
{
public:
    CFrameWindow() : CDocumentWindow(CDocumentWindow::kGrowZoomDocumentStyle, "Frame") {}
};

// The editor with one patch window whose voice canvas fills its client area.
class CCanvasWindow
{
public:
    explicit CCanvasWindow(int cables = kCables) : fRig(2560, 1440)
    {
        Graph::InitBitmaps();
        CPatchBkgBitmap::gPatchBkgBitmap = std::make_unique<CPatchBkgBitmap>();
        fFactory = std::make_unique<CModuleFactory>();
        CModuleFactory::gFactory = fFactory.get();
        fManager = std::make_unique<CPatchManager>();
        CPatchManager::gManager = fManager.get();
        fPatch = fManager->CreateEmptyPatch(false);
        Fill(cables);

        // Document windows all have the same borders.
        CABCWindow* measure = CABCWindow::Adopt(std::make_unique<CFrameWindow>());
        const CGlobalRect client(10, 40, 10 + kWidth, 40 + kHeight);
        CGlobalRect frame;
        measure->ClientToFrame(&client, &frame);
        measure->MarkForClosing();
        CABCWindow::CloseAllMarkedForClosing();
        fPatch->OpenPatchView(&frame);
        fWindow = fPatch->GetPatchView();
        fCanvas = std::make_unique<CPatchBackground>(fPatch, kVoiceArea, 2021, 2022,
                                                     fWindow->GetRootView(), CRGBColor::kWhite);
        const CLocalRect all(0, 0, kWidth, kHeight);
        fCanvas->Position(&all);
        fCanvas->SetCableStyle(CCableRenderer::kSnake3DStyle);
        Pass();
        if (fManager->GetTopPatch() != fPatch)
            throw std::runtime_error("the patch's window is not the top one");
    }

    ~CCanvasWindow()
    {
        fCanvas.reset();
        CABCWindow::CloseAll();
        CPatchManager::gManager = nullptr;
        fManager.reset();
        CModuleFactory::gFactory = nullptr;
        fFactory.reset();
        CPatchBkgBitmap::gPatchBkgBitmap.reset();
        Graph::DisposeBitmaps();
    }

    CCanvasWindow(CCanvasWindow const&) = delete;
    CCanvasWindow& operator=(CCanvasWindow const&) = delete;

    CPatchBackground& Canvas() { return *fCanvas; }
    CPatchView& Window() { return *fWindow; }
    // One loop pass: events, change requests, drawing, idle.
    void Pass() { fRig.Application().DriveCompleteEventLoop(); }

    // The mouse to the window-local point; it arrives with the next pass.
    void MoveMouse(s16 x, s16 y)
    {
        auto* system =
            dynamic_cast<NSPlatform::CHeadlessWindowSystem*>(NSPlatform::CWindowSystem::Current());
        if (system == nullptr)
            throw std::runtime_error("no headless window system");
        s16 h = 0, v = 0;
        fWindow->MacLocalToGlobal(x, y, &h, &v);
        NSPlatform::SInputEvent in;
        in.type = NSPlatform::SInputEvent::EType::kMouseMotion;
        in.position = NSPlatform::SPoint{v, h};
        system->Script(in);
    }

    CPnlHole& Hole(CConnector const& c)
    {
        CModule* module = fPatch->GetPatchData(kVoiceArea).GetModule(c.fModuleId);
        CPnlHole* hole = module != nullptr && module->GetPanel() != nullptr
                             ? module->GetPanel()->GetHole(NSFile_V11::CConnectorSpec(c))
                             : nullptr;
        if (hole == nullptr)
            throw std::runtime_error("no such connector");
        return *hole;
    }

private:
    // kModules panels in seven columns of 256 pixels, each column filled from
    // the top; then the cables, each from an output to a free input of
    // another module.
    void Fill(int cables)
    {
        std::vector<CConnector> outputs;
        std::vector<CConnector> inputs;
        const int perColumn = (kModules + 6) / 7;
        u8 row = 0;
        for (int i = 0; i < kModules; ++i)
        {
            if (i % perColumn == 0)
                row = 0;
            const u8 id = u8(i + 1);
            const u8 type = kTypes[i % 4];
            CModule& module = fPatch->InternalNewModule(kVoiceArea, type, id, u8(i / perColumn),
                                                        row, NSFile_V11::kModuleColor0,
                                                        NSFile_V11::kControlRate, {}, false);
            module.CleanAllDirtyFlags();
            const int inputCount = type == kOscType ? 2 : type == kAmpType ? 1 : 4;
            for (int n = 0; n < inputCount; ++n)
                inputs.emplace_back(id, u8(n), false);
            if (type != kOut4Type)
                outputs.emplace_back(id, 0, true);
            row = u8(row + (type == kOscType ? 7 : type == kAmpType ? 2 : 3) + 1);
        }
        CBubble bubble;
        std::size_t next = 0;
        for (int c = 0; c < cables && next < inputs.size(); ++c)
        {
            CConnector const& from = outputs[std::size_t(c) * 7 % outputs.size()];
            while (next < inputs.size() && inputs[next].fModuleId == from.fModuleId)
                ++next;
            if (next == inputs.size())
                break;
            bubble.fMolecules.push_back(std::make_unique<CMCableConnect>(
                kVoiceArea, from, inputs[next++], NSFile_V11::ECableColor(c % 7),
                CMCableABC::kSingleEdit));
        }
        fPatch->BubbleInput(bubble, kNoForceSetup);
        fPatch->ClearAllDirtyFlags();
        if (fPatch->GetPatchData(kVoiceArea).GetNoOfCableSegments() != std::size_t(cables))
            throw std::runtime_error("the patch did not take every cable");
    }

    NSTestSupport::CHeadlessEditorRig fRig;
    std::unique_ptr<CModuleFactory> fFactory;
    std::unique_ptr<CPatchManager> fManager;
    CPatch* fPatch = nullptr;
    CPatchView* fWindow = nullptr;
    std::unique_ptr<CPatchBackground> fCanvas;
};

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
