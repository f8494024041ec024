// The editor brought into step with an instrument whose four slots hold
// patches of 30 modules, the instrument answering at once. Counters: the
// editor's processor time per slot (the process's time, every thread, less
// what the instrument spent on the host's writes, decoding, answering and
// queueing: instrument_ms per synchronisation, and less the rig's own waits
// for the receive thread between two passes: rig_wait_ms; both measured on
// the thread that spent them), the frames and bytes each way, and the
// wire time of the same exchange at 12 Mbit/s, each transfer taking at least
// one 1 ms USB frame; wire_ratio is the editor's time over the wire time.
// floor_ratio is the part of that ratio that no editor code can remove on
// this machine: the processor time of the least the receive task must do for
// each packet (be woken from its blocked read by another thread, then pause
// its fixed 10 ms before reading again), measured in the same run. The
// receive task pauses in real time here, as on a user's machine, although
// the transport is the fake one (CSimSynthRig::EReceivePause::kReal).

#include "bench/support/CBenchEditor.h"
#include "platform/clock/CHeadlessClock.h"
#include "portable/Patch/managers/CPatchManager.h"
#include "portable/Patch/managers/CPerformanceManager.h"
#include "portable/Port/CPortManager.h"
#include "tests/sim/CSimSynthRig.h"
#include "tests/sim/SimDocuments.h"
#include "tests/sim/ThreadCpuTime.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <ctime>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>

namespace
{

constexpr int kSlots = 4;
constexpr int kModules = 30;
constexpr double kWireBitsPerSecond = 12e6;
constexpr double kUsbFrameSeconds = 0.001;

// The editor as far as a connected synth needs it: the benchmarks' editor,
// the patch manager, documents for the instrument's slots, and the port
// manager idled by the application's idle.
class CEditor
{
public:
    CEditor()
    {
        fPatches = std::make_unique<CPatchManager>();
        CPatchManager::gManager = fPatches.get();
        for (int slot = 0; slot < kSlots; ++slot)
            NSSimDocuments::WritePatchDocument(Spec(slot), kModules, slot);
        fBase.Application().fOnIdle = []
        {
            if (CPortManager::gManager != nullptr)
                CPortManager::gManager->Idle();
        };
    }
    ~CEditor()
    {
        Forget();
        fPatches.reset();
    }
    CEditor(const CEditor&) = delete;
    CEditor& operator=(const CEditor&) = delete;

    NSVostrane::CFileSpec Spec(int slot) const
    {
        return fBase.Spec("slot" + std::to_string(slot) + ".vxp");
    }
    NSTestSupport::CEditorTestApplication& Application() { return fBase.Application(); }
    // Every patch and performance of the last connection goes.
    void Forget()
    {
        fPatches->DeleteAll();
        CPerformanceManager::DeleteAll();
    }

private:
    NSBenchSupport::CBenchEditor fBase;
    std::unique_ptr<CPatchManager> fPatches;
};

// The receiving thread's processor time, in seconds, for `packets`
// hand-offs from another thread while it is blocked waiting for them, each
// followed by its pause of 10 ms.
double ReceiveFloorSeconds(std::size_t packets)
{
    std::mutex lock;
    std::condition_variable changed;
    std::size_t posted = 0;
    bool blocked = false;
    double seconds = 0;
    std::thread receiver(
        [&]
        {
            const double start = NSSim::ThreadCpuSeconds();
            for (std::size_t taken = 0; taken < packets; ++taken)
            {
                std::unique_lock held(lock);
                blocked = true;
                changed.notify_all();
                changed.wait(held, [&] { return posted > taken; });
                blocked = false;
                // The pause, interruptible as the receive task's is.
                changed.wait_for(held, std::chrono::milliseconds(10), [] { return false; });
            }
            seconds = NSSim::ThreadCpuSeconds() - start;
        });
    for (std::size_t sent = 0; sent < packets; ++sent)
    {
        std::unique_lock held(lock);
        changed.wait(held, [&] { return blocked; });
        ++posted;
        changed.notify_all();
    }
    receiver.join();
    return seconds;
}

void BM_SynchroniseFourSlots(benchmark::State& state)
{
    CEditor editor;
    auto& clock = dynamic_cast<NSPlatform::CHeadlessClock&>(NSPlatform::CClock::Current());
    double editorSeconds = 0;
    double instrumentSeconds = 0;
    double rigWaitSeconds = 0;
    double wireSeconds = 0;
    CSimSynthRig::SStats total;
    for (auto _ : state)
    {
        state.PauseTiming();
        auto rig = std::make_unique<CSimSynthRig>(clock, CSimSynthRig::EReceivePause::kReal);
        for (int slot = 0; slot < kSlots; ++slot)
            rig->Protocol().LoadSlotDocument(static_cast<std::size_t>(slot), editor.Spec(slot),
                                             "Slot " + std::to_string(slot));
        rig->fIdle = [&editor] { editor.Application().Idle(); };
        state.ResumeTiming();

        const std::clock_t start = std::clock();
        rig->Plug();
        if (!rig->Synchronise())
            throw std::runtime_error("the synchronisation did not end");
        const double process = static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;

        state.PauseTiming();
        const CSimSynthRig::SStats stats = rig->Stats();
        editorSeconds += process - stats.fInstrumentSeconds - stats.fRigWaitSeconds;
        instrumentSeconds += stats.fInstrumentSeconds;
        rigWaitSeconds += stats.fRigWaitSeconds;
        for (const std::size_t bytes : stats.fTransfers)
            wireSeconds +=
                std::max(kUsbFrameSeconds, static_cast<double>(bytes) * 8 / kWireBitsPerSecond);
        total.fFramesIn += stats.fFramesIn;
        total.fBytesIn += stats.fBytesIn;
        total.fMessagesOut += stats.fMessagesOut;
        total.fBytesOut += stats.fBytesOut;
        rig.reset();
        editor.Forget();
        state.ResumeTiming();
    }
    const auto runs = static_cast<double>(state.iterations());
    state.counters["editor_ms_per_slot"] = editorSeconds * 1000 / runs / kSlots;
    state.counters["instrument_ms"] = instrumentSeconds * 1000 / runs;
    state.counters["rig_wait_ms"] = rigWaitSeconds * 1000 / runs;
    state.counters["frames_to_synth"] = static_cast<double>(total.fFramesIn) / runs;
    state.counters["bytes_to_synth"] = static_cast<double>(total.fBytesIn) / runs;
    state.counters["messages_from_synth"] = static_cast<double>(total.fMessagesOut) / runs;
    state.counters["bytes_from_synth"] = static_cast<double>(total.fBytesOut) / runs;
    state.counters["wire_ms"] = wireSeconds * 1000 / runs;
    state.counters["wire_ratio"] = wireSeconds > 0 ? editorSeconds / wireSeconds : 0;
    const double floor = ReceiveFloorSeconds(
        static_cast<std::size_t>(static_cast<double>(total.fMessagesOut) / runs));
    state.counters["floor_ratio"] = wireSeconds > 0 ? floor * runs / wireSeconds : 0;
}
BENCHMARK(BM_SynchroniseFourSlots)->Unit(benchmark::kMillisecond);

} // namespace
