/*
 * Checks the 12-byte header of an input message, to bytes and back, and the message built from
 * such a header and a data pointer. The message answers its questions from the header's fields and
 * keeps its own copy of the data.
 */
#include "portable/Port/CInputMessage.h"

#include <gtest/gtest.h>

#include <array>

TEST(TInputMessageHeader, WritesTwelveBytesBigEndianAndReadsThemBack)
{
    TInputMessageHeader header;
    header.fSize = 0x01020304;
    header.fSlot = 2;
    header.fSession = 0x45;
    header.fResponse = 1;
    header.fKind = 3;
    header.fReserved = 0;
    std::array<unsigned char, 12> bytes{};
    header.Write(bytes);
    // Size takes the first four bytes; slot, session, response and kind take one each, and the
    // last four are zero.
    EXPECT_EQ(bytes, (std::array<unsigned char, 12>{1, 2, 3, 4, 2, 0x45, 1, 3, 0, 0, 0, 0}));
    const TInputMessageHeader back = TInputMessageHeader::Read(bytes);
    EXPECT_EQ(back.fSize, header.fSize);
    EXPECT_EQ(back.fSlot, 2);
    EXPECT_EQ(back.fSession, 0x45);
    EXPECT_EQ(back.fResponse, 1);
    EXPECT_EQ(back.fKind, 3);
}

TEST(CInputMessage, AccessorsReadTheHeaderAndCopyTheData)
{
    TInputMessageHeader header;
    // The size counts the 12 header bytes too, so 14 means two data bytes.
    header.fSize = 14;
    header.fSlot = 2;
    // Bit 0x40 marks a void session and the bits below it are the number: 0x47 gives 7.
    header.fSession = 0x47;
    header.fResponse = 1;
    header.fKind = TInputMessageHeader::kKindBlink;
    const unsigned char data[] = {0x39, 0x01};
    const CInputMessage message(header, data);
    ASSERT_EQ(message.GetSize(), 2);
    EXPECT_EQ(message.GetData()[0], 0x39);
    EXPECT_NE(message.GetData(), data);
    EXPECT_TRUE(message.IsVoidSession());
    EXPECT_EQ(message.GetSessionNumber(), 7);
    EXPECT_TRUE(message.IsResponse());
    EXPECT_TRUE(message.IsBlink());
    EXPECT_FALSE(message.IsVersion());
    EXPECT_FALSE(message.IsRelease());
    EXPECT_EQ(message.GetSlot().fValue, 2);
}

TEST(CInputMessage, KindsAndSlotNone)
{
    TInputMessageHeader header;
    header.fSlot = 7;
    header.fKind = TInputMessageHeader::kKindVersion;
    // A null data pointer is allowed and gives size 0.
    const CInputMessage version(header, nullptr);
    EXPECT_TRUE(version.IsVersion());
    EXPECT_FALSE(version.IsResponse());
    EXPECT_EQ(version.GetSize(), 0);
    EXPECT_EQ(version.GetData(), nullptr);
    EXPECT_EQ(version.GetSlot().fValue, 4) << "slot bits above 3 mean none";

    header.fKind = TInputMessageHeader::kKindRelease;
    EXPECT_TRUE(CInputMessage(header, nullptr).IsRelease());
    header.fKind = TInputMessageHeader::kKindOther;
    const CInputMessage other(header, nullptr);
    EXPECT_FALSE(other.IsBlink() || other.IsVersion() || other.IsRelease());
}
