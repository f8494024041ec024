#pragma once

// The updater's USB handler on the fake transport, the simulated instrument
// at the far end, and one clock for both: each idle pass of the harness is
// one application idle (the handler's Idle), then 50 ms of the idle rate,
// then the instrument acts on the time that passed.

#include "Vostrane/Core/files/CMemoryMedia.h"
#include "messages/stream/CRC.h"
#include "platform/clock/CHeadlessClock.h"
#include "platform/usb/CFakeUsbService.h"
#include "tests/sim/CSimInstrument.h"
#include "tools/osimage/COSImageBuilder.h"
#include "updater/Portable/CUSBHandler.h"
#include "updater/Portable/OSTransfer.h"
#include "updater/Portable/UpdaterState.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace NSUpdaterTest
{

class CUpdaterHarness
{
public:
    static constexpr std::uint32_t kIdleRateMs = 50;

    CUpdaterHarness()
    {
        // The simulated instrument checks the editor's framing of the version
        // request with the editor's table.
        CRC_Init();
        NSPlatform::CClock::Install(&fPlatformClock);
        CUSBManager::InstallServiceMaker(
            [this](std::uint16_t, std::uint16_t)
            {
                auto service = std::make_unique<NSPlatform::CFakeUsbService>();
                fService = service.get();
                if (fAttachedAtStart)
                    fSim.PlugInto(*fService, false);
                return service;
            });
    }
    ~CUpdaterHarness()
    {
        fHandler.reset();
        CUSBManager::InstallServiceMaker(nullptr);
        NSPlatform::CClock::Install(nullptr);
    }
    CUpdaterHarness(const CUpdaterHarness&) = delete;
    CUpdaterHarness& operator=(const CUpdaterHarness&) = delete;

    // The instrument runs its boot loader (mode 1) or an operating system.
    void SetInstrument(std::uint8_t mode, std::uint16_t osVersion = 130, std::uint16_t build = 7,
                       std::uint8_t family = 10, std::uint8_t variant = 0)
    {
        NSSim::SVersionRecord record;
        record.fMode = mode;
        record.fOsVersion = osVersion;
        record.fBuild = build;
        record.fFamily = family;
        record.fVariant = variant;
        fSim.SetVersionRecord(record);
    }

    // Makes the handler with this image (none: no image media).
    void Start(const std::vector<std::uint8_t>* image)
    {
        if (image != nullptr)
        {
            fImage = *image;
            NSVostrane::CMemoryMedia media(static_cast<NSVostrane::TMediaPos>(fImage.size()),
                                           fImage.data());
            fHandler = std::make_unique<CUSBHandler>(nullptr, &media);
        }
        else
        {
            fHandler = std::make_unique<CUSBHandler>(nullptr, nullptr);
        }
    }

    void PlugIn() { fSim.PlugInto(*fService); }

    void Pass()
    {
        fHandler->Idle();
        Record();
        fClock.Advance(kIdleRateMs);
        fSim.Run();
    }
    // Passes until the condition holds (checked before each pass); false
    // when it still does not after `passes`.
    bool RunUntil(const std::function<bool()>& condition, int passes = 2000)
    {
        for (int i = 0; i < passes; ++i)
        {
            if (condition())
                return true;
            Pass();
        }
        return condition();
    }
    bool RunUntilState(EUpdaterRunState state, int passes = 2000)
    {
        return RunUntil([state] { return GetUpdaterRunState() == state; }, passes);
    }
    // Plugs the instrument in and runs until it has answered.
    bool Connect()
    {
        PlugIn();
        return RunUntil(
            [] { return gState == kURSUpdate || gState == kURSOS || gState == kURSFinish; }, 20);
    }

    std::string Status() const { return fHandler->GetStatus(); }
    std::uint32_t NowMs() const { return fClock.NowMs(); }

    // The transfer packets the instrument received, by code, in order.
    std::vector<std::uint8_t> TransferCodes() const
    {
        std::vector<std::uint8_t> codes;
        for (const auto& frame : fSim.GetUpdaterRecord().fFrames)
            if (frame.size() > 2 && frame[2] < 0x80)
                codes.push_back(frame[2]);
        return codes;
    }

    // Distinct run states seen after passes (and at the start of recording).
    std::vector<EUpdaterRunState> fStates;

    NSPlatform::CHeadlessClock fPlatformClock;
    CSimClock fClock{fPlatformClock};
    CSimInstrument fSim{fClock};
    NSPlatform::CFakeUsbService* fService = nullptr;
    bool fAttachedAtStart = false;
    std::vector<std::uint8_t> fImage;
    std::unique_ptr<CUSBHandler> fHandler;

private:
    void Record()
    {
        if (fStates.empty() || fStates.back() != gState)
            fStates.push_back(gState);
    }
};

// The expected counts of the data packets of an image of that length.
inline std::vector<std::uint32_t> DataCounts(std::size_t length)
{
    std::vector<std::uint32_t> counts;
    for (std::size_t left = length; left > 0; left -= std::min<std::size_t>(left, 16384))
        counts.push_back(static_cast<std::uint32_t>(std::min<std::size_t>(left, 16384)));
    return counts;
}

inline std::uint32_t ByteSum(const std::vector<std::uint8_t>& bytes)
{
    std::uint32_t sum = 0;
    for (const std::uint8_t byte : bytes)
        sum += byte;
    return sum;
}

} // namespace NSUpdaterTest
