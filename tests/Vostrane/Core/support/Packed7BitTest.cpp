/*
 * Checks the packing of 8-bit data into bytes below 0x80, as a stream with 7 usable bits per byte
 * needs. Seven data bytes become a frame of eight, the last of which collects their top bits. The
 * tests go from one frame to the size calculation and then to data that ends inside a frame.
 */
#include "Vostrane/Core/support/Packed7Bit.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
using namespace NSVostrane;
namespace P7 = NSVostrane::MAX_PACKED_7BIT;

TEST(Packed7Bit, Frame)
{
    // Top bits are set in bytes 0, 2 and 6. Byte i goes to bit 6 - i of the last byte, so bits 6,
    // 4 and 0 give 0x51.
    const u8 in[7] = {0x80, 0x01, 0xFF, 0, 0, 0, 0x81};
    u8 out[8];
    P7::PackFrame(out, in);
    EXPECT_EQ(std::vector<u8>(out, out + 8),
              (std::vector<u8>{0x00, 0x01, 0x7F, 0, 0, 0, 0x01, 0x51}));
    u8 back[7];
    P7::UnpackFrame(out, back);
    EXPECT_EQ(std::vector<u8>(back, back + 7), std::vector<u8>(in, in + 7));
}

TEST(Packed7Bit, PackedSize)
{
    EXPECT_EQ(P7::EightBitSizeTo7Bit(0), 0);
    EXPECT_EQ(P7::EightBitSizeTo7Bit(1), 8);
    EXPECT_EQ(P7::EightBitSizeTo7Bit(7), 8);
    // Every started group of seven takes a full frame, so 8 bytes need two frames.
    EXPECT_EQ(P7::EightBitSizeTo7Bit(8), 16);
}

TEST(Packed7Bit, RoundTripOfPartialFrames)
{
    std::vector<u8> data(10);
    for (std::size_t i = 0; i < data.size(); ++i)
    {
        // The values pass 0xFF after the sixth and wrap, so set and clear top bits both occur.
        data[i] = static_cast<u8>(0xF0 + i * 3);
    }
    std::vector<u8> packed(static_cast<std::size_t>(P7::EightBitSizeTo7Bit(10)), 0xEE);
    P7::Pack(packed.data(), data.data(), 10);
    for (u8 b : packed)
    {
        EXPECT_LT(b, 0x80);
    }
    // The second frame begins at index 8 and carries three data bytes, 8 to 10. Indices 11 to 14
    // are filler and 15 holds the top bits.
    EXPECT_EQ(packed[11], 0); // the last frame is filled with zeros
    EXPECT_EQ(packed[14], 0);

    std::vector<u8> back(12, 0xEE);
    P7::Unpack(packed.data(), back.data(), 10);
    EXPECT_EQ(std::vector<u8>(back.begin(), back.begin() + 10), data);
    EXPECT_EQ(back[10], 0xEE); // exactly n bytes written
}
} // namespace
