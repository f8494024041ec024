// What the received session and synth-level messages do to the real synth
// object: each changes its own part of the synth's state and nothing else.

#include "messages/synth/CMDumpBubbleDestination.h"
#include "messages/synth/CMPerformanceModeChange.h"
#include "messages/synth/CMPlayNote.h"
#include "messages/synth/CMSessionNumberRequest.h"
#include "messages/synth/CMSynthUnlockEditorSync.h"
#include "portable/Patch/performance/CPerformance.h"
#include "portable/Port/CSynth.h"
#include "portable/Port/CSynthMap.h"
#include "tests/messages/MessageTestSupport.h"
#include "tests/portable/Port/support/SimWiredSynthFixture.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>
#include <vector>

using namespace MessageTest;

namespace
{
using TSlot = CSynth::TSlot;

// What the synth's queries tell of the instrument. A slot (A..D, then the
// performance) whose session is not known reads as -1.
struct SState
{
    bool fSettingsKnown = false;
    std::string fName;
    bool fPerformanceMode = false;
    NSVostrane::u32 fSettingsTime = 0;
    bool fVoicesKnown = false;
    std::array<int, 4> fVoices{};
    bool fClockExternal = false;
    int fClockRate = 0;
    std::array<int, 4> fLearned{};
    // Held as int so that -1 for an unknown session stays apart from the whole byte range, 0xFF
    // (255) included.
    std::array<int, 5> fSessions{};
    // The performance and the patches are compared by address, so an object that was replaced
    // counts as a change even when its content is the same.
    CPerformance* fPerformance = nullptr;
    std::array<CPatch*, 4> fPatches{};

    // The memberwise comparison is what proves that the rest stayed as it was. A field added to
    // this struct must also be filled in StateOf, or it keeps its default on both sides and checks
    // nothing.
    bool operator==(const SState&) const = default;
};

SState StateOf(const CSynth& synth)
{
    SState state;
    state.fSettingsKnown = synth.IsSynthNameAvailable();
    state.fName = synth.GetSynthDataSystemInfo().GetName();
    state.fPerformanceMode = synth.IsInPerformanceMode();
    state.fSettingsTime = synth.GetSynthDataSystemInfoTimeStamp();
    state.fClockExternal = synth.IsClockExternal();
    state.fClockRate = synth.GetClockRate();
    state.fPerformance = synth.GetPerformance();
    for (unsigned char slot = 0; slot < 4; ++slot)
    {
        // The first argument is an output: fVoicesKnown is written anew on each turn and ends with
        // the answer given for slot 3.
        state.fVoices[slot] = synth.GetCurrentNumberOfVoices(state.fVoicesKnown, TSlot(slot));
        state.fLearned[slot] = synth.GetLastUsedMidiController(TSlot(slot));
        state.fPatches[slot] = synth.GetPatch(TSlot(slot));
    }
    // This loop runs to 4, one further than the loop above, because the performance has a session
    // number of its own but no entry among the voices, controllers and patches.
    for (unsigned char slot = 0; slot <= 4; ++slot)
    {
        // The synth is asked whether the number it has just given is valid. A known session 0x11
        // is stored as 17, and one that the synth does not confirm is stored as -1.
        const NSVostrane::u8 session = synth.GetSessionNumber(TSlot(slot));
        state.fSessions[slot] = synth.IsSessionNumberOk(TSlot(slot), session) ? session : -1;
    }
    return state;
}

class ReceivedSynthMessageUse : public NSSimWiredSynthTest::SimWiredSynthFixture
{
};

TBytes SettingsRecord()
{
    CSynthMap settings;
    // The name and the mode must agree with what the "settings" case below expects.
    settings.SetName("Sent");
    settings.SetPerfMode(true);
    TBytes buffer(512);
    CBitStream stream(static_cast<std::uint32_t>(buffer.size()), buffer.data());
    settings.WriteStream(stream);
    buffer.resize(stream.GetUsedBytes());
    return buffer;
}
} // namespace

