/*
 * Checks the 16-bit CRC and the 8, 16 and 32-bit byte sums against fixed values. The CRC tests
 * share a fixture that runs CRC_Init first, while the sums are tested without it. Both kinds of
 * function take a start value, which lets a result be carried from one piece of data to the next.
 */
#include "messages/stream/CRC.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

// The updater keeps a table of the same name at global scope; both link into
// one program without touching each other.
std::array<unsigned short, 256> gCrc16{};

namespace
{
unsigned short CrcOf(const std::string& text)
{
    return CRC_Get16(reinterpret_cast<const unsigned char*>(text.data()),
                     static_cast<int>(text.size()), 0);
}

class CRCTest : public ::testing::Test
{
protected:
    void SetUp() override { CRC_Init(); }
};
} // namespace

TEST_F(CRCTest, CheckValues)
{
    struct SCase
    {
        const char* text;
        unsigned short crc;
    };
    const SCase cases[] = {
        {"123456789", 0x31C3}, {"1234", 0xD789}, {"abc", 0x9DD6}, {"", 0x0000}, {"A", 0x58E5},
    };
    for (const SCase& c : cases)
    {
        EXPECT_EQ(CrcOf(c.text), c.crc) << c.text;
    }
}

TEST_F(CRCTest, TableEntries)
{
    EXPECT_EQ(NSEditorCrc::gCrc16[0], 0x0000);
    EXPECT_EQ(NSEditorCrc::gCrc16[1], 0x1021);
    EXPECT_EQ(NSEditorCrc::gCrc16[255], 0x1EF0);
    EXPECT_TRUE(CRC_UnitTest());
    // The global table is zero-filled and has no code here that writes to it; had CRC_Init filled
    // this one, entry 1 would be 0x1021.
    EXPECT_EQ(::gCrc16[1], 0) << "a global table of the same name stays apart";
}

TEST_F(CRCTest, EmptyRunReturnsTheStartValue)
{
    const unsigned char byte = 0x42;
    EXPECT_EQ(CRC_Get16(&byte, 0, 0xBEEF), 0xBEEF);
    EXPECT_EQ(CRC_Get16(&byte, 0, 0), 0);
}

TEST_F(CRCTest, CrcCanBeContinuedOverPieces)
{
    const std::string text = "123456789";
    const auto* data = reinterpret_cast<const unsigned char*>(text.data());
    const unsigned short first = CRC_Get16(data, 4, 0);
    // The result over "1234" is the start value for "56789", which gives the same 0x31C3 as one
    // run over all nine bytes.
    EXPECT_EQ(CRC_Get16(data + 4, 5, first), 0x31C3);
}

TEST_F(CRCTest, BufferWithItsCrcAppendedChecksToZero)
{
    const std::vector<std::vector<unsigned char>> buffers = {
        {'1', '2', '3', '4', '5', '6', '7', '8', '9'},
        {0x00},
        {0xFF, 0xFF, 0xFF},
        {0x00, 0x05, 0x7F, 0x10, 0x40, 0x01, 0x02, 0x03},
    };
    for (std::vector<unsigned char> buffer : buffers)
    {
        const unsigned short crc = CRC_Get16(buffer.data(), static_cast<int>(buffer.size()), 0);
        // The high byte has to go first for the remainder to cancel: "123456789" gets 0x31 and
        // then 0xC3.
        buffer.push_back(static_cast<unsigned char>(crc >> 8));
        buffer.push_back(static_cast<unsigned char>(crc));
        EXPECT_EQ(CRC_Get16(buffer.data(), static_cast<int>(buffer.size()), 0), 0);
    }
}

TEST(Checksum, ByteSums)
{
    const unsigned char bytes[] = {0xFF, 0x02};
    // The sum is 0xFF + 0x02 = 0x101, of which eight bits keep 0x01.
    EXPECT_EQ(ChkSum_Get8(bytes, 2, 0), 0x01);
    EXPECT_EQ(ChkSum_Get8(bytes, 2, 0x10), 0x11);
    EXPECT_EQ(ChkSum_Get16(bytes, 2, 0), 0x0101);
    // The start value is added and the carry is dropped: 0xFFFF + 0x0101 = 0x10100, which leaves
    // 0x0100.
    EXPECT_EQ(ChkSum_Get16(bytes, 2, 0xFFFF), 0x0100);
    EXPECT_EQ(ChkSum_Get32(bytes, 2, 0xFFFFFF00u), 0x00000001u);
    EXPECT_EQ(ChkSum_Get32(bytes, 0, 7u), 7u);
}
