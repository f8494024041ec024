// The synth port over MIDI, on in-memory MIDI registries of the test's own:
// its inputs hand bytes to the port as a MIDI input's thread would, its
// outputs record what the port sends.

#include "Vostrane/Core/midi/CMIDIInput.h"
#include "Vostrane/Core/midi/CMIDIInputParser.h"
#include "Vostrane/Core/midi/CMIDIInputRegistry.h"
#include "Vostrane/Core/midi/CMIDIOutput.h"
#include "Vostrane/Core/midi/CMIDIOutputRegistry.h"
#include "messages/stream/CRC.h"
#include "platform/clock/CHeadlessClock.h"
#include "portable/Port/CInputMessage.h"
#include "portable/Port/CSynthPortMIDI.h"
#include "portable/Utility/NamedRanges.h"
#include "portable/Utility/XMStreamOverflow.h"
#include "portable/Utility/XNoMidiPorts.h"
#include "tests/portable/Port/midi/SysexTestBytes.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

using namespace NSSysexTest;
using NSVostrane::CMIDIInput;
using NSVostrane::CMIDIInputParser;
using NSVostrane::CMIDIInputRegistry;
using NSVostrane::CMIDIOutput;
using NSVostrane::CMIDIOutputRegistry;

namespace
{
// Drives CSynthPortMIDI through fake MIDI devices and checks the bytes it sends, the messages it
// queues and the status it ends in. The fixture puts its own registries behind the global registry
// pointers, and a port picks its devices from them by index. Opening a device makes a
// CFeedingInput or CRecordingOutput that reports back to its registered object, so a test sees
// opening, closing and sent bytes there. Received data go from Feed through the port's parser into
// the receive queue, which Pop or Idle reads. Devices are registered before a port is made.
class CFeedingInput;

// A registered input whose open input the test feeds.
class CTestRegisteredInput final : public NSVostrane::CRegisteredMIDIInput
{
public:
    std::unique_ptr<CMIDIInput> Open(CMIDIInputParser* parser) override;
    CFeedingInput* fOpen = nullptr; // the open input, none when closed
};

// An open input: Feed hands bytes to its parser's system-exclusive handler
// when the parser asked for them.
class CFeedingInput final : public CMIDIInput
{
public:
    // Publishes itself in the registered input, which remembers a single open input: a second one
    // opened from the same object would replace the first in fOpen.
    CFeedingInput(CTestRegisteredInput* registered, CMIDIInputParser* parser)
        : CMIDIInput(registered, parser), fOwner(registered)
    {
        fOwner->fOpen = this;
    }
    ~CFeedingInput() override { fOwner->fOpen = nullptr; }

    // Calls the handler directly in the test's thread, so a complete message can be popped as soon
    // as this returns. One call may carry just part of a message. Without a parser, or with the
    // handler not enabled, the bytes are dropped without a failure.
    void Feed(const TBytes& bytes)
    {
        CMIDIInputParser* parser = GetParser();
        if (parser != nullptr && parser->IsInterruptHandleSysexEnabled())
            parser->InterruptHandleSysex(this, 0, bytes.data(),
                                         static_cast<NSVostrane::u32>(bytes.size()));
    }

private:
    // Not owned; it belongs to the registry and has to outlive this input, whose destructor writes
    // to it.
    CTestRegisteredInput* fOwner;
};

std::unique_ptr<CMIDIInput> CTestRegisteredInput::Open(CMIDIInputParser* parser)
{
    return std::make_unique<CFeedingInput>(this, parser);
}

// A registered output whose open outputs record every system-exclusive
// message sent.
class CTestRegisteredOutput final : public NSVostrane::CRegisteredMIDIOutput
{
public:
    std::unique_ptr<CMIDIOutput> Open() override;
    std::vector<TBytes> fSent;
    int fOpenCount = 0;
};

// Keeps no record of its own: the count of open outputs and the copied bytes go into the
// registered output, where they can still be read once the port has closed this one.
class CRecordingOutput final : public CMIDIOutput
{
public:
    explicit CRecordingOutput(CTestRegisteredOutput* registered)
        : CMIDIOutput(registered), fOwner(registered)
    {
        ++fOwner->fOpenCount;
    }
    ~CRecordingOutput() override { --fOwner->fOpenCount; }

