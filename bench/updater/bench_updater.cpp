// Sending a 4 MiB operating-system image through the fake USB transport.
//
// BM_TransferToSink: the updater's own cost per packet: the transfer step
// (read, byte sum, CRC-16, framing) and the write through the fake line into
// an instrument that takes every frame and does nothing with it; wire_ratio
// is that time over the wire time of the same frames at 12 Mbit/s, each
// transfer taking at least one 1 ms USB frame.
// BM_UpdateAgainstSimulatedLoader: the whole update from the Update button
// through the handler's idle passes against the simulated boot loader, which
// checks and reassembles every packet and answers progress (its cost and the
// handler's reads of the replies are included).
// BM_Crc16OfADataPacket: the CRC of one data packet's payload alone.

#include "Vostrane/Core/files/CMemoryMedia.h"
#include "messages/stream/CRC.h"
#include "platform/clock/CHeadlessClock.h"
#include "platform/usb/CFakeUsbService.h"
#include "tests/sim/CSimInstrument.h"
#include "tools/osimage/COSImageBuilder.h"
#include "updater/Portable/CUSBHandler.h"
#include "updater/Portable/OSTransfer.h"
#include "updater/Portable/UpdaterCRC.h"
#include "updater/Portable/UpdaterState.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <stdexcept>

namespace
{
constexpr std::uint32_t kImageSize = 4u << 20;
constexpr double kWireBitsPerSecond = 12e6;
constexpr double kUsbFrameSeconds = 0.001;

const std::vector<std::uint8_t>& Image()
{
    static const std::vector<std::uint8_t> image = COSImageBuilder::OfLength(kImageSize);
    return image;
}

// Packets of one transfer: begin, data, end, closing.
double PacketsPerTransfer()
{
    return 3.0 + (kImageSize + 16383) / 16384;
}

// Takes every frame and answers nothing.
class CSink final : public NSPlatform::CFakeUsbPeer
{
public:
    NSPlatform::EUsbOpenResult Opening(NSPlatform::CFakeUsbLine&) override
    {
        return NSPlatform::EUsbOpenResult::kOpened;
    }
    NSPlatform::EUsbResult BulkOut(NSPlatform::CFakeUsbLine&,
                                   std::span<const std::uint8_t> bytes) override
    {
        fBytes += bytes.size();
        fWireSeconds +=
            std::max(kUsbFrameSeconds, static_cast<double>(bytes.size()) * 8 / kWireBitsPerSecond);
        return NSPlatform::EUsbResult::kOk;
    }
    void BulkInTimedOut(NSPlatform::CFakeUsbLine&, std::uint32_t) override {}
    void Closed(NSPlatform::CFakeUsbLine&) override {}
    std::size_t fBytes = 0;
    // What the frames taken so far would take on the wire.
    double fWireSeconds = 0;
};

// A headless clock and the fake service for the handler's manager.
struct SWorld
{
    SWorld()
    {
        CRC_Init();
        NSPlatform::CClock::Install(&fClock);
        CUSBManager::InstallServiceMaker(
            [this](std::uint16_t, std::uint16_t)
            {
                auto service = std::make_unique<NSPlatform::CFakeUsbService>();
                fService = service.get();
                return service;
            });
    }
    ~SWorld()
    {
        CUSBManager::InstallServiceMaker(nullptr);
        NSPlatform::CClock::Install(nullptr);
    }
    std::unique_ptr<CUSBHandler> MakeHandler()
    {
        std::vector<std::uint8_t> copy = Image();
        NSVostrane::CMemoryMedia media(static_cast<NSVostrane::TMediaPos>(copy.size()),
                                       copy.data());
        return std::make_unique<CUSBHandler>(nullptr, &media);
    }
    NSPlatform::CHeadlessClock fClock;
    NSPlatform::CFakeUsbService* fService = nullptr;
};

void BM_TransferToSink(benchmark::State& state)
{
    SWorld world;
    CSink sink;
    std::unique_ptr<CUSBHandler> handler = world.MakeHandler();
    world.fService->Attach(sink);
    handler->Idle(); // the arrival: the port opens
    const std::vector<std::uint8_t>& image = Image();
    sink.fWireSeconds = 0;
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state)
    {
        handler->SendDump(image.data(), static_cast<std::uint32_t>(image.size()));
        while (gFileDesc.mFileData != nullptr)
            handler->ContinueSend();
        if (gState != kURSWorking ||
            std::string(handler->GetStatus()) == "Error while sending OS file")
            throw std::runtime_error("the transfer failed");
    }
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * PacketsPerTransfer()));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * kImageSize);
    state.counters["per_packet"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * PacketsPerTransfer(),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["wire_ratio"] = sink.fWireSeconds > 0 ? seconds / sink.fWireSeconds : 0;
}
BENCHMARK(BM_TransferToSink)->Unit(benchmark::kMillisecond);

void BM_UpdateAgainstSimulatedLoader(benchmark::State& state)
{
    for (auto _ : state)
    {
        state.PauseTiming();
        {
            SWorld world;
            CSimClock clock(world.fClock);
            CSimInstrument sim(clock);
            NSSim::SVersionRecord record;
            record.fMode = 1;
            sim.SetVersionRecord(record);
            std::unique_ptr<CUSBHandler> handler = world.MakeHandler();
            sim.PlugInto(*world.fService);
            handler->Idle(); // arrival and the identity
            if (gState != kURSUpdate)
                throw std::runtime_error("the loader did not answer");
            state.ResumeTiming();
            handler->UpdatePressed();
            while (gState == kURSSending)
                handler->Idle();
            state.PauseTiming();
            if (gState != kURSFinish || !sim.GetUpdaterRecord().fEndOk)
                throw std::runtime_error("the update did not finish");
            handler.reset();
        }
        state.ResumeTiming();
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * PacketsPerTransfer()));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * kImageSize);
    state.counters["per_packet"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * PacketsPerTransfer(),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_UpdateAgainstSimulatedLoader)->Unit(benchmark::kMillisecond);

void BM_Crc16OfADataPacket(benchmark::State& state)
{
    CRCinit();
    const std::vector<std::uint8_t>& image = Image();
    for (auto _ : state)
        benchmark::DoNotOptimize(CRCget16(image.data(), kDataPacketSize - 2));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * (kDataPacketSize - 2));
}
BENCHMARK(BM_Crc16OfADataPacket)->Unit(benchmark::kMicrosecond);
} // namespace
