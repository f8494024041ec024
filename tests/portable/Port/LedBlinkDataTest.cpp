/*
 * Checks the blink store in three steps: its change flags and their count, the decoding of blink
 * data into it, and the choice of store by a message's slot. Setting a new value flags an LED,
 * reading that LED clears its flag, and IsChanged tells whether any flag is left. The tests lean
 * on this: they read the LEDs they expect to have changed and then require that nothing is
 * flagged. A flag therefore has to be checked before its value is read.
 */
#include "portable/Port/CInputMessage.h"
#include "portable/Port/CLedBlinkData.h"
#include "portable/Port/TInputMessageHeader.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace
{
using TBytes = std::vector<unsigned char>;
constexpr std::size_t kLeds = CLedBlinkData::kLedCount;
constexpr unsigned char kDual = CLedBlinkData::kBlinkDualCommand;
constexpr unsigned char kMulti = CLedBlinkData::kBlinkMultiCommand;

// Every LED set to a value of its own, then marked read: a decoded message
// shows exactly which LEDs it changed.
void Prefill(CLedBlinkData& store)
{
    for (std::size_t n = 0; n < kLeds; ++n)
    {
        // 3 is also a value that a dual message can carry, so decoding 3 onto a prefilled LED
        // changes nothing and raises no flag.
        store.SetDualLed(n, 3);
        store.SetMultiLed(n, static_cast<std::uint16_t>(0x7000 + n));
    }
    store.MarkAllAsRead();
}

CInputMessage Message(std::uint8_t slot, const TBytes& data)
{
    TInputMessageHeader header;
    // The size field counts the header as well as the data, so a message without data still has
    // the header size.
    header.fSize = TInputMessageHeader::kHeaderSize + static_cast<std::uint32_t>(data.size());
    header.fSlot = slot;
    header.fKind = TInputMessageHeader::kKindBlink;
    return CInputMessage(header, data.data());
}
} // namespace

TEST(SynthRecordTest, BlinkStoreFlagsAndCounts)
{
    CLedBlinkData store;
    EXPECT_FALSE(store.IsChanged());
    // A fresh store answers with all bits set for LEDs that were never given a value, and reading
    // them leaves the store unchanged.
    EXPECT_EQ(store.GetMultiLed(0), 0xFFFF);
    EXPECT_EQ(store.GetDualLed(0), 0xFF);

    store.SetDualLed(5, 2);
    EXPECT_TRUE(store.IsDualLedChanged(5));
    EXPECT_TRUE(store.IsChanged());
    EXPECT_EQ(store.GetDualLed(5), 2);
    EXPECT_FALSE(store.IsChanged());
    store.SetDualLed(5, 2);
    EXPECT_FALSE(store.IsChanged()) << "the same value again changes nothing";

    store.SetMultiLed(7, 100);
    store.SetMultiLed(8, 200);
    EXPECT_EQ(store.GetMultiLed(7), 100);
    EXPECT_EQ(store.GetMultiLed(7), 100);
    EXPECT_TRUE(store.IsChanged()) << "reading twice lowers the count once";
    EXPECT_EQ(store.GetMultiLed(8), 200);
    EXPECT_FALSE(store.IsChanged());

    store.SetDualLed(40, 1);
    store.SetMultiLed(1000, 1);
    EXPECT_FALSE(store.IsChanged()) << "LEDs above 39 are ignored";
    EXPECT_EQ(store.GetMultiLed(40), 0xFFFF);

    store.ZeroData();
    // Zeroing flags both values of each LED. The check comes before the two reads, so even at n =
    // 39 the store must still be changed, and only the very last pair of reads settles it.
    for (std::size_t n = 0; n < kLeds; ++n)
    {
        EXPECT_TRUE(store.IsChanged()) << n;
        EXPECT_EQ(store.GetDualLed(n), 0);
        EXPECT_EQ(store.GetMultiLed(n), 0);
    }
    EXPECT_FALSE(store.IsChanged());

    // Clear drops the pending change and the value with it, while MarkAllAsRead below drops only
    // the flag and keeps the 9.
    store.SetMultiLed(3, 9);
    store.Clear();
    EXPECT_FALSE(store.IsChanged());
    EXPECT_EQ(store.GetMultiLed(3), 0xFFFF);
    store.SetMultiLed(3, 9);
    store.MarkAllAsRead();
    EXPECT_FALSE(store.IsChanged());
    EXPECT_EQ(store.GetMultiLed(3), 9);
}

