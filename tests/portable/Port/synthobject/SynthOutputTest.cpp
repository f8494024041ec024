// What the synth object sends: each bubble stamped with the session of its
// slot, of the performance or with none, on its queue; the instrument's
// settings and mode changes sent and taken at once.

#include "tests/portable/Port/synthobject/SynthObjectFixture.h"

#include "messages/patch/CMPatchNameDump.h"
#include "messages/performance/CMPerformanceNameDump.h"
#include "portable/Utility/XMStreamOverflow.h"

#include <ostream>

namespace NSSynthObjectTest
{
namespace
{

using TSent = std::vector<std::string>;

// One value for each CSynth send method under test, so that tests can choose an output as data;
// Output turns the value into the call.
enum class EOutput
{
    kPatchUser,
    kPatchRealTime,
    kPatchCleaner,
    kPerformanceUser,
    kPerformanceCleaner,
    kUser,
    kCleaner,
};

struct SOutputCase
{
    EOutput fOutput;
    // What IsRealtime of the received frame must return; true in the kPatchRealTime row alone.
    bool fRealTime;
    // Expected session: a slot's (0..3), the performance's (4) or void (5).
    std::uint8_t fSessionOf;
};

// The output, as a test's name.
void PrintTo(const SOutputCase& c, std::ostream* out)
{
    // GoogleTest finds this function by argument-dependent lookup, so it has to stay in the
    // namespace of SOutputCase. PrintToStringParamName makes the text part of the test's name, so
    // each text must be unique and hold only letters, digits or underscores.
    switch (c.fOutput)
    {
    case EOutput::kPatchUser:
        *out << "PatchUser";
        return;
    case EOutput::kPatchRealTime:
        *out << "PatchRealTime";
        return;
    case EOutput::kPatchCleaner:
        *out << "PatchCleaner";
        return;
    case EOutput::kPerformanceUser:
        *out << "PerformanceUser";
        return;
    case EOutput::kPerformanceCleaner:
        *out << "PerformanceCleaner";
        return;
    case EOutput::kUser:
        *out << "User";
        return;
    case EOutput::kCleaner:
        *out << "Cleaner";
        return;
    }
}

// There is no default case: an enumerator without a case here would send nothing. Exceptions from
// the send pass through to the caller, which the overflow test relies on.
void Output(CSynth& synth, EOutput output, CBubble& bubble)
{
    switch (output)
    {
    case EOutput::kPatchUser:
        synth.SendPatchUserBubble(bubble);
        break;
    case EOutput::kPatchRealTime:
        synth.SendPatchRealTimeBubble(bubble);
        break;
    case EOutput::kPatchCleaner:
        synth.SendPatchCleanerBubble(bubble);
        break;
    case EOutput::kPerformanceUser:
        synth.SendPerformanceUserBubble(bubble);
        break;
    case EOutput::kPerformanceCleaner:
        synth.SendPerformanceCleanerBubble(bubble);
        break;
    case EOutput::kUser:
        synth.SendUserBubble(bubble);
        break;
    case EOutput::kCleaner:
        synth.SendCleanerBubble(bubble);
        break;
    }
}

class SynthOutputTest : public SynthObjectTest, public testing::WithParamInterface<SOutputCase>
{
};

TEST_P(SynthOutputTest, EachOutputStampsItsSession)
{
    CSynth& synth = Connect();
    // Draining the start-up conversation also moves the fixture's read mark past its frames, so
    // NewFrames below returns only what the bubble caused.
    RunUntilQuiet();
    const SOutputCase& row = GetParam();
    const std::uint8_t slotC = 2;
    CBubble bubble;
    bubble.fSlot = TSlot(slotC);
    bubble.fMolecules.push_back(std::make_unique<CMPatchNameDump>("Stamped"));
    Output(synth, row.fOutput, bubble);
    Pass();
    const auto frames = NewFrames();
    // An assertion that ends the test, because front() on an empty vector is undefined.
    ASSERT_EQ(frames.size(), 1U);
    const CSimEditorProtocol::SReceived& frame = frames.front();
    // The slot is that of the bubble for every output, even where the session is the performance's
    // or void.
    EXPECT_EQ(frame.Slot(), slotC);
    EXPECT_EQ(frame.IsRealtime(), row.fRealTime);
    // For example, kPatchUser has 2 and is compared with the session of fSlots[2],
    // kPerformanceUser has 4 and kUser has 5. The default case indexes fSlots, so other values
    // must be 0 to 3.
    switch (row.fSessionOf)
    {
    case 5:
        EXPECT_TRUE(frame.IsVoidSession());
        break;
    case 4:
        EXPECT_FALSE(frame.IsVoidSession());
        EXPECT_EQ(frame.Session(), Instrument().fPerformance.fSession);
        break;
    default:
        EXPECT_FALSE(frame.IsVoidSession());
        EXPECT_EQ(frame.Session(), Instrument().fSlots[row.fSessionOf].fSession);
        break;
    }
    RunUntilQuiet();
}

// The patch rows expect session 2 because the test puts its bubble on slot index 2; changing one
// means changing the other.
INSTANTIATE_TEST_SUITE_P(Outputs, SynthOutputTest,
                         testing::Values(SOutputCase{EOutput::kPatchUser, false, 2},
                                         SOutputCase{EOutput::kPatchRealTime, true, 2},
                                         SOutputCase{EOutput::kPatchCleaner, false, 2},
                                         SOutputCase{EOutput::kPerformanceUser, false, 4},
                                         SOutputCase{EOutput::kPerformanceCleaner, false, 4},
                                         SOutputCase{EOutput::kUser, false, 5},
                                         SOutputCase{EOutput::kCleaner, false, 5}),
                         testing::PrintToStringParamName());

// A bubble too large for one message reaches the caller from every queue
// that waits for an answer; nothing is sent and the port goes on.
TEST_F(SynthObjectTest, ABubbleTooLargeForOneMessageReachesTheCaller)
{
    CSynth& synth = Connect();
    RunUntilQuiet();
    // kPatchRealTime is not in the list, so this test says nothing about an oversized real-time
    // bubble.
    for (EOutput output : {EOutput::kPatchUser, EOutput::kPatchCleaner, EOutput::kPerformanceUser,
                           EOutput::kPerformanceCleaner, EOutput::kUser, EOutput::kCleaner})
    {
        SCOPED_TRACE(static_cast<int>(output));
        CBubble bubble;
        bubble.fSlot = kSlotA;
        for (int i = 0; i < 5000; ++i)
            bubble.fMolecules.push_back(std::make_unique<CMPatchNameDump>("A name of sixteen"));
        EXPECT_THROW(Output(synth, output, bubble), XMStreamOverflow);
        // The failed send must not count as outstanding, since a locked synth refuses new
        // settings.
        EXPECT_FALSE(synth.IsSynthLocked());
        Pass();
        EXPECT_TRUE(Sent().empty());
        // The same object must survive the pass, as the next round uses the reference again.
        EXPECT_EQ(Synth(), &synth);
    }
}

// New settings go out and are the synth's at once, unless a user bubble
// still awaits its answers.
TEST_F(SynthObjectTest, NewSettingsGoOutOnlyWhileNoUserBubbleIsOutstanding)
{
    // Set before connecting, so the synth starts from patch mode; the frame expected at the end,
    // "settings patch", depends on it.
    Instrument().fSettings.SetPerfMode(false);
    CSynth& synth = Connect();
    RunUntilQuiet();
    // A copy, so renaming it leaves the synth's own settings alone until they are sent.
    CSynthMap settings = synth.GetSynthDataSystemInfo();
    settings.SetName("Renamed");
    CBubble waiting;
    waiting.fMolecules.push_back(std::make_unique<CMPerformanceNameDump>("Held"));
    synth.SendPerformanceUserBubble(waiting);
    EXPECT_TRUE(synth.IsSynthLocked());
    EXPECT_FALSE(synth.TrySendingSynthDataSystemInfo(settings));
    EXPECT_NE(synth.GetSynthName(), "Renamed");
    // Lets the answers to the held bubble arrive, which ends the lock, and takes its frames out of
    // the later comparison.
    RunUntilQuiet();

    EXPECT_TRUE(synth.TrySendingSynthDataSystemInfo(settings));
    // Checked before any pass, so the name cannot come from an answer of the instrument.
    EXPECT_EQ(synth.GetSynthName(), "Renamed");
    EXPECT_EQ(RunUntilQuiet(), TSent{"settings patch"});
    EXPECT_EQ(Instrument().fSettings.GetName(), "Renamed");
}

// The mode switch goes out only when the instrument is in the other mode,
// and is taken at once.
TEST_F(SynthObjectTest, AModeChangeGoesOutOnlyForTheOtherMode)
{
    Instrument().fSettings.SetPerfMode(false);
    CSynth& synth = Connect();
    RunUntilQuiet();
    ASSERT_FALSE(synth.IsInPerformanceMode());
    // The instrument is already in patch mode, so this call must produce no frame.
    synth.SendPerformanceModeChange(false, false);
    EXPECT_EQ(RunUntilQuiet(), TSent{});
    synth.SendPerformanceModeChange(true, true);
    // No pass has run yet: the synth changes its own mode on sending, and the instrument's mode is
    // checked only after the conversation.
    EXPECT_TRUE(synth.IsInPerformanceMode());
    EXPECT_EQ(RunUntilQuiet(), TSent{"mode 1 1"});
    EXPECT_TRUE(Instrument().fSettings.IsPerfMode());
}

} // namespace
} // namespace NSSynthObjectTest
