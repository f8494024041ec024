#include "usb/CUSBManager.h"

#include "platform/power/CLogindPowerService.h"
#include "platform/usb/CFakeUsbLine.h"
#include "platform/usb/CFakeUsbPeer.h"
#include "platform/usb/CFakeUsbService.h"
#include "platform/usb/UsbInstrumentIds.h"
#include "portable/Port/CSynthPortUSB.h"
#include "tests/support/SynthPortRig.h"
#include "tests/updater/Portable/UpdaterHarness.h"
#include "tests/usb/power/CLogindProbe.h"
#include "tools/osimage/COSImageBuilder.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

using namespace NSPlatform;

namespace
{
// An instrument at the far end of a fake cable that counts how often the
// host opened and closed it, and the frames it was sent.
class CCountingInstrument final : public CFakeUsbPeer
{
public:
    EUsbOpenResult Opening(CFakeUsbLine&) override
    {
        ++fOpens;
        return EUsbOpenResult::kOpened;
    }
    EUsbResult BulkOut(CFakeUsbLine&, std::span<const std::uint8_t>) override
    {
        ++fFrames;
        return EUsbResult::kOk;
    }
    void BulkInTimedOut(CFakeUsbLine&, std::uint32_t) override {}
    void Closed(CFakeUsbLine&) override { ++fCloses; }

    std::atomic<int> fOpens{0};
    std::atomic<int> fCloses{0};
    std::atomic<int> fFrames{0};
};

// Opens every port as it is added, as the programs' owners do, and records
// what it hears.
class COwner final : public CUSBManagerCallbackInterface
{
public:
    void USBDeviceAddedCallback(signed char port) override
    {
        fEvents.push_back("added " + std::to_string(port));
        CUSBManager::gManager->OpenPort(port, nullptr);
    }
    void USBDeviceRemovedCallback(signed char port) override
    {
        fEvents.push_back("removed " + std::to_string(port));
    }
    void USBDeviceExceptionHandler(signed char port) override
    {
        fEvents.push_back("exception " + std::to_string(port));
    }

    std::vector<std::string> fEvents;
};

// Two ports, one instrument attached before the manager was made and found
// at once.
class CPowerRig
{
public:
    CPowerRig()
    {
        CUSBManager::InstallServiceMaker(
            [this](std::uint16_t, std::uint16_t)
            {
                auto service = std::make_unique<CFakeUsbService>();
                fService = service.get();
                return service;
            });
        fManager = std::make_unique<CUSBManager>(
            fOwner, kUsbInstrumentVendorId, kUsbInstrumentProductId, CUSBManager::kHasInterrupt, 2);
        fLine = fService->Attach(fInstrument, false);
        fManager->UpdateDeviceDriverList();
    }
    ~CPowerRig()
    {
        fManager.reset();
        CUSBManager::InstallServiceMaker(nullptr);
    }
    CPowerRig(const CPowerRig&) = delete;
    CPowerRig& operator=(const CPowerRig&) = delete;

    void SendFrame() const
    {
        const std::array<unsigned char, 4> frame{0, 4, 1, 0};
        EXPECT_EQ(fManager->TxData(0, frame.data(), static_cast<long>(frame.size())),
                  CUSBManager::kTxDone);
    }

    // Runs the manager's idle, as the owner's idle does, until the condition
    // holds; false when it still does not after a bound far beyond any
    // answer of the bus.
    bool IdleUntil(const std::function<bool()>& condition) const
    {
        const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!condition())
        {
            if (std::chrono::steady_clock::now() > limit)
                return false;
            fManager->Idle();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }

    CCountingInstrument fInstrument;
    COwner fOwner;
    CFakeUsbService* fService = nullptr;
    std::shared_ptr<CFakeUsbLine> fLine;
    std::unique_ptr<CUSBManager> fManager;
};

constexpr std::string_view kIdle = "idle:sleep";
constexpr std::string_view kSleep = "sleep";

// The mock drops a lock once it sees its descriptor closed, on its own
// schedule: true once the condition holds, false after a bound far beyond
// that.
bool Eventually(const std::function<bool()>& condition)
{
    const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!condition())
    {
        if (std::chrono::steady_clock::now() > limit)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}
} // namespace

