#pragma once

#include "messages/CBubble.h"
#include "messages/CMoleculeFactory.h"
#include "messages/stream/CMIDIOutStream.h"
#include "messages/stream/CRC.h"
#include "platform/clock/CHeadlessClock.h"
#include "platform/usb/CFakeUsbService.h"
#include "platform/usb/UsbInstrumentIds.h"
#include "portable/Port/CBubblePort.h"
#include "portable/Port/CInputMessage.h"
#include "portable/Port/COutputMessage.h"
#include "portable/Port/CSynthPortUSB.h"
#include "tests/sim/CSimInstrument.h"
#include "usb/CUSBManager.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <vector>

namespace NSBubbleTest
{
using TBytes = std::vector<std::uint8_t>;

// A molecule of the test's making: its command byte, kind and byte usage,
// then its body bytes as they stand; editor-only when asked.
class CTestMolecule final : public CMolecule
{
public:
    CTestMolecule(unsigned char command, TBytes body, EMessageType type = kOrdinary,
                  EMSBUsage usage = kMSBZero, bool editorOnly = false)
        : fCommand(command), fBody(std::move(body)), fType(type), fUsage(usage),
          fEditorOnly(editorOnly)
    {
    }

    void WriteStream(CMIDIOutStream& stream) const override
    {
        stream.Initialize(fCommand, fType, fUsage);
        for (const std::uint8_t byte : fBody)
            stream.PutUByte(byte);
    }
    using CMolecule::WriteStream;
    bool EditorOnly() const override { return fEditorOnly; }

    // The bytes it writes.
    TBytes Bytes() const
    {
        TBytes bytes{fCommand};
        bytes.insert(bytes.end(), fBody.begin(), fBody.end());
        return bytes;
    }

private:
    unsigned char fCommand;
    TBytes fBody;
    EMessageType fType;
    EMSBUsage fUsage;
    bool fEditorOnly;
};

// What the port was given to send, read through the message's accessors
// (the request kind and the 8-to-7 field have no place in a USB frame).
struct SSent
{
    bool fRealtime = false;
    bool fRequest = false;
    bool f8to7 = false;
    std::uint8_t fMoleculeCount = 0;
    std::int32_t fSize = 0;
};

// The synth port over USB, with the test in the synth object's place: the
// test takes the received messages out of the port's queue. The port's own
// turn is never run (without a synth object it would ask for the version
// record and drop every answer).
class CBubbleTestPort final : public CSynthPortUSB
{
public:
    using CSynthPortUSB::CSynthPortUSB;

    NSVostrane::s32 SendData(const COutputMessage& message) override
    {
        fSent.push_back({message.IsRealtime(), message.IsRequest(), message.Need8to7Conversion(),
                         message.GetMoleculeCount(), message.GetSize()});
        return CSynthPortUSB::SendData(message);
    }

    // Every received message, oldest first. When one of them answers a
    // request, the port's wait ends as its own turn ends it for an answer;
    // a port without a synth object ends it only with its error step, given
    // its unchanged status, which also flushes the queue just emptied.
    std::vector<std::unique_ptr<CInputMessage>> TakeMessages()
    {
        std::vector<std::unique_ptr<CInputMessage>> messages;
        bool answered = false;
        while (IsMessageAvailable())
        {
            std::unique_ptr<CInputMessage> message = PopNextCompleteMessage();
            if (!message)
                break;
            answered = answered || message->IsResponse();
            messages.push_back(std::move(message));
        }
        if (answered)
            MajorError(GetStatus());
        return messages;
    }