    void OutputShortMessage(NSVostrane::u8, NSVostrane::u8, NSVostrane::u8) override
    {
        ADD_FAILURE() << "the port sends only system-exclusive messages";
    }
    void OutputSysex(const NSVostrane::u8* bytes, NSVostrane::u32 length) override
    {
        fOwner->fSent.emplace_back(bytes, bytes + length);
    }

private:
    CTestRegisteredOutput* fOwner;
};

std::unique_ptr<CMIDIOutput> CTestRegisteredOutput::Open()
{
    return std::make_unique<CRecordingOutput>(this);
}

// The port with its receive queue's reading side in reach.
class CTestMIDIPort final : public CSynthPortMIDI
{
public:
    using CSynthPortMIDI::CSynthPortMIDI;
    // Gives null when no complete message is waiting; the caller owns what it gets.
    std::unique_ptr<CInputMessage> Pop() { return PopNextCompleteMessage(); }
};

// Swaps the process-wide clock and MIDI registries for its own members around each test. Ports are
// locals of the test bodies, so they are gone before TearDown clears the globals and before the
// members are destroyed.
class SynthPortMIDITest : public testing::Test
{
protected:
    void SetUp() override
    {
        CRC_Init();
        NSPlatform::CClock::Install(&fClock);
        CMIDIInputRegistry::gRegistry = &fInputs;
        CMIDIOutputRegistry::gRegistry = &fOutputs;
    }
    void TearDown() override
    {
        // The registries and the clock are members and die with the fixture; a global left set
        // would point to a dead object in the next test.
        CMIDIInputRegistry::gRegistry = nullptr;
        CMIDIOutputRegistry::gRegistry = nullptr;
        NSPlatform::CClock::Install(nullptr);
    }

    // One input and one output registered; returns them.
    std::pair<CTestRegisteredInput*, CTestRegisteredOutput*> RegisterOne()
    {
        auto input = std::make_unique<CTestRegisteredInput>();
        auto output = std::make_unique<CTestRegisteredOutput>();
        // Taken before the moves below, which leave both unique pointers null. The registries keep
        // the objects, so the raw pointers hold for the rest of the test.
        std::pair<CTestRegisteredInput*, CTestRegisteredOutput*> both{input.get(), output.get()};
        fInputs.Register(std::move(input));
        fOutputs.Register(std::move(output));
        return both;
    }

    // Opens index 0 of both registries, so RegisterOne has to come first: with nothing registered
    // the constructor throws XNoMidiPorts.
    static std::unique_ptr<CTestMIDIPort> MakePort()
    {
        return std::make_unique<CTestMIDIPort>(CSynthPort::TPortNumber(1), 0, 0);
    }

    NSPlatform::CHeadlessClock fClock;
    CMIDIInputRegistry fInputs;
    CMIDIOutputRegistry fOutputs;
};
} // namespace

