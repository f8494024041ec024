// One knob step on a patch of 100 modules (70 in the voice area, 30 in the
// FX area, each panel on its area's canvas in one open window): the panel's
// request, as a knob's drag makes it, up to a changed model and a bubble
// ready for the synth. Goal (bench/goals.json): the editor's part of a
// connected step at most 20 us (2 % of one 1 ms USB frame).
//
// Beside the whole step, its two halves: the model's part alone (the same
// bubble applied without the set-up pass) and the application's set-up pass
// alone, which the patch runs after every bubble it applies.
//
// The canvas is the test canvas; the synth is the real one on the simulated
// instrument (tests/sim) behind the fake USB transport: the connected step's
// bubble goes out as a real-time frame, which the instrument takes on this
// thread; its own share of the step is counted apart (instrument_us), and
// the rest of the step's wall time is the editor's (editor_us).

#include "Vostrane/Core/views/CSolidColorGroupView.h"
#include "Vostrane/Core/views/CWindowRootGroupView.h"
#include "Vostrane/Core/windows/CABCWindow.h"
#include "Vostrane/Core/windows/CDocumentWindow.h"
#include "gui/PatchWindow/CPatchBackground.h"
#include "messages/CBubble.h"
#include "messages/patch/CMParamChange.h"
#include "portable/Modules/CModule.h"
#include "portable/Modules/CModuleFactory.h"
#include "portable/Modules/ModuleCatalogue.h"
#include "portable/Modules/SModuleInfo.h"
#include "portable/Modules/SParamInfo.h"
#include "portable/Panel/CControlContainerInterface.h"
#include "portable/Panel/CPanel.h"
#include "portable/Panel/graphs/Graph.h"
#include "portable/Panel/items/CPnlControl.h"
#include "portable/Patch/document/CPatch.h"
#include "portable/Patch/performance/CPerformance.h"
#include "portable/Port/CSynth.h"

#include "tests/support/CHeadlessEditorRig.h"
#include "tests/support/CSynthSlotRig.h"
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <stdexcept>
#include <vector>

namespace
{

using NSVostrane::s16;
using NSVostrane::u8;

constexpr u8 kVoiceModules = 70;
constexpr u8 kFxModules = 30;
constexpr s16 kWidth = 1600;
constexpr s16 kHeight = 1200;

// The first catalogue type for both areas whose parameter 0 takes the full
// range, as a knob does.
SModuleInfo const& KnobType()
{
    for (SModuleTypeEntry const& entry : ModuleCatalogue::Types())
        if (entry.info != nullptr && (entry.info->contextMask & 3u) == 3u &&
            entry.info->paramCount >= 1 && entry.info->params[0].maximum == 127)
            return *entry.info;
    throw std::runtime_error("the catalogue has no knob type");
}

class CDocument : public NSVostrane::CDocumentWindow
{
public:
    CDocument() : CDocumentWindow(CDocumentWindow::kGrowZoomDocumentStyle, "Bench") {}
};

// The editor with one patch window: a headless desktop, the built resource
// file, the application, the catalogue, the patch and its two canvases.
class CPatchWindow
{
public:
    CPatchWindow() : fRig(1920, 1440)
    {
        Graph::InitBitmaps();
        fFactory = std::make_unique<CModuleFactory>();
        CModuleFactory::gFactory = fFactory.get();

        fWindow = NSVostrane::CABCWindow::Adopt(std::make_unique<CDocument>());
        NSVostrane::CGlobalRect client(10, 30, 10 + kWidth, 30 + kHeight);
        NSVostrane::CGlobalRect frame;
        fWindow->ClientToFrame(&client, &frame);
        fWindow->PrimeAtPos(&frame);
        fBackdrop = std::make_unique<NSVostrane::CSolidColorGroupView>(fWindow->GetRootView());
        fBackdrop->SetBackgroundColor(NSVostrane::CRGBColor::kWhite);
        const NSVostrane::CLocalRect all(0, 0, kWidth, kHeight);
        fBackdrop->Position(&all);

        fPatch = std::make_unique<CPatch>(false, nullptr);
        fPatch->ClearAllDirtyFlags();
        fVoice = Canvas(NSFile_V7::kVoiceArea);
        fFx = Canvas(NSFile_V7::kFXArea);
        SModuleInfo const& type = KnobType();
        Fill(*fVoice, NSFile_V7::kVoiceArea, type, kVoiceModules);
        Fill(*fFx, NSFile_V7::kFXArea, type, kFxModules);
        fRig.Application().DriveCompleteEventLoop();
    }

