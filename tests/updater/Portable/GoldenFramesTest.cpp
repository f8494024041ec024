// The bytes on the wire: the requests and every frame of the worked 1,024-byte
// image (version 125, build 7, one "CODE" section of 300 bytes), worked out
// by hand from the layouts and the CRC-16 (XMODEM).

#include "tests/updater/Portable/UpdaterHarness.h"
#include "updater/Portable/UpdaterCRC.h"

using namespace NSUpdaterTest;

namespace
{
using TBytes = std::vector<std::uint8_t>;

// Pairs are formed by counting digits, not by the spaces, so literals joined across source lines
// still parse. "7D" gives 7, then 7 * 16 + 13 = 125. Only upper-case digits are understood, and an
// odd last digit is dropped.
TBytes Hex(const char* text)
{
    TBytes bytes;
    unsigned value = 0;
    int digits = 0;
    for (const char* c = text; *c != '\0'; ++c)
    {
        if (*c == ' ')
            continue;
        value = value * 16 + static_cast<unsigned>(*c <= '9' ? *c - '0' : *c - 'A' + 10);
        if (++digits == 2)
        {
            bytes.push_back(static_cast<std::uint8_t>(value));
            value = 0;
            digits = 0;
        }
    }
    return bytes;
}

// Frames of one whole update of the worked image against the boot loader.
std::vector<TBytes> FramesOfWorkedUpdate()
{
    CUpdaterHarness h;
    h.SetInstrument(1);
    const TBytes image = COSImageBuilder::Worked1024();
    h.Start(&image);
    // EXPECT is needed here because the ASSERT macros return without a value, which a function
    // returning a vector can't do.
    EXPECT_TRUE(h.Connect());
    h.fHandler->UpdatePressed();
    EXPECT_TRUE(h.RunUntilState(kURSFinish));
    return h.fSim.GetUpdaterRecord().fFrames;
}
} // namespace

TEST(UpdaterCRC, TableAndCheckValue)
{
    CRCinit();
    EXPECT_EQ(gCrc16[0], 0x0000);
    // With a zero start value, the CRC of a single byte is its table entry, so entry 1 is the
    // polynomial 0x1021 itself.
    EXPECT_EQ(gCrc16[1], 0x1021);
    EXPECT_EQ(gCrc16[255], 0x1EF0);
    const std::uint8_t check[] = {'1', '2', '3', '4', '5', '6', '7', '8', '9'};
    // 0x31C3 is the published XMODEM check value for these nine digits. A start value of 0xFFFF
    // would give 0x29B1 instead.
    EXPECT_EQ(CRCget16(check, sizeof check), 0x31C3);
    EXPECT_EQ(CRCget16(check, 0), 0);
}

TEST(GoldenFrames, WorkedImageIsWhatTheBuilderMakes)
{
    const TBytes image = COSImageBuilder::Worked1024();
    ASSERT_EQ(image.size(), 1024u);
    EXPECT_EQ(TBytes(image.begin(), image.begin() + 8), Hex("00 7D 01 00 00 07 FB 6C"));
    EXPECT_EQ(image[19], 1);
    // "CODE", offset 724, size 300, address 0x10000, checksum.
    EXPECT_EQ(TBytes(image.begin() + 20, image.begin() + 40),
              Hex("43 4F 44 45 00 00 02 D4 00 00 01 2C 00 01 00 00 FF FF 68 0D"));
    // Section bytes follow their position: 724 * 7 + 3 is 5071, of which the cast keeps the low
    // byte, 0xCF.
    EXPECT_EQ(image[724], static_cast<std::uint8_t>(724 * 7 + 3));
    EXPECT_EQ(ByteSum(image), 0x9E71u);
}

