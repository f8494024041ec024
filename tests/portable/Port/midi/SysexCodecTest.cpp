// The system-exclusive codec: 7-bit packing, the outgoing layout, the
// checksum, and the conversion of received messages into queue blocks.

#include "portable/Port/SysexCodec.h"
#include "messages/stream/CRC.h"
#include "portable/Utility/XMStreamOverflow.h"
#include "tests/portable/Port/midi/SysexTestBytes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <random>

using namespace NSSysexTest;

namespace
{
// Checks the codec's 7-bit packing, then whole outgoing messages, then the predicates and the
// conversion of received ones, mostly with tables of literal bytes. Outgoing tests build a message
// from Header and Message and compare the bytes of Packed; incoming tests go through Convert,
// which returns nothing when the codec drops a message. The two directions meet in the last test,
// which reads back what the codec wrote. Checksums are judged by a separate bitwise CRC, which the
// first test checks itself. SetUp has to run CRC_Init before the codec computes a checksum.
class SysexCodecTest : public testing::Test
{
protected:
    void SetUp() override { CRC_Init(); }
};

// A received message converted into a queue block, read back.
struct SConverted
{
    TInputMessageHeader fHeader;
    TBytes fData;
};

// Gives nullopt when the codec drops the message. The count n covers the 12 header bytes as well
// as the data and equals the header's fSize, so a message without data gives 12 and an empty
// fData, not a drop. The default staging block has room for the header and 65,535 data bytes.
std::optional<SConverted> Convert(const TBytes& sysex, std::size_t staging = 12 + 65535)
{
    TBytes block(staging);
    const std::size_t n = SysexCodec::ConvertSysex(sysex, block);
    if (n == 0)
        return std::nullopt;
    SConverted converted;
    converted.fHeader =
        TInputMessageHeader::Read(std::span<const std::uint8_t, 12>(block.data(), 12));
    EXPECT_EQ(converted.fHeader.fSize, n);
    converted.fData.assign(block.begin() + 12, block.begin() + static_cast<std::ptrdiff_t>(n));
    return converted;
}

// The defaults give an ordinary message with no packing asked for. In the session, 0x40 marks a
// void session, whose low six bits are then sent from the count.
TOutputMessageHeader Header(std::uint8_t slot, std::uint8_t session, std::uint8_t flags,
                            std::uint8_t kind = TOutputMessageHeader::kKindOrdinary,
                            std::uint16_t count = 0, std::uint16_t convert = 0)
{
    TOutputMessageHeader header;
    header.fSlot = slot;
    header.fSession = session;
    header.fFlags = flags;
    header.fKind = kind;
    header.fMoleculeCount = count;
    header.f8to7 = convert;
    return header;
}
} // namespace

TEST_F(SysexCodecTest, ReferenceChecksumIsTheKnownCrc16)
{
    // The bit-by-bit reference the other cases trust, against the
    // well-known check value of this CRC, and the product's table against it.
    const TBytes digits{'1', '2', '3', '4', '5', '6', '7', '8', '9'};
    // 0x31C3 is the check value of CRC-16/XMODEM: polynomial 0x1021, start value 0, highest bit
    // first.
    EXPECT_EQ(BitwiseCrc16(digits), 0x31C3);
    EXPECT_EQ(CRC_Get16(digits.data(), static_cast<int>(digits.size()), 0), 0x31C3);
}

TEST_F(SysexCodecTest, SizesOfPackedAndUnpackedData)
{
    const struct
    {
        std::size_t n;
        std::size_t packed;   // ceil(8n / 7)
        // In whole numbers this is 7n / 8 rounded up: 9 groups hold 63 bits, which need 8 bytes,
        // and 9 - 1 = 8.
        std::size_t unpacked; // n - n / 8
    } cases[] = {{0, 0, 0},  {1, 2, 1},    {6, 7, 6},    {7, 8, 7},    {8, 10, 7},
                 {9, 11, 8}, {14, 16, 13}, {16, 19, 14}, {63, 72, 56}, {64, 74, 56}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.n);
        EXPECT_EQ(SysexCodec::GetPackedSysexSize(c.n), c.packed);
        EXPECT_EQ(SysexCodec::GetUnpackedSysexSize(c.n), c.unpacked);
    }
}