// Idle sleep is held off exactly while an open port has a transfer running.
TEST(PowerInhibitTest, IdleSleepIsHeldOffWhileATransferRuns)
{
    CLogindProbe logind;
    CPowerRig rig;
    ASSERT_EQ(rig.fOwner.fEvents, std::vector<std::string>{"added 0"});
    struct SStep
    {
        const char* fWhat;
        std::function<void(CUSBManager&)> fAct;
        int fIdleLocks;
    };
    const std::vector<SStep> steps = {
        {"a transfer on a port without a device",
         [](CUSBManager& m) { m.SetTransferRunning(1, true); }, 0},
        {"a transfer starts",
         [&](CUSBManager& m)
         {
             m.SetTransferRunning(0, true);
             rig.SendFrame();
         },
         1},
        {"it is said to start again", [](CUSBManager& m) { m.SetTransferRunning(0, true); }, 1},
        {"it ends", [](CUSBManager& m) { m.SetTransferRunning(0, false); }, 0},
        {"another starts", [](CUSBManager& m) { m.SetTransferRunning(0, true); }, 1},
        {"the port is closed", [](CUSBManager& m) { m.ClosePort(0); }, 0},
    };
    for (const SStep& step : steps)
    {
        SCOPED_TRACE(step.fWhat);
        step.fAct(*rig.fManager);
        EXPECT_TRUE(
            rig.IdleUntil([&] { return logind.CountLocks(kIdle, "block") == step.fIdleLocks; }));
        // The delay lock on system sleep stays all along.
        EXPECT_EQ(logind.CountLocks(kSleep, "delay"), 1);
    }
    EXPECT_EQ(rig.fInstrument.fFrames, 1);
}

// Sleep closes the open devices and then lets the system go; wake takes the
// delay lock again and opens each device anew through its owner, unless it
// went while the system slept.
TEST(PowerInhibitTest, SleepClosesTheDevicesAndWakeOpensThemAgain)
{
    struct SCase
    {
        const char* fWhat;
        bool fUnplugWhileAsleep;
        std::vector<std::string> fEvents;
        int fOpens;
        bool fOpenAfterWake;
    };
    const std::vector<SCase> cases = {
        {"the instrument stays", false, {"added 0", "removed 0", "added 0"}, 2, true},
        {"the instrument goes while asleep", true, {"added 0", "removed 0"}, 1, false},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.fWhat);
        CLogindProbe logind;
        CPowerRig rig;
        ASSERT_TRUE(rig.fManager->IsPortOpen(0));
        rig.fManager->SetTransferRunning(0, true);
        ASSERT_EQ(logind.CountLocks(kIdle, "block"), 1);
        ASSERT_EQ(logind.CountLocks(kSleep, "delay"), 1);

        logind.EmitPrepareForSleep(true);
        ASSERT_TRUE(rig.IdleUntil([&] { return rig.fInstrument.fCloses == 1; }));
        EXPECT_FALSE(rig.fManager->IsPortOpen(0));
        EXPECT_TRUE(rig.IdleUntil(
            [&] {
                return logind.CountLocks(kSleep, "delay") == 0 &&
                       logind.CountLocks(kIdle, "block") == 0;
            }));
        // A frame sent meanwhile finds no device, quietly.
        const std::array<unsigned char, 4> frame{0, 4, 1, 0};
        EXPECT_EQ(rig.fManager->TxData(0, frame.data(), 4), CUSBManager::kTxNoDevice);
        if (c.fUnplugWhileAsleep)
        {
            rig.fLine->Unplug();
            EXPECT_TRUE(rig.IdleUntil([&] { return rig.fOwner.fEvents.size() == 2; }));
        }

        logind.EmitPrepareForSleep(false);
        EXPECT_TRUE(rig.IdleUntil([&] { return logind.CountLocks(kSleep, "delay") == 1; }));
        EXPECT_EQ(rig.fOwner.fEvents, c.fEvents);
        EXPECT_EQ(rig.fInstrument.fOpens, c.fOpens);
        EXPECT_EQ(rig.fInstrument.fCloses, 1);
        EXPECT_EQ(rig.fManager->IsPortOpen(0), c.fOpenAfterWake);
        // The transfer did not survive the sleep.
        EXPECT_EQ(logind.CountLocks(kIdle, "block"), 0);
    }
}

