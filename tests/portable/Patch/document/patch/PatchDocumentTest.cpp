// The patch document: a new patch, its contents by context, its bindings to
// a performance and a synth slot with the window names they give, the lock,
// the edited flag, the focused variation, the flash name, the dirty flags
// and the DSP-load forwarders.
#include "PatchDocumentFixture.h"

#include "portable/Modules/CModule.h"
#include "portable/Patch/content/CPatchHeader.h"
#include "portable/Patch/document/CPatchLoad.h"
#include "portable/Patch/maps/CCtrlMap.h"
#include "portable/Patch/maps/CKnobMap.h"
#include "portable/Patch/maps/CMorphMap.h"
#include "portable/Port/CLedBlinkData.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace NSPatchDocumentTest
{
namespace
{

using NSSynthObjectTest::Describe;
using NSSynthObjectTest::TSlot;

// The suite adds nothing to its fixture: the patch, the two performances and the simulated
// instrument come from the base. googletest constructs a new fixture object for each test.
class PatchDocumentTest : public PatchDocumentFixture
{
};

TEST_F(PatchDocumentTest, ANewPatchIsLocalDirtyLockedAndNamedByThePlaceholder)
{
    CPatch& patch = *fPatch;
    EXPECT_EQ(patch.GetNumberOfParamSettings(), 10);
    // The loop runs two past the last variation, so that 10 and 11 check the upper bound as well
    // as 0 to 9.
    for (unsigned char v = 0; v < 12; ++v)
        EXPECT_EQ(patch.DoesParamSettingExist(v), v < 10) << int(v);
    EXPECT_EQ(patch.GetParamFocus(), NSFile_V7::CParamSpec::kDefaultFocus);
    EXPECT_EQ(patch.GetContextFocus(), NSFile_V7::kVoiceArea);
    EXPECT_EQ(patch.GetFocusedParamSetting(), 0);
    EXPECT_EQ(patch.GetFocusedMorphGroup().fValue, CPatch::TMorphGroup::kNone);
    EXPECT_EQ(patch.GetSlotNumber().fValue, 0);
    EXPECT_EQ(patch.GetPerformance(), nullptr);
    EXPECT_FALSE(patch.HasPatchView());
    EXPECT_TRUE(patch.IsDeletable());
    // Edited and dirty are separate states: a new patch has no user edit, yet its contents count
    // as still to be fetched, which is what locks it below.
    EXPECT_FALSE(patch.IsEdited());
    EXPECT_FALSE(patch.IsConnected());
    EXPECT_EQ(patch.GetPatchData(NSFile_V7::kPatchSettings).size(), 7u);
    EXPECT_TRUE(patch.GetMorphMap().IsDirty());
    EXPECT_TRUE(patch.GetKnobMap().IsDirty());
    EXPECT_TRUE(patch.GetCtrlMap().IsDirty());
    EXPECT_TRUE(patch.IsPatchDirty());
    EXPECT_TRUE(patch.IsLocked());
    // The placeholder stands until a name arrives or the flags are cleared. With no performance or
    // synth bound, the window name is the flash name alone, without slot or port.
    EXPECT_EQ(patch.GetFlashName(), "Name not yet read");
    EXPECT_EQ(patch.GetWindowName(), "Name not yet read");
    EXPECT_EQ(patch.GetFreeDynamicRam(), CPatchLoad::kMaxDynMem);
}

// Nothing sets a name here. Clearing the flags alone replaces the placeholder by the default name,
// and it also ends the lock, because an unbound patch is locked only through its dirty flags.
TEST_F(PatchDocumentTest, ClearingTheDirtyFlagsUnlocksAndShowsTheNewPatchName)
{
    fPatch->ClearAllDirtyFlags();
    EXPECT_FALSE(fPatch->IsPatchDirty());
    EXPECT_FALSE(fPatch->IsLocked());
    EXPECT_FALSE(fPatch->GetMorphMap().IsDirty());
    EXPECT_FALSE(fPatch->GetPatchData(NSFile_V7::kVoiceArea).IsDirty());
    EXPECT_FALSE(fPatch->GetPatchData(NSFile_V7::kFXArea).IsDirty());
    // The patch settings keep their flags: they never make the patch dirty.
    EXPECT_TRUE(fPatch->GetPatchData(NSFile_V7::kPatchSettings).IsDirty());
    EXPECT_EQ(fPatch->GetFlashName(), "New patch");
    EXPECT_EQ(fPatch->GetWindowName(), "New patch");
}

TEST_F(PatchDocumentTest, ContentsByContextAnyOtherContextIsTheVoiceArea)
{
    struct SCase
    {
        // Kept as an int so that the table can hold 7, which names none of the three contexts, and
        // cast it just before the call.
        int context;
        NSFile_V7::EContext expected;
    };
    const SCase cases[] = {{0, NSFile_V7::kFXArea},
                           {1, NSFile_V7::kVoiceArea},
                           {2, NSFile_V7::kPatchSettings},
                           {7, NSFile_V7::kVoiceArea}};
    for (SCase const& c : cases)
    {
        const auto context = static_cast<NSFile_V7::EContext>(c.context);
        EXPECT_EQ(fPatch->GetPatchData(context).GetContext(), c.expected) << c.context;
        // Compares addresses, not contents: the const overload must hand out the same object as
        // the non-const one, so context 7 gives the voice area itself and not a copy or an empty
        // stand-by.
        EXPECT_EQ(&std::as_const(*fPatch).GetPatchData(context), &fPatch->GetPatchData(c.expected));
    }
}

// The title is built from up to three parts: the performance name and "::" for a performance
// patch, the patch name with its slot letter, and for a synth "on" with its name, or its port
// while the name is unread.
TEST_F(PatchDocumentTest, BindingsGiveTheConnectionThePerformanceFlagAndTheWindowName)
{
    struct SCase
    {
        char const* name;
        bool synth;           // bound to slot B of the synth, else to slot C of the local one
        bool voidLocal;       // the local performance is a void one
        bool nameAvailable;   // the synth has read the instrument's settings
        bool performanceMode; // the instrument's
        bool connected;
        bool performancePatch;
        char const* title;
    };
    // Slot index 1 reads as B and 2 as C. In the last case the settings are read and the mode is
    // performance, so "Gig::", "New patch in Slot B" and "on Q5" join up. In the fourth case the
    // instrument is in the same mode but its settings are unread, so both the prefix and the synth
    // name are absent.
    const SCase cases[] = {
        {"local performance", false, false, false, false, false, true, "Live::New patch in Slot C"},
        {"void performance", false, true, false, false, false, false, "New patch in Slot C"},
        {"synth without settings", true, false, false, false, true, false,
         "New patch in Slot B on Port 1"},
        {"synth in performance mode without settings", true, false, false, true, true, false,
         "New patch in Slot B on Port 1"},
        {"synth in single mode", true, false, true, false, true, false,
         "New patch in Slot B on Q5"},
        {"synth in performance mode", true, false, true, true, true, true,
         "Gig::New patch in Slot B on Q5"},
    };
    for (SCase const& c : cases)
    {
        SCOPED_TRACE(c.name);
        Renew();
        // Without this the titles would carry the placeholder instead of "New patch".
        fPatch->ClearAllDirtyFlags();
        fLocalPerformance.SetName("Live");
        fLocalPerformance.FlagVoidPerformance(c.voidLocal);
        fSynthPerformance.SetName("Gig");
        // Each case on an instrument plugged in anew: the synth has read
        // its settings or not yet.
        Replug();
        // Name and mode are set on the instrument before the synth connects, so that the synth can
        // only learn them by reading the settings.
        Instrument().fSettings.SetName("Q5");
        Instrument().fSettings.SetPerfMode(c.performanceMode);
        CSynth& synth = Connect();
        // Running the exchange to its end lets the synth read the settings. Where it is left out,
        // the synth is connected but does not know its name or mode yet.
        if (c.nameAvailable)
            RunUntilQuiet();
        // Done before the patch is bound: the patch's ConnectSynth names no performance, and the
        // checks below expect it in this one. It is done for the local cases too, where this
        // performance must stay without patches.
        fSynthPerformance.ConnectSynth(&synth, false);
        if (c.synth)
            fPatch->ConnectSynth(&synth, CPatch::TSlot{1}, true);
        else
            fPatch->ConnectPerformance(&fLocalPerformance, CPatch::TSlot{2});
        EXPECT_EQ(synth.IsSynthNameAvailable(), c.nameAvailable);
        EXPECT_EQ(fPatch->IsConnected(), c.connected);
        EXPECT_EQ(fPatch->IsPerformancePatch(), c.performancePatch);
        EXPECT_EQ(fPatch->GetWindowName(), c.title);
        EXPECT_FALSE(fPatch->IsDeletable());
        CPerformance& bound = c.synth ? fSynthPerformance : fLocalPerformance;
        CPerformance& other = c.synth ? fLocalPerformance : fSynthPerformance;
        EXPECT_EQ(fPatch->GetPerformance(), &bound);
        // Checks all four slots of both performances, so that a patch entered in a second slot or
        // in the wrong performance is noticed as well.
        for (unsigned char slot = 0; slot < 4; ++slot)
        {
            EXPECT_EQ(bound.GetPatch(CPerformance::TSlot{slot}),
                      slot == (c.synth ? 1 : 2) ? fPatch.get() : nullptr)
                << "slot " << int(slot);
            EXPECT_FALSE(other.HasPatch(CPerformance::TSlot{slot}));
        }
        // Only a download sends the patch to the synth's slot, whole.
        RunUntilQuiet();
        // Collects the slot of each download frame rather than a count. The expected {1} therefore
        // demands exactly one download, to slot B; a repeated one would give {1, 1}. A patch bound
        // to the local performance sends none.
        std::vector<std::uint8_t> downloads;
        for (const CSimEditorProtocol::SReceived& frame : fRig->Received())
            if (Describe(frame.fFrame) == "dest New patch")
                downloads.push_back(frame.Slot());
        EXPECT_EQ(downloads, c.synth ? std::vector<std::uint8_t>{1} : std::vector<std::uint8_t>{});
        Renew();
    }
}

TEST_F(PatchDocumentTest, DisconnectUnbindsAndClearsTheDirtyFlagsOfABoundPatchOnly)
{
    // Starts from an unedited performance, so that the flag found after the second disconnect
    // comes from emptying the slot.
    fSynthPerformance.ClearEditedFlag();
    fPatch->Disconnect(); // unbound: the flags stay
    EXPECT_TRUE(fPatch->IsPatchDirty());
    EXPECT_FALSE(fSynthPerformance.IsEdited());

    // The last argument is false: the patch is bound without being downloaded and keeps its dirty
    // flags, which leaves the disconnect something to clear.
    fPatch->ConnectSynth(&ConnectedSynth(), CPatch::TSlot{3}, false);
    ASSERT_EQ(fSynthPerformance.GetPatch(CPerformance::TSlot{3}), fPatch.get());
    fPatch->Disconnect();
    EXPECT_FALSE(fSynthPerformance.HasPatch(CPerformance::TSlot{3}));
    EXPECT_TRUE(fSynthPerformance.IsEdited()) << "the slot was emptied";
    EXPECT_EQ(fPatch->GetPerformance(), nullptr);
    // An unbound patch has two possible slot numbers: 0 when it is new, kNone once it has been
    // disconnected. The slot number alone does not tell whether a patch is bound.
    EXPECT_EQ(fPatch->GetSlotNumber().fValue, CPatch::TSlot::kNone);
    EXPECT_FALSE(fPatch->IsPatchDirty());
    // With the binding gone the slot and port leave the title, and with the flags cleared the
    // default name shows instead of the placeholder.
    EXPECT_EQ(fPatch->GetWindowName(), "New patch");
    EXPECT_TRUE(fPatch->IsDeletable());
}

TEST_F(PatchDocumentTest, DestroyingABoundPatchEmptiesItsSlot)
{
    fPatch->ConnectPerformance(&fLocalPerformance, CPatch::TSlot{0});
    ASSERT_EQ(fLocalPerformance.GetPatch(CPerformance::TSlot{0}), fPatch.get());
    // The performance outlives the patch and holds a plain pointer to it, so the patch must take
    // itself out of the slot on destruction or the pointer would dangle.
    fPatch.reset();
    EXPECT_FALSE(fLocalPerformance.HasPatch(CPerformance::TSlot{0}));
}

// A patch is locked for either of two reasons, its own dirty flags or a lock on its slot in the
// synth. The flags are cleared first, since otherwise they would hide the effect of the slot lock.
TEST_F(PatchDocumentTest, ACleanPatchIsLockedOnlyWhenTheSynthLocksItsOwnSlot)
{
    // The synth's own performance, every slot filled from the instrument:
    // the patch takes slot B's place and is sent there whole.
    CSynth& synth = Connect();
    RunUntilQuiet();
    fPatch->ClearAllDirtyFlags();
    fPatch->SetAllSyncronizationFlags();
    fPatch->ConnectSynth(&synth, CPatch::TSlot{1}, true);
    RunUntilQuiet();
    EXPECT_FALSE(fPatch->IsLocked());
    // Slot A out of step: its session is asked for again.
    synth.RequestEditorSyncLock(TSlot{0});
    // Makes sure that slot A is really locked; otherwise the unlocked patch in slot B would prove
    // nothing.
    ASSERT_TRUE(synth.IsSlotLocked(TSlot{0}));
    EXPECT_FALSE(fPatch->IsLocked());
    // Lets slot A's session finish, so that slot B is the one asked for again next.
    RunUntilQuiet();
    synth.RequestEditorSyncLock(TSlot{1});
    ASSERT_TRUE(synth.IsSlotLocked(TSlot{1}));
    EXPECT_TRUE(fPatch->IsLocked());
    // The slot lock ends by itself once the instrument has answered; the patch needs no call of
    // its own to be unlocked.
    RunUntilQuiet();
    EXPECT_FALSE(fPatch->IsLocked());
}

TEST_F(PatchDocumentTest, EditingMarksThePerformanceOnceAndThePatchUntilCleared)
{
    fPatch->ConnectPerformance(&fLocalPerformance, CPatch::TSlot{0});
    // Cleared after binding, so that the flag checked next can only come from SetEdited.
    fLocalPerformance.ClearEditedFlag();
    fPatch->SetEdited();
    EXPECT_TRUE(fLocalPerformance.IsEdited());
    fPatch->SetEdited();
    EXPECT_TRUE(fPatch->IsEdited());
    // Marking goes from the patch to its performance, clearing does not: the performance may hold
    // other edits and keeps its flag.
    fPatch->ClearEditedFlag();
    EXPECT_FALSE(fPatch->IsEdited());
    EXPECT_TRUE(fLocalPerformance.IsEdited()) << "the patch clears its own flag only";
    // A performance no longer edited is marked again by the next edit.
    fLocalPerformance.ClearEditedFlag();
    fPatch->SetEdited();
    EXPECT_TRUE(fLocalPerformance.IsEdited());
    EXPECT_TRUE(fPatch->IsEdited());
}

TEST_F(PatchDocumentTest, TheFocusedVariationNeverReadsAbove9)
{
    struct SCase
    {
        unsigned char stored;
        unsigned char read;
    };
    const SCase cases[] = {{0, 0}, {3, 3}, {9, 9}, {10, 0}, {127, 0}, {255, 0}};
    for (SCase const& c : cases)
    {
        // Writes the header byte directly, past UpdateParamSettingFocus, as a value from outside
        // might arrive. Reading maps anything above 9 to variation 0, not to the nearest valid
        // one: 9 reads 9, but 10 reads 0.
        fPatch->GetPatchHeader().fFocusedVariation = c.stored;
        EXPECT_EQ(fPatch->GetFocusedParamSetting(), c.read) << int(c.stored);
    }
    fPatch->UpdateParamSettingFocus(4);
    EXPECT_EQ(fPatch->GetPatchHeader().fFocusedVariation, 4);
    // The setter treats a bad number differently from the getter: 10 and 127 are ignored and the
    // stored 4 stays, where a stored 10 would read as 0.
    fPatch->UpdateParamSettingFocus(10);
    fPatch->UpdateParamSettingFocus(127);
    EXPECT_EQ(fPatch->GetPatchHeader().fFocusedVariation, 4);
}

TEST_F(PatchDocumentTest, TheFocusedContextTakesOnlyTheTwoAreas)
{
    // The patch settings are a valid context for contents but not for the focus, which remains on
    // the voice area, where a new patch has it.
    fPatch->SetContextFocus(NSFile_V7::kPatchSettings);
    EXPECT_EQ(fPatch->GetContextFocus(), NSFile_V7::kVoiceArea);
    fPatch->SetContextFocus(NSFile_V7::kFXArea);
    EXPECT_EQ(fPatch->GetContextFocus(), NSFile_V7::kFXArea);
}

TEST_F(PatchDocumentTest, MorphIndicatorsAreKeptPerGroupAndNoGroupKeepsNone)
{
    fPatch->SetMorphIndicator(CPatch::TMorphGroup{7}, 12);
    // Written after group 7, so that a value for no group landing in a real group's place could
    // show. It is dropped, and reading no group gives 0, not 99.
    fPatch->SetMorphIndicator(CPatch::TMorphGroup{CPatch::TMorphGroup::kNone}, 99);
    EXPECT_EQ(fPatch->GetMorphIndicator(CPatch::TMorphGroup{7}), 12);
    EXPECT_EQ(fPatch->GetMorphIndicator(CPatch::TMorphGroup{CPatch::TMorphGroup::kNone}), 0);
}

TEST_F(PatchDocumentTest, ANewFlashNameIsToldToTheSlotAndShown)
{
    Instrument().fSettings.SetName("Q5");
    // In single mode the title has no performance prefix, which leaves patch name, slot and synth
    // name to check.
    Instrument().fSettings.SetPerfMode(false);
    CSynth& synth = ConnectedSynth();
    fPatch->ConnectSynth(&synth, CPatch::TSlot{2}, false);
    fPatch->SetFlashName("Bass 1");
    EXPECT_EQ(fPatch->GetFlashName(), "Bass 1");
    EXPECT_EQ(fPatch->GetWindowName(), "Bass 1 in Slot C on Q5");
    // One call updates three places, the patch, the synth's slot and the performance, which must
    // agree on the name. Slot index 2 is the C in the title.
    EXPECT_EQ(synth.GetSlotPatchName(CSynthPort::TSlot{2}), "Bass 1");
    EXPECT_EQ(fSynthPerformance.GetPatchName(CPerformance::TSlot{2}), "Bass 1");
    for (unsigned char slot : {0, 1, 3})
        EXPECT_NE(synth.GetSlotPatchName(CSynthPort::TSlot{slot}), "Bass 1") << int(slot);
    // Only the name arrived: the rest is still to be fetched.
    EXPECT_TRUE(fPatch->IsPatchDirty());
}

TEST_F(PatchDocumentTest, ALoadReportFlushesTheSlotsLedsWhenConnectedAndIsStored)
{
    // Every slot's store zeroed (each LED 0 and changed); a flushed store
    // holds every LED unknown and unchanged.
    CSynth& synth = ConnectedSynth();
    // Puts every store into a state that a flush visibly changes: zeroed LEDs are known and marked
    // changed, flushed ones are neither.
    auto zeroAll = [&synth]
    {
        for (unsigned char slot = 0; slot < 4; ++slot)
            synth.ZeroLedBlinkData(TSlot{slot});
    };
    auto flushed = [&synth]
    {
        std::vector<unsigned> slots;
        for (unsigned char slot = 0; slot < 4; ++slot)
        {
            const CLedBlinkData& store = synth.GetLedBlinkData(TSlot{slot});
            // Both conditions are needed to tell a flushed store from a zeroed one; LED 0 stands
            // for the whole store.
            if (!store.IsChanged() && store.GetMultiLed(0) == CLedBlinkData::kInvalidValue)
                slots.push_back(slot);
        }
        return slots;
    };
    SModuleResourceSpec report{};
    report.aCycles = 10;
    zeroAll();
    // The patch is not bound yet, so the report is stored in its load but no slot's LEDs are
    // touched.
    fPatch->SetDspReportedLoad(NSFile_V7::kFXArea, report);
    EXPECT_TRUE(fPatch->GetPatchLoad().IsLoadReported(NSFile_V7::kFXArea));
    EXPECT_EQ(flushed(), std::vector<unsigned>{});

    fPatch->ConnectSynth(&synth, CPatch::TSlot{3}, false);
    // Zeroed again after binding, so that a flush seen below comes from the report and not from
    // connecting.
    zeroAll();
    fPatch->SetDspReportedLoad(NSFile_V7::kVoiceArea, report);
    EXPECT_TRUE(fPatch->GetPatchLoad().IsLoadReported(NSFile_V7::kVoiceArea));
    EXPECT_EQ(flushed(), std::vector<unsigned>{3});
}

TEST_F(PatchDocumentTest, LoadChangesGoToTheDspLoadInPairs)
{
    // A new patch already has modules in its settings area; the first of them serves here, so none
    // has to be created.
    CModule const& module = **fPatch->GetPatchData(NSFile_V7::kPatchSettings).begin();
    fPatch->AddModuleToPatchLoad(module);
    fPatch->AddCableToPatchLoad(NSFile_V7::kVoiceArea);
    fPatch->AddCableToPatchLoad(NSFile_V7::kFXArea);
    // The count is 1 although the settings area holds seven modules: the load counts what is added
    // through the forwarders, and a new patch starts it at 0.
    EXPECT_EQ(fPatch->GetPatchLoad().GetModuleCount(), 1);
    // One cable in each area gives 2: the count covers both areas together.
    EXPECT_EQ(fPatch->GetPatchLoad().GetCableCount(), 2);
    fPatch->DspGroupChanged(NSFile_V7::kVoiceArea);
    // The cables leave in the opposite order to their adding. Each removal names the area its
    // cable was added to, which is what brings the counts and the free memory back to where they
    // began.
    fPatch->RemoveCableFromPatchLoad(NSFile_V7::kFXArea);
    fPatch->RemoveCableFromPatchLoad(NSFile_V7::kVoiceArea);
    fPatch->RemoveModuleFromPatchLoad(module);
    EXPECT_EQ(fPatch->GetPatchLoad().GetModuleCount(), 0);
    EXPECT_EQ(fPatch->GetPatchLoad().GetCableCount(), 0);
    EXPECT_EQ(fPatch->GetFreeDynamicRam(), CPatchLoad::kMaxDynMem);
}

} // namespace
} // namespace NSPatchDocumentTest