// Each row leaves out something the port's constructor needs: a device, a whole registry or a
// valid index. The outcome must be the same exception and text, with no device left open.
TEST_F(SynthPortMIDITest, NoRegisteredInputOrOutputThrowsNoMidiPorts)
{
    using TArrange = std::function<void(CMIDIInputRegistry&, CMIDIOutputRegistry&)>;
    const TArrange both = [](CMIDIInputRegistry& inputs, CMIDIOutputRegistry& outputs)
    {
        inputs.Register(std::make_unique<CTestRegisteredInput>());
        outputs.Register(std::make_unique<CTestRegisteredOutput>());
    };
    const struct
    {
        const char* name;
        TArrange arrange;
        std::uint16_t inputIndex;
        std::uint16_t outputIndex;
    } cases[] = {
        {"both registries empty", [](CMIDIInputRegistry&, CMIDIOutputRegistry&) {}, 0, 0},
        {"no input registered",
         [](CMIDIInputRegistry&, CMIDIOutputRegistry& outputs)
         { outputs.Register(std::make_unique<CTestRegisteredOutput>()); },
         0, 0},
        {"no output registered",
         [](CMIDIInputRegistry& inputs, CMIDIOutputRegistry&)
         { inputs.Register(std::make_unique<CTestRegisteredInput>()); },
         0, 0},
        {"no input registry",
         [&both](CMIDIInputRegistry& inputs, CMIDIOutputRegistry& outputs)
         {
             both(inputs, outputs);
             CMIDIInputRegistry::gRegistry = nullptr;
         },
         0, 0},
        {"no output registry",
         [&both](CMIDIInputRegistry& inputs, CMIDIOutputRegistry& outputs)
         {
             both(inputs, outputs);
             CMIDIOutputRegistry::gRegistry = nullptr;
         },
         0, 0},
        {"an input index past the registered", both, 1, 0},
        {"an output index past the registered", both, 0, 1},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Each case starts from empty registries of its own.
        CMIDIInputRegistry inputs;
        CMIDIOutputRegistry outputs;
        CMIDIInputRegistry::gRegistry = &inputs;
        CMIDIOutputRegistry::gRegistry = &outputs;
        // Has to follow the two assignments above: two of the rows set one of these globals back
        // to null.
        c.arrange(inputs, outputs);
        try
        {
            CTestMIDIPort port(CSynthPort::TPortNumber(0), c.inputIndex, c.outputIndex);
            ADD_FAILURE() << "the port was made";
        }
        catch (const XNoMidiPorts& error)
        {
            EXPECT_EQ(error.fMessage, "No MIDI ports installed");
        }
        // Nothing stays open.
        EXPECT_TRUE(CMIDIInput::gOpenInputList.IsEmpty());
        // If the port opened one side before it found the other missing, the throw has to close it
        // again. The cast holds because the rows register no other kind of output.
        for (NSVostrane::u16 i = 0; i < outputs.Count(); ++i)
            EXPECT_EQ(static_cast<CTestRegisteredOutput*>(outputs.GetRegistered(i))->fOpenCount, 0);
    }
}

TEST_F(SynthPortMIDITest, OpensTheRegisteredInputAndOutputAndClosesThem)
{
    const auto [input, output] = RegisterOne();
    auto port = MakePort();
    EXPECT_EQ(port->GetPortType(), Port::kMIDI);
    EXPECT_EQ(port->GetPortNumber().fValue, 1);
    ASSERT_NE(input->fOpen, nullptr);
    // Without this flag Feed would drop its bytes, and no reply would reach the port.
    EXPECT_TRUE(input->fOpen->GetParser()->IsInterruptHandleSysexEnabled());
    EXPECT_EQ(output->fOpenCount, 1);
    port.reset();
    EXPECT_EQ(input->fOpen, nullptr);
    EXPECT_EQ(output->fOpenCount, 0);
}

TEST_F(SynthPortMIDITest, SentMessagesComeOutAsTheirSysexBytes)
{
    const auto [input, output] = RegisterOne();
    const auto port = MakePort();
    TOutputMessageHeader data;
    data.fSlot = 2;
    data.fSession = 5;
    data.fFlags = TOutputMessageHeader::kBubbleBeginFlag;
    TOutputMessageHeader packed = data;
    // 0xFF and 0x80 have bit 7 set and cannot travel as they are; packed into seven-bit groups,
    // the three data bytes become four.
    packed.f8to7 = 1;
    const COutputMessage messages[] = {
        VersionRequest(),
        Message(data, {0x01, 0x02, 0x03}),
        Message(packed, {0xFF, 0x00, 0x80}),
    };
    for (const COutputMessage& message : messages)
    {
        output->fSent.clear();
        EXPECT_EQ(port->SendData(message), 0);
        ASSERT_EQ(output->fSent.size(), 1u);
        EXPECT_EQ(output->fSent[0], Packed(message, CSynthPort::gResVersionRequestMajor,
                                           CSynthPort::gResVersionRequestMinor));
    }
    // The version request as bytes: no application here, so both version
    // bytes are 0.
    EXPECT_EQ(Packed(VersionRequest(), CSynthPort::gResVersionRequestMajor,
                     CSynthPort::gResVersionRequestMinor),
              (TBytes{0xF0, kId, 0x00, 0x06, 0x00, 0x00, 0x00, 0xF7}));
}

