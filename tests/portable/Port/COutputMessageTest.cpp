/*
 * Checks how an output message takes its data from a header and a pointer, and how it answers
 * questions from the header's fields. The last test uses contrasting headers to show which bit or
 * value changes an answer.
 */
#include "portable/Port/COutputMessage.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
TOutputMessageHeader Header(std::uint32_t size)
{
    TOutputMessageHeader header;
    header.fSize = size;
    return header;
}
} // namespace

TEST(COutputMessage, CopiesSizeMinusTwelveDataBytes)
{
    std::vector<unsigned char> data = {0x10, 0x20, 0x30, 0x40};
    // The header size 15 less 12 gives 3, so the fourth byte, 0x40, is left out.
    const COutputMessage message(Header(15), data.data());
    ASSERT_EQ(message.GetSize(), 3);
    data[0] = 0;
    EXPECT_EQ(message.GetData()[0], 0x10) << "the message keeps its own copy";
    EXPECT_EQ(message.GetData()[2], 0x30);
}

TEST(COutputMessage, HeaderOnlyOrNoDataGivesNoData)
{
    const unsigned char byte = 1;
    // Either reason is enough: 12 leaves no data bytes although the pointer is valid, and a null
    // pointer gives size 0 although the header claims 8.
    for (const COutputMessage& message :
         {COutputMessage(Header(12), &byte), COutputMessage(Header(20), nullptr)})
    {
        EXPECT_EQ(message.GetSize(), 0);
        EXPECT_EQ(message.GetData(), nullptr);
    }
}

TEST(COutputMessage, AccessorsReadTheHeader)
{
    TOutputMessageHeader header;
    header.fSlot = 1;
    header.fSession = 0x40 | 0x05;
    // Bit 0x01 marks the begin and 0x02 the end of a bubble; the second header sets only 0x02.
    header.fFlags = 0x03;
    header.fKind = 0x20;
    header.fMoleculeCount = 0x0103;
    header.f8to7 = 1;
    const COutputMessage message(header, nullptr);
    EXPECT_TRUE(message.IsVoidSession());
    EXPECT_EQ(message.GetSessionNumber(), 5);
    EXPECT_TRUE(message.IsRealtime());
    EXPECT_FALSE(message.IsRequest());
    EXPECT_FALSE(message.IsVersion());
    EXPECT_TRUE(message.IsBubbleBegin());
    EXPECT_TRUE(message.IsBubbleEnd());
    EXPECT_EQ(message.GetMoleculeCount(), 3) << "only the low byte counts";
    EXPECT_TRUE(message.Need8to7Conversion());
    EXPECT_EQ(message.GetSlot().fValue, 1);

    // A fresh header keeps the values set above, such as the molecule count, out of the second
    // message.
    header = TOutputMessageHeader{};
    // 0x3F is the largest number that fits below the void bit 0x40.
    header.fSession = 0x3F;
    header.fFlags = 0x02;
    header.fKind = 0x10;
    header.fSlot = 9;
    header.f8to7 = 2;
    const COutputMessage other(header, nullptr);
    EXPECT_FALSE(other.IsVoidSession());
    EXPECT_EQ(other.GetSessionNumber(), 0x3F);
    EXPECT_TRUE(other.IsRequest());
    EXPECT_FALSE(other.IsRealtime());
    EXPECT_FALSE(other.IsBubbleBegin());
    EXPECT_TRUE(other.IsBubbleEnd());
    EXPECT_FALSE(other.Need8to7Conversion());
    EXPECT_EQ(other.GetSlot().fValue, 4) << "a slot byte above 3 is none";

    header.fKind = 0x02;
    EXPECT_TRUE(COutputMessage(header, nullptr).IsVersion());
}
