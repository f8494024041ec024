/*
 * Checks how messages are framed on the USB pipes, in both directions. One group of tests calls
 * the static build, parse and classify functions of CSynthPortUSB directly on byte vectors. The
 * other has the simulated instrument send packets and looks at what reaches the port's queue.
 * Those tests call Start() before sending, and Handled() afterwards, which empties the queue
 * itself, so the port's own turn never hands these messages to the synth object.
 */
#include "tests/portable/Port/synth/SynthPortHarness.h"

#include "portable/Utility/XMStreamOverflow.h"

#include <algorithm>
#include <array>
#include <vector>

namespace
{
using TBytes = std::vector<unsigned char>;

// Takes its argument by value, so the caller's bytes stay as they were and the result is two bytes
// longer.
TBytes WithCrc(TBytes bytes)
{
    const unsigned short crc = CRC_Get16(bytes.data(), static_cast<int>(bytes.size()), 0);
    // High byte first, the order the port expects on the wire.
    bytes.push_back(static_cast<unsigned char>(crc >> 8));
    bytes.push_back(static_cast<unsigned char>(crc));
    return bytes;
}

COutputMessage Message(TOutputMessageHeader header, const TBytes& data)
{
    // fSize counts the 12 header bytes as well as the data, so three data bytes give 15. It
    // replaces whatever size the caller had set.
    header.fSize = static_cast<std::uint32_t>(12 + data.size());
    return COutputMessage(header, data.empty() ? nullptr : data.data());
}

TBytes Frame(const COutputMessage& message)
{
    // The buffer must have its full size before the call, because BuildOutputMessage throws when
    // the frame does not fit. Its return value is the frame's length, to which the buffer is then
    // cut.
    TBytes frame(CSynthPortUSB::kSendBufferSize);
    frame.resize(static_cast<std::size_t>(CSynthPortUSB::BuildOutputMessage(message, frame)));
    return frame;
}

// A message as the port takes it out of its queue for its synth object.
struct SMessage
{
    unsigned char fSlot = 0;
    std::uint8_t fSessionNumber = 0;
    bool fResponse = false;
    TBytes fData;
};

class SynthFrameTest : public CSynthPortHarness
{
protected:
    // Identifies the instrument, which answers nothing from then on: the
    // synth object's first request stays outstanding, and the port's queue
    // holds only what a test sends.
    void Start()
    {
        // This has to come before Identify(), since the new synth object sends its first request
        // as it is made and an answer to that would land in the queue. The version record still
        // arrives without the responder, as the kInUse check shows.
        fSim.SetResponder([](const NSSim::SHostFrame&) { return std::vector<std::uint8_t>{}; });
        Identify();
        ASSERT_EQ(Port()->GetStatus(), CSynthPort::EStatus::kInUse);
        ASSERT_FALSE(Port()->HasQueued());
    }
    // Once the receive task has taken everything the instrument sent: the
    // messages the port's next turn would hand its synth object, in order.
    std::vector<SMessage> Handled()
    {
        Settle();
        std::vector<SMessage> messages;
        // Pop() gives null once the queue is empty, which ends the loop. Each message is destroyed
        // at the end of its pass, so its data is copied out first.
        while (const std::unique_ptr<CInputMessage> message = Port()->Pop())
        {
            const unsigned char* data = message->GetData();
            messages.push_back(
                {message->GetSlot().fValue, message->GetSessionNumber(), message->IsResponse(),
                 data != nullptr ? TBytes(data, data + message->GetSize()) : TBytes{}});
        }
        return messages;
    }
};
} // namespace

