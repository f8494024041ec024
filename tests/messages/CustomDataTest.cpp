/*
 * Checks CCustomData, a byte buffer whose writes append at the end while reads move a separate
 * position forward from the start. The reads work on a const object too, and ResetRWOperation
 * takes the position back to the start. A copy takes the bytes but not the position. A read that
 * asks for more than is left throws XPIncompleteData and leaves the position where it was.
 */
#include "messages/NSFile_V7/CCustomData.h"
#include "portable/Utility/XPIncompleteData.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using NSFile_V7::CCustomData;
using TBytes = std::vector<unsigned char>;

TEST(CustomData, WritesAppendBigEndian)
{
    CCustomData data;
    EXPECT_TRUE(data.IsAtEnd());
    // The number is the width of the field: "AB" in 4 is filled up with two zeros, "LONGER" in 3
    // is cut to "LON", and "X" in 0 writes nothing. With the word and the byte that makes 4 + 2 +
    // 1 + 3 + 0 = 10 bytes.
    data.WriteCustomString("AB", 4);
    data.WriteCustomUWORD(0x1234);
    data.WriteCustomUBYTE(0x7F);
    data.WriteCustomString("LONGER", 3);
    data.WriteCustomString("X", 0);
    EXPECT_EQ(data.GetData(), (TBytes{0x41, 0x42, 0, 0, 0x12, 0x34, 0x7F, 'L', 'O', 'N'}));
    EXPECT_EQ(data.GetSize(), 10u);
}

TEST(CustomData, ReadsInOrderFromTheStart)
{
    CCustomData data;
    data.WriteCustomUBYTE(1);
    data.WriteCustomUWORD(0xBEEF);
    data.WriteCustomString("Hi", 3);

    const CCustomData& reader = data;
    EXPECT_EQ(reader.ReadCustomUBYTE(), 1);
    EXPECT_EQ(reader.ReadCustomUWORD(), 0xBEEF);
    std::string text = "old";
    reader.ReadCustomString(text, 3);
    EXPECT_EQ(text, std::string("Hi\0", 3)) << "zero bytes included";
    EXPECT_TRUE(reader.IsAtEnd());

    reader.ResetRWOperation();
    EXPECT_FALSE(reader.IsAtEnd());
    EXPECT_EQ(reader.ReadCustomUBYTE(), 1);
}

TEST(CustomData, CopiesHoldTheBytesAndReadFromTheStart)
{
    CCustomData data;
    data.WriteCustomUWORD(0x0102);
    // Moves the position of the source to 1. A copy that took it along would have one byte left
    // and fail to read the word below.
    EXPECT_EQ(data.ReadCustomUBYTE(), 1);

    const CCustomData copy(data);
    EXPECT_EQ(copy.GetData(), data.GetData());
    EXPECT_EQ(copy.ReadCustomUWORD(), 0x0102);

    CCustomData assigned;
    // This byte must be gone afterwards, since assignment replaces the contents and does not
    // append to them.
    assigned.WriteCustomUBYTE(9);
    assigned = data;
    EXPECT_EQ(assigned.GetData(), (TBytes{1, 2}));
    EXPECT_EQ(assigned.ReadCustomUBYTE(), 1);

    data.WriteCustomUBYTE(3);
    EXPECT_EQ(copy.GetSize(), 2u) << "the copy owns its bytes";
}

// Custom data comes from documents and the instrument: reading past its end
// is an error of the content, not a read out of the buffer.
TEST(CustomData, ReadingPastTheEndIsIncompleteCustomData)
{
    struct SCase
    {
        const char* name;
        TBytes bytes;
        // Bytes read before the failing read, to bring the position to where the case starts.
        unsigned skip;
        void (*read)(const CCustomData&);
    };
    const SCase cases[] = {
        {"byte of empty data", {}, 0, [](const CCustomData& d) { d.ReadCustomUBYTE(); }},
        {"byte after the last", {1}, 1, [](const CCustomData& d) { d.ReadCustomUBYTE(); }},
        {"word of one byte", {1}, 0, [](const CCustomData& d) { d.ReadCustomUWORD(); }},
        {"word after the last", {1, 2}, 2, [](const CCustomData& d) { d.ReadCustomUWORD(); }},
        {"string longer than the rest",
         {'A', 'B'},
         0,
         [](const CCustomData& d)
         {
             std::string text;
             d.ReadCustomString(text, 3);
         }},
    };
    for (const SCase& c : cases)
    {
        CCustomData data;
        for (unsigned char b : c.bytes)
        {
            data.WriteCustomUBYTE(b);
        }
        for (unsigned i = 0; i < c.skip; ++i)
        {
            data.ReadCustomUBYTE();
        }
        try
        {
            c.read(data);
            ADD_FAILURE() << c.name << ": nothing thrown";
        }
        catch (const XPIncompleteData& error)
        {
            EXPECT_EQ(error.fError, XPIncompleteData::kCustomData) << c.name;
            EXPECT_EQ(error.GetErrorString(), "Incomplete custom data") << c.name;
        }
        // Nothing was consumed by the failed read.
        if (c.skip < c.bytes.size())
        {
            // For the word of one byte, a read that took the high byte before checking for the low
            // one would fail here. Where skip equals the size there is no byte left to compare.
            EXPECT_EQ(data.ReadCustomUBYTE(), c.bytes[c.skip]) << c.name;
        }
    }
}

TEST(CustomData, AFailedStringReadLeavesTheString)
{
    CCustomData data;
    data.WriteCustomUBYTE('A');
    std::string text = "kept";
    EXPECT_THROW(data.ReadCustomString(text, 2), XPIncompleteData);
    EXPECT_EQ(text, "kept");
    // A width of 0 asks for no bytes, so it succeeds and still replaces the old text.
    data.ReadCustomString(text, 0);
    EXPECT_EQ(text, "");
}
