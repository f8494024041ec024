// The patch and performance managers on real patches and performances: idle
// deletion while the lists are walked, the performance manager first; the
// top patch; the patches that need saving, and the save-before-quit step over
// the save alert, answered from its modal loop.
#include "portable/Patch/managers/CPatchManager.h"

#include "Vostrane/Core/alerts/CAlertBox.h"
#include "Vostrane/Core/files/CFileSpec.h"
#include "Vostrane/Core/views/CStaticTextView.h"
#include "Vostrane/Core/windows/CABCWindow.h"
#include "messages/CMoleculeFactory.h"
#include "messages/performance/CMPerformanceHeaderDump.h"
#include "messages/synth/CMSlotFocusDump.h"
#include "messages/synth/CMSlotSelectionDump.h"
#include "platform/files/SFileSpec.h"
#include "portable/File/CPatchFile.h"
#include "portable/File/CPerformanceFile.h"
#include "portable/File/XFileBase.h"
#include "portable/Patch/content/CPatchParamSetting.h"
#include "portable/Patch/managers/CPerformanceManager.h"
#include "portable/Patch/performance/CPerformance.h"
#include "portable/Patch/performance/CPerformanceHeader.h"
#include "portable/Port/CPortManager.h"
#include "portable/Port/CSlotSelectionInfo.h"
#include "portable/Port/CSynth.h"
#include "portable/Utility/XPatchError.h"
#include "tests/portable/Patch/managers/PatchManagerFixture.h"
#include "tests/portable/Port/synthobject/SynthObjectFixture.h"
#include "tests/sim/CSimSynthRig.h"