// Byte 3 of the frame holds the slot in its low three bits, 0x08 for flag 2, 0x20 for flag 1 and
// 0x10 for kind 0x20. Slot 3 with flags 3 and kind 0x20 thus gives 0x3B. Byte 4 is the session,
// and in the void session 0x40 it also carries the molecule count: three molecules give 0x43.
TEST_F(SynthFrameTest, OutgoingFramesCarryLengthHeadDataAndCrc)
{
    struct
    {
        const char* name;
        std::uint8_t slot;
        std::uint8_t session;
        std::uint8_t flags;
        std::uint8_t kind;
        std::uint16_t molecules;
        TBytes data;
        std::uint8_t byte3;
        std::uint8_t byte4;
    } const cases[] = {
        {"void session, three molecules, slot B, first and last",
         1,
         0x40,
         3,
         0,
         3,
         {0x11, 0x22, 0x33},
         0x29,
         0x43},
        {"slot none, session 5", 4, 5, 0, 0, 0, {0x44}, 0x04, 0x05},
        {"real-time, slot D", 3, 9, 3, 0x20, 0, {0x40, 0x01, 0x02}, 0x3B, 0x09},
        {"last of a bubble only", 0, 0x40, 2, 0x10, 1, {0x01}, 0x08, 0x41},
        {"no data", 2, 7, 0, 0, 0, {}, 0x02, 0x07},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        TOutputMessageHeader header;
        header.fSlot = c.slot;
        header.fSession = c.session;
        header.fFlags = c.flags;
        header.fKind = c.kind;
        header.fMoleculeCount = c.molecules;
        const TBytes frame = Frame(Message(header, c.data));

        TBytes body = {0x01, c.byte3, c.byte4};
        body.insert(body.end(), c.data.begin(), c.data.end());
        // The length counts itself: two length bytes, three head bytes and two CRC bytes make the
        // 7. Three data bytes give 10.
        TBytes expected = {0x00, static_cast<unsigned char>(c.data.size() + 7)};
        // The CRC covers the type byte, the head and the data, but not the length in front of
        // them.
        const TBytes checked = WithCrc(body);
        expected.insert(expected.end(), checked.begin(), checked.end());
        EXPECT_EQ(frame, expected);
    }
}

TEST_F(SynthFrameTest, TheVersionRequestIsAlwaysFiveBytes)
{
    const TBytes expected = {0x00, 0x05, 0x80, 0x91, 0x88};
    TOutputMessageHeader header;
    header.fKind = TOutputMessageHeader::kKindVersionRequest;
    EXPECT_EQ(Frame(Message(header, {})), expected);

    // The same request with the other fields filled in and data attached: none of it may reach the
    // frame.
    header.fSlot = 2;
    header.fSession = 0x45;
    header.fFlags = 3;
    header.fMoleculeCount = 9;
    EXPECT_EQ(Frame(Message(header, {0x01, 0x02, 0x03})), expected);
}

TEST_F(SynthFrameTest, DataAbove65528BytesIsRefusedBeforeAnythingIsWritten)
{
    TOutputMessageHeader header;
    header.fSlot = 0;
    // The largest data plus 7 bytes of framing makes 65535, the highest value the two length bytes
    // can hold.
    const TBytes largest(CSynthPortUSB::kMaxOutgoingData, 0x5A);
    const TBytes frame = Frame(Message(header, largest));
    ASSERT_EQ(frame.size(), 65535u);
    EXPECT_EQ(frame[0], 0xFF);
    EXPECT_EQ(frame[1], 0xFF);

    // The filler shows up even a partial write made before the throw.
    TBytes buffer(CSynthPortUSB::kSendBufferSize, 0xEE);
    EXPECT_THROW(CSynthPortUSB::BuildOutputMessage(
                     Message(header, TBytes(CSynthPortUSB::kMaxOutgoingData + 1, 0x5A)), buffer),
                 XMStreamOverflow);
    EXPECT_TRUE(
        std::all_of(buffer.begin(), buffer.end(), [](unsigned char b) { return b == 0xEE; }));

    // Nor does a frame go out that a smaller buffer cannot hold.
    TBytes small(8, 0xEE);
    // Two data bytes need a frame of 9 bytes, one more than the buffer has.
    EXPECT_THROW(CSynthPortUSB::BuildOutputMessage(Message(header, {1, 2}), small),
                 XMStreamOverflow);
    EXPECT_EQ(small, TBytes(8, 0xEE));

    // Through the port, nothing reaches the instrument.
    CSynthPortUSB& port = Plug();
    EXPECT_THROW(port.SendData(Message(header, TBytes(CSynthPortUSB::kMaxOutgoingData + 1))),
                 XMStreamOverflow);
    // Plug() without Idle() sends no version request, so even a single frame here would come from
    // the refused message.
    EXPECT_TRUE(fSim.GetFrames().empty());
}

