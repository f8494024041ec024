// The patch document: a new patch, its contents by context, its bindings to
// a performance and a synth slot with the window names they give, the lock,
// the edited flag, the focused variation, the flash name, the dirty flags
// and the DSP-load forwarders.
#include "PatchDocumentFixture.h"

#include "portable/Modules/CModule.h"
#include "portable/Patch/CCtrlMap.h"
#include "portable/Patch/CKnobMap.h"
#include "portable/Patch/CMorphMap.h"
#include "portable/Patch/CPatchHeader.h"
#include "portable/Patch/CPatchLoad.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

namespace NSPatchDocumentTest
{
namespace
{

class PatchDocumentTest : public PatchDocumentFixture
{
};

TEST_F(PatchDocumentTest, ANewPatchIsLocalDirtyLockedAndNamedByThePlaceholder)
{
    CPatch& patch = *fPatch;
    EXPECT_EQ(patch.GetNumberOfParamSettings(), 10);
    // The loop runs two past the last variation, so 10 and 11 show that existence ends exactly
    // where the count of 10 says.
    for (unsigned char v = 0; v < 12; ++v)
        EXPECT_EQ(patch.DoesParamSettingExist(v), v < 10) << int(v);
    EXPECT_EQ(patch.GetParamFocus(), NSFile_V7::CParamSpec::kDefaultFocus);
    EXPECT_EQ(patch.GetContextFocus(), NSFile_V7::kVoiceArea);
    EXPECT_EQ(patch.GetFocusedParamSetting(), 0);
    EXPECT_EQ(patch.GetFocusedMorphGroup().fValue, CPatch::TMorphGroup::kNone);
    // An unbound new patch already reads slot 0, so the slot number alone does not tell whether it
    // is bound; the null performance does.
    EXPECT_EQ(patch.GetSlotNumber().fValue, 0);
    EXPECT_EQ(patch.GetPerformance(), nullptr);
    EXPECT_FALSE(patch.HasPatchView());
    EXPECT_TRUE(patch.IsDeletable());
    EXPECT_FALSE(patch.IsEdited());
    EXPECT_FALSE(patch.IsConnected());
    // The patch settings are filled at construction. The load test further down relies on this
    // when it takes the first of these modules.
    EXPECT_EQ(patch.GetPatchData(NSFile_V7::kPatchSettings).size(), 7u);
    EXPECT_TRUE(patch.GetMorphMap().IsDirty());
    EXPECT_TRUE(patch.GetKnobMap().IsDirty());
    EXPECT_TRUE(patch.GetCtrlMap().IsDirty());
    EXPECT_TRUE(patch.IsPatchDirty());
    EXPECT_TRUE(patch.IsLocked());
    EXPECT_EQ(patch.GetFlashName(), "Name not yet read");
    EXPECT_EQ(patch.GetWindowName(), "Name not yet read");
    // With no load counted yet, the whole dynamic memory reads as free.
    EXPECT_EQ(patch.GetFreeDynamicRam(), CPatchLoad::kMaxDynMem);
}

TEST_F(PatchDocumentTest, ClearingTheDirtyFlagsUnlocksAndShowsTheNewPatchName)
{
    // One call clears the morph map's and both areas' flags together. The lock goes with them,
    // because this unbound patch was locked by its dirtiness alone.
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
        int context;
        NSFile_V7::EContext expected;
    };
    const SCase cases[] = {{0, NSFile_V7::kFXArea},
                           {1, NSFile_V7::kVoiceArea},
                           {2, NSFile_V7::kPatchSettings},
                           {7, NSFile_V7::kVoiceArea}};
    for (SCase const& c : cases)
    {
        // The cast lets 7, which is none of the three contexts, reach the lookup; it must land on
        // the voice area rather than fail.
        const auto context = static_cast<NSFile_V7::EContext>(c.context);
        EXPECT_EQ(fPatch->GetPatchData(context).GetContext(), c.expected) << c.context;
        // Comparing addresses shows that the const overload hands out the very same object as the
        // other one, not merely one with an equal context.
        EXPECT_EQ(&std::as_const(*fPatch).GetPatchData(context), &fPatch->GetPatchData(c.expected));
    }
}

TEST_F(PatchDocumentTest, BindingsGiveTheConnectionThePerformanceFlagAndTheWindowName)
{
    struct SCase
    {
        char const* name;
        bool synth;         // bound to slot B of the synth, else to slot C of the local one
        bool voidLocal;     // the local performance is a void one
        bool nameAvailable; // the synth's settings have arrived
        bool performanceMode;
        bool connected;
        bool performancePatch;
        char const* title;
    };
    // With a synth, the title and the performance flag follow different conditions. The synth's
    // name replaces the port once its settings have arrived, whatever the mode. The performance's
    // name and flag need both the settings and performance mode: mode without settings still gives
    // "New patch in Slot B on Port 3".
    const SCase cases[] = {
        {"local performance", false, false, false, false, false, true, "Live::New patch in Slot C"},
        {"void performance", false, true, false, false, false, false, "New patch in Slot C"},
        {"synth without settings", true, false, false, false, true, false,
         "New patch in Slot B on Port 3"},
        {"synth in performance mode without settings", true, false, false, true, true, false,
         "New patch in Slot B on Port 3"},
        {"synth in single mode", true, false, true, false, true, false,
         "New patch in Slot B on Q5"},
        {"synth in performance mode", true, false, true, true, true, true,
         "Gig::New patch in Slot B on Q5"},
    };
    for (SCase const& c : cases)
    {
        // Destroys the patch bound by the previous case and resets the recorded calls, so the slot
        // checks and the download count below see this case alone.
        Renew();
        // Without this the titles would carry the placeholder instead of "New patch".
        fPatch->ClearAllDirtyFlags();
        fLocalPerformance.SetName("Live");
        fLocalPerformance.FlagVoidPerformance(c.voidLocal);
        fSynthPerformance.SetName("Gig");
        NSSynthFake::SSynthState& synth = NSSynthFake::State(&fSynth);
        // Port numbers count from 0 and are shown from 1, so 2 reads "Port 3". Slots are lettered
        // the same way: 1 is B, 2 is C.
        synth.fPortNumber = 2;
        synth.fNameAvailable = c.nameAvailable;
        synth.fName = "Q5";
        synth.fPerformanceMode = c.performanceMode;
        // The last argument of ConnectSynth asks for the download counted below. Binding to a
        // local performance has no such step.
        if (c.synth)
            fPatch->ConnectSynth(&fSynth, CPatch::TSlot{1}, true);
        else
            fPatch->ConnectPerformance(&fLocalPerformance, CPatch::TSlot{2});
        EXPECT_EQ(fPatch->IsConnected(), c.connected) << c.name;
        EXPECT_EQ(fPatch->IsPerformancePatch(), c.performancePatch) << c.name;
        EXPECT_EQ(fPatch->GetWindowName(), c.title) << c.name;
        EXPECT_FALSE(fPatch->IsDeletable()) << c.name;
        CPerformance& bound = c.synth ? fSynthPerformance : fLocalPerformance;
        CPerformance& other = c.synth ? fLocalPerformance : fSynthPerformance;
        EXPECT_EQ(fPatch->GetPerformance(), &bound) << c.name;
        for (unsigned char slot = 0; slot < 4; ++slot)
        {
            EXPECT_EQ(bound.GetPatch(CPerformance::TSlot{slot}),
                      slot == (c.synth ? 1 : 2) ? fPatch.get() : nullptr)
                << c.name << " slot " << int(slot);
            EXPECT_FALSE(other.HasPatch(CPerformance::TSlot{slot})) << c.name;
        }
        // Only a download sends the patch to the synth's slot.
        const auto downloads =
            NSSynthFake::PerformanceCalls(NSSynthFake::EPerformanceOp::kDownloadPatch);
        // Fatal on a mismatch, since the next check indexes the first download.
        ASSERT_EQ(downloads.size(), c.synth ? 1u : 0u) << c.name;
        if (c.synth)
        {
            EXPECT_EQ(downloads[0].fSlot, 1) << c.name;
        }
    }
}

TEST_F(PatchDocumentTest, DisconnectUnbindsAndClearsTheDirtyFlagsOfABoundPatchOnly)
{
    // Starts from a clean flag, so the check after the unbound Disconnect can show that the
    // synth's performance was not touched.
    fSynthPerformance.ClearEditedFlag();
    fPatch->Disconnect(); // unbound: the flags stay
    EXPECT_TRUE(fPatch->IsPatchDirty());
    EXPECT_FALSE(fSynthPerformance.IsEdited());

    fPatch->ConnectSynth(&fSynth, CPatch::TSlot{3}, false);
    ASSERT_EQ(fSynthPerformance.GetPatch(CPerformance::TSlot{3}), fPatch.get());
    fPatch->Disconnect();
    EXPECT_FALSE(fSynthPerformance.HasPatch(CPerformance::TSlot{3}));
    EXPECT_TRUE(fSynthPerformance.IsEdited()) << "the slot was emptied";
    EXPECT_EQ(fPatch->GetPerformance(), nullptr);
    EXPECT_EQ(fPatch->GetSlotNumber().fValue, CPatch::TSlot::kNone);
    // Disconnect cleared the flags itself, which is why the plain name shows next without a call
    // to ClearAllDirtyFlags.
    EXPECT_FALSE(fPatch->IsPatchDirty());
    EXPECT_EQ(fPatch->GetWindowName(), "New patch");
    EXPECT_TRUE(fPatch->IsDeletable());
}

TEST_F(PatchDocumentTest, DestroyingABoundPatchEmptiesItsSlot)
{
    fPatch->ConnectPerformance(&fLocalPerformance, CPatch::TSlot{0});
    ASSERT_EQ(fLocalPerformance.GetPatch(CPerformance::TSlot{0}), fPatch.get());
    // The performance hands out a plain pointer to its patch, so the destructor has to empty the
    // slot or the pointer would outlive the patch.
    fPatch.reset();
    EXPECT_FALSE(fLocalPerformance.HasPatch(CPerformance::TSlot{0}));
}

TEST_F(PatchDocumentTest, ACleanPatchIsLockedOnlyWhenTheSynthLocksItsOwnSlot)
{
    // A dirty patch is locked whatever the synth says, so the flags must go first for the slot's
    // lock to show.
    fPatch->ClearAllDirtyFlags();
    fPatch->ConnectSynth(&fSynth, CPatch::TSlot{1}, false);
    EXPECT_FALSE(fPatch->IsLocked());
    // Slot 0 is a neighbour of the patch's slot 1, and its lock must not count. Both locks are set
    // after connecting, so IsLocked has to ask the synth at each call.
    NSSynthFake::State(&fSynth).fSlotLocked[0] = true;
    EXPECT_FALSE(fPatch->IsLocked());
    NSSynthFake::State(&fSynth).fSlotLocked[1] = true;
    EXPECT_TRUE(fPatch->IsLocked());
}

TEST_F(PatchDocumentTest, EditingMarksThePerformanceOnceAndThePatchUntilCleared)
{
    fPatch->ConnectPerformance(&fLocalPerformance, CPatch::TSlot{0});
    // Clears whatever connecting may have marked, so the flag seen next comes from SetEdited.
    fLocalPerformance.ClearEditedFlag();
    fPatch->SetEdited();
    EXPECT_TRUE(fLocalPerformance.IsEdited());
    fPatch->SetEdited();
    EXPECT_TRUE(fPatch->IsEdited());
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
    // A stored value above 9 reads as 0 and is not clamped: 10 gives 0, not 9.
    const SCase cases[] = {{0, 0}, {3, 3}, {9, 9}, {10, 0}, {127, 0}, {255, 0}};
    for (SCase const& c : cases)
    {
        // Writes the header directly, because UpdateParamSettingFocus would refuse the values
        // above 9.
        fPatch->GetPatchHeader().fFocusedVariation = c.stored;
        EXPECT_EQ(fPatch->GetFocusedParamSetting(), c.read) << int(c.stored);
    }
    fPatch->UpdateParamSettingFocus(4);
    EXPECT_EQ(fPatch->GetPatchHeader().fFocusedVariation, 4);
    // Out-of-range requests are ignored rather than turned into 0, so the 4 set before stays.
    fPatch->UpdateParamSettingFocus(10);
    fPatch->UpdateParamSettingFocus(127);
    EXPECT_EQ(fPatch->GetPatchHeader().fFocusedVariation, 4);
}

TEST_F(PatchDocumentTest, TheFocusedContextTakesOnlyTheTwoAreas)
{
    // The refused context leaves the focus where a new patch has it, on the voice area.
    fPatch->SetContextFocus(NSFile_V7::kPatchSettings);
    EXPECT_EQ(fPatch->GetContextFocus(), NSFile_V7::kVoiceArea);
    fPatch->SetContextFocus(NSFile_V7::kFXArea);
    EXPECT_EQ(fPatch->GetContextFocus(), NSFile_V7::kFXArea);
}

TEST_F(PatchDocumentTest, MorphIndicatorsAreKeptPerGroupAndNoGroupKeepsNone)
{
    fPatch->SetMorphIndicator(CPatch::TMorphGroup{7}, 12);
    // The 99 is dropped, so reading the same non-group gives 0.
    fPatch->SetMorphIndicator(CPatch::TMorphGroup{CPatch::TMorphGroup::kNone}, 99);
    EXPECT_EQ(fPatch->GetMorphIndicator(CPatch::TMorphGroup{7}), 12);
    EXPECT_EQ(fPatch->GetMorphIndicator(CPatch::TMorphGroup{CPatch::TMorphGroup::kNone}), 0);
}

TEST_F(PatchDocumentTest, ANewFlashNameIsToldToTheSlotAndShown)
{
    fPatch->ConnectSynth(&fSynth, CPatch::TSlot{2}, false);
    // Setting the name replaces the placeholder even though the patch is still dirty, and passes
    // the name on to the bound slot.
    fPatch->SetFlashName("Bass 1");
    EXPECT_EQ(fPatch->GetFlashName(), "Bass 1");
    EXPECT_EQ(fPatch->GetWindowName(), "Bass 1 in Slot C on Port 1");
    const auto names = NSSynthFake::Calls(NSSynthFake::EOp::kSetSlotPatchName);
    ASSERT_EQ(names.size(), 1u);
    EXPECT_EQ(names[0].fSlot, 2);
    EXPECT_EQ(names[0].fName, "Bass 1");
    // Only the name arrived: the rest is still to be fetched.
    EXPECT_TRUE(fPatch->IsPatchDirty());
}

TEST_F(PatchDocumentTest, ALoadReportFlushesTheSlotsLedsWhenConnectedAndIsStored)
{
    SModuleResourceSpec report{};
    report.aCycles = 10;
    // Unbound, the patch stores the report but has no slot whose LED data could be flushed. The
    // single flush counted later therefore belongs to the second report.
    fPatch->SetDspReportedLoad(NSFile_V7::kFXArea, report);
    EXPECT_TRUE(fPatch->GetPatchLoad().IsLoadReported(NSFile_V7::kFXArea));
    EXPECT_TRUE(NSSynthFake::Calls(NSSynthFake::EOp::kFlushLedBlinkData).empty());

    fPatch->ConnectSynth(&fSynth, CPatch::TSlot{3}, false);
    fPatch->SetDspReportedLoad(NSFile_V7::kVoiceArea, report);
    EXPECT_TRUE(fPatch->GetPatchLoad().IsLoadReported(NSFile_V7::kVoiceArea));
    const auto flushes = NSSynthFake::Calls(NSSynthFake::EOp::kFlushLedBlinkData);
    ASSERT_EQ(flushes.size(), 1u);
    EXPECT_EQ(flushes[0].fSlot, 3);
}

TEST_F(PatchDocumentTest, LoadChangesGoToTheDspLoadInPairs)
{
    // Borrows a module the new patch already owns, so none has to be made. The load counts what it
    // is told, not what the patch holds: one module added reads as 1, though the settings hold
    // seven.
    CModule const& module = **fPatch->GetPatchData(NSFile_V7::kPatchSettings).begin();
    fPatch->AddModuleToPatchLoad(module);
    fPatch->AddCableToPatchLoad(NSFile_V7::kVoiceArea);
    fPatch->AddCableToPatchLoad(NSFile_V7::kFXArea);
    EXPECT_EQ(fPatch->GetPatchLoad().GetModuleCount(), 1);
    EXPECT_EQ(fPatch->GetPatchLoad().GetCableCount(), 2);
    // A group change between the additions and the removals must not upset the counts, which still
    // have to come back to 0.
    fPatch->DspGroupChanged(NSFile_V7::kVoiceArea);
    fPatch->RemoveCableFromPatchLoad(NSFile_V7::kFXArea);
    fPatch->RemoveCableFromPatchLoad(NSFile_V7::kVoiceArea);
    fPatch->RemoveModuleFromPatchLoad(module);
    EXPECT_EQ(fPatch->GetPatchLoad().GetModuleCount(), 0);
    EXPECT_EQ(fPatch->GetPatchLoad().GetCableCount(), 0);
    // Whatever dynamic memory the module took has been given back in full.
    EXPECT_EQ(fPatch->GetFreeDynamicRam(), CPatchLoad::kMaxDynMem);
}

} // namespace
} // namespace NSPatchDocumentTest