TEST(SynthRecordTest, BlinkDecoding)
{
    struct SCase
    {
        std::string name;
        TBytes data;
        std::vector<std::pair<std::size_t, std::uint8_t>> dual;   // LEDs changed, values
        std::vector<std::pair<std::size_t, std::uint16_t>> multi; // meters changed, values
    };
    // Data is the command, the first LED f, then the values. Dual LEDs take two bits each from the
    // low end: 0b00011011 gives 3, 2, 1, 0. Meters take two bytes, low byte first. Values that
    // would land past LED 39 are dropped, as with the upper two pairs of the f = 38 case.
    const std::vector<SCase> cases = {
        {"dual, f = 38: bits 0..1 and 2..3 of byte 2",
         {kDual, 38, 0b11111001},
         {{38, 1}, {39, 2}},
         {}},
        {"dual, f = 0, lowest bit pair first",
         {kDual, 0, 0b00011011, 0b00000010},
         {{0, 3}, {1, 2}, {2, 1}, {3, 0}, {4, 2}, {5, 0}, {6, 0}, {7, 0}},
         {}},
        {"multi, f = 0: 0x34 0x12", {kMulti, 0, 0x34, 0x12}, {}, {{0, 0x1234}}},
        {"multi, f = 39: the last meter only",
         {kMulti, 39, 0xCD, 0xAB, 0xFF, 0xFF},
         {},
         {{39, 0xABCD}}},
        {"short dual: LEDs 34..39 keep their state",
         {kDual, 30, 0x00},
         {{30, 0}, {31, 0}, {32, 0}, {33, 0}},
         {}},
        {"short multi: half a value is not read",
         {kMulti, 10, 0x01, 0x02, 0x03},
         {},
         {{10, 0x0201}}},
        {"no values", {kMulti, 0}, {}, {}},
        {"first LED above 39", {kDual, 40, 0x00}, {}, {}},
        {"another command", {0x38, 0, 0x00, 0x00}, {}, {}},
        {"command only", {kDual}, {}, {}},
        {"empty", {}, {}, {}},
    };
    for (const SCase& c : cases)
    {
        CLedBlinkData store;
        Prefill(store);
        store.DecodeBlinkData(c.data);
        std::array<bool, kLeds> dualExpected{};
        std::array<bool, kLeds> multiExpected{};
        for (const auto& [n, v] : c.dual)
        {
            dualExpected[n] = true;
            // The flag is tested before GetDualLed clears it. A decoded 3 equals the prefilled
            // value and is let through without a flag, as for LED 0 in the second case.
            EXPECT_TRUE(store.IsDualLedChanged(n) || v == 3) << c.name << " dual " << n;
            EXPECT_EQ(store.GetDualLed(n), v) << c.name << " dual " << n;
        }
        for (const auto& [n, v] : c.multi)
        {
            multiExpected[n] = true;
            EXPECT_TRUE(store.IsMultiLedChanged(n)) << c.name << " meter " << n;
            EXPECT_EQ(store.GetMultiLed(n), v) << c.name << " meter " << n;
        }
        // The reads above cleared the expected flags, so one still set belongs to an LED the
        // message should have left alone. This must come before the loop below, whose reads would
        // clear it.
        EXPECT_FALSE(store.IsChanged()) << c.name << ": nothing else changed";
        for (std::size_t n = 0; n < kLeds; ++n)
        {
            if (!dualExpected[n])
            {
                EXPECT_EQ(store.GetDualLed(n), 3) << c.name << " dual " << n;
            }
            if (!multiExpected[n])
            {
                EXPECT_EQ(store.GetMultiLed(n), 0x7000 + n) << c.name << " meter " << n;
            }
        }
    }
}

TEST(SynthRecordTest, BlinkMessagesPickTheStoreOfTheirSlot)
{
    struct SCase
    {
        std::uint8_t slot;      // the frame's three slot bits
        std::size_t slotCount;  // the synth's slots
        std::size_t storeCount; // the stores given
        int store;              // the store that changes, -1 none
    };
    // The slot must be below both the slot count and the number of stores: slot 2 of 2 slots is
    // refused although 4 stores exist, and slot 5 of 8 is refused because only 4 stores do.
    const std::vector<SCase> cases = {
        {0, 4, 4, 0},  {3, 4, 4, 3},  {1, 2, 4, 1},  {2, 2, 4, -1}, {0, 0, 4, -1},
        {4, 4, 4, -1}, {5, 8, 4, -1}, {7, 8, 4, -1}, {3, 8, 2, -1}, {1, 8, 2, 1},
    };
    for (const SCase& c : cases)
    {
        // The span may cover fewer stores than the array holds, and the loop below checks them
        // all, so a write past the span's end would show.
        std::array<CLedBlinkData, CLedBlinkData::kSlotStores> stores;
        CLedBlinkData::DecodeBlinkMessage(std::span<CLedBlinkData>(stores.data(), c.storeCount),
                                          c.slotCount, Message(c.slot, {kMulti, 0, 0x34, 0x12}));
        for (std::size_t s = 0; s < stores.size(); ++s)
        {
            const bool changed = static_cast<int>(s) == c.store;
            EXPECT_EQ(stores[s].IsChanged(), changed) << "slot " << int(c.slot) << " store " << s;
            EXPECT_EQ(stores[s].GetMultiLed(0), changed ? 0x1234 : 0xFFFF);
        }
    }
    std::array<CLedBlinkData, CLedBlinkData::kSlotStores> stores;
    CLedBlinkData::DecodeBlinkMessage(stores, 4, Message(1, {}));
    EXPECT_FALSE(stores[1].IsChanged()) << "a message without data";
}