// In byte 1 the low three bits are the slot and 0x08 marks a response, so 0x0A is slot 2 with a
// response. The size is 12 plus the data left after the three head bytes. A version record has no
// such head: its type byte counts as data, and slot, session and response stay 0 even when its
// byte 1 is 0x0A.
TEST_F(SynthFrameTest, HeadersOfReceivedMessages)
{
    struct
    {
        const char* name;
        TBytes message; // without its CRC
        std::uint32_t size;
        std::uint8_t slot;
        std::uint8_t session;
        std::uint8_t response;
        std::uint8_t kind;
        TBytes data;
    } const cases[] = {
        {"byte 1 = 0x0A: slot 2, response",
         {0x01, 0x0A, 0x43, 0x22, 0x33},
         14,
         2,
         0x43,
         1,
         0,
         {0x22, 0x33}},
        {"no response, slot bits only", {0x01, 0x07, 0x05, 0x10}, 13, 7, 0x05, 0, 0, {0x10}},
        {"dual blink", {0x01, 0x01, 0x05, 0x39, 0x00, 0xFF}, 15, 1, 0x05, 0, 1, {0x39, 0x00, 0xFF}},
        {"multi blink", {0x01, 0x00, 0x05, 0x3A, 0x00}, 14, 0, 0x05, 0, 1, {0x3A, 0x00}},
        {"patch release", {0x01, 0x03, 0x05, 0x38}, 13, 3, 0x05, 0, 3, {0x38}},
        {"performance release", {0x01, 0x04, 0x05, 0x1F}, 13, 4, 0x05, 0, 3, {0x1F}},
        {"empty", {0x01, 0x08, 0x40}, 12, 0, 0x40, 1, 0, {}},
        {"version record", {0x80, 0x0A, 0x00, 0x00}, 16, 0, 0, 0, 2, {0x80, 0x0A, 0x00, 0x00}},
        {"version record of its type only", {0x80}, 13, 0, 0, 0, 2, {0x80}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        const TBytes message = WithCrc(c.message);
        EXPECT_TRUE(CSynthPortUSB::IsUSBCheckSumOK(message));
        TInputMessageHeader header;
        // A stale value, to show that the parser clears the reserved field too.
        header.fReserved = 0xDEAD;
        TBytes data(message.size(), 0xEE);
        EXPECT_EQ(CSynthPortUSB::BuildHeaderAndData(message, header, data), c.size);
        EXPECT_EQ(header.fSize, c.size);
        EXPECT_EQ(header.fSlot, c.slot);
        EXPECT_EQ(header.fSession, c.session);
        EXPECT_EQ(header.fResponse, c.response);
        EXPECT_EQ(header.fKind, c.kind);
        EXPECT_EQ(header.fReserved, 0u);
        // Only the bytes the size accounts for are compared; the buffer was made longer than the
        // data.
        data.resize(c.size - 12);
        EXPECT_EQ(data, c.data);
    }
}

// The last two bytes of a message count as its CRC. In the five bytes 01 00 05 39 3A the 0x39 is
// therefore no command byte, although it stands where one would be.
TEST_F(SynthFrameTest, PredicatesOverReceivedMessages)
{
    TBytes message = WithCrc({0x01, 0x00, 0x05, 0x39, 0x01});
    EXPECT_TRUE(CSynthPortUSB::IsUSBCheckSumOK(message));
    EXPECT_TRUE(CSynthPortUSB::IsBlinkMessage(message));
    EXPECT_FALSE(CSynthPortUSB::IsReleaseMessage(message));
    EXPECT_FALSE(CSynthPortUSB::IsVersionMessage(message));
    // Changes one data byte and leaves the CRC as it was.
    message[4] ^= 0x01;
    EXPECT_FALSE(CSynthPortUSB::IsUSBCheckSumOK(message));

    EXPECT_TRUE(CSynthPortUSB::IsVersionMessage(WithCrc({0x80})));
    EXPECT_TRUE(CSynthPortUSB::IsReleaseMessage(WithCrc({0x01, 0x00, 0x05, 0x1F})));
    // Without data there is no command byte to classify.
    EXPECT_FALSE(CSynthPortUSB::IsBlinkMessage(TBytes{0x01, 0x00, 0x05, 0x39, 0x3A}));
    // One byte cannot hold a CRC and an empty message has no type byte; both must give false.
    EXPECT_FALSE(CSynthPortUSB::IsUSBCheckSumOK(TBytes{0x00}));
    EXPECT_FALSE(CSynthPortUSB::IsVersionMessage(TBytes{}));
}

TEST_F(SynthFrameTest, EachPacketTypeDeliversItsMessage)
{
    Start();
    // Type 2: byte 0 = 0x52 carries a 5-byte message at bytes 1..5.
    const TBytes inline2 = Initiated({});
    ASSERT_EQ(inline2.size(), 5u);
    const NSSim::TPacket type2 = NSSim::PacketInline2(inline2);
    // The high four bits hold the message length and the low ones the packet type: 5 and 2 give
    // 0x52.
    ASSERT_EQ(type2[0], 0x52);
    fSim.SendPacket(type2);
    // Type 0: the length in bytes 1..2, the message from byte 3.
    fSim.SendPacket(NSSim::PacketInline0(Initiated({0x10, 0x20, 0x30})));
    // Type 3 carries nothing.
    fSim.SendPacket(NSSim::PacketEmpty());
    // Type 1: the message is read from the bulk-in pipe.
    TBytes longData(300);
    for (std::size_t i = 0; i < longData.size(); ++i)
        longData[i] = static_cast<unsigned char>(i);
    fSim.Send(Initiated(longData, 2, 9));

    const auto handled = Handled();
    // Four packets give three messages, in the order sent, even though the last one needed a bulk
    // read.
    ASSERT_EQ(handled.size(), 3u);
    EXPECT_TRUE(handled[0].fData.empty());
    EXPECT_EQ(handled[1].fData, (TBytes{0x10, 0x20, 0x30}));
    EXPECT_EQ(handled[2].fData, longData);
    EXPECT_EQ(handled[2].fSlot, 2);
    EXPECT_EQ(handled[2].fSessionNumber, 9);
    EXPECT_FALSE(handled[2].fResponse);
}

TEST_F(SynthFrameTest, BadCrcShortOverLongAndEmptyMessages)
{
    Start();
    // A bulk read left waiting for data would move this clock on.
    const std::uint64_t start = NowMs();
    const TBytes good = Initiated({0x42});
    TBytes badCrc = good;
    badCrc.back() ^= 0xFF;
    // Shorter than head and CRC: a type-2 packet of four bytes, and one of
    // none (0x02).
    TBytes shortMessage = WithCrc({0x01, 0x00});
    // badCrc has a valid length and shortMessage a valid CRC, so each packet can be refused for
    // one reason only.
    fSim.SendPacket(NSSim::PacketInline2(badCrc));
    fSim.SendPacket(NSSim::PacketInline2(shortMessage));
    fSim.SendPacket(NSSim::PacketInline2({}));
    // A type-0 length that runs past the packet.
    NSSim::TPacket overLong = NSSim::PacketInline0(Initiated({0x01, 0x02, 0x03, 0x04, 0x05}));
    // The real length is 10. The message starts at byte 3 and at most 13 bytes fit, so 14 runs one
    // byte past the end.
    overLong[2] = 14;
    fSim.SendPacket(overLong);
    // A type-1 packet that announces nothing reads nothing.
    fSim.SendPacket(NSSim::PacketBulk(0));
    // A version record of two bytes is shorter than type and CRC.
    fSim.SendPacket(NSSim::PacketInline2(TBytes{0x80, 0x00}));
    // Then the good one, and one of exactly 13 bytes in a type-0 packet.
    fSim.SendPacket(NSSim::PacketInline2(good));
    const TBytes longest = Initiated({1, 2, 3, 4, 5, 6, 7, 8});
    ASSERT_EQ(longest.size(), 13u);
    fSim.SendPacket(NSSim::PacketInline0(longest));

    const auto handled = Handled();
    ASSERT_EQ(handled.size(), 2u);
    EXPECT_EQ(handled[0].fData, TBytes{0x42});
    EXPECT_EQ(handled[1].fData, (TBytes{1, 2, 3, 4, 5, 6, 7, 8}));
    // Refused packets are dropped without ending the port.
    EXPECT_EQ(Port()->GetStatus(), CSynthPort::EStatus::kInUse);
    // No bulk read waited.
    EXPECT_EQ(NowMs(), start);
}

TEST_F(SynthFrameTest, ABulkReadThatBringsFewerBytesIsCheckedAsItCame)
{
    Start();
    // Only the first message is cut short, so its CRC no longer matches and it is dropped. The
    // different lengths and fillers tell which of the two got through.
    fSim.ShortenNextBulkRead(3);
    fSim.Send(Initiated(TBytes(40, 0x11)));
    fSim.Send(Initiated(TBytes(41, 0x22)));

    const auto handled = Handled();
    ASSERT_EQ(handled.size(), 1u);
    // The second message arrives whole, so the short read did not shift the one after it.
    EXPECT_EQ(handled[0].fData, TBytes(41, 0x22));
    EXPECT_EQ(Port()->GetStatus(), CSynthPort::EStatus::kInUse);
}