#include "tests/support/CSaveAlertAnswerer.h"
#include "tests/support/CTempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <deque>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace
{

using NSTestSupport::CSaveAlertAnswerer;
using EAnswer = CSaveAlertAnswerer::EAnswer;

class DocumentManagerTest : public NSPatchManagerTest::PatchManagerFixture
{
protected:
    // As the application ends: the instrument's port and synth, then every
    // patch, each leaving its performance, then every performance.
    void TearDown() override
    {
        fRig.reset();
        fApp->fOnIdle = nullptr;
        PatchManagerFixture::TearDown();
    }

    // An edited local patch, as the user leaves it after a change.
    CPatch* EditedLocalPatch()
    {
        CPatch* patch = fManager->CreateEmptyLocalPatch();
        patch->SetTextpadString("Edited");
        return patch;
    }

    // A local patch named name and saved as the document name.vxp of the
    // temporary folder, then edited: it saves to its document.
    CPatch* EditedPatchWithDocument(std::string const& name)
    {
        CPatch* patch = fManager->CreateEmptyLocalPatch();
        patch->SetFlashName(name);
        const NSPlatform::SFileSpec file{fFolder.Path(), name + ".vxp"};
        EXPECT_TRUE(patch->SaveToFile(NSVostrane::CFileSpec(&file)));
        patch->SetTextpadString("Edited");
        return patch;
    }

    // The user closes the patch's window: the window goes at once. A patch
    // with its window open is never deleted.
    static void CloseWindowOf(CPatch* patch)
    {
        NSVostrane::CABCWindow::Take(patch->GetPatchView()).reset();
    }

    // The user closes the windows of the performance's slot patches (the
    // slots it enables open theirs).
    static void CloseSlotWindowsOf(CPerformance const& performance)
    {
        for (unsigned char slot = 0; slot < CPerformance::kNumberOfSlots; ++slot)
        {
            CPatch* patch = performance.GetPatch(CPerformance::TSlot{slot});
            if (patch != nullptr && patch->HasPatchView())
                CloseWindowOf(patch);
        }
    }

    // The document of a new empty patch.
    CPatchFileCurrent EmptyDocument()
    {
        CPatch* patch = fManager->CreateEmptyLocalPatch();
        CloseWindowOf(patch);
        CPatchParamSetting variations;
        for (unsigned char v = 0; v < 9; ++v)
            variations.AddParamSetting(v);
        CPatchFileCurrent document;
        patch->PatchToFile(&document, variations);
        fManager->Idle();
        return document;
    }

    // One alert as it was shown: its headline and its message.
    struct SShown
    {
        std::string fHeadline;
        std::string fMessage;
    };

    // Every alert box that opens is answered with Return (its default
    // button) and recorded in fShown. One alert at a time: the box answered
    // last is not answered again while it closes.
    void AnswerAlerts()
    {
        fApp->fOnIdle = [this]
        {
            for (NSVostrane::u16 i = 0; i < NSVostrane::CABCWindow::CountWindows(); ++i)
            {
                auto* box =
                    dynamic_cast<NSVostrane::CAlertBox*>(NSVostrane::CABCWindow::GetEnumWindow(i));
                if (box == nullptr || box == fAnswered || box->IsMarkedForClosing())
                    continue;
                fAnswered = box;
                fShown.push_back({Text(*box, 0), Text(*box, 1)});
                ScriptKey(40, 0);
                return;
            }
        };
    }

    static std::string Text(NSVostrane::CAlertBox const& box, int index)
    {
        NSVostrane::CStaticTextView* view = box.GetText(index);
        if (view == nullptr)
            return {};
        char text[NSVostrane::CStaticTextView::kMaxStringLength + 1] = {};
        view->GetString(text);
        std::string shown = text;
        // The box's text view ends a line with its break.
        shown.erase(shown.find_last_not_of(' ') + 1);
        return shown;
    }

    // A local performance whose four slot patches have no window.
    static CPerformance* LocalPerformance()
    {
        CPerformance* performance = CPerformanceManager::CreateEmptyPerformance();
        for (unsigned char slot = 0; slot < CPerformance::kNumberOfSlots; ++slot)
            CPatchManager::gManager->CreateInitialPatchForPerformance(*performance,
                                                                      CPatch::TSlot{slot});
        return performance;
    }

    // The synth of the simulated instrument (in performance mode or not),
    // plugged in and in step; the performance it bound at its making is let
    // go, the windows its enabled slots opened closed, and it is deleted with
    // its patches, so that the synth holds none and the managers are empty.
    CSynth& ConnectedSynth(bool performanceMode = true)
    {
        fRig = std::make_unique<CSimSynthRig>(fClock);
        fRig->Protocol().fSettings.SetPerfMode(performanceMode);
        fRig->Plug();
        EXPECT_TRUE(fRig->Synchronise()) << "the instrument was not synchronised";
        CSynth* synth = fRig->Synth();
        if (synth == nullptr)
            throw std::logic_error("the instrument was not identified");
        CloseSlotWindowsOf(*synth->GetPerformance());
        synth->GetPerformance()->DisconnectSynth(false);
        CPerformanceManager::Idle();
        fManager->Idle();
        EXPECT_EQ(fManager->GetNumberOfPatches(), 0);
        return *synth;
    }

    // Passes until one makes the editor send nothing; what the instrument
    // received in them, described.
    std::vector<std::string> Settle()
    {
        std::vector<std::string> sent;
        for (int pass = 0; pass < 400; ++pass)
        {
            const std::size_t before = fRig->Received().size();
            fRig->Instrument().WaitForBlockedInterruptRead();
            fRig->Pass();
            if (fRig->Received().size() == before)
                return sent;
            for (std::size_t i = before; i < fRig->Received().size(); ++i)
                sent.push_back(NSSynthObjectTest::Describe(fRig->Received()[i].fFrame));
        }
        ADD_FAILURE() << "the editor did not stop sending";
        return sent;
    }

    CTempFolder fFolder;
    std::vector<SShown> fShown;
    NSVostrane::CAlertBox const* fAnswered = nullptr;
    std::unique_ptr<CSimSynthRig> fRig;
};

// ---- Idle deletion

TEST_F(DocumentManagerTest, IdleDeletesEveryPatchWithoutWindowOrPerformanceAlsoNeighbours)
{
    CPerformance performance;
    std::vector<CPatch*> made;
    for (int i = 0; i < 5; ++i)
        made.push_back(fManager->CreateEmptyLocalPatch());
    // The third stays: a performance holds it.
    made[2]->ConnectPerformance(&performance, CPatch::TSlot{1});
    ASSERT_EQ(fManager->GetNumberOfPatches(), 5);
    // Each opened in its window, which keeps it.
    fManager->Idle();
    ASSERT_EQ(fManager->GetNumberOfPatches(), 5);
    for (CPatch* patch : made)
        CloseWindowOf(patch);

    fManager->Idle();

    ASSERT_EQ(fManager->GetNumberOfPatches(), 1);
    EXPECT_EQ(performance.GetPatch(CPerformance::TSlot{1}), made[2]);
    made[2]->Disconnect();
    fManager->Idle();
    EXPECT_EQ(fManager->GetNumberOfPatches(), 0);
}

TEST_F(DocumentManagerTest, ThePerformancePassFirstLetsThePatchPassDeleteTheSlotPatchesLeftBehind)
{
    // Two local performances side by side, a bound one between them and
    // after them, and a local patch.
    CSynth& synth = ConnectedSynth();
    CPerformance* first = LocalPerformance();
    CPerformance* second = LocalPerformance();
    CPerformance* bound = CPerformanceManager::CreateInitialPerformanceForSynth(synth);
    LocalPerformance();
    CloseWindowOf(fManager->CreateEmptyLocalPatch());
    ASSERT_EQ(fManager->GetNumberOfPatches(), 17);

    // The patch pass alone deletes only the patch that no performance
    // holds.
    fManager->Idle();
    ASSERT_EQ(fManager->GetNumberOfPatches(), 16);
    CPatch* boundSlot = bound->GetPatch(CPerformance::TSlot{2});
    ASSERT_NE(boundSlot, nullptr);
    EXPECT_NE(first->GetPatch(CPerformance::TSlot{0}), nullptr);
    EXPECT_NE(second->GetPatch(CPerformance::TSlot{3}), nullptr);

    // The performance pass, then the patch pass: the three local
    // performances go, and their twelve slot patches in the same pass.
    CPerformanceManager::Idle();
    fManager->Idle();
    EXPECT_EQ(fManager->GetNumberOfPatches(), 4);
    EXPECT_EQ(boundSlot->GetPerformance(), bound);
    EXPECT_EQ(CPerformanceManager::GetTopPerformance(), nullptr);
}

// ---- Binding patches to slots

TEST_F(DocumentManagerTest, APatchBoundElsewhereLeavesItsOldSlotAndTheSlotsOldPatchIsLetGo)
{
    using TSlot = CPerformance::TSlot;
    CSynth& synth = ConnectedSynth();
    CPerformance* first = LocalPerformance();
    CPerformance* second = LocalPerformance();
    CPerformance* bound = CPerformanceManager::CreateInitialPerformanceForSynth(synth);
    struct SCase
    {
        char const* name;
        CPerformance* from;
        TSlot fromSlot;
        CPerformance* to;
        TSlot toSlot;
        bool download; // through the synth
    };
    const SCase cases[] = {
        {"into another performance", first, TSlot{0}, second, TSlot{1}, false},
        {"into another slot of its performance", second, TSlot{2}, second, TSlot{3}, false},
        {"from a local performance to the synth", first, TSlot{1}, bound, TSlot{2}, true},
    };
    std::vector<CPatch*> letGo;
    for (SCase const& c : cases)
    {
        SCOPED_TRACE(c.name);
        CPatch* patch = c.from->GetPatch(c.fromSlot);
        CPatch* occupant = c.to->GetPatch(c.toSlot);
        ASSERT_NE(occupant, nullptr);

        if (c.download)
            patch->ConnectSynth(&synth, c.toSlot, true);
        else
            patch->ConnectPerformance(c.to, c.toSlot);

        EXPECT_FALSE(c.from->HasPatch(c.fromSlot));
        EXPECT_EQ(c.to->GetPatch(c.toSlot), patch);
        EXPECT_EQ(patch->GetPerformance(), c.to);
        EXPECT_EQ(occupant->GetPerformance(), nullptr);
        letGo.push_back(occupant);
    }

    // The patches let go are deleted, then the local performances that held
    // them and their remaining slot patches: nothing points at a deleted
    // patch.
    fManager->Idle();
    EXPECT_EQ(fManager->GetNumberOfPatches(), 12 - static_cast<int>(letGo.size()));
    CPerformanceManager::Idle();
    fManager->Idle();
    EXPECT_EQ(fManager->GetNumberOfPatches(), 4);
    for (unsigned char slot = 0; slot < CPerformance::kNumberOfSlots; ++slot)
        EXPECT_EQ(bound->GetPatch(TSlot{slot})->GetPerformance(), bound);
}

TEST_F(DocumentManagerTest, BindingToASynthWithoutAPerformanceIsRefusedAndTheSlotKept)
{
    CSynth& synth = ConnectedSynth();
    CPerformance* local = LocalPerformance();
    CPatch* patch = local->GetPatch(CPerformance::TSlot{1});
    CPerformanceManager::CreateInitialPerformanceForSynth(synth)->DisconnectSynth(false);
    ASSERT_EQ(synth.GetPerformance(), nullptr);

    EXPECT_THROW(patch->ConnectSynth(&synth, CPatch::TSlot{1}, true), XPatchError);

    EXPECT_EQ(patch->GetPerformance(), local);
    EXPECT_EQ(local->GetPatch(CPerformance::TSlot{1}), patch);
}

// ---- The top patch

TEST_F(DocumentManagerTest, TheFirstPatchIsTopButAnsweredOnlyWithAWindow)
{
    EXPECT_EQ(fManager->GetTopPatch(), nullptr);
    fManager->CreateEmptyPatch(false);
    fManager->CreateEmptyPatch(false);
    // Top, but without a window it is not answered.
    EXPECT_EQ(fManager->GetTopPatch(), nullptr);
    EXPECT_EQ(fManager->GetNumberOfPatchesWithView(), 0);
    fManager->Idle();
    EXPECT_EQ(fManager->GetTopPatch(), nullptr);
    EXPECT_EQ(fManager->GetNumberOfPatches(), 0);
}

// ---- Patches that need saving

TEST_F(DocumentManagerTest, OnlyEditedLocalPatchesCountAsUnsaved)
{
    EditedLocalPatch();
    fManager->CreateEmptyLocalPatch();
    CPatch* slotPatch = LocalPerformance()->GetPatch(CPerformance::TSlot{0});
    slotPatch->SetEdited();
    EditedLocalPatch();

    EXPECT_EQ(fManager->GetNrOfUnsavedPatches(), 2);
    fManager->MarkAllPatchesAsNotEdited();
    EXPECT_EQ(fManager->GetNrOfUnsavedPatches(), 0);
    EXPECT_FALSE(slotPatch->IsEdited());
}

// ---- Load errors

TEST_F(DocumentManagerTest, LoadErrorsShowTheLoadErrorOrAfterTheLoadTheLoadWarning)
{
    const CPatchFileCurrent document = EmptyDocument();
    // Its voice cables join two modules it lacks: the patch loads without
    // them, and the warning follows.
    CPatchFileCurrent missingModules = EmptyDocument();
    missingModules.fCableData[0].PushBack(NSFile_V11::CCableSegmentSpec(
        NSFile_V7::CConnector(5, 0, true), NSFile_V7::CConnector(6, 0, false),
        NSFile_V11::kCableColor0));
    struct SCase
    {
        char const* name;
        CPatchFileCurrent const* document;
        bool withMoleculeFactory;
        bool loaded;
        std::vector<std::string> headlines; // of the alerts shown, in order
    };
    const SCase cases[] = {
        {"a document that loads", &document, true, true, {}},
        {"a document with a patch error", &missingModules, true, true, {"Load Warning"}},
        // Not a document's failure: the alert has no error text to show.
        {"a failure that is no document error", &document, false, false, {"Load Error"}},
    };
    AnswerAlerts();
    for (SCase const& c : cases)
    {
        SCOPED_TRACE(c.name);
        fShown.clear();
        fAnswered = nullptr;
        if (!c.withMoleculeFactory)
            CMoleculeFactory::gFactory.reset();

        CPatch* patch = fManager->CreateLocalPatchFromFile(*c.document, std::string("Loaded"));

        EXPECT_EQ(patch != nullptr, c.loaded);
        std::vector<std::string> headlines;
        for (SShown const& shown : fShown)
            headlines.push_back(shown.fHeadline);
        EXPECT_EQ(headlines, c.headlines);
        if (patch != nullptr)
        {
            EXPECT_EQ(patch->GetFlashName(), "Loaded");
            EXPECT_FALSE(patch->IsPatchDirty());
        }
        EXPECT_EQ(fManager->GetNumberOfPatches(), 1);
        // A loaded patch stands in its window; one that failed to load has
        // none and goes in the next idle pass.
        EXPECT_EQ(patch != nullptr && patch->HasPatchView(), c.loaded);
        fManager->Idle();
        EXPECT_EQ(fManager->GetNumberOfPatches(), c.loaded ? 1 : 0);
        if (patch != nullptr)
            CloseWindowOf(patch);
        fManager->Idle();
        EXPECT_EQ(fManager->GetNumberOfPatches(), 0);
        CMoleculeFactory::gFactory = std::make_unique<CMoleculeFactory>();
    }
    ASSERT_EQ(fShown.size(), 1u);
    EXPECT_EQ(fShown[0].fMessage, "The document could not be loaded.");
}

TEST_F(DocumentManagerTest, ADocumentTheEditorCannotReadIsALoadErrorAndNoPatchIsKept)
{
    const CPatchFileCurrent document = EmptyDocument();
    const NSPlatform::SFileSpec file{fFolder.Path(), "Unread.vxp"};
    CPerformance* performance = CPerformanceManager::CreateEmptyPerformance();
    // No record of the document names a message the editor knows: the
    // document counts as corrupt.
    CMoleculeFactory::gFactory->Dispose();
    AnswerAlerts();
    struct SCase
    {
        char const* name;
        std::function<CPatch*()> load;
    };
    const SCase cases[] = {
        {"named", [&] { return fManager->CreateLocalPatchFromFile(document, std::string("x")); }},
        {"from a file", [&]
         { return fManager->CreateLocalPatchFromFile(document, NSVostrane::CFileSpec(&file)); }},
        {"into a slot",
         [&]
         {
             return fManager->CreatePerformancePatchFromFile(*performance, CPatch::TSlot{1},
                                                             document, std::string("x"));
         }},
    };
    for (SCase const& c : cases)
    {
        SCOPED_TRACE(c.name);
        fShown.clear();
        fAnswered = nullptr;

        EXPECT_EQ(c.load(), nullptr);

        ASSERT_EQ(fShown.size(), 1u);
        EXPECT_EQ(fShown[0].fHeadline, "Load Error");
        EXPECT_EQ(fShown[0].fMessage, "The document could not be loaded. File corrupt.");
        EXPECT_FALSE(performance->HasPatch(CPerformance::TSlot{1}));
        fManager->Idle();
        EXPECT_EQ(fManager->GetNumberOfPatches(), 0);
    }
}

TEST_F(DocumentManagerTest, ASlotPatchFromADocumentGoesIntoItsSlotOrLeavesTheSlotEmpty)
{
    const CPatchFileCurrent document = EmptyDocument();
    CPerformance* performance = CPerformanceManager::CreateEmptyPerformance();
    AnswerAlerts();

    CPatch* patch = fManager->CreatePerformancePatchFromFile(*performance, CPatch::TSlot{2},
                                                             document, std::string("Slot C"));
    ASSERT_NE(patch, nullptr);
    EXPECT_EQ(performance->GetPatch(CPerformance::TSlot{2}), patch);
    EXPECT_EQ(patch->GetFlashName(), "Slot C");
    EXPECT_TRUE(fShown.empty());

    CMoleculeFactory::gFactory.reset();
    EXPECT_EQ(fManager->CreatePerformancePatchFromFile(*performance, CPatch::TSlot{3}, document,
                                                       std::string("Slot D")),
              nullptr);
    EXPECT_FALSE(performance->HasPatch(CPerformance::TSlot{3}));
    ASSERT_EQ(fShown.size(), 1u);
    EXPECT_EQ(fShown[0].fHeadline, "Load Error");
}

// ---- Saving before quitting

TEST_F(DocumentManagerTest, SaveAllPatchesWithAlertAsksAboutEachEditedLocalPatchInListOrder)
{
    struct SCase
    {
        char const* name;
        std::deque<EAnswer> answers;
        bool result;
        std::vector<std::string> asked;
        bool firstSaved;
        bool secondSaved;
    };
    const SCase cases[] = {
        {"save both", {EAnswer::kSave, EAnswer::kSave}, true, {"one", "two"}, true, true},
        {"save neither",
         {EAnswer::kDontSave, EAnswer::kDontSave},
         true,
         {"one", "two"},
         false,
         false},
        {"the fourth button asks no further", {EAnswer::kFourth}, true, {"one"}, false, false},
        {"cancel", {EAnswer::kCancel}, false, {"one"}, false, false},
        {"pass over the first, save the second",
         {EAnswer::kDontSave, EAnswer::kSave},
         true,
         {"one", "two"},
         false,
         true},
    };
    for (SCase const& c : cases)
    {
        SCOPED_TRACE(c.name);
        CPatch* first = EditedPatchWithDocument("one");
        CPatch* slotPatch = LocalPerformance()->GetPatch(CPerformance::TSlot{0});
        slotPatch->SetEdited();
        CPatch* second = EditedPatchWithDocument("two");
        CSaveAlertAnswerer answerer(*fApp, c.answers);

        EXPECT_EQ(fManager->SaveAllPatchesWithAlert(), c.result);

        std::vector<std::string> asked;
        for (auto const& question : answerer.fAsked)
        {
            asked.push_back(question.fName);
            EXPECT_TRUE(question.fFourthEnabled);
        }
        // The slot patch is never asked about.
        EXPECT_EQ(asked, c.asked);
        EXPECT_EQ(first->IsEdited(), !c.firstSaved);
        EXPECT_EQ(second->IsEdited(), !c.secondSaved);
        EXPECT_TRUE(slotPatch->IsEdited());
        fManager->DeleteAll();
        CPerformanceManager::DeleteAll();
    }
}

TEST_F(DocumentManagerTest, SaveAllPatchesWithAlertIsFalseWhileAnotherSaveAlertIsOpen)
{
    CPatch* patch = EditedPatchWithDocument("one");
    CSaveAlertAnswerer answerer(*fApp, {EAnswer::kCancel});
    bool nested = true;
    answerer.fOnAsk = [this, &nested] { nested = fManager->SaveAllPatchesWithAlert(); };

    EXPECT_EQ(CPatchView::SaveAlert("outer", false), EAnswer::kCancel);

    EXPECT_FALSE(nested);
    // Only the outer alert was shown.
    ASSERT_EQ(answerer.fAsked.size(), 1u);
    EXPECT_EQ(answerer.fAsked[0].fName, "outer");
    EXPECT_TRUE(patch->IsEdited());
}

TEST_F(DocumentManagerTest, AFailedSaveEndsTheStepWithFalseAfterItsAlert)
{
    CPatch* first = EditedPatchWithDocument("one");
    EditedPatchWithDocument("two");
    // The knob map is to be fetched again: the patch is out of step and
    // cannot be saved.
    first->HandleBarbMapChangeNotify();
    AnswerAlerts();
    CSaveAlertAnswerer answerer(*fApp, {EAnswer::kSave, EAnswer::kSave});

    EXPECT_FALSE(fManager->SaveAllPatchesWithAlert());

    EXPECT_EQ(answerer.fAsked.size(), 1u);
    ASSERT_EQ(fShown.size(), 1u);
    EXPECT_EQ(fShown[0].fHeadline, "File Save Error");
    EXPECT_TRUE(first->IsEdited());
}

TEST_F(DocumentManagerTest, ASaveWhoseNameAPortFailsToSendStillSucceeds)
{
    CSynth& synth = ConnectedSynth();
    CPerformance* bound = CPerformanceManager::CreateInitialPerformanceForSynth(synth);
    CPatch* patch = bound->GetPatch(CPerformance::TSlot{0});
    patch->ClearAllDirtyFlags();
    patch->SetEdited();
    ASSERT_TRUE(patch->IsConnected());
    // The write of the new name fails on the wire.
    fRig->Instrument().FailNextWrite();
    const std::size_t received = fRig->Received().size();
    const NSPlatform::SFileSpec file{fFolder.Path(), "Renamed.vxp"};

    EXPECT_TRUE(patch->SaveToFile(NSVostrane::CFileSpec(&file)));

    EXPECT_EQ(fRig->Received().size(), received) << "the name reached the instrument";
    EXPECT_FALSE(patch->IsEdited());
    // The failed write ends the port, with its alert.
    AnswerAlerts();
    EXPECT_TRUE(fRig->IdleUntil([this] { return !fRig->IsPortOpen(); }, 10));
    ASSERT_EQ(fShown.size(), 1u) << "no alert";
    EXPECT_EQ(fShown[0].fHeadline, "Communication error.");
    EXPECT_FALSE(CTempFolder::Read(fFolder.File("Renamed.vxp")).empty());
}

TEST_F(DocumentManagerTest, PatchesDeletedWhileTheSaveAlertIsOpenArePassedOver)
{
    CPatch* one = EditedPatchWithDocument("one");
    CPatch* two = EditedPatchWithDocument("two");
    CSaveAlertAnswerer answerer(*fApp, {EAnswer::kSave, EAnswer::kSave});
    // Both windows are closed, and their patches deleted, while the first
    // patch is asked about.
    answerer.fOnAsk = [&]
    {
        CloseWindowOf(one);
        CloseWindowOf(two);
        fManager->Idle();
    };

    EXPECT_TRUE(fManager->SaveAllPatchesWithAlert());

    // Both went while the first was asked about: nothing more is asked or
    // saved.
    EXPECT_EQ(answerer.fAsked.size(), 1u);
    EXPECT_EQ(fManager->GetNumberOfPatches(), 0);
}

TEST_F(DocumentManagerTest, ClosingAllViewsSavesWithAlertThenLeavesNoPatchEdited)
{
    CPatch* first = EditedPatchWithDocument("one");
    CPatch* second = EditedPatchWithDocument("two");

    CSaveAlertAnswerer answerer(*fApp, {EAnswer::kCancel});
    EXPECT_FALSE(fManager->TryClosingAllPatchViews());
    EXPECT_TRUE(first->IsEdited());

    answerer.fAnswers = {EAnswer::kDontSave, EAnswer::kDontSave};
    EXPECT_TRUE(fManager->TryClosingAllPatchViews());
    EXPECT_FALSE(first->IsEdited());
    EXPECT_FALSE(second->IsEdited());
    EXPECT_EQ(fManager->GetNrOfUnsavedPatches(), 0);
}

// ---- Making performances

TEST_F(DocumentManagerTest, ANewLocalPerformanceHasFourEnabledSlotsWithNothingToAskFor)
{
    CPerformance* performance = CPerformanceManager::CreateLocalPerformance();

    EXPECT_EQ(performance->GetName(), "Empty perf");
    EXPECT_FALSE(performance->IsDirty());
    EXPECT_EQ(performance->GetSynth(), nullptr);
    CPerformanceHeader const& header = performance->GetPerformanceHeader();
    for (unsigned char slot = 0; slot < CPerformance::kNumberOfSlots; ++slot)
    {
        SCOPED_TRACE(static_cast<int>(slot));
        CPatch const* patch = performance->GetPatch(CPerformance::TSlot{slot});
        ASSERT_NE(patch, nullptr);
        EXPECT_TRUE(header.IsSlotEnabled(CPerformanceHeader::TSlot{slot}));
        EXPECT_EQ(header.IsKeyboardEnabled(CPerformanceHeader::TSlot{slot}), slot == 0);
        EXPECT_EQ(performance->GetPatchName(CPerformance::TSlot{slot}), patch->GetFlashName());
    }
    EXPECT_EQ(header.fFocusedSlot, CPerformanceHeader::TSlot{0});
    EXPECT_EQ(fManager->GetNumberOfPatches(), 4);
}

TEST_F(DocumentManagerTest, ADownloadPerformanceWithoutAPortManagerIsNotMade)
{
    ASSERT_EQ(CPortManager::gManager, nullptr);
    const CPerformanceManager::TPort port{0};
    const NSPlatform::SFileSpec file{fFolder.Path(), "sent.vxf"};
    const CPerformanceFileCurrent document;
    ASSERT_EQ(CPerformanceManager::GetNumberOfPerformances(), 0u);

    EXPECT_EQ(CPerformanceManager::CreateDownloadPerformance(port), nullptr);
    EXPECT_EQ(CPerformanceManager::CreateDownloadPerformanceFromFile(port, document,
                                                                     NSVostrane::CFileSpec(&file)),
              nullptr);

    // No slot patch was made for either, and no performance that a synth
    // could be bound to.
    EXPECT_EQ(fManager->GetNumberOfPatches(), 0);
    EXPECT_EQ(CPerformanceManager::GetNumberOfPerformances(), 0u);
}

TEST_F(DocumentManagerTest, APerformanceWhoseSlotPatchIsNotMadeFailsToLoadAfterOneAlert)
{
    CPerformanceFileCurrent document;
    CPerformance* source = CPerformanceManager::CreateLocalPerformance();
    CPerformance::PerformanceToFile(source, &document);
    CloseSlotWindowsOf(*source);
    CPerformanceManager::Idle();
    fManager->Idle();
    ASSERT_EQ(fManager->GetNumberOfPatches(), 0);
    const NSPlatform::SFileSpec file{fFolder.Path(), "Unread.vxf"};
    // Slot A's patch is corrupt to an editor that knows no message.
    CMoleculeFactory::gFactory->Dispose();
    AnswerAlerts();

    EXPECT_THROW(
        CPerformanceManager::CreateLocalPerformanceFromFile(document, NSVostrane::CFileSpec(&file)),
        XFileBase);

    ASSERT_EQ(fShown.size(), 1u);
    EXPECT_EQ(fShown[0].fHeadline, "Load Error");
    // What the load made goes in the idle passes.
    CPerformanceManager::Idle();
    fManager->Idle();
    EXPECT_EQ(fManager->GetNumberOfPatches(), 0);
}

TEST_F(DocumentManagerTest, ASynthFoundWithALocalPatchInFrontGetsAVoidPerformanceAroundIt)
{
    CSynth& synth = ConnectedSynth();
    CPatch* patch = fManager->CreateEmptyLocalPatch();

    CPerformance* performance =
        CPerformanceManager::CreateDownloadPerformanceFromPatch(&synth, *patch);

    EXPECT_EQ(performance->GetName(), "New perf");
    EXPECT_TRUE(performance->IsVoidPerformance());
    EXPECT_EQ(performance->GetSynth(), &synth);
    EXPECT_EQ(synth.GetPerformance(), performance);
    EXPECT_EQ(performance->GetPatch(CPerformance::TSlot{0}), patch);
    EXPECT_TRUE(patch->IsConnected());
    CPerformanceHeader const& header = performance->GetPerformanceHeader();
    EXPECT_TRUE(header.IsSlotEnabled(CPerformanceHeader::TSlot{0}));
    EXPECT_TRUE(header.IsKeyboardEnabled(CPerformanceHeader::TSlot{0}));
    for (unsigned char slot = 1; slot < CPerformance::kNumberOfSlots; ++slot)
    {
        EXPECT_FALSE(header.IsSlotEnabled(CPerformanceHeader::TSlot{slot}));
        ASSERT_NE(performance->GetPatch(CPerformance::TSlot{slot}), nullptr);
        EXPECT_FALSE(performance->GetPatch(CPerformance::TSlot{slot})->IsPatchDirty());
    }
    // Bound to be sent: the instrument receives it whole, once.
    const std::vector<std::string> sent = Settle();
    EXPECT_EQ(std::count(sent.begin(), sent.end(), "dest New perf"), 1);
}

TEST_F(DocumentManagerTest, SaveAllPassesOverAVoidLocalPerformanceAndOneOfASynthInPatchMode)
{
    // The instrument in patch mode, its settings read.
    CSynth& synth = ConnectedSynth(false);
    CPerformance* saved = CPerformanceManager::CreateLocalPerformance();
    const NSPlatform::SFileSpec file{fFolder.Path(), "kept.vxf"};
    saved->SaveToFile(NSVostrane::CFileSpec(&file));
    ASSERT_EQ(saved->GetName(), "kept");
    CPerformance* isVoid = CPerformanceManager::CreateLocalPerformance();
    isVoid->FlagVoidPerformance(true);
    CPerformance* patchMode = CPerformanceManager::CreateLocalPerformance();
    patchMode->ConnectSynth(&synth, true);
    ASSERT_TRUE(synth.IsSynthNameAvailable());
    ASSERT_FALSE(synth.IsInPerformanceMode());
    saved->SetEdited();
    // The two that are not saved are changed: their marks must stay.
    for (CPerformance* performance : {isVoid, patchMode})
    {
        performance->GetPerformanceHeader().fMasterClockRate = 99;
        performance->SetEdited();
    }
    const std::string before = CTempFolder::Read(fFolder.File("kept.vxf"));

    EXPECT_TRUE(CPerformanceManager::SaveAll());

    EXPECT_FALSE(saved->IsEdited());
    EXPECT_TRUE(isVoid->IsEdited());
    EXPECT_TRUE(patchMode->IsEdited());
    // Written again, to the same bytes.
    EXPECT_EQ(CTempFolder::Read(fFolder.File("kept.vxf")), before);
}

// "AC" when the patches of slots A and C have windows; "" for none.
std::string SlotsWithWindows(CPerformance const& performance)
{
    std::string letters;
    for (unsigned char slot = 0; slot < CPerformance::kNumberOfSlots; ++slot)
    {
        CPatch const* patch = performance.GetPatch(CPerformance::TSlot{slot});
        if (patch != nullptr && patch->HasPatchView())
            letters += static_cast<char>('A' + slot);
    }
    return letters;
}

CSlotSelectionInfo SelectionOf(std::string const& letters)
{
    CSlotSelectionInfo selection(CPerformance::kNumberOfSlots);
    for (char letter : letters)
        selection.SetStatus(CSlotSelectionInfo::TSlot(static_cast<unsigned char>(letter - 'A')),
                            true);
    return selection;
}

TEST_F(DocumentManagerTest, ALoadedPerformanceOpensTheWindowsOfItsEnabledSlotsAndItsFocusedSlot)
{
    struct SCase
    {
        const char* enabled;
        unsigned char focused;
        const char* windows;
    };
    const SCase cases[] = {{"AC", 1, "ABC"}, {"", 3, "D"}, {"ABCD", 0, "ABCD"}, {"B", 1, "B"}};
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(::testing::Message() << c.enabled << " focused " << int(c.focused));
        CPerformance* source = LocalPerformance();
        CPerformanceHeader& header = source->GetPerformanceHeader();
        for (char letter : std::string(c.enabled))
            header.EnableSlot(CPerformanceHeader::TSlot(static_cast<unsigned char>(letter - 'A')),
                              true);
        header.fFocusedSlot = CPerformanceHeader::TSlot(c.focused);
        CPerformanceFileCurrent document;
        CPerformance::PerformanceToFile(source, &document);
        const NSPlatform::SFileSpec file{fFolder.Path(), "Loaded.vxf"};

        CPerformance* loaded = CPerformanceManager::CreateLocalPerformanceFromFile(
            document, NSVostrane::CFileSpec(&file));

        ASSERT_NE(loaded, nullptr);
        EXPECT_EQ(SlotsWithWindows(*source), "");
        EXPECT_EQ(SlotsWithWindows(*loaded), c.windows);
    }
}

