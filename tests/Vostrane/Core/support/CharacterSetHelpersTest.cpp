/*
 * Checks the lookup tables that translate the upper 128 character codes between Mac and Windows,
 * and the string converters built on them. Two helpers turn a character code into a table index,
 * and the table tests run through them. The later tests convert whole strings, in place, into a
 * bounded buffer or as a returned std::string, where line ends change length as well as codes.
 */
#include "Vostrane/Core/support/CharacterSetHelpers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace
{
using namespace NSVostrane;

// The tables hold codes 128 to 255 only, so 0x8A reads entry 10. A code below 128 would give a
// negative index.
u8 MacToWin(u8 b)
{
    return gMacToWindowsCharArray[b - 128];
}
u8 WinToMac(u8 b)
{
    return gWindowsToMacCharArray[b - 128];
}

TEST(CharacterSetHelpers, EachTableHas48Unmapped)
{
    // With 48 of 128 entries unmapped, each direction maps 80 codes.
    EXPECT_EQ(std::count(gMacToWindowsCharArray, gMacToWindowsCharArray + 128, '?'), 48);
    EXPECT_EQ(std::count(gWindowsToMacCharArray, gWindowsToMacCharArray + 128, '?'), 48);
}

TEST(CharacterSetHelpers, EveryMappedPairMapsBack)
{
    for (int b = 128; b < 256; ++b)
    {
        const u8 win = MacToWin(static_cast<u8>(b));
        // '?' marks a code without a counterpart. It is itself below 128, so passing it to the
        // reverse lookup would read before the table.
        if (win != '?')
        {
            EXPECT_EQ(WinToMac(win), b) << b;
        }
        const u8 mac = WinToMac(static_cast<u8>(b));
        if (mac != '?')
        {
            EXPECT_EQ(MacToWin(mac), b) << b;
        }
    }
}

TEST(CharacterSetHelpers, ChosenPairs)
{
    struct Pair
    {
        u8 mac;
        u8 win;
    };
    const Pair pairs[] = {{0x8A, 0xE4}, {0xA5, 0xB7}, {0xD0, 0xAD}, {0xD1, 0xAF},
                          {0xDB, 0xA4}, {0xF5, 0xB9}, {0x80, 0xC4}, {0xA7, 0xDF}};
    for (const Pair& p : pairs)
    {
        EXPECT_EQ(MacToWin(p.mac), p.win) << int(p.mac);
        EXPECT_EQ(WinToMac(p.win), p.mac) << int(p.win);
    }
    for (u8 mac : {0xCA, 0xD8, 0xE1, 0xF8, 0xFC, 0xD2})
    {
        EXPECT_EQ(MacToWin(mac), '?') << int(mac);
    }
    for (int win : {0x80, 0x9F, 0xA0, 0xB8, 0xFF})
    {
        EXPECT_EQ(WinToMac(static_cast<u8>(win)), '?') << win;
    }
}

TEST(CharacterSetHelpers, ConvertStrings)
{
    char s[] = "a\x8A\xD2z";
    ConvertMacToWinString(s);
    EXPECT_STREQ(s, "a\xE4?z");
    // The lost 0xD2 does not come back: its '?' is plain ASCII and stays as it is.
    ConvertWinToMacString(s);
    EXPECT_STREQ(s, "a\x8A?z");

    std::string t = "\x8A";
    ConvertMacToWinString(t);
    EXPECT_EQ(t, "\xE4");
    ConvertWinToMacString(t);
    EXPECT_EQ(t, "\x8A");
}

TEST(CharacterSetHelpers, SuperConvertMacToWinLineEnds)
{
    char out[16];
    // The first number limits the characters written, terminator not counted, and the second the
    // characters read.
    SuperConvertMacToWinString(out, "A\rB", 4, 3);
    EXPECT_STREQ(out, "A\r\nB");
    // After 'A' one place is left, too few for the pair \r\n, so the line end is dropped whole and
    // 'B' takes the place.
    SuperConvertMacToWinString(out, "A\rB", 2, 3);
    EXPECT_STREQ(out, "AB");
    SuperConvertMacToWinString(out, "ABCDEF", 3, 10);
    EXPECT_STREQ(out, "ABC");
    SuperConvertMacToWinString(out, "ABCDEF", 10, 2);
    EXPECT_STREQ(out, "AB");
    SuperConvertMacToWinString(out, "\x8A\r", 10, 10);
    EXPECT_STREQ(out, "\xE4\r\n");

    EXPECT_EQ(SuperConvertMacToWinString(std::string("A\rB\x8A")), "A\r\nB\xE4");
}

TEST(CharacterSetHelpers, SuperConvertWinToMacDropsLineFeeds)
{
    char out[16];
    SuperConvertWinToMacString(out, "A\r\nB\n\xE4", 10, 10);
    EXPECT_STREQ(out, "A\rB\x8A");
    SuperConvertWinToMacString(out, "A\r\nB", 2, 10);
    EXPECT_STREQ(out, "A\r");
    EXPECT_EQ(SuperConvertWinToMacString(std::string("A\r\nB\xE4")), "A\rB\x8A");
}
} // namespace