// The data are read as one bit string, cut into groups of seven and filled with zeros at the end.
// 0x12, 0x34 start as 00010010 00110100, so the first groups are 0001001 (0x09) and 0001101
// (0x0D).
TEST_F(SysexCodecTest, PacksSevenBitGroupsMostSignificantFirst)
{
    const struct
    {
        const char* name;
        TBytes data;
        TBytes packed;
    } cases[] = {
        {"nothing", {}, {}},
        {"one byte: 7 bits, then 1 bit and six zero bits", {0xFF}, {0x7F, 0x40}},
        {"the top bit alone", {0x80}, {0x40, 0x00}},
        {"the low bit alone", {0x01}, {0x00, 0x40}},
        {"seven bytes fill eight groups",
         {0x12, 0x34, 0x56, 0x78, 0x9A, 0xBC, 0xDE},
         {0x09, 0x0D, 0x0A, 0x67, 0x44, 0x6A, 0x79, 0x5E}},
        {"eight bytes: a second group of two",
         {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x80},
         {0x7F, 0x7F, 0x7F, 0x7F, 0x7F, 0x7F, 0x7F, 0x7F, 0x40, 0x00}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Three spare bytes of 0xEE: a returned count that is too large brings them into the
        // comparison, and one too small cuts packed bytes off.
        TBytes out(c.packed.size() + 3, 0xEE);
        const std::size_t n = SysexCodec::Convert8To7(c.data, out);
        out.resize(n);
        EXPECT_EQ(out, c.packed);
    }
}

// The output size follows from the number of groups alone, so padding comes back as data. 0x7F,
// 0x40 hold 14 bits: eight make 0xFF, and the six left are zeros that still become a byte 0x00.
TEST_F(SysexCodecTest, UnpacksIntoNMinusAnEighthBytes)
{
    const struct
    {
        const char* name;
        TBytes packed;
        TBytes data;
    } cases[] = {
        {"nothing", {}, {}},
        {"two groups: one byte and six padding bits", {0x7F, 0x40}, {0xFF, 0x00}},
        {"bit 7 of a packed byte is not data", {0xFF, 0xC0}, {0xFF, 0x00}},
        {"eight groups give seven bytes",
         {0x09, 0x0D, 0x0A, 0x67, 0x44, 0x6A, 0x79, 0x5E},
         {0x12, 0x34, 0x56, 0x78, 0x9A, 0xBC, 0xDE}},
        {"nine groups give eight bytes, the last padded",
         {0x7F, 0x7F, 0x7F, 0x7F, 0x7F, 0x7F, 0x7F, 0x7F, 0x7F},
         {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFE}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        TBytes out(c.data.size() + 3, 0xEE);
        const std::size_t n = SysexCodec::Convert7To8(c.packed, out);
        EXPECT_EQ(n, SysexCodec::GetUnpackedSysexSize(c.packed.size()));
        out.resize(n);
        EXPECT_EQ(out, c.data);
    }
}

// Both calls need more than the one byte offered: one byte packs into two groups, and three groups
// unpack into three bytes.
TEST_F(SysexCodecTest, ConversionsRefuseAShortOutputBeforeWriting)
{
    TBytes out(1, 0xEE);
    EXPECT_THROW(SysexCodec::Convert8To7(TBytes{0x01}, out), XMStreamOverflow);
    EXPECT_THROW(SysexCodec::Convert7To8(TBytes{0x01, 0x02, 0x03}, out), XMStreamOverflow);
    EXPECT_EQ(out, TBytes{0xEE});
}

TEST_F(SysexCodecTest, PackingRoundTripsOverRandomData)
{
    std::mt19937 random(69);
    for (std::size_t n = 0; n <= 300; ++n)
    {
        SCOPED_TRACE(n);
        TBytes data(n);
        for (std::uint8_t& b : data)
            b = static_cast<std::uint8_t>(random());
        TBytes packed(SysexCodec::GetPackedSysexSize(n));
        ASSERT_EQ(SysexCodec::Convert8To7(data, packed), packed.size());
        // Inside a system-exclusive message a byte of 0x80 or more would be read as a status byte
        // and break the message.
        for (const std::uint8_t b : packed)
            ASSERT_LT(b, 0x80);
        TBytes unpacked(SysexCodec::GetUnpackedSysexSize(packed.size()));
        ASSERT_EQ(SysexCodec::Convert7To8(packed, unpacked), unpacked.size());
        // The data come back whole, followed by at most one byte of
        // padding bits, which are zero.
        ASSERT_GE(unpacked.size(), n);
        // The extra byte appears whenever n is not a multiple of 7: 8 bytes pack into 10 groups,
        // which unpack into 9 bytes, while 7 bytes pack into 8 groups and come back as 7.
        ASSERT_LE(unpacked.size(), n + 1);
        EXPECT_TRUE(std::equal(data.begin(), data.end(), unpacked.begin()));
        if (unpacked.size() > n)
        {
            EXPECT_EQ(unpacked.back(), 0);
        }
    }
}

// The length is 8 because a version request carries the 5 head bytes, the two version bytes and
// the end byte, with no checksum.
TEST_F(SysexCodecTest, VersionRequestIsEightBytes)
{
    const struct
    {
        std::uint8_t major;
        std::uint8_t minor;
        TBytes sysex;
    } cases[] = {
        {2, 34, {0xF0, kId, 0x00, 0x06, 0x00, 0x02, 0x22, 0xF7}},
        {0, 0, {0xF0, kId, 0x00, 0x06, 0x00, 0x00, 0x00, 0xF7}},
        // A version byte above 127 keeps its low seven bits: the message
        // stays one system-exclusive message.
        {0x81, 0xFF, {0xF0, kId, 0x00, 0x06, 0x00, 0x01, 0x7F, 0xF7}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(static_cast<int>(c.minor));
        EXPECT_EQ(SysexCodec::GetSysexLength(VersionRequest()), 8u);
        EXPECT_EQ(Packed(VersionRequest(), c.major, c.minor), c.sysex);
    }
}

// Byte 2 gathers the flags: 0x40 is set in every row, the low two bits are the slot, 0x04 marks
// the first and 0x08 the last of a bubble, 0x10 a checksum and 0x20 packed data. Byte 4 is the
// session; a void session has 0x40 set and carries the count, so a count of 3 gives 0x43 and 200
// gives 0x48 (200 mod 64 = 8). Slot 4 must be masked to 0, or it would set the bit for the first
// of a bubble.
TEST_F(SysexCodecTest, OutgoingMessageHeadDataAndChecksum)
{
    using H = TOutputMessageHeader;
    const TBytes seven{0x12, 0x34, 0x56, 0x78, 0x9A, 0xBC, 0xDE};
    const struct
    {
        const char* name;
        TOutputMessageHeader header;
        TBytes data;
        TBytes expected; // the head and data: the checksum and end follow
        bool checkSum;
    } cases[] = {
        {"slot 2, session 5, first of a bubble",
         Header(2, 5, H::kBubbleBeginFlag),
         {0x01, 0x02},
         {0xF0, kId, 0x40 | 0x02 | 0x04 | 0x10, 0x06, 0x05, 0x01, 0x02},
         true},
        {"slot 1, last of a bubble, packed, void session of 3",
         Header(1, 0x40, H::kBubbleEndFlag, H::kKindRequest, 3, 1),
         seven,
         {0xF0, kId, 0x40 | 0x01 | 0x08 | 0x20 | 0x10, 0x06, 0x43, 0x09, 0x0D, 0x0A, 0x67, 0x44,
          0x6A, 0x79, 0x5E},
         true},
        {"first and last, slot 3, no data",
         Header(3, 0x3F, H::kBubbleBeginFlag | H::kBubbleEndFlag),
         {},
         {0xF0, kId, 0x40 | 0x03 | 0x04 | 0x08 | 0x10, 0x06, 0x3F},
         true},
        {"real time: no checksum",
         Header(0, 7, 0, H::kKindRealtime),
         {0x30, 0x01},
         {0xF0, kId, 0x40, 0x06, 0x07, 0x30, 0x01},
         false},
        {"no slot (4) sends slot bits 0",
         Header(4, 1, 0),
         {0x05},
         {0xF0, kId, 0x50, 0x06, 0x01, 0x05},
         true},
        {"a data byte with bit 7 set is sent packed",
         Header(0, 2, 0),
         {0x90},
         {0xF0, kId, 0x40 | 0x20 | 0x10, 0x06, 0x02, 0x48, 0x00},
         true},
        {"a void session's count keeps its six low bits",
         Header(0, 0x40, 0, H::kKindOrdinary, 200),
         {},
         {0xF0, kId, 0x50, 0x06, 0x40 | 0x08},
         true},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        const TBytes expected = c.checkSum ? WithCheckSum(c.expected) : Ended(c.expected);
        const COutputMessage message = Message(c.header, c.data);
        EXPECT_EQ(SysexCodec::GetSysexLength(message), expected.size());
        // The version bytes 9, 9 must not show up here: they belong to the version request alone.
        EXPECT_EQ(Packed(message, 9, 9), expected);
    }
}

TEST_F(SysexCodecTest, PackingRefusesAShortBufferBeforeWriting)
{
    const COutputMessage message = Message(Header(0, 1, 0), TBytes(100, 0x11));
    // One byte short of the 108 needed: 5 head bytes, 100 data bytes, 2 checksum bytes and the end
    // byte.
    TBytes out(SysexCodec::GetSysexLength(message) - 1, 0xEE);
    EXPECT_THROW(SysexCodec::PackSysex(message, 0, 0, out), XMStreamOverflow);
    EXPECT_EQ(out, TBytes(out.size(), 0xEE));
}

// The CRC covers the message from 0xF0 to the last data byte. Its top two bits are dropped and the
// rest goes out as two seven-bit bytes, high part first: a CRC of 0x31C3 would be sent as 0x63,
// 0x43.
TEST_F(SysexCodecTest, ChecksumIsTheLowFourteenBitsOfTheCrc)
{
    // The checksum's two bytes against the bit-by-bit CRC, and a message
    // with any of its checked bytes changed fails.
    for (const TBytes& head : {TBytes{0xF0, kId, 0x50, 0x06, 0x01},
                               TBytes{0xF0, kId, 0x5B, 0x06, 0x07, 0x12, 0x20, 0x7F},
                               TBytes{0xF0, kId, 0x70, 0x06, 0x00, 0x40, 0x00}})
    {
        const TBytes sysex = WithCheckSum(head);
        const std::uint16_t crc = BitwiseCrc16(head);
        EXPECT_EQ(sysex[head.size()], (crc >> 7) & 0x7F);
        EXPECT_EQ(sysex[head.size() + 1], crc & 0x7F);
        EXPECT_TRUE(SysexCodec::IsMIDICheckSumOK(sysex));
        // Flips one bit at a time from the session byte through the second checksum byte; the four
        // bytes before and the end byte stay as they are.
        for (std::size_t at = 4; at < sysex.size() - 1; ++at)
        {
            TBytes damaged = sysex;
            damaged[at] ^= 0x01;
            EXPECT_FALSE(SysexCodec::IsMIDICheckSumOK(damaged)) << "byte " << at;
        }
    }
}

// Bit 6 of byte 2 separates instrument messages from version replies, so no row is both. A blink
// has command 0x39 or 0x3A as its first data byte, and counts only when the data are not packed.
// With the checksum flag, an 8-byte message has no data at all: its bytes 5 and 6 are the
// checksum, so 0x39 there is no command.
TEST_F(SysexCodecTest, PredicatesOverReceivedMessages)
{
    const TBytes versionData(12, 0x0A);
    TBytes versionReply{0xF0, kId, 0x00, 0x06, 0x01};
    versionReply.insert(versionReply.end(), versionData.begin(), versionData.end());
    versionReply.push_back(0xF7);
    const struct
    {
        const char* name;
        TBytes sysex;
        bool velorix;
        bool version;
        bool blink;
    } cases[] = {
        {"a message of the instrument",
         {0xF0, kId, 0x41, 0x06, 0x01, 0x05, 0xF7},
         true,
         false,
         false},
        {"a blink message", {0xF0, kId, 0x41, 0x06, 0x01, 0x39, 0x00, 0xF7}, true, false, true},
        {"a multi-bit blink message", {0xF0, kId, 0x42, 0x06, 0x01, 0x3A, 0xF7}, true, false, true},
        {"a packed message is never a blink",
         {0xF0, kId, 0x61, 0x06, 0x01, 0x39, 0x00, 0xF7},
         true,
         false,
         false},
        {"a blink command in the checksum's place",
         {0xF0, kId, 0x51, 0x06, 0x01, 0x39, 0x00, 0xF7},
         true,
         false,
         false},
        {"four bytes are too short", {0xF0, kId, 0x41, 0x06}, false, false, false},
        {"another maker's id", {0xF0, 0x41, 0x41, 0x06, 0x01, 0x05, 0xF7}, false, false, false},
        {"byte 3 not 0x06", {0xF0, kId, 0x41, 0x07, 0x01, 0x05, 0xF7}, false, false, false},
        {"byte 2 without bit 6", {0xF0, kId, 0x01, 0x06, 0x01, 0x05, 0xF7}, false, false, false},
        {"a version reply", versionReply, false, true, false},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(SysexCodec::IsVelorixSysex(c.sysex), c.velorix);
        EXPECT_EQ(SysexCodec::IsVersionSysex(c.sysex), c.version);
        EXPECT_EQ(SysexCodec::IsBlinkSysex(c.sysex), c.blink);
    }
}

TEST_F(SysexCodecTest, ReceivedMessagesBecomeHeaderAndData)
{
    using I = TInputMessageHeader;
    TBytes eleven{0xF0, kId, 0x00, 0x06, 0x01};
    for (std::uint8_t i = 0; i < 11; ++i)
        eleven.push_back(static_cast<std::uint8_t>(0x10 + i));
    // Copied before 0xF7 is added, so the range ends with the last data byte; the zero is the
    // padding the codec is expected to supply.
    TBytes elevenData(eleven.begin() + 5, eleven.end());
    elevenData.push_back(0x00);
    eleven.push_back(0xF7);
    TBytes twelve{0xF0, kId,  0x00, 0x06, 0x01, 0x0A, 0x0A, 0x02, 0x00,
                  0x00, 0x00, 0x01, 0x05, 0x00, 0x12, 0x7F, 0x01, 0xF7};
    const TBytes twelveData(twelve.begin() + 5, twelve.end() - 1);
    const struct
    {
        const char* name;
        TBytes sysex;
        std::uint8_t slot;
        std::uint8_t session;
        std::uint8_t response;
        std::uint8_t kind;
        // In the packed row 0x1C, 0x40 unpack to 0x39, 0x00. The first byte equals a blink
        // command, yet the kind stays kKindOther.
        TBytes data;
    } cases[] = {
        {"an answer with its checksum, slot 3",
         WithCheckSum({0xF0, kId, 0x40 | 0x08 | 0x10 | 0x03, 0x06, 0x07, 0x12, 0x20}),
         3,
         7,
         1,
         I::kKindOther,
         {0x12, 0x20}},
        {"a blink message without checksum",
         Ended({0xF0, kId, 0x41, 0x06, 0x05, 0x39, 0x01, 0x02}),
         1,
         5,
         0,
         I::kKindBlink,
         {0x39, 0x01, 0x02}},
        {"packed data are unpacked, and never a blink",
         WithCheckSum({0xF0, kId, 0x40 | 0x20 | 0x10 | 0x02, 0x06, 0x45, 0x1C, 0x40}),
         2,
         0x45,
         0,
         I::kKindOther,
         {0x39, 0x00}},
        {"a void session's byte is kept",
         Ended({0xF0, kId, 0x40, 0x06, 0x43}),
         0,
         0x43,
         0,
         I::kKindOther,
         {}},
        {"a version reply of 12 data bytes", twelve, 0, 1, 0, I::kKindVersion, twelveData},
        {"a version reply of 11 data bytes gets a zero byte", eleven, 0, 1, 0, I::kKindVersion,
         elevenData},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        const std::optional<SConverted> converted = Convert(c.sysex);
        ASSERT_TRUE(converted);
        EXPECT_EQ(converted->fHeader.fSize, 12 + c.data.size());
        EXPECT_EQ(converted->fHeader.fSlot, c.slot);
        // The header keeps the whole session byte, the 0x40 bit included: 0x45 stays 0x45.
        EXPECT_EQ(converted->fHeader.fSession, c.session);
        EXPECT_EQ(converted->fHeader.fResponse, c.response);
        EXPECT_EQ(converted->fHeader.fKind, c.kind);
        EXPECT_EQ(converted->fData, c.data);
    }
}

TEST_F(SysexCodecTest, ForeignShortAndDamagedMessagesAreDropped)
{
    TBytes badCheckSum = WithCheckSum({0xF0, kId, 0x50, 0x06, 0x01, 0x05});
    badCheckSum[badCheckSum.size() - 2] ^= 0x01;
    // 10 and 13 lie just outside the accepted lengths of 11 and 12 data bytes.
    TBytes tenVersionBytes{0xF0, kId, 0x00, 0x06, 0x01};
    tenVersionBytes.insert(tenVersionBytes.end(), 10, 0x0A);
    tenVersionBytes.push_back(0xF7);
    TBytes thirteenVersionBytes{0xF0, kId, 0x00, 0x06, 0x01};
    thirteenVersionBytes.insert(thirteenVersionBytes.end(), 13, 0x0A);
    thirteenVersionBytes.push_back(0xF7);
    const struct
    {
        const char* name;
        TBytes sysex;
    } cases[] = {
        {"nothing", {}},
        {"another maker's id", Ended({0xF0, 0x41, 0x40, 0x06, 0x01, 0x05})},
        {"byte 3 not 0x06", Ended({0xF0, kId, 0x40, 0x16, 0x01, 0x05})},
        {"byte 2 without bit 6, not a version reply", Ended({0xF0, kId, 0x01, 0x06, 0x01, 0x05})},
        {"shorter than the head", Ended({0xF0, kId, 0x40, 0x06})},
        {"a checksum flag and no checksum", Ended({0xF0, kId, 0x50, 0x06, 0x01})},
        {"a checksum flag and one checksum byte", Ended({0xF0, kId, 0x50, 0x06, 0x01, 0x05})},
        {"a wrong checksum", badCheckSum},
        {"no start byte", {0x00, kId, 0x40, 0x06, 0x01, 0x05, 0xF7}},
        {"no end byte", {0xF0, kId, 0x40, 0x06, 0x01, 0x05, 0x06}},
        {"a version reply of 10 data bytes", tenVersionBytes},
        {"a version reply of 13 data bytes", thirteenVersionBytes},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(Convert(c.sysex));
        TBytes out(100, 0xEE);
        // A row passes when either function refuses it, so a caller of UnpackSysex has to check
        // the sum as well. The checksum is looked at only when the unpacking succeeded.
        EXPECT_FALSE(SysexCodec::UnpackSysex(c.sysex, out) &&
                     SysexCodec::IsMIDICheckSumOK(c.sysex));
    }
}

// The limit is on the unpacked size: the packed row has 8 groups but needs 12 + 7 = 19 bytes of
// staging. An exact fit is accepted, and one byte less drops the message whole instead of cutting
// it.
TEST_F(SysexCodecTest, DataLargerThanTheStagingBlockAreDropped)
{
    const TBytes packed = WithCheckSum({0xF0, kId, 0x70, 0x06, 0x01, 0x09, 0x0D, 0x0A, 0x67, 0x44,
                                        0x6A, 0x79, 0x5E}); // 7 bytes unpacked
    const TBytes plain = Ended({0xF0, kId, 0x40, 0x06, 0x01, 0x01, 0x02, 0x03});
    const struct
    {
        const char* name;
        TBytes sysex;
        std::size_t data;
    } cases[] = {{"packed", packed, 7}, {"plain", plain, 3}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        EXPECT_TRUE(Convert(c.sysex, 12 + c.data));
        EXPECT_FALSE(Convert(c.sysex, 12 + c.data - 1));
        // Too small even for the 12-byte header.
        EXPECT_FALSE(Convert(c.sysex, 11));
        TBytes out(c.data - 1, 0xEE);
        EXPECT_FALSE(SysexCodec::UnpackSysex(c.sysex, out));
        EXPECT_EQ(out, TBytes(c.data - 1, 0xEE));
    }
}

TEST_F(SysexCodecTest, SentMessagesConvertBackToTheirData)
{
    // What the codec writes, read as the instrument's answer: the data, the
    // slot and the session come back (packed data with their padding).
    std::mt19937 random(7);
    for (std::size_t n : {0u, 1u, 6u, 7u, 8u, 50u, 700u})
    {
        for (const std::uint16_t convert : {0, 1})
        {
            SCOPED_TRACE(testing::Message() << n << " bytes, packed " << convert);
            TBytes data(n);
            // Plain data are kept below 0x80, because a byte with bit 7 set would make the codec
            // pack the message even with convert 0.
            for (std::uint8_t& b : data)
                b = static_cast<std::uint8_t>(random() & (convert != 0 ? 0xFF : 0x7F));
            const COutputMessage message = Message(
                Header(static_cast<std::uint8_t>(n % 4), 9, TOutputMessageHeader::kBubbleEndFlag,
                       TOutputMessageHeader::kKindOrdinary, 0, convert),
                data);
            const std::optional<SConverted> converted = Convert(Packed(message));
            ASSERT_TRUE(converted);
            EXPECT_EQ(converted->fHeader.fSlot, n % 4);
            EXPECT_EQ(converted->fHeader.fSession, 9);
            EXPECT_EQ(converted->fHeader.fResponse, 1); // the end flag's bit
            ASSERT_GE(converted->fData.size(), n);
            EXPECT_TRUE(std::equal(data.begin(), data.end(), converted->fData.begin()));
            // Packed data may gain one zero byte: 50 bytes pack into 58 groups, which unpack into
            // 51, while 700 pack into 800 and come back as 700. Plain data must match in length.
            EXPECT_LE(converted->fData.size(), n + (convert != 0 ? 1 : 0));
        }
    }
}