// The port repeats at most 64 bytes. The short row is 5 head bytes, 2 data bytes, 2 checksum bytes
// and the end byte, 10 in all; the long row makes a message of 108 bytes, which is cut.
TEST_F(SynthPortMIDITest, ResendSendsTheFirstBytesOfTheLastMessageAgain)
{
    const auto [input, output] = RegisterOne();
    const auto port = MakePort();
    TOutputMessageHeader header;
    header.fSession = 3;
    const struct
    {
        const char* name;
        TBytes data;
        std::size_t resent;
    } cases[] = {
        {"a short message whole", {0x01, 0x02}, 10},
        {"a long message's first 64 bytes", TBytes(100, 0x11), 64},
    };
    port->Resend();
    EXPECT_TRUE(output->fSent.empty()) << "nothing was sent before";
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        const COutputMessage message = Message(header, c.data);
        port->SendData(message);
        // Drops the original send, so the one entry checked below is the repeat.
        output->fSent.clear();
        port->Resend();
        const TBytes whole = Packed(message);
        ASSERT_EQ(output->fSent.size(), 1u);
        EXPECT_EQ(output->fSent[0],
                  TBytes(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(c.resent)));
    }
}

TEST_F(SynthPortMIDITest, DataOverTheSendBufferThrowAndSendNothing)
{
    const auto [input, output] = RegisterOne();
    const auto port = MakePort();
    TOutputMessageHeader plain;
    plain.fSession = 1;
    TOutputMessageHeader packed = plain;
    packed.f8to7 = 1;
    TOutputMessageHeader realTime = plain;
    realTime.fKind = TOutputMessageHeader::kKindRealtime;
    // 65,535 bytes hold the head (5), the data, the checksum (2, none for
    // real time) and the end byte.
    const struct
    {
        const char* name;
        TOutputMessageHeader header;
        // Plain: 65,535 - 8 = 65,527. Packed: the same 65,527 bytes must hold ceil(8n / 7); 57,336
        // bytes pack into 65,527, while 57,337 need 65,528. Real time saves the two checksum bytes
        // and reaches 65,529.
        std::size_t fits; // the most data bytes that fit; one more does not
    } cases[] = {
        {"plain data", plain, 65527},
        {"packed data", packed, 57336},
        {"real-time data", realTime, 65529},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        output->fSent.clear();
        // 0x22 has bit 7 clear, so the rows without f8to7 stay unpacked and their size is as
        // computed.
        port->SendData(Message(c.header, TBytes(c.fits, 0x22)));
        ASSERT_EQ(output->fSent.size(), 1u);
        EXPECT_EQ(output->fSent[0].size(), CSynthPortMIDI::kSendBufferSize);
        output->fSent.clear();
        EXPECT_THROW(port->SendData(Message(c.header, TBytes(c.fits + 1, 0x22))), XMStreamOverflow);
        EXPECT_TRUE(output->fSent.empty());
    }
}

