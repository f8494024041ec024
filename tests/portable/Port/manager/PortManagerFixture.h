#pragma once

// The port manager as the editor runs it: a headless desktop with an
// application whose idle ends with the manager's (as the editor's idle chain
// does, so that an alert's modal loop runs the manager again), the editor's
// resource file as built, the fake USB transport with simulated instruments
// at its far end, one clock for the program and the instruments. Each port
// makes the real synth object, with what it needs: the patch manager, the
// module catalogue and the molecule factory (with the probe message of
// tests/support). An instrument acknowledges every request, so that its
// synth object sends one request each time its port is served, until the
// test gives it its editor side (Protocol), with which it answers as the
// instrument does.
//
// The tests call the manager's Idle themselves: that pass is the outermost
// one, and the passes of an alert's loop are nested in it. The clock moves
// only while an alert's loop waits and when a test advances it.

#include "Vostrane/Core/windows/CABCWindow.h"
#include "messages/CMoleculeFactory.h"
#include "messages/stream/CMIDIOutStream.h"
#include "messages/stream/CRC.h"
#include "messages/synth/CMSynthDataDump.h"
#include "platform/usb/CFakeUsbService.h"
#include "platform/usb/UsbInstrumentIds.h"
#include "portable/File/ResourceText.h"
#include "portable/Modules/CModuleFactory.h"
#include "portable/Patch/managers/CPatchManager.h"
#include "portable/Patch/managers/CPerformanceManager.h"
#include "portable/Patch/performance/CPerformance.h"
#include "portable/Port/CPortManager.h"
#include "portable/Port/CSynth.h"
#include "portable/Port/CSynthMap.h"
#include "portable/Port/CSynthPort.h"
#include "tests/sim/CAlertAnswerer.h"
#include "tests/sim/CSimEditorProtocol.h"
#include "tests/sim/CSimInstrument.h"
#include "tests/sim/SimFrames.h"
#include "tests/support/BuiltResourceFile.h"
#include "tests/support/CHeadlessDesktopTest.h"
#include "tests/support/CProbeMolecule.h"
#include "tests/support/CRunningTestApplication.h"
#include "tests/support/CTestResourceFile.h"
#include "usb/CUSBManager.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace NSPortManagerTest
{

using TPort = CPortManager::TPortNumber;
using TSlot = CPortManager::TSlotNumber;

// The editor's idle chain as far as it stands: the framework's idle, then
// the port manager's, then the test's hook.
class CEditorIdleApplication : public NSTestSupport::CRunningTestApplication
{
public:
    using CRunningTestApplication::CRunningTestApplication;

    void Idle() override
    {
        NSVostrane::CApplication::Idle();
        if (CPortManager::gManager != nullptr)
            CPortManager::gManager->Idle();
        ++fIdleCount;
        if (fOnIdle)
            fOnIdle();
    }
};

class PortManagerFixture : public NSTestSupport::CHeadlessDesktopTest
{
protected:
    static constexpr int kInstruments = 5;
    // Idle passes an alert stays open before its button is clicked.
    static constexpr int kPassesBeforeAnswer = 24;

    void SetUp() override
    {
        CRC_Init();
        InstallDesktop(22);
        CPortManager::gPendingLostContactDisplay = false;

        fResources.OpenPath(NSTestSupport::BuiltResourceFilePath());
        fApp = NSTestSupport::CRunningTestApplication::Start<CEditorIdleApplication>("Q5Edit");
        CMoleculeFactory::gFactory = std::make_unique<CMoleculeFactory>();
        CProbeMolecule::Register(*CMoleculeFactory::gFactory);
        fModules = std::make_unique<CModuleFactory>();
        CModuleFactory::gFactory = fModules.get();
        fPatchManager = std::make_unique<CPatchManager>();
        CPatchManager::gManager = fPatchManager.get();

        for (int i = 0; i < kInstruments; ++i)
            fSims.push_back(std::make_unique<CSimInstrument>(fSimClock));
        CUSBManager::InstallServiceMaker(
            [this](std::uint16_t vendor, std::uint16_t product)
            {
                EXPECT_EQ(vendor, NSPlatform::kUsbInstrumentVendorId);
                EXPECT_EQ(product, NSPlatform::kUsbInstrumentProductId);
                auto service = std::make_unique<NSPlatform::CFakeUsbService>();
                fService = service.get();
                for (int i = 0; i < fAttachedAtStart; ++i)
                {
                    Sim(i).PlugInto(*fService, false);
                    fRead[static_cast<std::size_t>(i)] = true;
                }
                return service;
            });
        AnswerAlerts();
    }

    void TearDown() override
    {
        // The ports go first: their synths' disposal asks the manager.
        fManager.reset();
        EXPECT_EQ(CPortManager::gManager, nullptr);
        CUSBManager::InstallServiceMaker(nullptr);
        // Every patch goes first, each leaving its performance, then every
        // performance.
        fPatchManager->DeleteAll();
        CPerformanceManager::DeleteAll();
        CPatchManager::gManager = nullptr;
        fPatchManager.reset();
        CModuleFactory::gFactory = nullptr;
        fModules.reset();
        CProbeMolecule::gAction = nullptr;
        CMoleculeFactory::gFactory.reset();
        NSVostrane::CABCWindow::CloseAll();
        fApp.reset();
        fResources.Close();
        UninstallDesktop();
        CPortManager::gPendingLostContactDisplay = false;
    }

    void StartManager()
    {
        fManager = std::make_unique<CPortManager>();
        CPortManager::gManager = fManager.get();
    }

    CSimInstrument& Sim(int i) { return *fSims[static_cast<std::size_t>(i)]; }
    // The instrument's editor side, which answers every frame from then on
    // as the instrument does (made and set on first use).
    CSimEditorProtocol& Protocol(int i)
    {
        auto& protocol = fProtocols[static_cast<std::size_t>(i)];
        if (!protocol)
        {
            protocol = std::make_unique<CSimEditorProtocol>();
            Sim(i).SetEditorSide([side = protocol.get()](const NSSim::SHostFrame& frame)
                                 { return side->Frame(frame); });
        }
        return *protocol;
    }
    // Serves until the instrument with an editor side has been brought in
    // step: it received the end of a synchronisation.
    bool Synchronise(int i)
    {
        const std::vector<std::uint8_t> unlock = {0x7D, 0x00};
        for (int round = 0; round < 400; ++round)
        {
            for (const auto& received : Protocol(i).Received())
                if (received.fFrame.fData == unlock)
                    return true;
            Serve(1);
        }
        return false;
    }
    // The instrument sends its settings on its own, with this name.
    void SendSettings(int i, const std::string& name, bool performanceMode = false)
    {
        CSynthMap settings;
        settings.SetName(name);
        settings.SetPerfMode(performanceMode);
        std::vector<unsigned char> buffer(256);
        CMIDIOutStream stream(static_cast<std::uint32_t>(buffer.size()), buffer.data());
        CMSynthDataDump(settings).WriteStream(stream);
        buffer.resize(stream.GetUsedBytes());
        Sim(i).Send(NSSim::MakeMessage(0x01, 0x04, CSimEditorProtocol::kVoidSession, buffer));
    }
    void PlugIn(int i)
    {
        Sim(i).PlugInto(*fService);
        fRead[static_cast<std::size_t>(i)] = true;
    }
    void Unplug(int i)
    {
        Sim(i).Unplug();
        fRead[static_cast<std::size_t>(i)] = false;
    }

    // The instrument's port is ending: nothing reads it any more.
    void StopReading(int i) { fRead[static_cast<std::size_t>(i)] = false; }

    // The receive thread of every instrument that is read has handled what
    // its instrument sent. An instrument plugged in since the last pass has
    // no port yet: wait only after a pass.
    void LetInstrumentsAnswer()
    {
        for (int i = 0; i < kInstruments; ++i)
        {
            if (fRead[static_cast<std::size_t>(i)])
                Sim(i).WaitForBlockedInterruptRead();
        }
    }

    // Rounds of four outermost passes (every port is served at least once
    // in four), each followed by the instruments' answers: the first sends
    // each new port's version request, the second lets it take the answer.
    void Serve(int rounds = 2)
    {
        for (int round = 0; round < rounds; ++round)
        {
            for (int pass = 0; pass < CPortManager::kPortCount; ++pass)
                fManager->Idle();
            LetInstrumentsAnswer();
        }
    }

    // Instruments 0 .. count - 1 arrive, in that order, and are identified:
    // ports 0 .. count - 1 hold a synth each.
    void Connect(int count)
    {
        for (int i = 0; i < count; ++i)
            PlugIn(i);
        Serve();
        ASSERT_EQ(fManager->GetActivePortCount(), count);
    }

    // One outermost pass, then the instruments' answers; the instrument
    // whose port was served, as its synth object sent its next request, or
    // -1 when none was. Every instrument acknowledges every request and each
    // acknowledgement has been taken before the pass (see ServedSequence):
    // a port served sends exactly one request.
    int ServedBy()
    {
        std::array<std::size_t, kInstruments> before{};
        for (int i = 0; i < kInstruments; ++i)
            before[static_cast<std::size_t>(i)] = Sim(i).GetFrames().size();
        fManager->Idle();
        LetInstrumentsAnswer();
        int served = -1;
        for (int i = 0; i < kInstruments; ++i)
        {
            if (Sim(i).GetFrames().size() == before[static_cast<std::size_t>(i)])
                continue;
            EXPECT_EQ(served, -1) << "two ports served in one pass";
            served = i;
        }
        return served;
    }

    // The instruments whose ports `passes` outermost passes served, one
    // character each ('-' for none). Instruments 0 .. 3 hold ports 0 .. 3
    // after Connect.
    std::string ServedSequence(int passes)
    {
        LetInstrumentsAnswer();
        std::string sequence;
        for (int i = 0; i < passes; ++i)
        {
            const int served = ServedBy();
            sequence += served < 0 ? '-' : static_cast<char>('0' + served);
        }
        return sequence;
    }

    // The text of a string id, as the editor's resources hold it.
    static std::string Text(long id) { return Utils::GetResourceString(id); }

    // Every alert box that shows is answered: at its first idle pass its
    // texts are recorded and the test's action for it runs (the answerer's
    // fWhileOpen, with the alert's index); kPassesBeforeAnswer passes later
    // its default button is clicked.
    void AnswerAlerts()
    {
        fAnswerer = std::make_unique<CAlertAnswerer>(*fSystem, fClock, kPassesBeforeAnswer,
                                                     CAlertAnswerer::EButtons::kRecorded);
        fApp->fOnIdle = [this] { fAnswerer->Pass(); };
    }
    // What the alerts showed, in order ("[STOP]" message "[OK]").
    const std::vector<std::string>& Alerts() const { return fAnswerer->Shown(); }

    NSPlatform::CHeadlessClock& Clock() { return fClock; }

    CSimClock fSimClock{fClock};
    std::vector<std::unique_ptr<CSimInstrument>> fSims;
    std::array<std::unique_ptr<CSimEditorProtocol>, kInstruments> fProtocols;
    // The instruments plugged in whose port reads them.
    std::array<bool, kInstruments> fRead{};
    NSPlatform::CFakeUsbService* fService = nullptr;
    NSTestSupport::CTestResourceFile fResources;
    std::unique_ptr<CEditorIdleApplication> fApp;
    std::unique_ptr<CModuleFactory> fModules;
    std::unique_ptr<CPatchManager> fPatchManager;
    std::unique_ptr<CPortManager> fManager;
    std::unique_ptr<CAlertAnswerer> fAnswerer;
    // Instruments 0 .. n - 1 are attached before the manager is made.
    int fAttachedAtStart = 0;
};

// The suite's fixture, with what the focus tests read.
class PortManager : public PortManagerFixture
{
protected:
    // The update flags as the actions show them once the global flag is
    // clear ("1" for a port whose action is 2), then cleared.
    std::string TakeUpdateFlags()
    {
        std::string flags;
        for (unsigned char n = 0; n < CPortManager::kPortCount; ++n)
        {
            const int action = fManager->GetSlotFocusUpdateAction(TPort(n));
            EXPECT_NE(action, 1);
            flags += action == 2 ? '1' : '0';
            fManager->SlotFocusUpdateActionDone(TPort(n));
        }
        return flags;
    }

    void ClearUpdateFlags()
    {
        for (unsigned char n = 0; n < CPortManager::kPortCount; ++n)
            fManager->SlotFocusUpdateActionDone(TPort(n));
    }

    std::vector<int> Iterated()
    {
        std::vector<int> ports;
        for (CPortManager::CIterator it(*fManager, CPortManager::kPortSortByName); !it.IsAtEnd();
             ++it)
            ports.push_back((*it).fValue);
        return ports;
    }
};

} // namespace NSPortManagerTest
