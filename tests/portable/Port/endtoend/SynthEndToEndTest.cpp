// End to end: the editor and the simulated instrument keep each other in
// step, and part cleanly when something goes wrong.
#include "tests/portable/Port/endtoend/SynthEndToEndFixture.h"

#include "Vostrane/Core/support/CStringList.h"
#include "Vostrane/Core/windows/CABCWindow.h"
#include "messages/CBubble.h"
#include "messages/patch/CMParamChange.h"
#include "messages/synth/CMDumpBubbleDestination.h"
#include "portable/Modules/CModule.h"
#include "portable/Patch/content/CPatchData.h"
#include "portable/Port/CFlashDumper.h"
#include "tests/sim/SimMolecules.h"

#include <filesystem>
#include <map>

namespace NSSynthEndToEnd
{
namespace
{

using TBytes = std::vector<std::uint8_t>;
using EKind = CSimEditorProtocol::SScript::EKind;

class SynthEndToEnd : public SynthEndToEndFixture
{
protected:
    // The value of a parameter of a voice module, variation 0, in the
    // editor's patch of the slot; -1 without the patch or module.
    int EditorValue(std::size_t slot, NSVostrane::u8 module, NSVostrane::u8 param) const
    {
        CPatch* patch = Patch(slot);
        if (patch == nullptr)
            return -1;
        CModule* found = patch->GetPatchData(NSFile_V7::kVoiceArea).GetModule(module);
        return found != nullptr ? found->GetParamValue(param, 0) : -1;
    }
    int InstrumentValue(std::size_t slot, NSVostrane::u8 module, NSVostrane::u8 param) const
    {
        return fRig->Protocol().fSlots[slot].fDocument.fModuleParamData[1].GetParamValue(module, 0,
                                                                                         param);
    }
    bool InStep(std::size_t slot) const
    {
        CPatch* patch = Patch(slot);
        return patch != nullptr && !patch->IsPatchDirty() &&
               NSSimDocuments::PatchBody(*patch, fRig->Protocol().fSlots[slot].fDocument) ==
                   NSSimDocuments::DocumentBody(fRig->Protocol().fSlots[slot].fDocument);
    }
};

TEST_F(SynthEndToEnd, AnArrivalIsIdentifiedLockedFetchedWholeAndUnlocked)
{
    Connect();
    ASSERT_NE(Synth(), nullptr);
    // Locked first, unlocked last.
    const auto& received = fRig->Received();
    ASSERT_FALSE(received.empty());
    EXPECT_EQ(received.front().fFrame.fData, (TBytes{0x7D, 0x01}));
    EXPECT_EQ(received.back().fFrame.fData, (TBytes{0x7D, 0x00}));
    // Sessions, settings, voices and clock asked for, the performance and
    // both directories read.
    for (const std::uint8_t request : {0x35, 0x02, 0x04, 0x3B, 0x10, 0x5E, 0x14})
        EXPECT_GT(fRig->CountReceived(request), 0u) << "request 0x" << std::hex << int(request);
    EXPECT_EQ(Synth()->GetSynthName(), "Sim");
    // Each slot patch is the instrument's document, record by record.
    for (std::size_t slot = 0; slot < 4; ++slot)
    {
        SCOPED_TRACE(testing::Message() << "slot " << slot);
        EXPECT_TRUE(InStep(slot));
    }
    EXPECT_TRUE(Alerts().empty());
}

TEST_F(SynthEndToEnd, AKnobDragGoesOutInRealTimeAndATurnOnTheInstrumentComesIn)
{
    Connect();
    fRig->Protocol().ClearReceived();
    // The drag's steps, as a knob of module 1's panel requests them.
    CPatch* patch = Patch(0);
    ASSERT_NE(patch, nullptr);
    for (const unsigned char value : {20, 30, 40, 50})
    {
        CBubble bubble;
        bubble.fMolecules.push_back(std::make_unique<CMParamChange>(
            NSFile_V7::kVoiceArea, 1, 0, value, patch->GetFocusedParamSetting()));
        patch->RealTimeBubbleOutput(bubble);
    }
    ASSERT_TRUE(fRig->IdleUntil([this] { return InstrumentValue(0, 1, 0) == 50; }));
    ASSERT_EQ(fRig->Received().size(), 4u);
    for (const auto& frame : fRig->Received())
        EXPECT_TRUE(frame.IsRealtime());
    EXPECT_EQ(EditorValue(0, 1, 0), 50);

    fRig->Send(fRig->Protocol().TurnParameter(0, NSFile_V7::kVoiceArea, 1, 0, 99, 127));
    EXPECT_TRUE(fRig->IdleUntil([this] { return EditorValue(0, 1, 0) == 99; }));
    EXPECT_TRUE(Alerts().empty());
}

TEST_F(SynthEndToEnd, AReleaseBringsANewUploadPatchInStepWithTheInstrument)
{
    Connect();
    CPatchFileCurrent fresh = fRig->Protocol().fSlots[3].fDocument;
    fresh.fTextpadData.SetText("Released");
    fRig->Send(fRig->Protocol().ReleaseSlot(2, fresh, "Fresh"));
    ASSERT_TRUE(fRig->IdleUntil(
        [this]
        { return Patch(2) != nullptr && Patch(2)->GetFlashName() == "Fresh" && InStep(2); }));
    EXPECT_TRUE(fRig->Synchronise());
    for (std::size_t slot : {0u, 1u, 3u})
        EXPECT_TRUE(InStep(slot));
    EXPECT_TRUE(Alerts().empty());
}

TEST_F(SynthEndToEnd, ABankUploadedDeletedAndDownloadedLeavesTheInstrumentsBankEqual)
{
    CSimFlashMemory& flash = fRig->Protocol().fFlash;
    const CFlashEntry::TBank bank(3);
    // A bank's list names its documents in order: a bank filled from its
    // first location comes back to the same locations.
    for (unsigned char location : {0, 1, 2, 3})
    {
        const std::size_t slot = location % 4;
        flash.Put(EFlashFileType::kPatch, CFlashEntry(bank, CFlashEntry::TLocation(location)),
                  "Bank " + std::to_string(location), NSFile_V11::kNoCategory,
                  NSSim::DocumentBytes(fRig->Protocol().fSlots[slot].fDocument));
    }
    std::map<CFlashEntry, CSimFlashMemory::SContent> before;
    for (const auto& [entry, content] : flash.Content(EFlashFileType::kPatch))
        if (entry.fBank == bank)
            before[entry] = content;
    // The directories read at the synchronisation know the bank.
    Connect();

    CFlashDumper* dumper = fRig->Manager().GetFlashDumper(CSimSynthRig::kPort);
    ASSERT_NE(dumper, nullptr);
    NSVostrane::CStringList log(300, 255);
    dumper->GetListFromFlash(File("bank.vxpList"), EFlashFileType::kPatch, bank, &log);
    ASSERT_TRUE(fRig->IdleUntil(
        [dumper] { return dumper->GetStatus() != CFlashDumper::EStatus::kRunning; }));
    EXPECT_EQ(dumper->GetStatus(), CFlashDumper::EStatus::kFinished);

    for (const auto& [entry, content] : before)
        flash.Erase(EFlashFileType::kPatch, entry);
    dumper->SendListToFlash(File("bank.vxpList"), EFlashFileType::kPatch, bank, &log);
    ASSERT_TRUE(fRig->IdleUntil(
        [dumper] { return dumper->GetStatus() != CFlashDumper::EStatus::kRunning; }));
    EXPECT_EQ(dumper->GetStatus(), CFlashDumper::EStatus::kFinished);

    std::map<CFlashEntry, CSimFlashMemory::SContent> after;
    for (const auto& [entry, content] : flash.Content(EFlashFileType::kPatch))
        if (entry.fBank == bank)
            after[entry] = content;
    ASSERT_EQ(after.size(), before.size());
    for (const auto& [entry, content] : before)
    {
        SCOPED_TRACE(testing::Message() << "location " << int(entry.fLocation.fValue));
        ASSERT_EQ(after.count(entry), 1u);
        EXPECT_EQ(after[entry].fName, content.fName);
        EXPECT_EQ(after[entry].fData, content.fData);
    }
}

TEST_F(SynthEndToEnd, BadInputEndsThePortWithItsAlertAndReplugSynchronisesAgain)
{
    struct SCase
    {
        const char* fName;
        CSimEditorProtocol::SScript fScript;
        // The alert's message: the port's status text, then the detail.
        const char* fAlert;
        bool fTimesOut;
    };
    const SCase cases[] = {
        {"exception 0x7E, code 5",
         {EKind::kException, {0x05}},
         "[STOP]The synth reported an error.\rStream execute error. Synth may be corrupted. "
         "Please turn it off and on..",
         false},
        {"unregistered command byte",
         {EKind::kData, {0x3E, 0x01, 0x00}},
         "[STOP]Bad data from the synth.\rUnregistered molecule.",
         false},
        // A new module of a type the catalogue lacks: the largest the type
        // byte holds, then context, id, column, row, colour, band width and
        // lock; its end cannot be known, so the port ends.
        {"new module of an unknown type",
         {EKind::kData, {0x30, 0xFF, 0x01, 0x01, 0x00, 0x00, 0x00, 0x00, 0x00}},
         "[STOP]Bad data from the synth.\rUnknown module type.",
         false},
        {"no answer", {EKind::kNoAnswer, {}}, "[STOP]Lost contact with the synth.", true},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.fName);
        fAnswerer->Forget();
        fRig->Protocol().ClearReceived();
        Connect();
        const CPatchFileCurrent document = fRig->Protocol().fSlots[0].fDocument;
        CPatch* kept = Patch(0);
        ASSERT_NE(kept, nullptr);
        const std::string body = NSSimDocuments::PatchBody(*kept, document);
        // The editor's next request, after a release, meets the bad answer.
        fRig->Protocol().ScriptNextAnswer(c.fScript);
        fRig->Send(fRig->Protocol().ReleaseSlot(1));
        ASSERT_TRUE(fRig->IdleUntil([this] { return fRig->Protocol().ScriptsLeft() == 0; }));
        const std::uint64_t asked = fClock.Milliseconds();
        // Waiting for an answer that never comes: time passes, a second a pass.
        ASSERT_TRUE(fRig->IdleUntil(
            [this]
            {
                if (!fRig->IsPortOpen())
                    return true;
                fRig->Advance(1000);
                return false;
            },
            100));
        const std::uint64_t waited = fClock.Milliseconds() - asked;
        if (c.fTimesOut)
        {
            EXPECT_GE(waited, 10000u);
            EXPECT_LE(waited, 12000u);
        }
        else
        {
            EXPECT_LT(waited, 10000u);
        }
        for (int pass = 0; pass < 20; ++pass)
            fRig->Pass();
        EXPECT_EQ(Alerts(), std::vector<std::string>{c.fAlert});
        EXPECT_EQ(Synth(), nullptr);
        // The patches keep their content and can be saved.
        EXPECT_EQ(NSSimDocuments::PatchBody(*kept, document), body);
        EXPECT_TRUE(kept->SaveToFile(Spec("Kept")));
        // Replugged, the editor is in step again. The slot patches' windows
        // are closed first: a synth found while a patch window is in front
        // is sent that window's patches instead of being read.
        fRig->Unplug();
        fRig->Pass();
        NSVostrane::CABCWindow::CloseAll();
        fAnswerer->Forget();
        Connect();
        for (std::size_t slot = 0; slot < 4; ++slot)
            EXPECT_TRUE(InStep(slot)) << "slot " << slot;
        EXPECT_TRUE(Alerts().empty());
        fRig->Unplug();
        ASSERT_TRUE(fRig->IdleUntil([this] { return !fRig->IsPortOpen(); }));
    }
}

TEST_F(SynthEndToEnd, ACorruptMessageIsDroppedAndTheSynchronisationGoesOn)
{
    Connect();
    fRig->Instrument().CorruptNextCrc();
    fRig->Send(fRig->Protocol().TurnParameter(0, NSFile_V7::kVoiceArea, 1, 0, 77, 127));
    fRig->Send(fRig->Protocol().ReleaseSlot(3));
    EXPECT_TRUE(fRig->Synchronise());
    EXPECT_TRUE(InStep(3));
    EXPECT_NE(EditorValue(0, 1, 0), 77);
    EXPECT_TRUE(fRig->IsPortOpen());
    EXPECT_TRUE(Alerts().empty());
}

TEST_F(SynthEndToEnd, ALocalPatchDownloadedIntoASlotBecomesTheInstrumentsDocument)
{
    Connect();
    CPatch* local = fPatches->CreateEmptyLocalPatch();
    ASSERT_NE(local, nullptr);
    NSSimDocuments::Fill(*local, 5, 9);
    CPatch* replaced = Patch(1);
    ASSERT_NE(replaced, nullptr);

    fPatches->DownLoadPatch(CSimSynthRig::kPort, TSlot(1), local);
    ASSERT_EQ(Patch(1), local);
    EXPECT_FALSE(replaced->IsConnected());
    // No synchronisation follows a download: the instrument's answer cleans
    // the patch.
    ASSERT_TRUE(fRig->IdleUntil([this] { return InStep(1); }));
    // The instrument holds the editor's patch, record by record.
    EXPECT_EQ(NSSimDocuments::DocumentBody(fRig->Protocol().fSlots[1].fDocument),
              NSSimDocuments::PatchBody(*local, fRig->Protocol().fSlots[1].fDocument));
    for (std::size_t slot = 0; slot < 4; ++slot)
        EXPECT_TRUE(InStep(slot)) << "slot " << slot;
    EXPECT_TRUE(Alerts().empty());
}

// The instrument's answer to a download arrives corrupt and is dropped: the
// editor never takes the slot for in step with the document it sent, and
// the answer it waits for never comes, so the port ends with the lost
// contact alert; the document stays a local patch, and the next
// synchronisation brings every slot back in step.
TEST_F(SynthEndToEnd, ADownloadWhoseAnswerArrivesCorruptIsNotTakenForDone)
{
    Connect();
    CPatch* local = fPatches->CreateEmptyLocalPatch();
    ASSERT_NE(local, nullptr);
    NSSimDocuments::Fill(*local, 5, 9);
    const CPatchFileCurrent before = fRig->Protocol().fSlots[1].fDocument;
    const std::string body = NSSimDocuments::PatchBody(*local, before);
    const auto believed = [this]
    {
        for (int session = 0; session < 256; ++session)
            if (Synth() != nullptr &&
                Synth()->IsSessionNumberOk(CSynth::TSlot(1), static_cast<NSVostrane::u8>(session)))
                return true;
        return false;
    };

    fRig->Protocol().ClearReceived();
    const std::uint64_t asked = fClock.Milliseconds();
    const std::size_t downloads = fRig->CountReceived(CMDumpBubbleDestination::kCommand);
    fPatches->DownLoadPatch(CSimSynthRig::kPort, TSlot(1), local);
    ASSERT_EQ(Patch(1), local);
    // The slot's focus goes first; the answer after it is the download's.
    ASSERT_TRUE(fRig->IdleUntil([this] { return !fRig->Protocol().Received().empty(); }));
    fRig->Instrument().CorruptNextCrc();
    // Waiting for the answer: time passes, a second a pass.
    ASSERT_TRUE(fRig->IdleUntil(
        [&]
        {
            if (!fRig->IsPortOpen())
                return true;
            EXPECT_FALSE(believed()) << "the slot was taken for in step";
            EXPECT_TRUE(Alerts().empty());
            fRig->Advance(1000);
            return false;
        },
        100));
    // The document went out once, and it was its answer that was lost.
    EXPECT_EQ(fRig->CountReceived(CMDumpBubbleDestination::kCommand), downloads + 1);
    const std::uint64_t waited = fClock.Milliseconds() - asked;
    EXPECT_GE(waited, 10000u);
    EXPECT_LE(waited, 14000u);
    for (int pass = 0; pass < 20; ++pass)
        fRig->Pass();
    EXPECT_EQ(Alerts(), std::vector<std::string>{"[STOP]Lost contact with the synth."});
    EXPECT_EQ(Synth(), nullptr);
    EXPECT_FALSE(local->IsConnected());
    EXPECT_EQ(NSSimDocuments::PatchBody(*local, before), body);

    // Replugged, the editor reads the instrument's slots again (its windows
    // closed first, as a window in front would be sent instead).
    fRig->Unplug();
    fRig->Pass();
    NSVostrane::CABCWindow::CloseAll();
    fAnswerer->Forget();
    Connect();
    for (std::size_t slot = 0; slot < 4; ++slot)
        EXPECT_TRUE(InStep(slot)) << "slot " << slot;
    EXPECT_TRUE(Alerts().empty());
}

TEST_F(SynthEndToEnd, ASlotUploadedIntoANewPatchIsTheInstrumentsDocument)
{
    Connect();
    // The instrument's slot changes behind the editor's back.
    CPatchFileCurrent changed = fRig->Protocol().fSlots[0].fDocument;
    changed.fTextpadData.SetText("Changed on the instrument");
    fRig->Protocol().fSlots[2].fDocument = changed;
    CPatch* old = Patch(2);

    CPatch* uploaded = fPatches->CreateEmptyUploadPatch(CSimSynthRig::kPort, TSlot(2), false);
    ASSERT_NE(uploaded, nullptr);
    ASSERT_TRUE(fRig->Synchronise());
    EXPECT_EQ(Patch(2), uploaded);
    EXPECT_NE(uploaded, old);
    for (std::size_t slot = 0; slot < 4; ++slot)
        EXPECT_TRUE(InStep(slot)) << "slot " << slot;
    EXPECT_TRUE(Alerts().empty());
}

TEST_F(SynthEndToEnd, ADisconnectedPatchStaysLocalAndItsSlotIsFilledAgainFromTheInstrument)
{
    Connect();
    CPatch* leaving = Patch(3);
    ASSERT_NE(leaving, nullptr);
    const std::string body =
        NSSimDocuments::PatchBody(*leaving, fRig->Protocol().fSlots[3].fDocument);

    fPatches->DisconnectPatch(leaving);
    EXPECT_FALSE(leaving->IsConnected());
    ASSERT_TRUE(fRig->Synchronise());
    ASSERT_NE(Patch(3), nullptr);
    EXPECT_NE(Patch(3), leaving);
    EXPECT_TRUE(InStep(3));
    // The patch that left keeps its content.
    EXPECT_EQ(NSSimDocuments::PatchBody(*leaving, fRig->Protocol().fSlots[3].fDocument), body);
    EXPECT_TRUE(Alerts().empty());
}

TEST_F(SynthEndToEnd, UnpluggingShowsTheLostContactAlertOnceAndLeavesNothing)
{
    Connect();
    fRig->Unplug();
    ASSERT_TRUE(fRig->IdleUntil([this] { return !fRig->IsPortOpen() && !Alerts().empty(); }));
    for (int pass = 0; pass < 20; ++pass)
        fRig->Pass();
    EXPECT_EQ(Alerts().size(), 1u);
    EXPECT_EQ(Synth(), nullptr);
    EXPECT_EQ(fRig->Manager().GetActivePortCount(), 0);
}

} // namespace
} // namespace NSSynthEndToEnd