    std::vector<SSent> fSent;
};

// One instrument on port 0 of a four-port USB layer, the headless clock, the
// molecule factory, and a bubble port on the instrument's port. The
// instrument answers each frame that is not real-time with the next scripted
// answer (Script), or with an acknowledgement once the script is used up.
class CBubblePortFixture : public testing::Test, private CUSBManagerCallbackInterface
{
protected:
    void SetUp() override
    {
        CRC_Init();
        NSPlatform::CClock::Install(&fPlatformClock);
        CMoleculeFactory::gFactory = std::make_unique<CMoleculeFactory>();
        CUSBManager::InstallServiceMaker(
            [this](std::uint16_t, std::uint16_t)
            {
                auto service = std::make_unique<NSPlatform::CFakeUsbService>();
                fService = service.get();
                return service;
            });
        CUSBManagerCallbackInterface& owner = *this;
        fManager = std::make_unique<CUSBManager>(owner, NSPlatform::kUsbInstrumentVendorId,
                                                 NSPlatform::kUsbInstrumentProductId,
                                                 CUSBManager::kHasInterrupt, 4);
        fSim.SetResponder(
            [this](const NSSim::SHostFrame&)
            {
                std::lock_guard lock(fScriptLock);
                if (fScript.empty())
                    return TBytes{0x7F};
                TBytes answer = std::move(fScript.front());
                fScript.pop_front();
                return answer;
            });
        fSim.PlugInto(*fService);
        fManager->Idle();
        ASSERT_NE(fPort, nullptr);
        fBubblePort = std::make_unique<CBubblePort>(*fPort);
    }

    void TearDown() override
    {
        fBubblePort.reset();
        fPort.reset();
        fManager.reset();
        CUSBManager::InstallServiceMaker(nullptr);
        CMoleculeFactory::gFactory.reset();
        NSPlatform::CClock::Install(nullptr);
    }

    // The data of the instrument's next answers, in order.
    void Script(std::vector<TBytes> answers)
    {
        std::lock_guard lock(fScriptLock);
        for (TBytes& answer : answers)
            fScript.push_back(std::move(answer));
    }

    // Every message the instrument has sent so far, taken from the port.
    std::vector<std::unique_ptr<CInputMessage>> Receive()
    {
        fSim.WaitForBlockedInterruptRead();
        return fPort->TakeMessages();
    }
    // The one answer the instrument has sent, handed to the bubble port:
    // whether its result is complete.
    bool Answer()
    {
        std::vector<std::unique_ptr<CInputMessage>> messages = Receive();
        EXPECT_EQ(messages.size(), 1u);
        if (messages.size() != 1)
            return false;
        EXPECT_TRUE(messages.front()->IsResponse());
        return fBubblePort->HandleRequestedData(*messages.front());
    }

    std::vector<NSSim::SHostFrame> Frames() const { return fSim.GetFrames(); }
    // The data of every frame the instrument got, in order.
    std::vector<TBytes> FrameData() const
    {
        std::vector<TBytes> data;
        for (const NSSim::SHostFrame& frame : fSim.GetFrames())
            data.push_back(frame.fData);
        return data;
    }

    static void Add(CBubble& bubble, std::unique_ptr<CMolecule> molecule)
    {
        bubble.fMolecules.push_back(std::move(molecule));
    }
    // A bubble of one test molecule of that command byte and body size.
    static std::unique_ptr<CBubble> BubbleOf(unsigned char command, std::size_t bodySize = 0,
                                             unsigned char fill = 0x11)
    {
        auto bubble = std::make_unique<CBubble>();
        Add(*bubble, std::make_unique<CTestMolecule>(command, TBytes(bodySize, fill)));
        return bubble;
    }

    NSPlatform::CHeadlessClock fPlatformClock;
    CSimClock fClock{fPlatformClock};
    CSimInstrument fSim{fClock};
    NSPlatform::CFakeUsbService* fService = nullptr;
    std::unique_ptr<CUSBManager> fManager;
    std::unique_ptr<CBubbleTestPort> fPort;
    std::unique_ptr<CBubblePort> fBubblePort;

private:
    void USBDeviceAddedCallback(signed char port) override
    {
        if (port == 0)
            fPort = std::make_unique<CBubbleTestPort>(CSynthPort::TPortNumber(0), port);
    }
    void USBDeviceRemovedCallback(signed char port) override
    {
        if (port == 0)
        {
            fBubblePort.reset();
            fPort.reset();
        }
    }
    void USBDeviceExceptionHandler(signed char port) override
    {
        if (port == 0 && fPort)
            fPort->FatalExceptionHandler();
    }

    std::mutex fScriptLock;
    std::deque<TBytes> fScript;
};
} // namespace NSBubbleTest