TEST_F(DocumentManagerTest, ANewPerformanceShowsEverySlotInAWindow)
{
    CPerformance* performance = CPerformanceManager::CreateLocalPerformance();
    EXPECT_EQ(SlotsWithWindows(*performance), "ABCD");
    EXPECT_EQ(fManager->GetNumberOfPatchesWithView(), 4);
}

// The slot dumps and the header dump as the instrument sends them, applied to
// a real performance: a slot the instrument newly enables opens its patch's
// window, a slot already enabled is left as the user left it, and the slot
// the instrument focuses opens its window.
TEST_F(DocumentManagerTest, SlotsTheInstrumentEnablesOrFocusesOpenTheirWindows)
{
    CPerformance* performance = LocalPerformance();
    ASSERT_EQ(SlotsWithWindows(*performance), "");

    performance->HandleSlotSelectionDump(CMSlotSelectionDump(SelectionOf("AC")));
    EXPECT_EQ(SlotsWithWindows(*performance), "AC");

    CloseWindowOf(performance->GetPatch(CPerformance::TSlot{0}));
    performance->HandleSlotSelectionDump(CMSlotSelectionDump(SelectionOf("AC")));
    EXPECT_EQ(SlotsWithWindows(*performance), "C") << "A was enabled already";
    performance->HandleSlotSelectionDump(CMSlotSelectionDump(SelectionOf("")));
    EXPECT_EQ(SlotsWithWindows(*performance), "C");
    performance->HandleSlotSelectionDump(CMSlotSelectionDump(SelectionOf("A")));
    EXPECT_EQ(SlotsWithWindows(*performance), "AC");

    NSFile_V11::CPerformanceHeader_11 record;
    record.EnableSlot(NSFile_V11::CPerformanceHeader_11::TSlot(0), true);
    record.EnableSlot(NSFile_V11::CPerformanceHeader_11::TSlot(1), true);
    record.fFocusedSlot = NSFile_V11::CPerformanceHeader_11::TSlot(0);
    CloseWindowOf(performance->GetPatch(CPerformance::TSlot{0}));
    performance->HandlePerformanceHeaderDump(CMPerformanceHeaderDump(record));
    EXPECT_EQ(SlotsWithWindows(*performance), "BC") << "only B was newly enabled";

    performance->HandleSlotFocusDump(CMSlotFocusDump(CMSlotFocusDump::TSlotOrNone(3)));
    EXPECT_EQ(SlotsWithWindows(*performance), "BCD");
    performance->HandleSlotFocusDump(CMSlotFocusDump(CMSlotFocusDump::TSlotOrNone(4)));
    EXPECT_EQ(SlotsWithWindows(*performance), "BCD");
}

