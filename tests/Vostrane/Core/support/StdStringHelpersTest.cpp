/*
 * Checks small editing functions for std::string: extracting, trimming, padding, replacing and
 * comparing. Most of them change the string in place, so many tests pass one string through
 * several calls, and each expected value is the input of the next step. Reordering such calls
 * changes the results.
 */
#include "Vostrane/Core/support/StdStringHelpers.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
using namespace NSVostrane;

TEST(StdStringHelpers, ExtractUntil)
{
    // Extraction starts at the given index and runs to the delimiter, or to the end if there is
    // none. A start at or past the end gives an empty string rather than an exception.
    EXPECT_EQ(ExtractUntil("key=value;next", 4, ";"), "value");
    EXPECT_EQ(ExtractUntil("key=value", 4, ";"), "value");
    EXPECT_EQ(ExtractUntil("abc", 3, ";"), "");
    EXPECT_EQ(ExtractUntil("abc", 10, ";"), "");
}

TEST(StdStringHelpers, LeadingAndTrailing)
{
    // A string made up of the removed character alone has nothing to stop at and must end up
    // empty.
    std::string s = "   ";
    RemoveLeading(s, " ");
    EXPECT_EQ(s, "");
    s = "  a b  ";
    RemoveLeading(s, " ");
    EXPECT_EQ(s, "a b  ");
    RemoveTrailing(s, " ");
    EXPECT_EQ(s, "a b");
    s = "xx";
    RemoveTrailing(s, "x");
    EXPECT_EQ(s, "");
}

TEST(StdStringHelpers, PaddingAndSizing)
{
    std::string s = "7";
    PadLeft(s, 3, '0');
    EXPECT_EQ(s, "007");
    PadRight(s, 5, '.');
    EXPECT_EQ(s, "007..");
    // Padding to less than the present length changes nothing, just as limiting to more than it
    // does below.
    PadLeft(s, 2, '0');
    EXPECT_EQ(s, "007..");
    LimitStringSize(s, 3);
    EXPECT_EQ(s, "007");
    LimitStringSize(s, 10);
    EXPECT_EQ(s, "007");
    // This one works both ways: it fills with spaces on the right or cuts.
    MakeFixedSizeString(s, 5);
    EXPECT_EQ(s, "007  ");
    MakeFixedSizeString(s, 2);
    EXPECT_EQ(s, "00");
}

TEST(StdStringHelpers, ReplacingRemovingAndCounting)
{
    std::string s = "a-b_c";
    ReplaceCharsOf(s, "-_", ' ');
    EXPECT_EQ(s, "a b c");
    // The second argument lists the characters to keep, so the two spaces and the 'b' are
    // replaced.
    ReplaceCharsNotOf(s, "ac", '?');
    EXPECT_EQ(s, "a???c");
    RemoveCharsOf(s, "?");
    EXPECT_EQ(s, "ac");
    EXPECT_EQ(CountCharsOf("banana", "an"), 5u);
    // Runs shrink to one space, but a single space at either end remains.
    s = " a   b  ";
    RemoveDoubleSpaces(s);
    EXPECT_EQ(s, " a b ");
    s = "1 0";
    SpacesToZeros(s);
    EXPECT_EQ(s, "100");
    s = "MiXed";
    StringToUpperCase(s);
    EXPECT_EQ(s, "MIXED");
    StringToLowerCase(s);
    EXPECT_EQ(s, "mixed");
}

TEST(StdStringHelpers, RemoveUntilDigit)
{
    // Leading zeros go as well as other characters, and a string with nothing left becomes "0", so
    // the result always starts with a digit in these cases.
    const std::pair<std::string, std::string> cases[] = {
        {"007", "7"}, {"0", "0"}, {"abc", "0"}, {"", "0"}, {"v1.2", "1.2"}};
    for (const auto& [in, out] : cases)
    {
        std::string s = in;
        RemoveUntilDigit(s);
        EXPECT_EQ(s, out) << in;
    }
}

TEST(StdStringHelpers, StringCompareIgnoreCase)
{
    // The results are exactly -1, 0 or 1, and a string that is the beginning of another sorts
    // before it.
    EXPECT_EQ(StringCompareIgnoreCase("abc", "ABD"), -1);
    EXPECT_EQ(StringCompareIgnoreCase("abc", "ab"), 1);
    EXPECT_EQ(StringCompareIgnoreCase("ab", "abc"), -1);
    EXPECT_EQ(StringCompareIgnoreCase("ABC", "abc"), 0);
    EXPECT_EQ(StringCompareIgnoreCase("b", "A"), 1);
    // Compared as signed bytes: a byte of 128 and above sorts before ASCII.
    EXPECT_EQ(StringCompareIgnoreCase("\xE4", "a"), -1);
}
} // namespace
