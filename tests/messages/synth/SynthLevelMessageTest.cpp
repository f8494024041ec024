/*
 * Checks the byte form of the messages that concern the synth as a whole: settings, clock,
 * performance mode, played notes, editor sync and MIDI learn. Sent messages are compared with
 * expected bytes, type and top-bit usage, while received ones are read through ReadWhole and
 * compared by their getters. The settings dump goes both ways, so it is written, read and written
 * again, with the record's own output as the reference. The performance mode change can read its
 * own bytes but is refused as a received message, so it is read without the factory.
 */
#include "messages/synth/CMClockInfoRequest.h"
#include "messages/synth/CMDumpOneRequest.h"
#include "messages/synth/CMMidiLearn.h"
#include "messages/synth/CMMidiLearnRequest.h"
#include "messages/synth/CMPerformanceModeChange.h"
#include "messages/synth/CMPlayNote.h"
#include "messages/synth/CMSynthDataDump.h"
#include "messages/synth/CMSynthDataRequest.h"
#include "messages/synth/CMSynthUnlockEditorSync.h"
#include "messages/synth/CMSysClockInfo.h"
#include "portable/Utility/XDrovakBase.h"
#include "tests/messages/MessageTestSupport.h"

#include <gtest/gtest.h>

using namespace MessageTest;

namespace
{
constexpr auto kOrdinary = CMolecule::kOrdinary;
constexpr auto kRequest = CMolecule::kRequest;
constexpr auto kMSBZero = CMolecule::kMSBZero;
constexpr auto kMSBUsed = CMolecule::kMSBUsed;

// The name, mode, channel and tuning are set on purpose, so that a field lost in writing or
// reading does not hide behind a default. Slot 2 has its MIDI enabled because the wire keeps a
// channel only for such a slot.
CSynthMap SomeSettings()
{
    CSynthMap settings;
    settings.SetName("Stage left");
    settings.SetPerfMode(true);
    settings.SetChannel(CSynthMap::TSlot(2), 9);
    settings.SetMidiEnabled(CSynthMap::TSlot(2), true);
    settings.SetMasterTune(-7);
    settings.SetVibratoRate(5);
    return settings;
}

// The settings record as the record itself writes it into a plain stream.
TBytes RecordOf(const CSynthMap& settings)
{
    // The buffer is larger than the record needs and is cut to the used length at the end.
    // Comparisons with this result therefore also check the length of a message.
    TBytes buffer(512);
    CBitStream stream(static_cast<std::uint32_t>(buffer.size()), buffer.data());
    settings.WriteStream(stream);
    buffer.resize(stream.GetUsedBytes());
    return buffer;
}

// The molecule read straight from the bytes, without the factory.
template <class T> T ReadDirect(const TBytes& bytes)
{
    T molecule;
    // The stream is given a pointer to a copy that can be written to, and its end lies exactly at
    // the last byte of the message.
    TBytes exact(bytes);
    CMIDIInStream stream(static_cast<std::uint32_t>(exact.size()), exact.data());
    molecule.ReadStream(stream);
    // Reading must use up the whole message: a field that was skipped would leave bytes over and
    // show here even if the getters agree.
    EXPECT_EQ(stream.GetUsedBytes(), bytes.size());
    return molecule;
}
} // namespace

TEST(SynthLevelMessageTest, SentWireForms)
{
    using std::make_unique;
    // The mode change sends the mode first and Shift second, so {0x3E, 0x00, 0x01} is mode off
    // with Shift held. Notes send 0x00 for on and 0x01 for off, followed by the note, 60 being
    // 0x3C. In the editor sync message true is the locked state and goes out as 0x01. The mode
    // change counts as using the top bit although its command byte is below 0x80.
    ExpectWireCases({
        {"settings request",
         [] { return make_unique<CMSynthDataRequest>(); },
         {0x02},
         kRequest,
         kMSBZero},
        {"clock request",
         [] { return make_unique<CMClockInfoRequest>(); },
         {0x3B},
         kRequest,
         kMSBZero},
        {"dump one", [] { return make_unique<CMDumpOneRequest>(); }, {0x3D}, kRequest, kMSBZero},
        {"performance mode on with Shift held",
         [] { return make_unique<CMPerformanceModeChange>(true, true); },
         {0x3E, 0x01, 0x01},
         kOrdinary,
         kMSBUsed},
        {"performance mode on",
         [] { return make_unique<CMPerformanceModeChange>(true, false); },
         {0x3E, 0x01, 0x00},
         kOrdinary,
         kMSBUsed},
        {"performance mode off with Shift held",
         [] { return make_unique<CMPerformanceModeChange>(false, true); },
         {0x3E, 0x00, 0x01},
         kOrdinary,
         kMSBUsed},
        {"note-on 60",
         [] { return make_unique<CMPlayNote>(CMPlayNote::kNoteOn, 60); },
         {0x56, 0x00, 0x3C},
         kOrdinary,
         kMSBZero},
        {"note-off 60",
         [] { return make_unique<CMPlayNote>(CMPlayNote::kNoteOff, 60); },
         {0x56, 0x01, 0x3C},
         kOrdinary,
         kMSBZero},
        {"note-on 0",
         [] { return make_unique<CMPlayNote>(CMPlayNote::kNoteOn, 0); },
         {0x56, 0x00, 0x00},
         kOrdinary,
         kMSBZero},
        {"editor sync locked",
         [] { return make_unique<CMSynthUnlockEditorSync>(true); },
         {0x7D, 0x01},
         kOrdinary,
         kMSBZero},
        {"editor sync unlocked",
         [] { return make_unique<CMSynthUnlockEditorSync>(false); },
         {0x7D, 0x00},
         kOrdinary,
         kMSBZero},
        // A command byte of 0x80 or above may use the top bit.
        {"MIDI learn request",
         [] { return make_unique<CMMidiLearnRequest>(); },
         {0x81},
         kRequest,
         kMSBUsed},
    });
}

