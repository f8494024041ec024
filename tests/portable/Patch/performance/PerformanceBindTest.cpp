// Binding: a performance bound to a synth to send its patches (download), to
// read the synth's (upload), or left local; unbinding; a slot patch leaving;
// and the performance going away while its patches stay.

#include "tests/portable/Patch/performance/PerformanceFixture.h"

#include "messages/NSFile_V11/CBarbTargetSpec.h"
#include "messages/performance/CMGlobalKnobAssign.h"
#include "portable/Patch/maps/CKnobMap.h"

namespace NSPerformanceTest
{
namespace
{
// A global knob on a parameter of the slot's module 1.
std::unique_ptr<CMGlobalKnobAssign> KnobOn(unsigned char slot, unsigned short knob)
{
    return std::make_unique<CMGlobalKnobAssign>(
        CMGlobalKnobAssign::TSlotNumber(slot), NSFile_V7::kVoiceArea, 1,
        NSFile_V11::kAssignParameter, 0, NSFile_V11::TKnob(knob));
}

bool HasKnob(CPerformance const& performance, unsigned short knob)
{
    return performance.GetKnobMap().IsKnobUsed(NSFile_V11::TKnob(knob));
}
} // namespace

TEST_F(PerformanceTest, ANewPerformanceKnowsNothingAndHoldsNoPatch)
{
    EXPECT_EQ(fPerformance->GetSynth(), nullptr);
    EXPECT_TRUE(fPerformance->GetPerformanceHeader().IsDirty());
    EXPECT_TRUE(fPerformance->GetKnobMap().IsDirty());
    EXPECT_TRUE(fPerformance->IsDirty());
    EXPECT_FALSE(fPerformance->IsEdited());
    EXPECT_TRUE(fPerformance->IsDeletable());
    for (unsigned char slot = 0; slot <= 4; ++slot)
    {
        EXPECT_FALSE(fPerformance->HasPatch(TSlot(slot)));
        EXPECT_EQ(fPerformance->GetPatch(TSlot(slot)), nullptr);
    }
}

// The three cases: what a slot patch joining the performance brings about
// between the editor and the instrument, and what it does to the knob map
// and the edited flag.
TEST_F(PerformanceTest, ThreeWaysToBind)
{
    struct SCase
    {
        const char* name;
        bool bound;
        bool download;
        // Once in step, the instrument holds the patch in slot B (its name
        // is the patch's); else it keeps its own.
        bool sent;
        // The knob map is read again from the synth.
        bool knobsAskedAgain;
        bool edited;
    };
    const SCase cases[] = {
        {"download", true, true, true, false, true},
        {"upload", true, false, false, true, false},
        {"local", false, false, false, false, false},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        fPerformance = std::make_unique<CPerformance>();
        // What the previous case left is answered and forgotten; the
        // instrument's slot B is named as it names it.
        Sent();
        Instrument().fSlots[1].fName = "Slot B";
        if (c.bound)
        {
            BindInStep();
            EXPECT_EQ(fPerformance->GetSynth(), &Synth());
            EXPECT_EQ(Synth().GetPerformance(), fPerformance.get());
        }
        Receive(KnobOn(0, 3));
        fPerformance->GetKnobMap().SetDirty(false);
        fPerformance->ClearEditedFlag();

        auto patch = std::make_unique<CPatch>(false, nullptr);
        patch->SetFlashName("Bass");
        if (c.bound)
            patch->ConnectSynth(&Synth(), CPatch::TSlot(1), c.download);
        else
            patch->ConnectPerformance(fPerformance.get(), CPatch::TSlot(1));

        EXPECT_EQ(fPerformance->GetPatch(TSlot(1)), patch.get());
        EXPECT_EQ(patch->GetPerformance(), fPerformance.get());
        EXPECT_EQ(fPerformance->GetPatchName(TSlot(1)), "Bass");
        EXPECT_EQ(HasKnob(*fPerformance, 3), !c.knobsAskedAgain);
        EXPECT_EQ(fPerformance->GetKnobMap().IsDirty(), c.knobsAskedAgain);
        EXPECT_EQ(fPerformance->IsEdited(), c.edited);
        const std::string& title = patch->GetWindowName();
        EXPECT_NE(title.find("Bass in Slot B"), std::string::npos) << title;
        EXPECT_EQ(title.find(" on " + Synth().GetSynthName()) != std::string::npos, c.bound)
            << title;
        EXPECT_EQ(fPerformance->IsDeletable(), !c.bound);
        if (c.bound)
        {
            // Either way the slot's session is void until the instrument
            // has taken the patch or given its own.
            const CSynth::TSlot slot(1);
            EXPECT_FALSE(Synth().IsSessionNumberOk(slot, Synth().GetSessionNumber(slot)));
            Synchronise();
            EXPECT_TRUE(Synth().IsSessionNumberOk(slot, Instrument().fSlots[1].fSession));
        }
        else
        {
            EXPECT_TRUE(Sent().empty()) << "a local performance sends nothing";
        }
        EXPECT_EQ(Instrument().fSlots[1].fName == "Bass", c.sent);
        patch.reset();
        EXPECT_FALSE(fPerformance->HasPatch(TSlot(1)));
    }
}

TEST_F(PerformanceTest, UnbindingRefreshesTheWindowNamesAndMayAskForANewPerformance)
{
    BindInStep();
    CPatch& patch = AddPatch(0);
    EXPECT_NE(patch.GetWindowName().find("in Slot A on " + Synth().GetSynthName()),
              std::string::npos)
        << patch.GetWindowName();

    fPerformance->DisconnectSynth(true);
    EXPECT_EQ(fPerformance->GetSynth(), nullptr);
    // Asked for a new one: the synth holds a new performance of its own.
    ASSERT_NE(Synth().GetPerformance(), nullptr);
    EXPECT_NE(Synth().GetPerformance(), fPerformance.get());
    EXPECT_EQ(patch.GetWindowName().find(" on "), std::string::npos) << patch.GetWindowName();
    EXPECT_FALSE(patch.IsConnected());
    EXPECT_EQ(patch.GetPerformance(), fPerformance.get());
}

TEST_F(PerformanceTest, APatchLeavingItsSlotTakesItsGlobalKnobsAlong)
{
    CPatch& a = AddPatch(0);
    AddPatch(1);
    Receive(KnobOn(0, 3));
    Receive(KnobOn(1, 9));
    fPerformance->ClearEditedFlag();

    a.Disconnect();
    EXPECT_FALSE(fPerformance->HasPatch(TSlot(0)));
    EXPECT_FALSE(HasKnob(*fPerformance, 3));
    EXPECT_TRUE(HasKnob(*fPerformance, 9));
    EXPECT_TRUE(fPerformance->IsEdited());
    EXPECT_EQ(a.GetPerformance(), nullptr);
}

TEST_F(PerformanceTest, GoingAwayUnbindsTheSynthAndLeavesThePatchesBehind)
{
    for (unsigned char slot = 0; slot < 4; ++slot)
        AddPatch(slot);
    fPerformance->ConnectSynth(&Synth(), false);

    fPerformance.reset();
    // Not asked for a new one: the synth holds none.
    EXPECT_EQ(Synth().GetPerformance(), nullptr);
    for (const std::unique_ptr<CPatch>& patch : fPatches)
    {
        EXPECT_EQ(patch->GetPerformance(), nullptr);
        EXPECT_EQ(patch->GetSlotNumber().fValue, TSlot::kNone);
        EXPECT_TRUE(patch->IsDeletable());
    }
}

TEST_F(PerformanceTest, DirtyUntilEverySlotAndTheHeaderAreKnown)
{
    for (unsigned char slot = 0; slot < 3; ++slot)
        AddPatch(slot);
    fPerformance->ClearAllDirtyFlags();
    EXPECT_TRUE(fPerformance->IsDirty()) << "slot D holds no patch";
    AddPatch(3);
    EXPECT_FALSE(fPerformance->IsDirty());
    EXPECT_FALSE(fPerformance->GetPerformanceHeader().IsDirty());
    EXPECT_FALSE(fPerformance->GetKnobMap().IsDirty());

    fPatches[2]->GetKnobMap().SetDirty(true);
    EXPECT_TRUE(fPerformance->IsDirty()) << "a slot patch still asks";
    fPerformance->ClearAllDirtyFlags();
    EXPECT_FALSE(fPatches[2]->IsPatchDirty());
    EXPECT_FALSE(fPerformance->IsDirty());
}

TEST_F(PerformanceTest, LockedOnlyWhileBoundToALockedSynth)
{
    BindInStep();
    fPerformance->DisconnectSynth(false);
    SetGlobalSlotLocked(true);
    EXPECT_FALSE(fPerformance->IsLocked());
    fPerformance->ConnectSynth(&Synth(), false);
    EXPECT_TRUE(fPerformance->IsLocked());
    SetGlobalSlotLocked(false);
    Synchronise();
    EXPECT_FALSE(fPerformance->IsLocked());
    SetGlobalSlotLocked(true);
    EXPECT_TRUE(fPerformance->IsLocked());
    SetGlobalSlotLocked(false);
    EXPECT_FALSE(fPerformance->IsLocked());
}

} // namespace NSPerformanceTest
