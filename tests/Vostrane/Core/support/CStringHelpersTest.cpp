/*
 * Checks helpers that search, copy, cut, pad, edit and compare zero-terminated strings. Most of
 * them write into a buffer of the caller's or change the string in place, so the tests copy
 * literals into local arrays and often feed one call's result to the next. The edges get most of
 * the attention: limits beyond the end, empty results, padding and terminators. Number strings are
 * covered last.
 */
#include "Vostrane/Core/support/CStringHelpers.h"

#include <gtest/gtest.h>

#include <cstring>

namespace
{
using namespace NSVostrane;

TEST(CStringHelpers, FindSubStringAndCharacters)
{
    s32 pos = 0;
    EXPECT_TRUE(FindSubString("hello", "lo", &pos));
    EXPECT_EQ(pos, 3);
    EXPECT_FALSE(FindSubString("hello", "z", &pos));
    // A miss writes 666 into the position, so the return value has to be tested before it is used.
    EXPECT_EQ(pos, 666);
    EXPECT_FALSE(FindSubString("lo", "hello", &pos));
    // An empty pattern is found at once, at position 0.
    EXPECT_TRUE(FindSubString("hello", "", &pos));
    EXPECT_EQ(pos, 0);

    pos = 9;
    EXPECT_TRUE(GetCharPos("hello", 'l', &pos));
    EXPECT_EQ(pos, 2);
    EXPECT_FALSE(GetCharPos("hello", 'z', &pos));
    EXPECT_TRUE(IsCharInString('e', "hello"));
    // The terminator does not count as part of the string.
    EXPECT_FALSE(IsCharInString('\0', "hello"));
}

TEST(CStringHelpers, CopyingAndExtracting)
{
    char out[32];
    CopyChars(out, "abcdef", 3);
    EXPECT_STREQ(out, "abc");
    // The count is an upper limit; copying ends with the source.
    CopyChars(out, "ab", 5);
    EXPECT_STREQ(out, "ab");
    // From index 1 up to but not including 4. An end past the string is cut to its length, and a
    // start past it gives an empty string.
    ExtractSubString("abcdef", 1, 4, out);
    EXPECT_STREQ(out, "bcd");
    ExtractSubString("abc", 2, 10, out);
    EXPECT_STREQ(out, "c");
    ExtractSubString("abc", 5, 10, out);
    EXPECT_STREQ(out, "");
    // Stops at the first character that is in the set, here the dot; without a match the whole
    // string is copied.
    ExtractUntil("name.ext", out, ".,");
    EXPECT_STREQ(out, "name");
    ExtractUntil("name", out, ".");
    EXPECT_STREQ(out, "name");

    // The z filling would show through if a terminator were missing.
    std::memset(out, 'z', sizeof out);
    LimitStringSize(out, "abcdef", 4);
    EXPECT_STREQ(out, "abcd");
    ExtractString(out, "ab", 4);
    // Compares five bytes, four characters and the terminator, so it also proves that the unused
    // places are zero.
    EXPECT_EQ(std::memcmp(out, "ab\0\0\0", 5), 0);
    MakeFixedSizeString(out, "ab", 5);
    EXPECT_STREQ(out, "ab   ");
    MakeFixedSizeString(out, "abcdefg", 5);
    EXPECT_STREQ(out, "abcde");
    FillStringWithChar(out, '-', 3);
    EXPECT_STREQ(out, "---");
}

TEST(CStringHelpers, DeletingAndInserting)
{
    char s[32] = "abcdef";
    DeleteFromString(s, 2);
    EXPECT_STREQ(s, "cdef");
    DeleteFromString(s, 10);
    EXPECT_STREQ(s, "");

    std::strcpy(s, "abef");
    InsertIntoString(s, 2, "cd");
    EXPECT_STREQ(s, "abcdef");
    // A position beyond the end appends instead of leaving a gap.
    InsertIntoString(s, 40, "!");
    EXPECT_STREQ(s, "abcdef!");

    std::strcpy(s, "a-b-c");
    // Answers the length that remains, 5 - 2 = 3, not the number of characters deleted.
    EXPECT_EQ(DeleteCharsInTemplate(s, "-"), 3);
    EXPECT_STREQ(s, "abc");
}

TEST(CStringHelpers, LeadingAndTrailingCharacters)
{
    char s[32] = "   ";
    DeleteLeading(s, " ");
    EXPECT_STREQ(s, "   "); // made only of set characters: unchanged
    std::strcpy(s, " \tx y ");
    DeleteLeading(s, " \t");
    EXPECT_STREQ(s, "x y ");
    DeleteTrailing(s, " ");
    EXPECT_STREQ(s, "x y");
    std::strcpy(s, "   ");
    // In contrast to DeleteLeading, a string made wholly of set characters becomes empty.
    DeleteTrailing(s, " ");
    EXPECT_STREQ(s, "");
}

TEST(CStringHelpers, ReplacingAndCounting)
{
    char s[32] = "a b,c";
    ConvertCharsInString(s, " ,", '_');
    EXPECT_STREQ(s, "a_b_c");
    ReplaceCharsNotInArray(s, "abc", '.');
    EXPECT_STREQ(s, "a.b.c");
    // Counts every character that is in the set: two dots and one c.
    EXPECT_EQ(CountCharsOfTemplate(s, ".c"), 3);
    std::strcpy(s, "1 2");
    SpacesToZeros(s);
    EXPECT_STREQ(s, "102");
    std::strcpy(s, "abc\xE4");
    StringToUpperCase(s);
    // The byte 0xE4 is outside ASCII and stays as it is.
    EXPECT_STREQ(s, "ABC\xE4");
}

TEST(CStringHelpers, Comparing)
{
    EXPECT_TRUE(AreStringsEqual("abcx", "abcy", 3));
    EXPECT_FALSE(AreStringsEqual("abcx", "abcy", 4));
    // Comparison ends at the terminators even when the limit is larger.
    EXPECT_TRUE(AreStringsEqual("ab", "ab", 10));
    EXPECT_TRUE(AreLowerCaseStringsEqual("Hello", "hELLO"));
    // Both orders are tried, because a shorter string that matches the start of the longer one
    // must not count as equal.
    EXPECT_FALSE(AreLowerCaseStringsEqual("Hello", "Hello!"));
    EXPECT_FALSE(AreLowerCaseStringsEqual("Hello!", "Hello"));
    EXPECT_EQ(_CompareTwoIntStrings("a", "a"), 0);
    EXPECT_LT(_CompareTwoIntStrings("a", "b"), 0);
    EXPECT_GT(_CompareTwoIntStrings("b", "a"), 0);
}

TEST(CStringHelpers, PaddingAndSpacesWriteNoTerminator)
{
    // The rest of the array is zero from its initialization, and those zeros end the string after
    // padding.
    char s[16] = "ab";
    PadStringToSize(s, 5, '.');
    EXPECT_STREQ(s, "ab...");

    char out[16] = {};
    // Leading spaces go entirely, while an inner or trailing run shrinks to a single space.
    RemoveDoubleSpaces(out, "  a   b c  ");
    EXPECT_STREQ(out, "a b c ");
}

TEST(CStringHelpers, RemoveUntilDigit)
{
    struct Case
    {
        const char* in;
        const char* out;
    };
    // Everything before the first digit from 1 to 9 is removed; when there is none, the result is
    // 0, even for an empty string.
    const Case cases[] = {{"007", "7"}, {"0", "0"}, {"abc", "0"}, {"", "0"}, {"x12", "12"}};
    for (const Case& c : cases)
    {
        char s[16];
        std::strcpy(s, c.in);
        RemoveUntilDigit(s);
        EXPECT_STREQ(s, c.out) << c.in;
    }
}

TEST(CStringHelpers, KeepNDigits)
{
    struct Case
    {
        const char* in;
        u8 n;
        const char* out;
    };
    // The number of digits limits the part after the point: 123.456 with 4 keeps three digits
    // before it and one behind. Digits before the point stay even beyond the limit, as in 1234.5
    // with 2. Leading zeros are not counted, trailing zeros of the fraction go, and a point with
    // nothing after it goes too.
    const Case cases[] = {
        {"123.456", 4, "123.4"}, {"1234.5", 2, "1234"}, {"12.300", 4, "12.3"},
        {"001.25", 2, "001.2"},  {"12", 1, "12"},       {"1.5 Hz", 5, "1.5 Hz"},
        {"1.50", 3, "1.5"},      {"1.5", 0, "1"},
    };
    for (const Case& c : cases)
    {
        char s[16];
        std::strcpy(s, c.in);
        KeepNDigits(s, c.n);
        EXPECT_STREQ(s, c.out) << c.in << " " << int(c.n);
    }
}
} // namespace
