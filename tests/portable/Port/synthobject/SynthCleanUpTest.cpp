// The clean-up pass: one message per pass, the first that applies, in the
// order of the synth object's steps.

#include "tests/portable/Port/synthobject/SynthObjectFixture.h"

#include "portable/Port/CSynthMap.h"

#include <algorithm>
#include <ostream>

namespace NSSynthObjectTest
{
namespace
{

using TSent = std::vector<std::string>;

// A new synth announces the synchronisation, asks for its own state, lets
// the performance and every slot ask for theirs, then the voice counts, the
// clock, the global knob map and both flash directories, and announces the
// end once nothing is left.
TEST_F(SynthObjectTest, ASynchronisationGoesStepByStepFromAnnouncementToRelease)
{
    CSynth& synth = Connect();
    EmptySlots(synth);
    // clang-format off
    const TSent expected = {
        "unlock 1",                                               // the start
        "session? P", "settings?", "learn?",                      // the synth's own
        "header?", "page?", "focus A",                            // the performance's
        "session? A", "session? B", "session? C", "session? D",   // the slots'
        "voices?",
        "clock?",
        "knobs?",                                                 // the global knob map
        "directory? 0", "directory? 1",                           // the flash banks
        "unlock 0",                                               // the end
    };
    // clang-format on
    EXPECT_EQ(RunUntilQuiet(), expected);
    EXPECT_FALSE(synth.IsGlobalSlotLocked());
    EXPECT_EQ(fApp->GetBoostIdleRefCount(), 0);
}

// The end of a synchronisation is announced only after its start, and only
// once nothing is left to ask for.
TEST_F(SynthObjectTest, ALockAfterTheEndAnnouncesAnotherSynchronisation)
{
    CSynth& synth = Connect();
    EmptySlots(synth);
    RunUntilQuiet();
    synth.RequestEditorSyncLock(kSlotB);
    EXPECT_EQ(RunUntilQuiet(), (TSent{"unlock 1", "session? B", "unlock 0"}));
    synth.RequestEditorSyncLock(kPerformanceSlot);
    EXPECT_EQ(RunUntilQuiet(), (TSent{"unlock 1", "session? P", "session? A", "session? B",
                                      "session? C", "session? D", "unlock 0"}));
}

// The synth's own state goes first: its session, its settings, MIDI learn,
// then the notes of the virtual keyboard.
TEST_F(SynthObjectTest, TheSynthsOwnStateGoesBeforeTheNotes)
{
    CSynth& synth = Connect();
    fRig->Manager().SetFocusedSlot(kPort, CPortManager::TSlotNumber(0));
    synth.VirtualKeyboardStartNote(64);
    TSent sent = RunUntilQuiet();
    sent.resize(5);
    EXPECT_EQ(sent, (TSent{"unlock 1", "session? P", "settings?", "learn?", "note on 64"}));
}

// A performance sent to the instrument: the instrument's session first,
// its mode, then the performance as a whole behind its destination; then
// every session is asked for anew, and the voices and the clock again.
TEST_F(SynthObjectTest, ADownloadedPerformanceGoesAsAWholeBeforeAnythingElse)
{
    Instrument().fSettings.SetPerfMode(false);
    CSynth& synth = Connect();
    RunUntilQuiet();
    CPerformance* old = synth.GetPerformance();
    CPerformance* performance = CPerformanceManager::CreateDownloadPerformance(kPort);
    ASSERT_NE(performance, nullptr);
    EXPECT_EQ(synth.GetPerformance(), performance);
    EXPECT_EQ(old->GetSynth(), nullptr);
    EXPECT_TRUE(synth.IsGlobalSlotLocked());

    const TSent sent = RunUntilQuiet();
    ASSERT_GE(sent.size(), 3U);
    EXPECT_EQ(TSent(sent.begin(), sent.begin() + 3),
              (TSent{"session? P", "settings perf", "dest " + performance->GetName()}));
    const TSent after(sent.begin() + 3, sent.end());
    for (const char* expected : {"session? P", "session? A", "session? D", "voices?", "clock?"})
        EXPECT_NE(std::find(after.begin(), after.end(), expected), after.end()) << expected;
    // In step all along: no announcement.
    EXPECT_EQ(std::count_if(sent.begin(), sent.end(),
                            [](const std::string& s) { return s.rfind("unlock", 0) == 0; }),
              0);
    EXPECT_FALSE(synth.IsGlobalSlotLocked());
    // The instrument took the header's focused slot as its own.
    EXPECT_EQ(fRig->Manager().GetFocusedPort().fValue, kPort.fValue);
}

struct SModeCase
{
    bool fVoidPerformance;
    bool fInstrumentInPerformanceMode;
    const char* fModeSent; // none: the dump goes at once
};

// The performance downloaded and the mode the instrument was in.
void PrintTo(const SModeCase& c, std::ostream* out)
{
    *out << (c.fVoidPerformance ? "VoidPerformance" : "Performance")
         << (c.fInstrumentInPerformanceMode ? "FromPerformanceMode" : "FromPatchMode");
}

class SynthModeTest : public SynthObjectTest, public testing::WithParamInterface<SModeCase>
{
};

// A performance flagged void stands for one patch: the instrument is put
// into patch mode before the dump; any other into performance mode.
TEST_P(SynthModeTest, TheInstrumentIsPutIntoTheModeOfTheDownloadedPerformance)
{
    const SModeCase& row = GetParam();
    Instrument().fSettings.SetPerfMode(row.fInstrumentInPerformanceMode);
    CSynth& synth = Connect();
    RunUntilQuiet();
    CPerformance* performance = nullptr;
    if (row.fVoidPerformance)
    {
        CPatch* patch = fPatchManager->CreateEmptyLocalPatch();
        ASSERT_NE(patch, nullptr);
        performance = CPerformanceManager::CreateDownloadPerformanceFromPatch(&synth, *patch);
    }
    else
    {
        performance = CPerformanceManager::CreateDownloadPerformance(kPort);
    }
    ASSERT_NE(performance, nullptr);
    const std::string name = performance->GetName();
    TSent sent = RunUntilQuiet();
    TSent expected = {"session? P"};
    if (row.fModeSent != nullptr)
        expected.push_back(row.fModeSent);
    expected.push_back("dest " + name);
    sent.resize(expected.size());
    EXPECT_EQ(sent, expected);
    EXPECT_EQ(synth.IsInPerformanceMode(), !row.fVoidPerformance);
    EXPECT_FALSE(performance->IsVoidPerformance());
}

INSTANTIATE_TEST_SUITE_P(Modes, SynthModeTest,
                         testing::Values(SModeCase{false, false, "settings perf"},
                                         SModeCase{false, true, nullptr},
                                         SModeCase{true, true, "settings patch"},
                                         SModeCase{true, false, nullptr}),
                         testing::PrintToStringParamName());

} // namespace
} // namespace NSSynthObjectTest