// A performance read in from the simulated instrument: its answers open the
// windows of the slots it has enabled and of the slot it focuses.
TEST_F(DocumentManagerTest, APerformanceReadFromTheInstrumentOpensItsEnabledAndFocusedSlots)
{
    CSynth& synth = ConnectedSynth();
    CPerformance* performance = CPerformanceManager::CreateInitialPerformanceForSynth(synth);
    EXPECT_EQ(SlotsWithWindows(*performance), "");
    Settle();

    CPerformanceHeader const& header = performance->GetPerformanceHeader();
    std::string expected;
    for (unsigned char slot = 0; slot < CPerformance::kNumberOfSlots; ++slot)
        if (header.IsSlotEnabled(CPerformanceHeader::TSlot(slot)) ||
            header.fFocusedSlot.fValue == slot)
            expected += static_cast<char>('A' + slot);
    EXPECT_FALSE(expected.empty());
    EXPECT_EQ(SlotsWithWindows(*performance), expected);
}

// The windows of an instrument's slots by port and slot: a closed one opens
// and an open one comes forward; selecting opens none; a port without an
// instrument does nothing.
TEST_F(DocumentManagerTest, AnInstrumentSlotsWindowOpensOrComesForwardByPortAndSlot)
{
    CSynth& synth = ConnectedSynth();
    CPerformance* performance = CPerformanceManager::CreateInitialPerformanceForSynth(synth);
    Settle();
    CloseSlotWindowsOf(*performance);
    const CPatchManager::TPort port(synth.GetPortNumber());
    const CPatchManager::TPort empty(static_cast<unsigned char>(synth.GetPortNumber() + 1));
    const auto windowOf = [performance](unsigned char slot)
    { return performance->GetPatch(CPerformance::TSlot{slot})->GetPatchView(); };

    fManager->SelectPatchIfOpen(port, CPatch::TSlot{1});
    fManager->OpenPatchView(empty, CPatch::TSlot{1});
    EXPECT_EQ(SlotsWithWindows(*performance), "");

    fManager->OpenPatchView(port, CPatch::TSlot{1});
    fManager->OpenPatchView(port, CPatch::TSlot{2});
    EXPECT_EQ(SlotsWithWindows(*performance), "BC");
    ASSERT_NE(windowOf(2), nullptr);
    EXPECT_EQ(NSVostrane::CABCWindow::GetSelected(), windowOf(2));

    fManager->SelectPatchIfOpen(port, CPatch::TSlot{1});
    EXPECT_EQ(NSVostrane::CABCWindow::GetSelected(), windowOf(1));
    CPatchView const* const c = windowOf(2);
    fManager->OpenPatchView(port, CPatch::TSlot{2});
    EXPECT_EQ(windowOf(2), c) << "the open window comes forward, no other opens";
    EXPECT_EQ(NSVostrane::CABCWindow::GetSelected(), windowOf(2));
    EXPECT_EQ(SlotsWithWindows(*performance), "BC");
}

} // namespace
