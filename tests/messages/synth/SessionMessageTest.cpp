/*
 * Checks the byte form of the session, dump destination and voice count messages, in both
 * directions. Sent messages are built by a factory function in each case and compared with their
 * expected bytes, request type and top-bit usage. Received ones go from bytes through ReadWhole to
 * a molecule, which As turns into its concrete class so that its getters can be compared. Further
 * tests fix what out-of-range bytes become, what a default-made molecule holds and that cut
 * messages are refused. The tests share no state, so their order does not matter.
 */
#include "messages/synth/CMDumpBubbleDestination.h"
#include "messages/synth/CMNumberOfVoicesDump.h"
#include "messages/synth/CMNumberOfVoicesRequest.h"
#include "messages/synth/CMPerformanceRelease.h"
#include "messages/synth/CMSessionNumberDump.h"
#include "messages/synth/CMSessionNumberRequest.h"
#include "messages/synth/CMSessionPatchRelease.h"
#include "tests/messages/MessageTestSupport.h"

#include <gtest/gtest.h>

#include <array>

using namespace MessageTest;

namespace
{
using TSlotOrPerformance = CMSessionNumberRequest::TSlotOrPerformance;
constexpr auto kRequest = CMolecule::kRequest;
constexpr auto kMSBZero = CMolecule::kMSBZero;

// Gathers the counts of the four slots into one array, so that a test compares them in one step
// and a failure shows all four.
std::array<unsigned, 4> VoicesOf(const CMNumberOfVoicesDump& dump)
{
    std::array<unsigned, 4> voices{};
    for (unsigned char i = 0; i < 4; ++i)
        voices[i] = dump.GetVoiceInfo().GetNumber(CCurrentVoiceInfo::TSlot(i));
    return voices;
}
} // namespace

TEST(SessionMessageTest, SentWireForms)
{
    using std::make_unique;
    // A dump destination is the command byte, three zero bytes and up to 16 characters of the
    // name. The closing zero byte is written only when the name is shorter than that: "Bass" gives
    // 4 + 4 + 1 = 9 bytes, while names of 16 and of 18 characters both give 4 + 16 = 20 bytes and
    // end without a zero.
    ExpectWireCases({
        {"session number of slot A",
         [] { return make_unique<CMSessionNumberRequest>(TSlotOrPerformance(0)); },
         {0x35, 0x00},
         kRequest,
         kMSBZero},
        {"session number of slot D",
         [] { return make_unique<CMSessionNumberRequest>(TSlotOrPerformance(3)); },
         {0x35, 0x03},
         kRequest,
         kMSBZero},
        {"session number of the performance",
         [] { return make_unique<CMSessionNumberRequest>(TSlotOrPerformance(4)); },
         {0x35, 0x04},
         kRequest,
         kMSBZero},
        {"dump destination with a name of four characters",
         [] { return make_unique<CMDumpBubbleDestination>("Bass"); },
         {0x37, 0x00, 0x00, 0x00, 'B', 'a', 's', 's', 0x00},
         kRequest,
         kMSBZero},
        {"dump destination without a name",
         [] { return make_unique<CMDumpBubbleDestination>(""); },
         {0x37, 0x00, 0x00, 0x00, 0x00},
         kRequest,
         kMSBZero},
        {"dump destination with a name of 16 characters: no zero byte",
         [] { return make_unique<CMDumpBubbleDestination>("ABCDEFGHIJKLMNOP"); },
         {0x37, 0x00, 0x00, 0x00, 'A', 'B', 'C', 'D', 'E', 'F',
          'G',  'H',  'I',  'J',  'K', 'L', 'M', 'N', 'O', 'P'},
         kRequest,
         kMSBZero},
        {"dump destination with a longer name: its first 16 characters",
         [] { return make_unique<CMDumpBubbleDestination>("ABCDEFGHIJKLMNOPQR"); },
         {0x37, 0x00, 0x00, 0x00, 'A', 'B', 'C', 'D', 'E', 'F',
          'G',  'H',  'I',  'J',  'K', 'L', 'M', 'N', 'O', 'P'},
         kRequest,
         kMSBZero},
        {"voice counts request",
         [] { return make_unique<CMNumberOfVoicesRequest>(); },
         {0x04},
         kRequest,
         kMSBZero},
    });
}

TEST(SessionMessageTest, DumpDestinationAlwaysNamesBankZeroLocationZero)
{
    const CMDumpBubbleDestination destination("Init");
    EXPECT_EQ(destination.GetName(), "Init");
    // Only a name is given to the constructor here, so the location has to equal a default-made
    // CFlashEntry.
    EXPECT_EQ(destination.GetLocation(), CFlashEntry());
}