TEST_F(SynthPortMIDITest, RepliesFedToTheInputArriveInTheReceiveQueue)
{
    using I = TInputMessageHeader;
    TBytes versionReply{0xF0, kId, 0x00, 0x06, 0x01};
    versionReply.insert(versionReply.end(), 11, 0x0A);
    versionReply.push_back(0xF7);
    TBytes versionData(11, 0x0A);
    versionData.push_back(0x00); // 11 data bytes are padded to 12
    // Byte 2 is 0x5A: bit 0x40 marks an instrument message, 0x10 a checksum, 0x08 an answer, and
    // the low two bits give slot 2. Byte 4 is session 5.
    const TBytes answer =
        WithCheckSum({0xF0, kId, 0x40 | 0x10 | 0x08 | 0x02, 0x06, 0x05, 0x12, 0x34});
    const struct
    {
        const char* name;
        // Fed one by one; the answer is cut after its fourth byte, inside the head, so the start
        // has to be kept until the rest comes.
        std::vector<TBytes> fragments;
        bool queued;
        std::uint8_t slot;
        std::uint8_t session;
        bool response;
        std::uint8_t kind;
        TBytes data;
    } cases[] = {
        {"an answer in two fragments",
         {TBytes(answer.begin(), answer.begin() + 4), TBytes(answer.begin() + 4, answer.end())},
         true,
         2,
         5,
         true,
         I::kKindOther,
         {0x12, 0x34}},
        {"a blink message, queued like the others",
         {Ended({0xF0, kId, 0x43, 0x06, 0x07, 0x39, 0x01})},
         true,
         3,
         7,
         false,
         I::kKindBlink,
         {0x39, 0x01}},
        {"a version reply", {versionReply}, true, 0, 1, false, I::kKindVersion, versionData},
        {"another maker's message",
         {Ended({0xF0, 0x41, 0x40, 0x06, 0x01})},
         false,
         0,
         0,
         false,
         0,
         {}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        // The registries keep the devices of earlier rows, so the port below is made with index
        // Count() - 1, the pair just registered.
        const auto [input, output] = RegisterOne();
        const auto port = std::make_unique<CTestMIDIPort>(
            CSynthPort::TPortNumber(0), fInputs.Count() - 1, fOutputs.Count() - 1);
        for (const TBytes& fragment : c.fragments)
            input->fOpen->Feed(fragment);
        const std::unique_ptr<CInputMessage> message = port->Pop();
        ASSERT_EQ(message != nullptr, c.queued);
        if (!message)
            continue;
        EXPECT_EQ(message->GetSlot().fValue, c.slot);
        // The session number is the low six bits of the session byte; the rows' 5, 7 and 1 pass
        // the mask unchanged.
        EXPECT_EQ(message->GetSessionNumber(), c.session & 0x3F);
        EXPECT_EQ(message->IsResponse(), c.response);
        EXPECT_EQ(message->IsBlink(), c.kind == I::kKindBlink);
        EXPECT_EQ(message->IsVersion(), c.kind == I::kKindVersion);
        const std::uint8_t* data = message->GetData();
        EXPECT_EQ(data != nullptr ? TBytes(data, data + message->GetSize()) : TBytes{}, c.data);
        EXPECT_EQ(port->Pop(), nullptr);
    }
}

// Each row prepares a new port and reads the status after a single Idle, which acts on the fatal
// flag, on a queued version reply or, with neither, sends the version request.
TEST_F(SynthPortMIDITest, IdleEndsTheUseOfThePortByItsOwnRules)
{
    // A version reply of another family ends the port with status 3; the
    // fatal flag with status 9, the MIDI port's own.
    TBytes otherFamily{0xF0, kId, 0x00, 0x06, 0x01, 0x00, 0x09};
    // 0x00 and 0x09 plus these ten zeros make 12 data bytes, a length the codec accepts as a
    // version reply, so it is the content that gets refused.
    otherFamily.insert(otherFamily.end(), 10, 0x00);
    otherFamily.push_back(0xF7);
    const struct
    {
        const char* name;
        bool fatal;
        TBytes fed;
        CSynthPort::EStatus status;
    } cases[] = {
        {"nothing happened: the version request goes out",
         false,
         {},
         CSynthPort::EStatus::kUnidentified},
        {"the fatal flag", true, {}, CSynthPort::EStatus::kMidiFatal},
        {"a version reply of another family", false, otherFamily,
         CSynthPort::EStatus::kUnknownInstrument},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        const auto [input, output] = RegisterOne();
        const auto port = std::make_unique<CTestMIDIPort>(
            CSynthPort::TPortNumber(0), fInputs.Count() - 1, fOutputs.Count() - 1);
        if (c.fatal)
            port->FatalExceptionHandler();
        if (!c.fed.empty())
            input->fOpen->Feed(c.fed);
        port->Idle();
        EXPECT_EQ(port->GetStatus(), c.status);
        // kUnidentified is the one expected status here that is not an error: the port is still
        // asking.
        EXPECT_EQ(port->IsInErrorMode(), c.status != CSynthPort::EStatus::kUnidentified);
        if (c.status == CSynthPort::EStatus::kUnidentified)
        {
            ASSERT_EQ(output->fSent.size(), 1u);
            EXPECT_EQ(output->fSent[0],
                      Packed(VersionRequest(), CSynthPort::gResVersionRequestMajor,
                             CSynthPort::gResVersionRequestMinor));
            EXPECT_TRUE(port->IsWaiting());
        }
    }
}
