/*
 * Pins the byte forms of the slot selection, slot focus and keyboard focus messages, and what
 * comes back when those bytes are read. Messages are built from a flag set or a slot, compared
 * with literal bytes, then read from bytes through the support header's helpers and compared by
 * their getters. The two flag messages share one layout, slot A in bit 3 down to slot D in bit 0,
 * so they share test data. They differ in writing: the selection honours the slot count, the
 * keyboard does not.
 */
#include "messages/performance/CMKeyboardFocusDump.h"
#include "messages/synth/CMSlotFocusDump.h"
#include "messages/synth/CMSlotFocusRequest.h"
#include "messages/synth/CMSlotSelectionDump.h"
#include "messages/synth/CMSlotSelectionRequest.h"
#include "tests/messages/MessageTestSupport.h"

#include <gtest/gtest.h>

#include <array>

using namespace MessageTest;

namespace
{
using TSlot = CSlotSelectionInfo::TSlot;
using TSlotOrNone = CMSlotFocusDump::TSlotOrNone;

// Sets all four flags even when count is smaller, so a test can tell whether a message looks at
// the count or just at the flags.
CSlotSelectionInfo Flags(std::uint8_t count, std::array<bool, 4> flags)
{
    CSlotSelectionInfo info(count);
    for (unsigned char i = 0; i < 4; ++i)
        info.SetStatus(TSlot(i), flags[i]);
    return info;
}

// Copies the four flags into an array, so one comparison covers all slots. The result is a value
// and stays valid after the dump is gone, which lets callers pass a dump read in the same
// expression.
std::array<bool, 4> SelectionOf(const CMSlotSelectionDump& dump)
{
    std::array<bool, 4> flags{};
    for (unsigned char i = 0; i < 4; ++i)
        flags[i] = dump.IsSlotEnabled(TSlot(i));
    return flags;
}

std::array<bool, 4> KeyboardOf(const CMKeyboardFocusDump& dump)
{
    std::array<bool, 4> flags{};
    for (unsigned char i = 0; i < 4; ++i)
        flags[i] = dump.IsKeyboardEnabled(TSlot(i));
    return flags;
}
} // namespace

TEST(SlotMessageTest, SlotMessageWireForms)
{
    using std::make_unique;
    constexpr auto kOrdinary = CMolecule::kOrdinary;
    constexpr auto kRequest = CMolecule::kRequest;
    constexpr auto kMSBZero = CMolecule::kMSBZero;
    ExpectWireCases({
        {"selection request",
         [] { return make_unique<CMSlotSelectionRequest>(); },
         {0x06},
         kRequest,
         kMSBZero},
        {"selection A and C",
         [] {
             // A is 0x08 and C is 0x02, together 0x0A.
             return make_unique<CMSlotSelectionDump>(Flags(4, {true, false, true, false}));
         },
         {0x07, 0x0A},
         kOrdinary,
         kMSBZero},
        {"selection of two slots writes C and D as 0",
         [] {
             // All four flags are set, but the count of 2 leaves just A and B: 0x08 + 0x04 = 0x0C,
             // not 0x0F.
             return make_unique<CMSlotSelectionDump>(Flags(2, {true, true, true, true}));
         },
         {0x07, 0x0C},
         kOrdinary,
         kMSBZero},
        {"default selection",
         [] { return make_unique<CMSlotSelectionDump>(); },
         {0x07, 0x00},
         kOrdinary,
         kMSBZero},
        {"focus request",
         [] { return make_unique<CMSlotFocusRequest>(); },
         {0x08},
         kRequest,
         kMSBZero},
        {"focus on slot C",
         [] { return make_unique<CMSlotFocusDump>(TSlotOrNone(2)); },
         {0x09, 0x02},
         kRequest,
         kMSBZero},
        {"focus on no slot",
         [] { return make_unique<CMSlotFocusDump>(TSlotOrNone(4)); },
         {0x09, 0x04},
         kRequest,
         kMSBZero},
        {"default focus: slot A",
         [] { return make_unique<CMSlotFocusDump>(); },
         {0x09, 0x00},
         kRequest,
         kMSBZero},
        {"keyboard on B and D",
         [] {
             return make_unique<CMKeyboardFocusDump>(Flags(4, {false, true, false, true}));
         },
         {0x0F, 0x05},
         kOrdinary,
         kMSBZero},
        {"keyboard writes all four flags whatever the count",
         [] {
             // C and D give 0x02 + 0x01 = 0x03 although the count is 1. Applying the count here,
             // as the selection does, would give 0x00.
             return make_unique<CMKeyboardFocusDump>(Flags(1, {false, false, true, true}));
         },
         {0x0F, 0x03},
         kOrdinary,
         kMSBZero},
    });
}

