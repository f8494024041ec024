// The editor's peak resident memory (VmHWM of /proc/self/status, the whole
// process) with four simulated instruments connected over the fake USB
// transport, each synchronised with four slots of 100-module patches, and
// every one of the 16 patches shown in its own window on the headless
// desktop, opened as the editor opens a patch's window (its default size,
// stacked). The resource file is opened from disk as the editor opens its
// own. Goal: 80 MB. One run: the figure is the peak, not a time.
//
// The application, port manager, synth objects, performances, patches and
// windows are the real ones; the far ends are the simulated instrument.

#include "Vostrane/Core/files/CFileSpec.h"
#include "Vostrane/Core/geometry/CGlobalRect.h"
#include "bench/canvas/CanvasBenchScene.h"
#include "platform/files/SFileSpec.h"
#include "portable/Modules/CModule.h"
#include "portable/Patch/content/CPatchData.h"
#include "portable/Patch/document/CPatch.h"
#include "portable/Patch/performance/CPerformance.h"
#include "portable/Port/CPortManager.h"
#include "portable/Port/CSynth.h"
#include "portable/Utility/NamedRanges.h"
#include "tests/sim/CSimClock.h"
#include "tests/sim/CSimEditorProtocol.h"
#include "tests/sim/CSimInstrument.h"
#include "tests/sim/CSimSynthRig.h"
#include "tests/support/CHeadlessEditorRig.h"
#include "tests/support/CPatchWindowHost.h"
#include "tests/support/CTempFolder.h"

#include <benchmark/benchmark.h>

#include <cstddef>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace
{

constexpr int kInstruments = 4;
constexpr int kSlots = 4;
constexpr int kModules = 100;

// A field of /proc/self/status in bytes (the kernel gives kB); 0 when
// missing.
double StatusBytes(std::string const& field)
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind(field + ":", 0) == 0)
            return std::stod(line.substr(field.size() + 1)) * 1024;
    return 0;
}

// An instrument beside the rig's own, at the far end of the rig's fake USB
// service; its editor side answers every frame.
class CSecondInstrument
{
public:
    explicit CSecondInstrument(NSPlatform::CHeadlessClock& clock)
        : fClock(clock), fInstrument(fClock)
    {
        fInstrument.SetEditorSide([this](NSSim::SHostFrame const& frame)
                                  { return fProtocol.Frame(frame); });
    }
    CSimInstrument& Instrument() { return fInstrument; }
    CSimEditorProtocol& Protocol() { return fProtocol; }

private:
    CSimClock fClock;
    CSimInstrument fInstrument;
    CSimEditorProtocol fProtocol;
};

// The editor with four instruments connected and every slot's window open.
class CFourInstruments
{
public:
    CFourInstruments() : fEditor(1920, 1080)
    {
        fHost = std::make_unique<NSTestSupport::CPatchWindowHost>();
        WriteDocument();
        for (int i = 1; i < kInstruments; ++i)
            fOthers.push_back(std::make_unique<CSecondInstrument>(fEditor.Clock()));
        fRig = std::make_unique<CSimSynthRig>(fEditor.Clock());
        std::vector<CSimEditorProtocol*> protocols{&fRig->Protocol()};
        for (auto& other : fOthers)
            protocols.push_back(&other->Protocol());
        for (CSimEditorProtocol* protocol : protocols)
            for (int slot = 0; slot < kSlots; ++slot)
                protocol->LoadSlotDocument(static_cast<std::size_t>(slot), Spec(),
                                           "Slot " + std::to_string(slot));
        fRig->Plug();
        for (auto& other : fOthers)
            other->Instrument().PlugInto(fRig->Service());
        if (!SynchroniseAll(protocols))
            throw std::runtime_error("the instruments were not synchronised");
        OpenEveryWindow();
    }

    ~CFourInstruments()
    {
        fRig.reset();
        fOthers.clear();
        fHost.reset();
    }

    CFourInstruments(CFourInstruments const&) = delete;
    CFourInstruments& operator=(CFourInstruments const&) = delete;

