/*
 * Checks conversions between C or std::string text and strings that carry their length in the
 * first byte, along with four-character codes held in 32-bit numbers. Text is sent through both
 * forms and compared, and the limits set by the one-byte length and by even-sized storage are
 * tested on their own.
 */
#include "Vostrane/Core/support/PascalStringHelpers.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace
{
using namespace NSVostrane;

TEST(PascalStringHelpers, RoundTripThroughLengthPrefixedForm)
{
    u8 p[256] = {};
    CToPascal("Patch", p);
    EXPECT_EQ(p[0], 5);
    EXPECT_EQ(std::memcmp(p + 1, "Patch", 5), 0);
    char s[256];
    PascalToC(p, s);
    EXPECT_STREQ(s, "Patch");
    EXPECT_EQ(PascalToString(p), "Patch");

    StringToPascal(std::string(), p);
    EXPECT_EQ(p[0], 0);
    PascalToC(p, s);
    EXPECT_STREQ(s, "");
}

TEST(PascalStringHelpers, OverlongTextIsCutTo255)
{
    u8 p[256] = {};
    // One byte can count to 255 at most, so the rest is cut. A 256-byte buffer just holds the
    // longest string with its length byte.
    const std::string text(300, 'x');
    StringToPascal(text, p);
    EXPECT_EQ(p[0], 255);
    CToPascal(text.c_str(), p);
    EXPECT_EQ(p[0], 255);
    EXPECT_EQ(PascalToString(p), std::string(255, 'x'));
}

TEST(PascalStringHelpers, MemorySizeIsEven)
{
    const u8 three[] = {3, 'a', 'b', 'c'};
    const u8 four[] = {4, 'a', 'b', 'c', 'd'};
    const u8 empty[] = {0};
    // The size counts the length byte and is rounded up to even: 1 + 3 = 4, 1 + 4 = 5 becomes 6,
    // and the empty string takes 2.
    EXPECT_EQ(GetPascalStringMemSize(three), 4);
    EXPECT_EQ(GetPascalStringMemSize(four), 6);
    EXPECT_EQ(GetPascalStringMemSize(empty), 2);

    u8 copy[8] = {};
    CopyPascalString(copy, four);
    EXPECT_EQ(std::memcmp(copy, four, 5), 0);
    EXPECT_EQ(copy[5], 0);
}

TEST(PascalStringHelpers, FourCharacterCodes)
{
    // The first character goes into the highest byte. Characters after the fourth are ignored, and
    // missing ones leave zero bytes.
    EXPECT_EQ(PackStringToLong("APPL"), 0x4150504Cu);
    EXPECT_EQ(PackStringToLong("TEXT and more"), 0x54455854u);
    EXPECT_EQ(PackStringToLong("ab"), 0x61620000u);
    // Four characters and the terminator.
    char s[5];
    ExpandLongToString(0x51354564u, s);
    EXPECT_STREQ(s, "Q5Ed");
}
} // namespace