TEST(SlotMessageTest, SlotFlagsReadBack)
{
    struct SCase
    {
        TBytes body;
        std::array<bool, 4> flags;
    };
    const std::vector<SCase> cases = {
        {{0x0A}, {true, false, true, false}},
        {{0xFA}, {true, false, true, false}}, // the top 4 bits are dropped
        {{0x0F}, {true, true, true, true}},
        {{0xF0}, {false, false, false, false}},
        {{0x01}, {false, false, false, true}},
    };
    for (const SCase& c : cases)
    {
        // The braces make a vector holding one element, the command byte. Parentheses would take
        // the value as a length.
        TBytes selection{CMSlotSelectionDump::kCommand};
        selection.insert(selection.end(), c.body.begin(), c.body.end());
        TBytes keyboard{CMKeyboardFocusDump::kCommand};
        keyboard.insert(keyboard.end(), c.body.begin(), c.body.end());
        EXPECT_EQ(SelectionOf(As<CMSlotSelectionDump>(ReadWhole(selection))), c.flags)
            << int(c.body[0]);
        EXPECT_EQ(KeyboardOf(As<CMKeyboardFocusDump>(ReadWhole(keyboard))), c.flags)
            << int(c.body[0]);
    }
}

TEST(SlotMessageTest, SlotFocusReadBack)
{
    // Bits 0 and 1 hold the slot and bit 2 means none, read as the value 4. None counts only when
    // the slot bits are 0: 0x04 gives 4, but 0x07 gives slot 3.
    struct SCase
    {
        unsigned char body;
        unsigned char slot;
    };
    const std::vector<SCase> cases = {
        {0x00, 0}, {0x02, 2}, {0x03, 3},
        {0x04, 4}, {0x07, 3}, // a slot in the bits wins over the none bit
        {0xF9, 1},            // the top 5 bits are dropped
        {0xFC, 4},
    };
    for (const SCase& c : cases)
    {
        // The molecule needs a name of its own, because focus is a reference into it and is used
        // in the next statement.
        const auto molecule = ReadWhole({CMSlotFocusDump::kCommand, c.body});
        const auto& focus = As<CMSlotFocusDump>(molecule);
        EXPECT_EQ(focus.GetSlot().fValue, c.slot) << int(c.body);
    }
}

TEST(SlotMessageTest, SlotMessagesRoundTripAndRefuseCutMessages)
{
    // The loop runs to 4 inclusive, so the value for no slot makes the round trip too.
    for (unsigned char slot = 0; slot <= 4; ++slot)
    {
        const SWritten written = Write(CMSlotFocusDump(TSlotOrNone(slot)));
        EXPECT_EQ(As<CMSlotFocusDump>(ReadWhole(written.bytes)).GetSlot().fValue, slot);
    }
    // The count must be 4 here: with 2, the selection would write C as 0 and lose one of the two
    // flags set.
    const CSlotSelectionInfo flags = Flags(4, {false, true, true, false});
    EXPECT_EQ(
        SelectionOf(As<CMSlotSelectionDump>(ReadWhole(Write(CMSlotSelectionDump(flags)).bytes))),
        (std::array<bool, 4>{false, true, true, false}));
    EXPECT_EQ(
        KeyboardOf(As<CMKeyboardFocusDump>(ReadWhole(Write(CMKeyboardFocusDump(flags)).bytes))),
        (std::array<bool, 4>{false, true, true, false}));

    ExpectRefusedAtEveryCut("selection", {0x07, 0x0A});
    ExpectRefusedAtEveryCut("focus", {0x09, 0x02});
    ExpectRefusedAtEveryCut("keyboard", {0x0F, 0x0A});
}