    int Windows() const { return fWindows; }
    int Modules() const { return fModules; }

private:
    NSVostrane::CFileSpec Spec() const
    {
        const NSPlatform::SFileSpec spec = NSPlatform::FileSpecFromPath(fFolder.File("slot.vxp"));
        return NSVostrane::CFileSpec(&spec);
    }

    // The slots' patch: the window benchmarks' scene of 100 modules, 70 in
    // the voice area and 30 in the FX area, with 150 cables.
    void WriteDocument() const
    {
        auto patch = std::make_unique<CPatch>(false, nullptr);
        NSCanvasBench::StackArea(*patch, NSFile_V7::kVoiceArea, 70, 105);
        NSCanvasBench::StackArea(*patch, NSFile_V7::kFXArea, kModules - 70, 45);
        patch->ClearAllDirtyFlags();
        if (!patch->SaveToFile(Spec()))
            throw std::runtime_error("the slots' patch document could not be written");
    }

    int OpenPorts() const
    {
        int open = 0;
        for (unsigned char port = 0; port < kInstruments; ++port)
            if (fRig->Manager().GetPortType(CPortManager::TPortNumber(port)) != Port::kDisabled)
                ++open;
        return open;
    }

    // Passes until every instrument received the end of its editor-sync
    // lock (0x7D 0x00); once every port is open each pass also waits until
    // every receive thread has taken what its instrument sent.
    bool SynchroniseAll(std::vector<CSimEditorProtocol*> const& protocols)
    {
        const auto unlocked = [](CSimEditorProtocol const& protocol)
        {
            for (auto const& received : protocol.Received())
                if (received.fFrame.fData == CSimSynthRig::TBytes{0x7D, 0x00})
                    return true;
            return false;
        };
        for (int pass = 0; pass < CSimSynthRig::kMaxPasses; ++pass)
        {
            bool all = true;
            for (CSimEditorProtocol* protocol : protocols)
                all = all && unlocked(*protocol);
            if (all)
            {
                fRig->Pass();
                return true;
            }
            fRig->Pass();
            if (OpenPorts() == kInstruments)
                for (auto& other : fOthers)
                    other->Instrument().WaitForBlockedInterruptRead();
        }
        return false;
    }

    // Each synth's patches in windows of their own, where the editor puts
    // them.
    void OpenEveryWindow()
    {
        for (unsigned char port = 0; port < kInstruments; ++port)
        {
            CSynth* synth = fRig->Manager().GetSynth(CPortManager::TPortNumber(port));
            CPerformance* performance = synth != nullptr ? synth->GetPerformance() : nullptr;
            if (performance == nullptr)
                throw std::runtime_error("an instrument has no performance");
            for (unsigned char slot = 0; slot < CPerformance::kNumberOfSlots; ++slot)
            {
                CPatch* patch = performance->GetPatch(CPerformance::TSlot(slot));
                if (patch == nullptr)
                    throw std::runtime_error("a slot has no patch");
                int modules = 0;
                for (auto context : {NSFile_V7::kVoiceArea, NSFile_V7::kFXArea})
                    for ([[maybe_unused]] CModule* module : patch->GetPatchData(context))
                        ++modules;
                if (modules != kModules)
                    throw std::runtime_error("a slot's patch is not the document's");
                fModules += modules;
                fHost->Open(*patch);
                ++fWindows;
            }
        }
        fEditor.Application().DriveCompleteEventLoop();
    }

    NSTestSupport::CHeadlessEditorRig fEditor;
    std::unique_ptr<NSTestSupport::CPatchWindowHost> fHost;
    CTempFolder fFolder;
    std::vector<std::unique_ptr<CSecondInstrument>> fOthers;
    std::unique_ptr<CSimSynthRig> fRig;
    int fWindows = 0;
    int fModules = 0;
};

void PeakResidentMemory(benchmark::State& state)
{
    int windows = 0;
    int modules = 0;
    for (auto _ : state)
    {
        CFourInstruments editor;
        windows = editor.Windows();
        modules = editor.Modules();
        state.counters["peak_resident_bytes"] = StatusBytes("VmHWM");
        state.counters["resident_bytes"] = StatusBytes("VmRSS");
    }
    state.counters["windows"] = windows;
    state.counters["modules"] = modules;
}
BENCHMARK(PeakResidentMemory)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