// The updater's whole OS transfer holds idle sleep off: from the first packet
// of the image until the instrument says it is loading it.
TEST(PowerInhibitTest, TheUpdaterHoldsIdleSleepOffForTheWholeOSTransfer)
{
    CLogindProbe logind;
    NSUpdaterTest::CUpdaterHarness h;
    h.SetInstrument(1);
    const std::vector<std::uint8_t> image = COSImageBuilder::OfLength(3 * 16384);
    h.Start(&image);
    ASSERT_TRUE(h.Connect());
    ASSERT_EQ(gState, kURSUpdate);
    EXPECT_EQ(logind.CountLocks(kIdle, "block"), 0);

    h.fHandler->UpdatePressed();
    int passesInTransfer = 0;
    int passesHeld = 0;
    ASSERT_TRUE(h.RunUntil(
        [&]
        {
            if (gState == kURSSending || gState == kURSWorking)
            {
                ++passesInTransfer;
                passesHeld += logind.CountLocks(kIdle, "block") == 1 ? 1 : 0;
            }
            return gState == kURSFinish;
        }));
    EXPECT_GT(passesInTransfer, 3);
    EXPECT_EQ(passesHeld, passesInTransfer);
    EXPECT_TRUE(Eventually([&] { return logind.CountLocks(kIdle, "block") == 0; }));
}

// A synth port's request that waits for its answer is a transfer: the first
// turn asks the instrument for its version, and the lock goes with the port.
TEST(PowerInhibitTest, ASynthPortHoldsIdleSleepOffWhileARequestWaits)
{
    CLogindProbe logind;
    NSTestSupport::TSynthPortRig<CSynthPortUSB> rig;
    EXPECT_EQ(logind.CountLocks(kIdle, "block"), 0);
    rig.Port().Idle();
    ASSERT_TRUE(rig.Port().IsWaiting());
    EXPECT_EQ(logind.CountLocks(kIdle, "block"), 1);

    rig.Line().Unplug();
    CUSBManager::gManager->Idle();
    EXPECT_TRUE(Eventually([&] { return logind.CountLocks(kIdle, "block") == 0; }));
}

// Without a system bus the manager works as before and the program says so
// once, however many managers it makes. Runs alone in its process, with the
// bus address pointing at nothing.
TEST(PowerWithoutBusTest, ManagersGoOnWithoutLocksAndSaySoOnce)
{
    testing::internal::CaptureStderr();
    for (int round = 0; round < 2; ++round)
    {
        CPowerRig rig;
        ASSERT_TRUE(rig.fManager->IsPortOpen(0));
        rig.fManager->SetTransferRunning(0, true);
        rig.SendFrame();
        rig.fManager->SetTransferRunning(0, false);
        rig.fManager->Suspend();
        EXPECT_EQ(rig.fInstrument.fCloses, 1);
        rig.fManager->Resume();
        EXPECT_EQ(rig.fOwner.fEvents,
                  (std::vector<std::string>{"added 0", "removed 0", "added 0"}));
        EXPECT_TRUE(rig.fManager->IsPortOpen(0));
    }
    const std::string said = testing::internal::GetCapturedStderr();
    std::size_t lines = 0;
    std::size_t notices = 0;
    for (std::size_t at = 0; at < said.size();)
    {
        const std::size_t end = said.find('\n', at);
        const std::string line = said.substr(at, end - at);
        ++lines;
        notices += line.find(CLogindPowerService::kUnavailableNotice) != std::string::npos;
        at = end == std::string::npos ? said.size() : end + 1;
    }
    EXPECT_EQ(notices, 1u) << said;
    EXPECT_EQ(lines, 1u) << said;
}
