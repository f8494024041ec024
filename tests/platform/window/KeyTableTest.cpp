/*
 * Checks the static lookups from USB HID usage ids to key codes, modifier keys and fallback
 * characters. They need no window system, so the tests call them directly without the fixture.
 */
#include "platform/window/CKeyTable.h"

#include <gtest/gtest.h>

using namespace NSPlatform;

TEST(KeyTable, CodesArePositional)
{
    struct SCase
    {
        std::uint16_t hid;
        std::uint8_t code;
    };
    // A S D F on the home row, Z, Q, digits, Return, Tab, Space, Backspace,
    // Escape, arrows, the keypad, function keys, the key left of Z.
    const SCase cases[] = {{4, 0},   {22, 1},   {7, 2},    {9, 3},    {29, 6},   {20, 12},
                           {30, 18}, {39, 29},  {40, 36},  {43, 48},  {44, 49},  {42, 51},
                           {41, 53}, {80, 123}, {79, 124}, {81, 125}, {82, 126}, {98, 82},
                           {97, 92}, {88, 76},  {58, 122}, {69, 111}, {100, 10}, {53, 50}};
    for (const SCase& c : cases)
        EXPECT_EQ(CKeyTable::KeyCode(c.hid), c.code) << "usage " << c.hid;
    // A usage without a key gives kNoKeyCode, both at 0 and at 300, beyond the usages listed
    // above.
    EXPECT_EQ(CKeyTable::KeyCode(0), CKeyTable::kNoKeyCode);
    EXPECT_EQ(CKeyTable::KeyCode(300), CKeyTable::kNoKeyCode);
}

TEST(KeyTable, ModifierKeys)
{
    // Caps lock, 57, stands apart from the run 224 to 231. The list below takes the neighbours 58,
    // 223 and 232 to catch a range that is one too wide.
    for (std::uint16_t hid : {57, 224, 225, 226, 227, 228, 229, 230, 231})
        EXPECT_TRUE(CKeyTable::IsModifierKey(hid)) << hid;
    for (std::uint16_t hid : {4, 43, 58, 223, 232})
        EXPECT_FALSE(CKeyTable::IsModifierKey(hid)) << hid;
}

TEST(KeyTable, FallbackCharacters)
{
    // The arguments after the usage are Shift and caps lock. For letters the two cancel out, so
    // both together give 'a' again.
    EXPECT_EQ(CKeyTable::FallbackCharacter(4, false, false), 'a');
    EXPECT_EQ(CKeyTable::FallbackCharacter(4, true, false), 'A');
    EXPECT_EQ(CKeyTable::FallbackCharacter(4, false, true), 'A');
    EXPECT_EQ(CKeyTable::FallbackCharacter(4, true, true), 'a');
    EXPECT_EQ(CKeyTable::FallbackCharacter(30, false, true), '1')
        << "caps lock shifts letters only";
    EXPECT_EQ(CKeyTable::FallbackCharacter(30, true, false), '!');
    // Return gives the same character with Shift, and caps lock, usage 57, has none, shown as 0.
    EXPECT_EQ(CKeyTable::FallbackCharacter(40, true, false), 0x0D);
    EXPECT_EQ(CKeyTable::FallbackCharacter(57, false, false), 0);
}