TEST(SessionMessageTest, ReceivedSessionNumbersAndReleases)
{
    // Serves both tables below, as the two messages have the same layout: command, slot, session.
    // Only the highest slot differs, 4 for the number dump and 3 for the release.
    struct SCase
    {
        TBytes bytes;
        unsigned slot;
        unsigned session;
    };
    // A session number dump names slot 0..3 or the performance (4); any
    // slot byte above 4 reads as the performance. The slot is read as it is
    // sent: the synth decides what a slot its model lacks means.
    const std::vector<SCase> numbers = {
        {{0x36, 0x00, 0x11}, 0, 0x11}, {{0x36, 0x01, 0x00}, 1, 0x00}, {{0x36, 0x03, 0xFF}, 3, 0xFF},
        {{0x36, 0x04, 0x7F}, 4, 0x7F}, {{0x36, 0x05, 0x22}, 4, 0x22}, {{0x36, 0xFF, 0x80}, 4, 0x80},
    };
    for (const SCase& c : numbers)
    {
        // Declared outside the lambda because ClampsCounted returns only the number of clamps,
        // while the molecule is still needed afterwards.
        std::unique_ptr<CMolecule> molecule;
        // A slot byte above the range is a permitted reading and not a counted clamp: 0xFF becomes
        // slot 4 and the count stays 0.
        EXPECT_EQ(ClampsCounted([&] { molecule = ReadWhole(c.bytes); }), 0u) << int(c.bytes[1]);
        const auto& dump = As<CMSessionNumberDump>(molecule);
        EXPECT_EQ(dump.GetSlot().fValue, c.slot) << int(c.bytes[1]);
        // The session uses the full byte, top bit included: 0x80 and 0xFF come back unchanged.
        EXPECT_EQ(dump.GetSessionNumber(), c.session) << int(c.bytes[1]);
    }
    // A release names a slot byte first, then the new session number; a
    // slot byte above 3 reads as 3.
    const std::vector<SCase> releases = {
        {{0x38, 0x00, 0x05}, 0, 0x05}, {{0x38, 0x02, 0xFE}, 2, 0xFE}, {{0x38, 0x03, 0x00}, 3, 0x00},
        {{0x38, 0x04, 0x31}, 3, 0x31}, {{0x38, 0xFF, 0x7F}, 3, 0x7F},
    };
    for (const SCase& c : releases)
    {
        std::unique_ptr<CMolecule> molecule;
        EXPECT_EQ(ClampsCounted([&] { molecule = ReadWhole(c.bytes); }), 0u) << int(c.bytes[1]);
        const auto& release = As<CMSessionPatchRelease>(molecule);
        // The same byte 0x04 that names the performance in a number dump is read as slot 3 here,
        // since a patch release has no value for the performance.
        EXPECT_EQ(release.GetSlot(), c.slot) << int(c.bytes[1]);
        EXPECT_EQ(release.GetSessionNumber(), c.session) << int(c.bytes[1]);
    }
    // A performance release carries no slot byte, so the session directly follows the command. The
    // values cover both ends of the byte range.
    for (const unsigned char session : {0x00, 0x42, 0xFF})
    {
        const auto molecule = ReadWhole({0x1F, session});
        EXPECT_EQ(As<CMPerformanceRelease>(molecule).GetSessionNumber(), session);
    }
}

TEST(SessionMessageTest, ReceivedVoiceCounts)
{
    struct SCase
    {
        TBytes bytes;
        std::array<unsigned, 4> voices;
    };
    // The last case shows the limit from both sides: 0x21 (33), 0x7F and 0xFF all come out as 32,
    // while 0x1F (31) is below it and stays.
    const std::vector<SCase> cases = {
        {{0x05, 0x01, 0x02, 0x03, 0x04}, {1, 2, 3, 4}},
        {{0x05, 0x00, 0x00, 0x00, 0x00}, {0, 0, 0, 0}},
        {{0x05, 0x20, 0x10, 0x00, 0x08}, {32, 16, 0, 8}},
        // The voice record holds at most 32 voices a slot.
        {{0x05, 0x21, 0x7F, 0xFF, 0x1F}, {32, 32, 32, 31}},
    };
    for (const SCase& c : cases)
    {
        const auto molecule = ReadWhole(c.bytes);
        const auto& dump = As<CMNumberOfVoicesDump>(molecule);
        EXPECT_EQ(VoicesOf(dump), c.voices) << int(c.bytes[1]);
        EXPECT_EQ(dump.GetVoiceInfo().GetSlotCount(), 4);
    }
}

TEST(SessionMessageTest, DefaultsOfTheReceivedForms)
{
    const CMSessionNumberDump number;
    // The two defaults differ: an unread number dump points to the performance (4), an unread
    // patch release to slot 0.
    EXPECT_EQ(number.GetSlot().fValue, 4);
    EXPECT_EQ(number.GetSessionNumber(), 0);
    const CMSessionPatchRelease release;
    EXPECT_EQ(release.GetSlot(), 0);
    EXPECT_EQ(release.GetSessionNumber(), 0);
    const CMNumberOfVoicesDump voices;
    EXPECT_EQ(VoicesOf(voices), (std::array<unsigned, 4>{0, 0, 0, 0}));
    EXPECT_EQ(voices.GetVoiceInfo().GetSlotCount(), 4);
    for (const CMolecule* molecule :
         std::initializer_list<const CMolecule*>{&number, &release, &voices})
    {
        EXPECT_EQ(molecule->GetDestination(), CMolecule::kDestinationNone);
        // Writing a molecule that is only received must neither fail nor produce bytes, not even
        // its command byte.
        EXPECT_TRUE(Write(*molecule).bytes.empty()) << "only received";
    }
}

TEST(SessionMessageTest, CutMessagesAreRefused)
{
    // At full length these messages have valid slots and a complete layout, so a refusal can only
    // come from the missing bytes. No field falls back to its default when its byte is absent.
    ExpectRefusedAtEveryCut("session number", {0x36, 0x02, 0x10});
    ExpectRefusedAtEveryCut("patch release", {0x38, 0x01, 0x10});
    ExpectRefusedAtEveryCut("performance release", {0x1F, 0x10});
    ExpectRefusedAtEveryCut("voice counts", {0x05, 0x01, 0x02, 0x03, 0x04});
}