// Each received synth message reaches its own handler of the synth, once and
// alone: its part of the state changes, the rest stays. A session number
// dump takes its slot as it was read, the performance (4) included; a slot
// byte above 4 reads as the performance.
TEST_F(ReceivedSynthMessageUse, EachMessageReachesItsHandler)
{
    struct SCase
    {
        std::string name;
        TBytes bytes;
        // Edits a state taken just before the message is used, so it states only the difference
        // that the message makes.
        std::function<void(SState&)> change;
        bool newPerformance = false; // a new performance is made and bound
    };
    // The cases run on one synth that is not reset between them, so their effects build up. The
    // performance's session goes from 0x13 to 0x14 to 0x16: the values differ, so each step shows
    // as a change. Controller 0x07 comes after 0x15 on the same slot, and the learned 0x15 must
    // survive it.
    const std::vector<SCase> cases = {
        {"settings", SettingsRecord(),
         [](SState& s)
         {
             s.fSettingsKnown = true;
             s.fName = "Sent";
             s.fPerformanceMode = true;
             // Read before the message is used, while the synth takes its own time stamp later:
             // the two are equal only if the clock does not advance in between.
             s.fSettingsTime = Now();
         }},
        {"voice counts",
         {0x05, 1, 2, 3, 4},
         [](SState& s)
         {
             s.fVoicesKnown = true;
             s.fVoices = {1, 2, 3, 4};
         }},
        {"clock",
         {0x5D, 0x00, 0x00, 0x64},
         [](SState& s)
         {
             // A first byte of 0 means the external clock. The rate follows with its high byte
             // first, so 0x00 0x64 is 100.
             s.fClockExternal = true;
             s.fClockRate = 100;
         }},
        {"MIDI learn", {0x80, 0x02, 0x15}, [](SState& s) { s.fLearned[2] = 0x15; }},
        {"MIDI learn of a pre-assigned controller", {0x80, 0x02, 0x07}, [](SState&) {}},
        {"session of slot A", {0x36, 0x00, 0x11}, [](SState& s) { s.fSessions[0] = 0x11; }},
        {"session of slot D", {0x36, 0x03, 0x12}, [](SState& s) { s.fSessions[3] = 0x12; }},
        {"session of the performance",
         {0x36, 0x04, 0x13},
         [](SState& s) { s.fSessions[4] = 0x13; }},
        {"session of a slot byte above 4",
         {0x36, 0x09, 0x14},
         [](SState& s) { s.fSessions[4] = 0x14; }},
        {"slot release", {0x38, 0x01, 0x15}, [](SState& s) { s.fSessions[1] = 0x15; }},
        {"performance release", {0x1F, 0x16}, [](SState& s) { s.fSessions[4] = 0x16; }, true},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        SState expected = StateOf(Synth());
        c.change(expected);
        ReadWhole(c.bytes)->UseOnSynth(Synth());
        const SState state = StateOf(Synth());
        if (c.newPerformance)
        {
            // The address of the new performance cannot be foreseen, so it is checked on its own:
            // it differs from the old one, is not null and belongs to this synth. Only then are
            // the new addresses copied into the expected state, which lets the comparison below
            // still cover the other fields.
            ASSERT_NE(state.fPerformance, expected.fPerformance);
            ASSERT_NE(state.fPerformance, nullptr);
            EXPECT_EQ(state.fPerformance->GetSynth(), &Synth());
            expected.fPerformance = state.fPerformance;
            expected.fPatches = state.fPatches;
        }
        EXPECT_EQ(state, expected);
    }
    // Counted once after the loop, so it covers the whole run of cases.
    EXPECT_EQ(fInstrument->Frames().size(), 0U) << "the synth sent nothing";
}

TEST_F(ReceivedSynthMessageUse, PerformanceModeChangeReachesItsHandler)
{
    SState expected = StateOf(Synth());
    // The mode must start as off, otherwise switching it on would change nothing and the test
    // would pass without a handler being reached.
    ASSERT_FALSE(expected.fPerformanceMode);
    expected.fPerformanceMode = true;
    CMPerformanceModeChange(true, false).UseOnSynth(Synth());
    EXPECT_EQ(StateOf(Synth()), expected);
}

// The messages that only go out, and those the performance applies, leave
// the synth alone.
TEST_F(ReceivedSynthMessageUse, SentMessagesDoNothingToTheSynth)
{
    const SState before = StateOf(Synth());
    const std::vector<TBytes> performanceMessages = {{0x07, 0x0A}, {0x09, 0x02}, {0x0F, 0x05}};
    for (const TBytes& bytes : performanceMessages)
        ReadWhole(bytes)->UseOnSynth(Synth());
    CMSessionNumberRequest(CMSessionNumberRequest::TSlotOrPerformance(1)).UseOnSynth(Synth());
    CMDumpBubbleDestination("Init").UseOnSynth(Synth());
    CMPlayNote(CMPlayNote::kNoteOn, 60).UseOnSynth(Synth());
    CMSynthUnlockEditorSync(true).UseOnSynth(Synth());
    EXPECT_EQ(StateOf(Synth()), before);
    // SState does not hold the virtual keyboard's note, so the note-on of 60 above needs this
    // check of its own.
    EXPECT_FALSE(Synth().VirtualKeyboardIsNoteOn());
    EXPECT_EQ(fInstrument->Frames().size(), 0U);
}
