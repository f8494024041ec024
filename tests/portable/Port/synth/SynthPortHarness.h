#pragma once

#include "Vostrane/Core/resources/CStringManager.h"
#include "messages/CRC.h"
#include "platform/clock/CHeadlessClock.h"
#include "platform/usb/CFakeUsbService.h"
#include "platform/usb/UsbInstrumentIds.h"
#include "portable/Port/COutputMessage.h"
#include "portable/Port/CSynthPortUSB.h"
#include "tests/fakes/CSynthFake.h"
#include "tests/sim/CSimInstrument.h"
#include "tests/support/FilesFixture.h"
#include "usb/CUSBManager.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

// The USB side of the port manager, as the tests need it: a port per
// arrival under the same number, destroyed when its instrument goes; a
// receive-thread failure marks the port fatal.
class CPortOwner final : public CUSBManagerCallbackInterface
{
public:
    std::array<std::unique_ptr<CSynthPortUSB>, 4> fPorts;

    void USBDeviceAddedCallback(signed char port) override
    {
        fPorts.at(static_cast<std::size_t>(port)) =
            std::make_unique<CSynthPortUSB>(CSynthPort::TPortNumber(port), port);
    }
    void USBDeviceRemovedCallback(signed char port) override
    {
        fPorts.at(static_cast<std::size_t>(port)).reset();
    }
    void USBDeviceExceptionHandler(signed char port) override
    {
        if (auto& synthPort = fPorts.at(static_cast<std::size_t>(port)))
            synthPort->FatalExceptionHandler();
    }
};

// One instrument on port 0 of a four-port USB layer, the texts of the
// port's statuses and models, the headless clock and the recording synth.
class CSynthPortHarness : public testing::Test
{
protected:
    static std::string Texts()
    {
        return "19{Fatal}20{Connecting}21{Asking again}22{Unknown instrument}"
               "23{Editor error}24{Another synth}25{No answer}26{Not normal}"
               "27{MIDI}28{Closed}29{Synth error}30{Unknown state}31{Velorix}"
               "32{Velorix Stallo}33{Minnel}34{Turvik}35{Unknown model}36{Q5-37}"
               "37{Q5-61}38{Q5 Stallo}39{Q5 Korvet}";
    }

    void SetUp() override
    {
        CRC_Init();
        NSPlatform::CClock::Install(&fPlatformClock);
        NSVostrane::CStringManager::gStringMgr = std::make_unique<NSVostrane::CStringManager>();
        NSSynthFake::Reset();
        StartUSB();
    }

    // Makes the USB layer on a fake service of its own (fService), which
    // becomes CUSBManager::gManager: the layer the ports open on.
    void StartUSB()
    {
        CUSBManager::InstallServiceMaker(
            [this](std::uint16_t, std::uint16_t)
            {
                auto service = std::make_unique<NSPlatform::CFakeUsbService>();
                fService = service.get();
                return service;
            });
        fManager = std::make_unique<CUSBManager>(fOwner, NSPlatform::kUsbInstrumentVendorId,
                                                 NSPlatform::kUsbInstrumentProductId,
                                                 CUSBManager::kHasInterrupt, 4);
    }

    void TearDown() override
    {
        for (auto& port : fOwner.fPorts)
            port.reset();
        fManager.reset();
        CUSBManager::InstallServiceMaker(nullptr);
        NSVostrane::CStringManager::gStringMgr.reset();
        NSPlatform::CClock::Install(nullptr);
        NSSynthFake::Reset();
    }

    // Plugs the instrument in; the USB layer's arrival makes its port.
    CSynthPortUSB& Plug()
    {
        fSim.PlugInto(*fService);
        fManager->Idle();
        EXPECT_NE(fOwner.fPorts[0], nullptr);
        return *fOwner.fPorts[0];
    }
    // The instrument goes; so does its port.
    void Unplug()
    {
        fSim.Unplug();
        fManager->Idle();
    }
    CSynthPortUSB* Port() const { return fOwner.fPorts[0].get(); }

    // Every packet the instrument has sent so far is taken and handled by
    // the port's receive task.
    void Settle() { fSim.WaitForBlockedInterruptRead(); }
    // One turn of the port after the instrument's messages have arrived.
    void Turn()
    {
        Settle();
        Port()->Idle();
    }
    // Plugs the instrument in and lets the port identify it: the first turn
    // asks for the version record, the second takes it.
    CSynthPortUSB& Identify()
    {
        CSynthPortUSB& port = Plug();
        port.Idle();
        Turn();
        return port;
    }

    void Advance(std::uint32_t ms) { fPlatformClock.AdvanceMilliseconds(ms); }
    std::uint64_t NowMs() const { return fPlatformClock.Milliseconds(); }

    // A message from the instrument (head, data, CRC): an answer to a
    // request (response flag) or one it sends on its own.
    static std::vector<std::uint8_t> Answer(std::vector<std::uint8_t> data, std::uint8_t slot = 0)
    {
        return NSSim::MakeMessage(0x01, static_cast<std::uint8_t>(slot | 0x08), 0x40, data);
    }
    static std::vector<std::uint8_t> Initiated(std::vector<std::uint8_t> data,
                                               std::uint8_t slot = 0, std::uint8_t session = 5)
    {
        return NSSim::MakeMessage(0x01, slot, session, data);
    }

    // Makes the synth send one request (a cleaner message of one byte) each
    // time it is asked to clean up.
    static void SendRequestOnEveryCleanUp()
    {
        NSSynthFake::gFake.fOnCleanDirtyData = [](CSynth&, CSynthPort& port)
        {
            TOutputMessageHeader header;
            header.fSize = 13;
            header.fSlot = 0;
            header.fSession = 0x41;
            header.fFlags =
                TOutputMessageHeader::kBubbleBeginFlag | TOutputMessageHeader::kBubbleEndFlag;
            header.fMoleculeCount = 1;
            const unsigned char data[] = {0x20};
            port.SendMessage(COutputMessage(header, data));
            return true;
        };
    }

    CResourceScope fResources{{{"VSTR", 128, CResourceScope::Bytes(Texts())}}};
    NSPlatform::CHeadlessClock fPlatformClock;
    CSimClock fClock{fPlatformClock};
    CSimInstrument fSim{fClock};
    CPortOwner fOwner;
    NSPlatform::CFakeUsbService* fService = nullptr;
    std::unique_ptr<CUSBManager> fManager;
};
