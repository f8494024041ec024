#pragma once

#include "Vostrane/Core/resources/CStringManager.h"
#include "messages/CMoleculeFactory.h"
#include "messages/stream/CMIDIOutStream.h"
#include "messages/stream/CRC.h"
#include "platform/clock/CHeadlessClock.h"
#include "platform/resources/CResourceFileImage.h"
#include "platform/resources/CResourceFileWriter.h"
#include "platform/usb/CFakeUsbService.h"
#include "platform/usb/UsbInstrumentIds.h"
#include "portable/Modules/CModuleFactory.h"
#include "portable/Patch/managers/CPatchManager.h"
#include "portable/Patch/managers/CPerformanceManager.h"
#include "portable/Patch/performance/CPerformance.h"
#include "portable/Port/CInputMessage.h"
#include "portable/Port/COutputMessage.h"
#include "portable/Port/CSynth.h"
#include "portable/Port/CSynthPortUSB.h"
#include "tests/sim/CSimInstrument.h"
#include "tests/support/BuiltResourceFile.h"
#include "tests/support/CProbeMolecule.h"
#include "tests/support/CSavedResourceFile.h"
#include "tests/support/FilesFixture.h"
#include "usb/CUSBManager.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

// A USB synth port whose ring a test may read itself: the messages the
// port would hand its synth object at its next turn.
class CHarnessPort final : public CSynthPortUSB
{
public:
    using CSynthPortUSB::CSynthPortUSB;
    std::unique_ptr<CInputMessage> Pop() { return PopNextCompleteMessage(); }
    bool HasQueued() const { return IsMessageAvailable(); }
};

// The USB side of the port manager, as the tests need it: a port per
// arrival under the same number, destroyed when its instrument goes; a
// receive-thread failure marks the port fatal.
class CPortOwner final : public CUSBManagerCallbackInterface
{
public:
    std::array<std::unique_ptr<CHarnessPort>, 4> fPorts;

    void USBDeviceAddedCallback(signed char port) override
    {
        fPorts.at(static_cast<std::size_t>(port)) =
            std::make_unique<CHarnessPort>(CSynthPort::TPortNumber(port), port);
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
// port's statuses and models, the headless clock; the synth object the port
// makes is the editor's own, with what it needs (the patch manager, the
// module catalogue, the molecule factory, here with the probe message
// registered beside the instrument's).
class CSynthPortHarness : public testing::Test
{
protected:
    static std::string Texts()
    {
        return "19{Fatal}20{Connecting}21{Asking again}22{Unknown instrument}"
               "23{Editor error}24{Another synth}25{No answer}26{Not normal}"
               "27{MIDI}28{Closed}29{Synth error}30{Unknown state}31{Velorix}"
               "32{Velorix Stallo}33{Minnel}34{Turvik}35{Unknown model}36{Q5-37}"
               "37{Q5-61}38{Q5 Stallo}39{Q5 Korvet}40{Name not yet read}41{New patch}";
    }

    // The editor's resource file as built (the module catalogue reads its
    // panel layouts), its list of texts the one above.
    static std::vector<std::uint8_t> Resources()
    {
        std::string error;
        NSPlatform::CResourceFileImage const* image = NSTestSupport::BuiltResourceImage(&error);
        EXPECT_TRUE(image) << "Q5Edit.rsrc is built before the tests: " << error;
        const auto texts = NSPlatform::ResourceTypeFromText("VSTR");
        NSPlatform::CResourceFileWriter writer;
        if (image)
        {
            for (const auto& entry : image->Entries())
            {
                if (entry.fType == texts && entry.fId == 128)
                    continue;
                const auto data = image->Data(entry);
                writer.Add(entry.fType, entry.fId, entry.fName,
                           std::vector<std::uint8_t>(data.begin(), data.end()));
            }
        }
        writer.Add(texts, 128, "", CResourceScope::Bytes(Texts()));
        return writer.Bytes();
    }

    void SetUp() override
    {
        CRC_Init();
        NSPlatform::CClock::Install(&fPlatformClock);
        NSVostrane::CStringManager::gStringMgr = std::make_unique<NSVostrane::CStringManager>();
        CMoleculeFactory::gFactory = std::make_unique<CMoleculeFactory>();
        CProbeMolecule::Register(*CMoleculeFactory::gFactory);
        fModules = std::make_unique<CModuleFactory>();
        CModuleFactory::gFactory = fModules.get();
        CPatchManager::gManager = fPatchManager.get();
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
        // Every patch goes first, each leaving its performance, then every
        // performance.
        fPatchManager->DeleteAll();
        CPerformanceManager::DeleteAll();
        CPatchManager::gManager = nullptr;
        CModuleFactory::gFactory = nullptr;
        fModules.reset();
        CProbeMolecule::gAction = nullptr;
        CMoleculeFactory::gFactory.reset();
        NSVostrane::CStringManager::gStringMgr.reset();
        NSPlatform::CClock::Install(nullptr);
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
    CHarnessPort* Port() const { return fOwner.fPorts[0].get(); }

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

    // The probe message with these bytes after its command byte.
    static std::vector<std::uint8_t> Probe(std::vector<std::uint8_t> bytes = {})
    {
        return CProbeMolecule::Data(std::move(bytes));
    }

    // The bytes a message of the editor writes, as its bubble port writes
    // them.
    static std::vector<std::uint8_t> Written(const CMolecule& molecule)
    {
        std::vector<unsigned char> buffer(256);
        CMIDIOutStream stream(static_cast<std::uint32_t>(buffer.size()), buffer.data());
        molecule.WriteStream(stream);
        return std::vector<std::uint8_t>(buffer.begin(), buffer.begin() + stream.GetUsedBytes());
    }

    // Made once per process and opened by each test as a file of its own.
    static std::string const& ResourcesPath()
    {
        static const NSTestSupport::CSavedResourceFile file(Resources());
        return file.Path();
    }

    CResourceScope fResources = CResourceScope::FromPath(ResourcesPath());
    NSPlatform::CHeadlessClock fPlatformClock;
    CSimClock fClock{fPlatformClock};
    CSimInstrument fSim{fClock};
    CPortOwner fOwner;
    NSPlatform::CFakeUsbService* fService = nullptr;
    std::unique_ptr<CUSBManager> fManager;
    std::unique_ptr<CModuleFactory> fModules;
    std::unique_ptr<CPatchManager> fPatchManager = std::make_unique<CPatchManager>();
};