TEST(SynthLevelMessageTest, SettingsDumpIsTheRecordAndReadsBack)
{
    // The default settings and the filled ones take the same path, so the record must hold for
    // both.
    for (const CSynthMap& settings : {CSynthMap(), SomeSettings()})
    {
        const SWritten written = Write(CMSynthDataDump(settings));
        EXPECT_EQ(written.bytes, RecordOf(settings));
        // Must stop the test on an empty result, because the next check reads the first byte.
        ASSERT_FALSE(written.bytes.empty());
        EXPECT_EQ(written.bytes[0], 0x03);
        // The record writes its command byte itself: the stream keeps its
        // first settings.
        EXPECT_FALSE(written.initialized);
        EXPECT_EQ(written.type, kOrdinary);
        EXPECT_EQ(written.usage, kMSBZero);

        // Read back, the record writes the same bytes again (a slot whose
        // MIDI is off comes back with channel 15: the wire keeps no channel
        // for it).
        const auto molecule = ReadWhole(written.bytes);
        const CSynthMap& read = As<CMSynthDataDump>(molecule).GetSynthMap();
        // Compares bytes and not the two objects: a slot with its MIDI off may differ in its
        // channel after reading, but it writes the same record.
        EXPECT_EQ(RecordOf(read), written.bytes);
        EXPECT_EQ(read.GetName(), settings.GetName());
        EXPECT_EQ(read.IsPerfMode(), settings.IsPerfMode());
        EXPECT_EQ(read.GetMasterTune(), settings.GetMasterTune());
    }
    EXPECT_EQ(CMSynthDataDump().GetSynthMap(), CSynthMap());
}

TEST(SynthLevelMessageTest, SettingsDumpRefusesAnotherRecordAndCutRecords)
{
    TBytes other = RecordOf(SomeSettings());
    // The first byte of a settings record is 0x03. Changing only that byte leaves length and
    // content intact, so the refusal must come from the command byte.
    other[0] = 0x04;
    // Starts with settings other than the defaults, so that a failed read which reset the record
    // would be noticed below.
    CMSynthDataDump dump(SomeSettings());
    CMIDIInStream stream(static_cast<std::uint32_t>(other.size()), other.data());
    EXPECT_THROW(dump.ReadStream(stream), XDrovakBase);
    EXPECT_EQ(dump.GetSynthMap(), SomeSettings()) << "a refused record changes nothing";

    ExpectRefusedAtEveryCut("settings", RecordOf(SomeSettings()));
}

TEST(SynthLevelMessageTest, ReceivedClockInfo)
{
    struct SCase
    {
        TBytes bytes;
        std::uint32_t internal;
        std::uint16_t rate;
    };
    // The rate has 16 bits with its high byte first: 0x01 0x2C is 256 + 44 = 300. It is taken over
    // without a limit, up to 0xFFFF, and the clock byte is reduced to 0 or 1, so 0x02 and 0xFF
    // both give 1.
    const std::vector<SCase> cases = {
        {{0x5D, 0x02, 0x00, 0x78}, 1, 120}, // any non-zero byte is the internal clock
        {{0x5D, 0x01, 0x00, 0x1E}, 1, 30},
        {{0x5D, 0x00, 0x01, 0x2C}, 0, 300},
        {{0x5D, 0xFF, 0xFF, 0xFF}, 1, 0xFFFF},
    };
    for (const SCase& c : cases)
    {
        const auto molecule = ReadWhole(c.bytes);
        const CSysClockInfo& clock = As<CMSysClockInfo>(molecule).GetClockInfo();
        EXPECT_EQ(clock.fInternalClock, c.internal) << int(c.bytes[1]);
        EXPECT_EQ(clock.fRate, c.rate) << int(c.bytes[1]);
    }
}

