// Received bubbles reach the slot's patch, the performance or the synth only
// while the editor's copy is the one the bubble's session names.

#include "tests/portable/Port/synthobject/SynthObjectFixture.h"

#include "messages/patch/CMPatchNameDump.h"

namespace NSSynthObjectTest
{
namespace
{

// The settings record with that name, as the instrument sends it.
TBytes SettingsNamed(const CSynthMap& base, const std::string& name)
{
    CSynthMap settings = base;
    settings.SetName(name);
    TBytes bytes(512);
    CMIDIOutStream stream(static_cast<std::uint32_t>(bytes.size()), bytes.data());
    settings.WriteStream(stream);
    bytes.resize(stream.GetUsedBytes());
    return bytes;
}

struct SSynthCase
{
    const char* fName;
    bool fLockFirst;  // the instrument's session made void first
    bool fVoidBubble; // else the performance's session, or fOtherSession
    bool fOtherSession;
    bool fApplied;
};

// Synth bubbles: applied when their session is void, or the instrument's and
// known; dropped otherwise.
TEST_F(SynthObjectTest, SynthBubblesNeedTheirSessionOrNone)
{
    const SSynthCase cases[] = {
        {"void", false, true, false, true},           {"same", false, false, false, true},
        {"other", false, false, true, false},         {"void, unknown", true, true, false, true},
        {"same, unknown", true, false, false, false},
    };
    CSynth& synth = Connect();
    RunUntilQuiet();
    const std::uint8_t session = Instrument().fPerformance.fSession;
    for (const SSynthCase& row : cases)
    {
        SCOPED_TRACE(row.fName);
        if (row.fLockFirst)
            synth.RequestEditorSyncLock(kPerformanceSlot);
        const std::string before = synth.GetSynthName();
        SendFromInstrument(SettingsNamed(Instrument().fSettings, row.fName), 4,
                           row.fVoidBubble     ? kVoid
                           : row.fOtherSession ? static_cast<std::uint8_t>(session + 1)
                                               : session);
        EXPECT_EQ(synth.GetSynthName(), row.fApplied ? std::string(row.fName) : before);
        RunUntilQuiet();
    }
}

// Performance bubbles: applied only while the instrument's session is known
// and theirs.
TEST_F(SynthObjectTest, PerformanceBubblesNeedTheKnownSessionOfThePerformance)
{
    CSynth& synth = Connect();
    RunUntilQuiet();
    const CPerformanceHeader& header = synth.GetPerformance()->GetPerformanceHeader();
    const std::uint8_t session = Instrument().fPerformance.fSession;
    const std::uint8_t before = header.fFocusedSlot.fValue;
    const std::uint8_t slotC = 2;
    ASSERT_NE(before, slotC);

    SendFromInstrument({0x09, slotC}, 4, static_cast<std::uint8_t>(session + 1));
    EXPECT_EQ(header.fFocusedSlot.fValue, before) << "another session";
    synth.RequestEditorSyncLock(kPerformanceSlot);
    SendFromInstrument({0x09, slotC}, 4, session);
    EXPECT_EQ(header.fFocusedSlot.fValue, before) << "the session unknown";
    RunUntilQuiet();
    SendFromInstrument({0x09, slotC}, 4, session);
    EXPECT_EQ(header.fFocusedSlot.fValue, slotC) << "its session";
}

// Patch bubbles: applied to the slot's patch with the slot's known session;
// dropped while the slot's session is unknown, even when the number is the
// same; with another session while in step the instrument holds another
// patch: a new patch takes the slot and is fetched, the old one untouched.
TEST_F(SynthObjectTest, PatchBubblesGoToTheirSlotsPatchOrMakeANewOne)
{
    CSynth& synth = Connect();
    RunUntilQuiet();
    const std::uint8_t slotB = 1;
    CPatch* patch = synth.GetPatch(kSlotB);
    ASSERT_NE(patch, nullptr);
    const std::uint8_t session = Instrument().fSlots[slotB].fSession;
    const TBytes named = Written(CMPatchNameDump("Routed"));

    SendFromInstrument(named, slotB, session);
    EXPECT_EQ(patch->GetFlashName(), "Routed");
    RunUntilQuiet();

    synth.RequestEditorSyncLock(kSlotB);
    SendFromInstrument(Written(CMPatchNameDump("Unknown")), slotB, session);
    EXPECT_EQ(patch->GetFlashName(), "Routed");
    RunUntilQuiet();

    const std::uint8_t newSession = Instrument().NewSession();
    Instrument().fSlots[slotB].fSession = newSession;
    SendFromInstrument(Written(CMPatchNameDump("Replaced")), slotB, newSession);
    CPatch* replaced = synth.GetPatch(kSlotB);
    ASSERT_NE(replaced, nullptr);
    EXPECT_NE(replaced, patch);
    EXPECT_EQ(patch->GetFlashName(), "Routed");
    EXPECT_NE(replaced->GetFlashName(), "Replaced");
    // The new patch is the instrument's: its session is asked for anew.
    RunUntilQuiet();
    EXPECT_EQ(synth.GetPatch(kSlotB), replaced);
    EXPECT_TRUE(synth.IsSessionNumberOk(kSlotB, newSession));
    EXPECT_FALSE(replaced->IsPatchDirty());
    EXPECT_EQ(synth.GetPatch(kSlotA), synth.GetPerformance()->GetPatch(CPerformance::TSlot(0)));
}

} // namespace
} // namespace NSSynthObjectTest