TEST(GoldenFrames, RequestsAndTheWorkedImage)
{
    const std::vector<TBytes> frames = FramesOfWorkedUpdate();
    // An ASSERT, because the frames are indexed below.
    ASSERT_EQ(frames.size(), 6u);
    // The leading word counts the whole frame: two length bytes, one code and two CRC bytes make
    // 5. The CRC leaves the length word out, so here it covers just the byte 0x81.
    EXPECT_EQ(frames[0], Hex("00 05 81 81 A9")) << "status request";
    EXPECT_EQ(frames[1], Hex("00 05 80 91 88")) << "identity request";
    // After the code come version 0x7D, build 7, an address of all ones and the image size 0x400.
    // The frame is 0x22, or 34, bytes long.
    EXPECT_EQ(frames[2], Hex("00 22 0A 00 00 7D 00 07 FF FF FF FF 00 00 04 00 00 00 00 00 00 00"
                             "00 00 00 00 00 00 00 00 00 00 3A 5A"))
        << "begin";

    const TBytes& data = frames[3];
    // 24 bytes of header, 16,384 of data and 2 of CRC. A short last packet still goes out at full
    // length, so the real count, 0x0400, stands in the header's last two bytes.
    ASSERT_EQ(data.size(), 16410u);
    EXPECT_EQ(TBytes(data.begin(), data.begin() + 24),
              Hex("40 1A 0B 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 04 00"));
    const TBytes image = COSImageBuilder::Worked1024();
    EXPECT_TRUE(std::equal(image.begin(), image.end(), data.begin() + 24));
    EXPECT_TRUE(std::all_of(data.begin() + 24 + 1024, data.end() - 2,
                            [](std::uint8_t b) { return b == 0; }));
    EXPECT_EQ(TBytes(data.end() - 2, data.end()), Hex("74 10")) << "data CRC";

    EXPECT_EQ(frames[4], Hex("00 1A 0C 00 00 00 9E 71 00 00 00 00 00 00 00 00 00 00 00 00 00 00"
                             "00 00 57 6C"))
        << "end with the byte sum";
    EXPECT_EQ(frames[5], Hex("00 16 0E 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 F1 8B"))
        << "closing";
}

TEST(GoldenFrames, RebootRequest)
{
    CUpdaterHarness h;
    h.SetInstrument(0);
    const TBytes image = COSImageBuilder::Worked1024();
    h.Start(&image);
    ASSERT_TRUE(h.Connect());
    h.fHandler->UpdatePressed();
    const std::vector<TBytes> frames = h.fSim.GetUpdaterRecord().fFrames;
    ASSERT_FALSE(frames.empty());
    // The request must be out when UpdatePressed returns, as the test makes no further pass. It is
    // the last frame because connecting sends requests of its own.
    EXPECT_EQ(frames.back(), Hex("00 05 83 A1 EB"));
}

TEST(GoldenFrames, FramesPastTheLengthWordAreNotSent)
{
    CUpdaterHarness h;
    h.SetInstrument(1);
    h.Start(nullptr);
    ASSERT_TRUE(h.Connect());
    const std::size_t before = h.fSim.GetUpdaterRecord().fFrames.size();

    std::vector<std::uint8_t> payload(65534, 0);
    payload[0] = 0x0D;
    // The length passed in counts the payload and its two CRC bytes but not the length word.
    // 65,534 + 2 is 65,536, one more than the 16-bit word can hold.
    EXPECT_FALSE(SendUSBdata(payload.data(), 65534)) << "65,536 bytes with the length word";
    EXPECT_FALSE(SendUSBdata(payload.data(), 1)) << "no room for the CRC";
    EXPECT_EQ(h.fSim.GetUpdaterRecord().fFrames.size(), before);

    EXPECT_TRUE(SendUSBdata(payload.data(), 65533)) << "65,535 bytes: the largest frame";
    const auto frames = h.fSim.GetUpdaterRecord().fFrames;
    ASSERT_EQ(frames.size(), before + 1);
    EXPECT_EQ(frames.back().size(), 65535u);
    EXPECT_EQ(frames.back()[0], 0xFF);
    EXPECT_EQ(frames.back()[1], 0xFF);
}