TEST(SynthLevelMessageTest, ReceivedMidiLearn)
{
    struct SCase
    {
        TBytes bytes;
        unsigned slot;
        unsigned controller;
    };
    // The slot byte comes first; above 4 it reads as 4 (none), uncounted.
    // The controller is passed on as received: the synth judges it.
    const std::vector<SCase> cases = {
        {{0x80, 0x00, 0x07}, 0, 7},  {{0x80, 0x03, 0x77}, 3, 119}, {{0x80, 0x04, 0x01}, 4, 1},
        {{0x80, 0x09, 0x10}, 4, 16}, {{0x80, 0xFF, 0x78}, 4, 120}, {{0x80, 0x02, 0xFF}, 2, 255},
    };
    for (const SCase& c : cases)
    {
        std::unique_ptr<CMolecule> molecule;
        // Slot bytes 0x09 and 0xFF both become 4 with no clamp counted, and the controller byte
        // passes whole, 0xFF as 255.
        EXPECT_EQ(ClampsCounted([&] { molecule = ReadWhole(c.bytes); }), 0u) << int(c.bytes[1]);
        const auto& learn = As<CMMidiLearn>(molecule);
        // The value 4 means no slot in this message, whereas in a session number dump it means the
        // performance.
        EXPECT_EQ(learn.GetSlot().fValue, c.slot) << int(c.bytes[1]);
        EXPECT_EQ(learn.GetController(), c.controller) << int(c.bytes[1]);
    }
}

TEST(SynthLevelMessageTest, PerformanceModeChangeReadsItself)
{
    struct SCase
    {
        TBytes bytes;
        bool mode;
        bool shift;
    };
    const std::vector<SCase> cases = {
        {{0x3E, 0x00, 0x00}, false, false},
        {{0x3E, 0x01, 0x00}, true, false},
        {{0x3E, 0x00, 0x01}, false, true},
        {{0x3E, 0x02, 0xFF}, true, true}, // any non-zero byte is true
    };
    for (const SCase& c : cases)
    {
        // ReadWhole cannot be used here, because the command is not among those the editor
        // receives. The molecule's own ReadStream is called instead.
        const auto change = ReadDirect<CMPerformanceModeChange>(c.bytes);
        EXPECT_EQ(change.IsPerformanceMode(), c.mode) << int(c.bytes[1]) << int(c.bytes[2]);
        EXPECT_EQ(change.IsShift(), c.shift) << int(c.bytes[1]) << int(c.bytes[2]);
    }
    // It can read itself, but the editor does not receive it.
    EXPECT_EQ(ReadRefusal(0x3E, {0x3E, 0x01, 0x01}), ERefusal::kOther);
}

TEST(SynthLevelMessageTest, DefaultsOfTheReceivedForms)
{
    const CMSysClockInfo clock;
    // A default-made clock is internal at rate 120, so a molecule that was never read still holds
    // a usable clock.
    EXPECT_EQ(clock.GetClockInfo().fInternalClock, 1u);
    EXPECT_EQ(clock.GetClockInfo().fRate, 120);
    const CMMidiLearn learn;
    EXPECT_EQ(learn.GetController(), 0);
    EXPECT_EQ(learn.GetSlot().fValue, 4);
    const CMPerformanceModeChange change;
    EXPECT_FALSE(change.IsPerformanceMode());
    EXPECT_FALSE(change.IsShift());
    for (const CMolecule* molecule :
         std::initializer_list<const CMolecule*>{&clock, &learn, &change})
        EXPECT_EQ(molecule->GetDestination(), CMolecule::kDestinationNone);
    // The mode change is left out of these two checks because it is a message that is sent and
    // does write bytes.
    EXPECT_TRUE(Write(clock).bytes.empty()) << "only received";
    EXPECT_TRUE(Write(learn).bytes.empty()) << "only received";
}

TEST(SynthLevelMessageTest, CutMessagesAreRefused)
{
    // The rate's two bytes are covered as well: a cut after 0x00 leaves half of the number, which
    // must be refused and not read as a smaller rate.
    ExpectRefusedAtEveryCut("clock info", {0x5D, 0x01, 0x00, 0x78});
    ExpectRefusedAtEveryCut("MIDI learn", {0x80, 0x01, 0x10});
}
