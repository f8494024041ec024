/*
 * Checks a list of text lines with a fixed number of places and a fixed line length, both given at
 * construction. New lines push out the oldest once the places are used up, and reading counts
 * backwards from the newest. Odd input, such as a null line, an index out of range or a list
 * without places, must be harmless.
 */
#include "Vostrane/Core/support/CStringList.h"

#include <gtest/gtest.h>

#include <string>

namespace
{

using NSVostrane::CStringList;

TEST(StringListTest, TheRingOverwritesItsOldestLine)
{
    CStringList list(3, 20);
    EXPECT_EQ(list.CountStrings(), 0);
    for (const char* line : {"first", "second", "third", "fourth"})
        list.AddString(line);
    EXPECT_EQ(list.CountStrings(), 3);
    // The total goes on counting lines that were overwritten, so it can exceed the number held;
    // Clear resets both.
    EXPECT_EQ(list.GetTotalWriteCount(), 4);
    EXPECT_STREQ(list.GetString(0), "fourth");
    EXPECT_STREQ(list.GetString(1), "third");
    EXPECT_STREQ(list.GetString(2), "second");
    // A line the list does not hold reads as empty.
    EXPECT_STREQ(list.GetString(3), "");
    EXPECT_STREQ(list.GetString(-1), "");
    list.Clear();
    EXPECT_EQ(list.CountStrings(), 0);
    EXPECT_EQ(list.GetTotalWriteCount(), 0);
    list.AddString("again");
    EXPECT_STREQ(list.GetString(0), "again");
}

TEST(StringListTest, LinesAreCutToTheirLength)
{
    CStringList list(2, 4);
    list.AddString("0123456789");
    // A null pointer is stored as an empty line. It takes index 0 and moves the digits to index 1.
    list.AddString(nullptr);
    // Four characters of the line and the terminator.
    char out[5];
    list.GetString(1, out);
    EXPECT_STREQ(out, "0123");
    EXPECT_STREQ(list.GetString(0), "");
}

TEST(StringListTest, AListWithoutRoomHoldsNothing)
{
    CStringList list(0, 10);
    list.AddString("gone");
    EXPECT_EQ(list.CountStrings(), 0);
    EXPECT_STREQ(list.GetString(0), "");
}

} // namespace