    ~CPatchWindow()
    {
        fSlotRig.reset();
        fPatch.reset();
        fFx.reset();
        fVoice.reset();
        fBackdrop.reset();
        NSVostrane::CABCWindow::CloseAll();
        fFactory.reset();
        CModuleFactory::gFactory = nullptr;
        Graph::DisposeBitmaps();
    }

    CPatchWindow(CPatchWindow const&) = delete;
    CPatchWindow& operator=(CPatchWindow const&) = delete;

    // Binds the patch to slot A of a performance on the simulated
    // instrument, which takes both whole.
    void Connect()
    {
        fSlotRig = std::make_unique<NSTestSupport::CSynthSlotRig>(fRig.Clock());
        fSlotRig->Bind(fPerformance, *fPatch, CPatch::TSlot{0});
        // Bind shows the patch in a window of its own and closes it again,
        // which takes the panels off every canvas: new canvases of this
        // window take them back.
        fVoice.reset();
        fFx.reset();
        fVoice = Canvas(NSFile_V7::kVoiceArea);
        fFx = Canvas(NSFile_V7::kFXArea);
        fRig.Application().DriveCompleteEventLoop();
        if (Module().GetPanel()->GetPatch() != fPatch.get())
            throw std::runtime_error("the panels are not on the window's canvases");
    }
    // The instrument; none before Connect.
    NSTestSupport::CSynthSlotRig* Instrument() { return fSlotRig.get(); }

    CPatch& Patch() { return *fPatch; }
    NSVostrane::CApplication& Application() { return fRig.Application(); }

    // The module in the middle of the voice area and its knob of parameter 0.
    CModule& Module() { return *fPatch->GetPatchData(NSFile_V7::kVoiceArea).GetModule(35); }
    CPnlControl& Knob()
    {
        CPnlControl* knob =
            fPatch->GetControllerFromParamSpec(NSFile_V7::CParamSpec(NSFile_V7::kVoiceArea, 35, 0));
        if (knob == nullptr)
            throw std::runtime_error("the module has no control of parameter 0");
        return *knob;
    }

private:
    // The area's canvas, the voice area's above the FX area's; it takes the
    // panels the area holds already.
    std::unique_ptr<CPatchBackground> Canvas(NSFile_V7::EContext context)
    {
        const s16 split = kHeight * 2 / 3;
        const NSVostrane::CLocalRect rect = context == NSFile_V7::kVoiceArea
                                                ? NSVostrane::CLocalRect(0, 0, kWidth, split)
                                                : NSVostrane::CLocalRect(0, split, kWidth, kHeight);
        auto canvas = std::make_unique<CPatchBackground>(
            fPatch.get(), context, 0, 0, fBackdrop.get(), NSVostrane::CRGBColor::kWhite);
        canvas->Position(&rect);
        return canvas;
    }

    // count modules of the type, ids from 1, in rows of ten panels.
    void Fill(CPatchBackground& canvas, NSFile_V7::EContext context, SModuleInfo const& type,
              u8 count)
    {
        for (u8 i = 0; i < count; ++i)
        {
            const u8 column = u8(i % 10);
            const u8 row = u8(i / 10);
            CModule& module = fPatch->InternalNewModule(context, u8(type.type), u8(i + 1), column,
                                                        row, NSFile_V11::kModuleColor0,
                                                        NSFile_V11::kControlRate, {}, false);
            CPanel* panel = module.GetPanel();
            NSVostrane::CLocalRect r = panel->GetRect();
            r.Position(s16(column * (r.GetWidth() + 2)), s16(row * (r.GetHeight() + 2)));
            panel->Position(&r);
            canvas.PrfAddModule(panel);
        }
    }

