/*
 * Pins down the byte record of the synth settings and the rules of the slot selection, voice count
 * and clock types beside it. The settings tests write a map to a stream and compare the bytes with
 * literal ones, then read bytes back and compare the maps. Altered, cut or out-of-range records
 * are made by editing one custom record whose byte positions are fixed. The later tests run small
 * tables of cases on the selection and voice objects, including assignment between objects with
 * different slot counts.
 */
#include "messages/stream/CBitStream.h"
#include "portable/File/CLimit.h"
#include "portable/Port/CCurrentVoiceInfo.h"
#include "portable/Port/CSlotSelectionInfo.h"
#include "portable/Port/CSynthMap.h"
#include "portable/Port/CSysClockInfo.h"
#include "portable/Utility/XDrovakBase.h"
#include "portable/Utility/XMStreamOverflow.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace
{
using TBytes = std::vector<unsigned char>;
using TSlot = CSynthMap::TSlot;

TBytes Write(const CSynthMap& map)
{
    // Filled with 0xEE rather than 0, so that a byte the writer skipped could not pass for a
    // written zero. Only the used part is returned.
    TBytes buffer(128, 0xEE);
    CBitStream stream(static_cast<std::uint32_t>(buffer.size()), buffer.data());
    map.WriteStream(stream);
    buffer.resize(stream.GetUsedBytes());
    return buffer;
}

// Reads from exactly these bytes, so a read past them is seen.
CSynthMap Read(const TBytes& bytes, CSynthMap map = CSynthMap())
{
    // The map passed in is the state before the read: a caller can start from settings unlike the
    // record's to see that each is replaced.
    TBytes exact(bytes);
    CBitStream stream(static_cast<std::uint32_t>(exact.size()), exact.data());
    map.ReadStream(stream);
    EXPECT_EQ(stream.GetUsedBytes(), bytes.size());
    return map;
}

TBytes Concat(std::initializer_list<TBytes> parts)
{
    TBytes all;
    for (const TBytes& part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

// Has to stay above kCustomBytes, which copies it: objects in one source file are initialized in
// the order of their definitions.
const TBytes kReserved(16, 0x00);

// Settings unlike the defaults in every field.
CSynthMap Custom()
{
    CSynthMap map;
    map.SetName("Q5 Demo");
    map.SetPerfMode(true);
    map.SetPatchSortMode(static_cast<CSynthMap::EPatchSortMode>(2));
    map.SetPerformanceSortMode(static_cast<CSynthMap::EPerformanceSortMode>(1));
    map.SetFileFocus(CFlashEntry(CFlashEntry::TBank(5), CFlashEntry::TLocation(100)));
    map.EnableFileProtect(false);
    map.SetChannel(TSlot(0), 3);
    map.SetMidiEnabled(TSlot(0), true);
    // Slots 1 and 3 keep their MIDI off, so they go out as 16 and read back with channel 15. They
    // are given 15 here because any other channel would make the map differ from the one read from
    // kCustomBytes.
    map.SetChannel(TSlot(1), 15);
    map.SetChannel(TSlot(2), 15);
    map.SetMidiEnabled(TSlot(2), true);
    map.SetChannel(TSlot(3), 15);
    map.SetMIDIGlobalChannel(16);
    map.SetMIDISysExId(16);
    map.SetMIDILocalOn(false);
    map.SetMIDIProgramChangeMode(static_cast<CSynthMap::ESndRecMode>(2));
    map.SetMIDICtrlMode(static_cast<CSynthMap::ESndRecMode>(1));
    map.EnableMIDISendArp(false);
    map.EnableMIDISendClock(true);
    map.SetMIDIIgnoreExtClock(true);
    map.SetMasterTune(-3);
    map.EnableOctShift(true);
    map.SetOctShift(-2);
    map.SetTranspose(5);
    map.SetVibratoRate(0x34);
    map.SetSustainPolarity(true);
    map.SetControlPedalGain(20);
    return map;
}

// The tests below index into this record, so a longer name or an added field moves their
// positions. The 7-character name and its terminator fill bytes 1 to 8, and the slots start at
// byte 14. Negative values are stored as two's complement bytes: -3 is 256 - 3 = 0xFD.
const TBytes kCustomBytes = Concat({
    {0x03, 'Q', '5', ' ', 'D', 'e', 'm', 'o', 0x00},
    {0x82, 0x02},             // performance mode, sort modes 2 and 1
    {0x05, 0x64},             // file focus 5:100
    {0x00},                   // file protect off
    {0x03, 0x10, 0x0F, 0x10}, // slots A..D
    {0x10, 0x10, 0x00},       // global channel, SysEx id, local off
    {0x02, 0x01},             // program change and controller modes
    {0x60},                   // no arpeggiator, send clock, ignore external clock
    {0xFD},                   // master tune -3
    {0x80, 0xFE, 0x05, 0x34}, // octave shift on, -2, transpose 5, vibrato
    {0xC0, 0x14},             // sustain polarity, LED display, pedal gain
    kReserved,
});
} // namespace

TEST(SynthRecordTest, SettingsGoldenBytes)
{
    EXPECT_EQ(Write(CSynthMap()), Concat({
                                      {0x03, 0x00},             // command byte, empty name
                                      {0x00, 0x00},             // sort modes
                                      {0x00, 0x00},             // file focus 0:0
                                      {0x80},                   // file protect
                                      {0x10, 0x10, 0x10, 0x10}, // every slot's MIDI off
                                      {0x0F, 0x00, 0x80},       // channel 15, id 0, local on
                                      {0x03, 0x03},
                                      {0x80, 0x00},             // send arpeggiator; tune 0
                                      {0x00, 0x00, 0x00, 0x00}, // octave shift, transpose, vibrato
                                      {0x40, 0x00},             // LED display bit; pedal gain
                                      kReserved,
                                  }));
    EXPECT_EQ(Write(Custom()), kCustomBytes);
    EXPECT_EQ(Read(kCustomBytes), Custom());
    CSynthMap defaultsRead; // a slot whose MIDI is off reads with channel 15
    for (unsigned char i = 0; i < 4; ++i)
        defaultsRead.SetChannel(TSlot(i), 15);
    // Reading starts from the custom settings, so a compared field that the read left alone would
    // keep its custom value and break the equality.
    EXPECT_EQ(Read(Write(CSynthMap()), Custom()), defaultsRead);
}

TEST(SynthRecordTest, SettingsFieldRules)
{
    CSynthMap map;
    // The name is empty here, so each later field lies 7 bytes earlier than in kCustomBytes: slot
    // B at 15 - 7 = 8 and the master tune at 24 - 7 = 17.
    map.SetChannel(TSlot(1), 9); // disabled: goes out as 16 whatever the channel
    map.SetMasterTune(300);
    const TBytes written = Write(map);
    EXPECT_EQ(written[8], 0x10);
    EXPECT_EQ(written[17], 44) << "300 keeps its low 8 bits";

    // Byte positions in kCustomBytes.
    constexpr std::size_t kSlotB = 15;
    constexpr std::size_t kOctaveShiftOn = 25;
    constexpr std::size_t kPedalBits = 29;
    TBytes received = kCustomBytes;
    // 200 is no channel and is not 16 either, yet it is taken like 16: MIDI off and channel 15,
    // with no exception.
    received[kSlotB] = 200;
    received[kOctaveShiftOn] = 0x00;
    received[kPedalBits] = 0x80; // sustain polarity, LED display bit 0
    const CSynthMap read = Read(received);
    EXPECT_FALSE(read.IsMidiEnabled(TSlot(1)));
    EXPECT_EQ(read.GetChannel(TSlot(1)), 15);
    EXPECT_FALSE(read.IsOctShiftEnabled());
    EXPECT_EQ(read.GetMasterTune(), -3);
    EXPECT_EQ(Write(read)[kPedalBits], 0xC0) << "the LED display bit is always written as 1";

    map.SetChannel(TSlot(3), 40);
    EXPECT_EQ(map.GetChannel(TSlot(3)), 15);
    // Unlike the channel, which is limited to 15, these two keep their low 8 bits as a signed
    // value: 0x1FE becomes 0xFE = -2, and -300 becomes 0xD4 = -44.
    map.SetOctShift(0x1FE);
    map.SetTranspose(-300);
    EXPECT_EQ(map.GetOctShift(), -2);
    EXPECT_EQ(map.GetTranspose(), static_cast<std::int8_t>(-300 & 0xFF));
}

TEST(SynthRecordTest, SettingsNames)
{
    struct SCase
    {
        std::string name;
        // The expected name bytes. The terminating zero is there only for names shorter than 16; a
        // full name has none, and a longer one is cut to 16.
        TBytes field;
    };
    const std::vector<SCase> cases = {
        {"", {0x00}},
        {"ABC", {'A', 'B', 'C', 0x00}},
        {"0123456789ABCDEF",
         {'0', '1', '2', '3', '4', '5', '6', '7', '8', '9', 'A', 'B', 'C', 'D', 'E', 'F'}},
        {"0123456789ABCDEFGH",
         {'0', '1', '2', '3', '4', '5', '6', '7', '8', '9', 'A', 'B', 'C', 'D', 'E', 'F'}},
    };
    for (const SCase& c : cases)
    {
        CSynthMap map;
        map.SetName(c.name);
        const TBytes written = Write(map);
        EXPECT_EQ(TBytes(written.begin() + 1, written.begin() + 1 + c.field.size()), c.field)
            << c.name;
        // The empty name takes one byte, the terminator, which is replaced by this name's field:
        // "ABC" gives 40 - 1 + 4 = 43 bytes.
        EXPECT_EQ(written.size(), Write(CSynthMap()).size() - 1 + c.field.size()) << c.name;
        EXPECT_EQ(Read(written).GetName(), c.name.substr(0, 16));
    }
}

TEST(SynthRecordTest, SettingsFlashFocusIsClamped)
{
    TBytes received = kCustomBytes;
    received[11] = 40;
    received[12] = 200;
    // The counter is global and other tests may have raised it, so only the difference counts.
    // Bank 40 is limited to 31 and location 200 to 127, one count for each.
    const std::uint32_t before = CLimit::gLimitCnt;
    const CSynthMap read = Read(received);
    EXPECT_EQ(CLimit::gLimitCnt - before, 2u);
    EXPECT_EQ(read.GetFileFocus(),
              CFlashEntry(CFlashEntry::TBank(31), CFlashEntry::TLocation(127)));
}

TEST(SynthRecordTest, SettingsRefusedRecordsChangeNothing)
{
    TBytes wrongCommand = kCustomBytes;
    wrongCommand[0] = 0x04;
    CSynthMap map = Custom();
    {
        TBytes exact(wrongCommand);
        CBitStream stream(static_cast<std::uint32_t>(exact.size()), exact.data());
        EXPECT_THROW(map.ReadStream(stream), XDrovakBase);
    }
    EXPECT_EQ(map, Custom());
    // Starts again from the defaults, which differ from the custom record, so that a field stored
    // before the stream ran out would show. The read has to be all or nothing at each length from
    // 0 up to one byte short.
    map = CSynthMap();
    for (std::size_t length = 0; length < kCustomBytes.size(); ++length)
    {
        TBytes cut(kCustomBytes.begin(), kCustomBytes.begin() + length);
        CBitStream stream(static_cast<std::uint32_t>(cut.size()), cut.data());
        EXPECT_THROW(map.ReadStream(stream), XMStreamOverflow) << length;
        EXPECT_EQ(map, CSynthMap()) << length;
    }
}

TEST(SynthRecordTest, SettingsEquality)
{
    // Each entry must be enough by itself to make a map unequal to the default. The rate 0x100 has
    // a low byte of 0, the same as the default's written byte, so it counts as a change only if
    // the setter does not cut it to 8 bits.
    const std::vector<std::function<void(CSynthMap&)>> changes = {
        [](CSynthMap& m) { m.SetName("x"); },
        [](CSynthMap& m) { m.SetMIDILocalOn(false); },
        [](CSynthMap& m) { m.SetMidiEnabled(TSlot(2), true); },
        [](CSynthMap& m) { m.SetChannel(TSlot(3), 1); },
        [](CSynthMap& m)
        { m.SetFileFocus(CFlashEntry(CFlashEntry::TBank(0), CFlashEntry::TLocation(1))); },
        [](CSynthMap& m) { m.SetVibratoRate(0x100); },
    };
    for (std::size_t i = 0; i < changes.size(); ++i)
    {
        CSynthMap changed;
        changes[i](changed);
        EXPECT_NE(changed, CSynthMap()) << i;
        const CSynthMap copy(changed);
        EXPECT_EQ(copy, changed) << i;
        changed.Clear();
        EXPECT_EQ(changed, CSynthMap()) << i;
    }
    CSynthMap withLed;
    // Turning the LED display off leaves the map equal to a default one, which fits its bit going
    // out as 1 whatever was read.
    withLed.EnableLedDisplay(false);
    EXPECT_EQ(withLed, CSynthMap());
}

namespace
{
using TSelSlot = CSlotSelectionInfo::TSlot;
using TFocus = CSlotSelectionInfo::TSlotOrNone;

CSlotSelectionInfo Selection(std::array<bool, 4> flags, std::uint8_t count = 4)
{
    CSlotSelectionInfo info(count);
    // Sets all four flags even when the count is smaller, so tests can see what happens to the
    // slots beyond the count.
    for (unsigned char i = 0; i < 4; ++i)
        info.SetStatus(TSelSlot(i), flags[i]);
    return info;
}

std::array<bool, 4> FlagsOf(const CSlotSelectionInfo& info)
{
    std::array<bool, 4> flags{};
    for (unsigned char i = 0; i < 4; ++i)
        flags[i] = info.GetStatus(TSelSlot(i));
    return flags;
}
} // namespace

TEST(SynthRecordTest, SelectSlot)
{
    CSlotSelectionInfo info = Selection({true, false, true, false});
    // Selecting a slot that is already selected answers false and keeps the others selected too;
    // only a newly selected slot becomes the sole one.
    EXPECT_FALSE(info.SelectSlot(TSelSlot(2)));
    EXPECT_EQ(FlagsOf(info), (std::array<bool, 4>{true, false, true, false}));
    EXPECT_TRUE(info.SelectSlot(TSelSlot(1)));
    EXPECT_EQ(FlagsOf(info), (std::array<bool, 4>{false, true, false, false}));

    CSlotSelectionInfo two = Selection({true, false, false, true}, 2);
    EXPECT_TRUE(two.SelectSlot(TSelSlot(1)));
    EXPECT_EQ(FlagsOf(two), (std::array<bool, 4>{false, true, false, true}))
        << "only the first (count) slots are cleared";
}

TEST(SynthRecordTest, ToggleSlot)
{
    struct SCase
    {
        std::string name;
        std::array<bool, 4> before;
        unsigned char slot;
        unsigned char focused;
        bool answer;
        std::array<bool, 4> after;
        // The slot that takes the focus; without a value, ToggleSlot must leave its output
        // argument as it was.
        std::optional<unsigned char> newFocus;
    };
    // A true answer means the focus moves, not merely that a flag changed: the last two cases
    // deselect a slot and still answer false. Deselecting the focused slot looks for the nearest
    // selected slot below it first, so C with A and D selected gives A although D is closer, and
    // only then above it.
    const std::vector<SCase> cases = {
        {"select B", {true, false, false, false}, 1, 0, true, {true, true, false, false}, 1},
        {"the only selected slot stays",
         {false, false, true, false},
         2,
         2,
         false,
         {false, false, true, false},
         std::nullopt},
        {"focused C with A and D: focus to A",
         {true, false, true, true},
         2,
         2,
         true,
         {true, false, false, true},
         0},
        {"focused B with A and C: the nearest below",
         {true, true, true, false},
         1,
         1,
         true,
         {true, false, true, false},
         0},
        {"focused A with C and D: the first above",
         {true, false, true, true},
         0,
         0,
         true,
         {false, false, true, true},
         2},
        {"C deselected, focus stays on A",
         {true, false, true, false},
         2,
         0,
         false,
         {true, false, false, false},
         std::nullopt},
        {"no focus",
         {true, true, false, false},
         1,
         4,
         false,
         {true, false, false, false},
         std::nullopt},
    };
    for (const SCase& c : cases)
    {
        CSlotSelectionInfo info = Selection(c.before);
        // 3 is the new focus in none of the cases, so an output left untouched can be told from
        // one that was written.
        TSelSlot newFocus(3);
        EXPECT_EQ(info.ToggleSlot(TSelSlot(c.slot), TFocus(c.focused), newFocus), c.answer)
            << c.name;
        EXPECT_EQ(FlagsOf(info), c.after) << c.name;
        EXPECT_EQ(newFocus.fValue, c.newFocus.value_or(3)) << c.name;
    }
}

TEST(SynthRecordTest, SelectionAndVoiceAssignmentKeepTheirOwnCount)
{
    CSlotSelectionInfo four = Selection({false, false, false, true});
    // Assignment keeps the target's count of 4 and takes only the 2 slots within the source's
    // count. The rest are reset, not kept: D was selected before and ends up off, and the source's
    // own flags for C and D are ignored.
    four = Selection({true, true, true, true}, 2);
    EXPECT_EQ(four.GetSlotCount(), 4);
    EXPECT_EQ(FlagsOf(four), (std::array<bool, 4>{true, true, false, false}));

    CCurrentVoiceInfo one(1);
    one.SetNumber(TSlot(0), 7);
    one.SetNumber(TSlot(1), 9);
    CCurrentVoiceInfo voices(4);
    voices.SetNumber(TSlot(3), 12);
    // The same rule for voices: 7 comes from the one slot the source counts, its 9 lies beyond
    // that count, and the target's old 12 falls back to the default of 1.
    voices = one;
    EXPECT_EQ(voices.GetSlotCount(), 4);
    const std::array<std::uint8_t, 4> expected{7, 1, 1, 1};
    for (unsigned char i = 0; i < 4; ++i)
        EXPECT_EQ(voices.GetNumber(TSlot(i)), expected[i]) << int(i);
}

TEST(SynthRecordTest, VoiceCounts)
{
    CCurrentVoiceInfo voices(4);
    for (unsigned char i = 0; i < 4; ++i)
        EXPECT_EQ(voices.GetNumber(TSlot(i)), 1);
    // Zero voices is a valid setting and is kept; numbers above 32 are limited to 32, not wrapped
    // or refused.
    const std::vector<std::pair<std::uint8_t, std::uint8_t>> cases = {
        {0, 0}, {5, 5}, {32, 32}, {33, 32}, {255, 32}};
    for (const auto& [set, stored] : cases)
    {
        voices.SetNumber(TSlot(2), set);
        EXPECT_EQ(voices.GetNumber(TSlot(2)), stored) << int(set);
    }
    const CSysClockInfo clock;
    EXPECT_EQ(clock.fInternalClock, 1u);
    EXPECT_EQ(clock.fRate, 120);
}