    NSTestSupport::CHeadlessEditorRig fRig;
    std::unique_ptr<CModuleFactory> fFactory;
    NSVostrane::CABCWindow* fWindow = nullptr;
    std::unique_ptr<NSVostrane::CSolidColorGroupView> fBackdrop;
    CPerformance fPerformance;
    std::unique_ptr<NSTestSupport::CSynthSlotRig> fSlotRig;
    std::unique_ptr<CPatch> fPatch;
    std::unique_ptr<CPatchBackground> fVoice;
    std::unique_ptr<CPatchBackground> fFx;
};

// The instrument keeps every frame it received: forget them now and then, so
// that its memory does not grow with the iterations.
void ForgetReceivedFrames(CPatchWindow& window, std::size_t step)
{
    if (step % 4096 == 0 && window.Instrument() != nullptr)
        window.Instrument()->DropReceived();
}

// The whole step: the knob's request, two values in turn so that each step
// changes the model.
void KnobStep(benchmark::State& state, bool connected)
{
    CPatchWindow window;
    if (connected)
    {
        window.Connect();
        window.Instrument()->Rig().ResetStats();
    }
    CModule& module = window.Module();
    CPnlControl& knob = window.Knob();
    CControlContainerInterface& requests = module.GetPanel()->GetControlContainer();
    const u8 variation = window.Patch().GetFocusedParamSetting();
    std::size_t step = 0;
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state)
    {
        const u8 value = u8(64 + (step & 1));
        requests.CtrlRequestParamChange(&knob, value);
        if (module.GetParamValue(0, variation) != value)
            state.SkipWithError("the model did not change");
        ForgetReceivedFrames(window, ++step);
    }
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    state.counters["modules"] = kVoiceModules + kFxModules;
    if (window.Instrument() != nullptr)
    {
        const double instrument = window.Instrument()->Rig().Stats().fInstrumentSeconds;
        state.counters["instrument_us"] =
            benchmark::Counter(instrument * 1e6, benchmark::Counter::kAvgIterations);
        state.counters["editor_us"] =
            benchmark::Counter((seconds - instrument) * 1e6, benchmark::Counter::kAvgIterations);
    }
}

void KnobStepLocal(benchmark::State& state)
{
    KnobStep(state, false);
}
BENCHMARK(KnobStepLocal)->Unit(benchmark::kMicrosecond);

void KnobStepConnected(benchmark::State& state)
{
    KnobStep(state, true);
}
BENCHMARK(KnobStepConnected)->Unit(benchmark::kMicrosecond);

// The model's part alone: the bubble the panel makes, applied without the
// set-up pass.
void KnobStepWithoutSetUpPass(benchmark::State& state)
{
    CPatchWindow window;
    CModule& module = window.Module();
    CPatch& patch = window.Patch();
    const u8 variation = patch.GetFocusedParamSetting();
    std::size_t step = 0;
    for (auto _ : state)
    {
        const u8 value = u8(64 + (step++ & 1));
        CBubble bubble;
        bubble.fMolecules.push_back(
            std::make_unique<CMParamChange>(NSFile_V7::kVoiceArea, 35, 0, value, variation));
        bubble.fSlot = patch.GetSlotNumber();
        patch.BubbleInput(bubble, kNoForceSetup);
        if (module.GetParamValue(0, variation) != value)
            state.SkipWithError("the model did not change");
    }
}
BENCHMARK(KnobStepWithoutSetUpPass)->Unit(benchmark::kMicrosecond);

// The set-up pass alone, as the patch runs it after a bubble.
void SetUpPass(benchmark::State& state)
{
    CPatchWindow window;
    for (auto _ : state)
        window.Patch().ForceSetup();
}
BENCHMARK(SetUpPass)->Unit(benchmark::kMicrosecond);

} // namespace
