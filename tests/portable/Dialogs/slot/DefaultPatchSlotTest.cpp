// A default patch opened without a patch in front while an instrument is
// connected: the application asks with the slot dialog, titled for a new
// patch and without Upload, and opens the patch where the answer says.

#include "tests/gui/app/editorendtoend/EditorEndToEndFixture.h"

#include "Vostrane/Core/controls/CPushButtonView.h"
#include "Vostrane/Core/controls/CRadioButtonGroupView.h"
#include "Vostrane/Core/files/CDirSpec.h"
#include "Vostrane/Core/files/CFileSpec.h"
#include "portable/Dialogs/CDialogSlot.h"
#include "portable/Patch/managers/CPatchManager.h"
#include "portable/Patch/performance/CPerformance.h"
#include "tests/support/CModalDialogActor.h"

#include <ostream>

namespace NSEditorEndToEndTest
{
namespace
{

// The test runs the same scenario once for each answer to the slot dialog. It saves a recognisable
// patch as the default, closes the slots' windows and then calls the application's handler for
// opening a default patch. The dialog is answered from the application's idle hook while that call
// is still running. What the hook reads goes into locals, which are checked once the edits have
// settled.
enum class EAnswer
{
    kSlotC,
    kLocal,
    kCancel,
};

// GoogleTest finds this by argument-dependent lookup, and PrintToStringParamName makes the text
// the end of the test's name. Each text must therefore be unique and hold only letters, digits or
// underscores.
void PrintTo(EAnswer answer, std::ostream* out)
{
    switch (answer)
    {
    case EAnswer::kSlotC:
        *out << "SlotC";
        return;
    case EAnswer::kLocal:
        *out << "Local";
        return;
    case EAnswer::kCancel:
        *out << "Cancel";
        return;
    }
}

class DefaultPatchSlotTest : public EditorEndToEndFixture,
                             public ::testing::WithParamInterface<EAnswer>
{
protected:
    static CPatchManager& Patches() { return *CPatchManager::gManager; }
};

TEST_P(DefaultPatchSlotTest, TheSlotDialogAsksWhereTheDefaultPatchGoes)
{
    Plug();
    ASSERT_TRUE(Synchronised());
    // The default patch's modules per area (FX, voice).
    std::size_t modules[2] = {};
    {
        // The block ends this patch's life before the test counts patches or looks for one in
        // front. Only its two module counts are kept.
        CPatch patch(false, nullptr);
        NSTestSupport::CPatchWindowHost::FillFixture(patch);
        patch.ClearAllDirtyFlags();
        // Saved before the handler runs, because the patch it opens is recognised by this file's
        // module counts.
        ASSERT_TRUE(patch.SaveToFile(*NSVostrane::CDirSpec::NewFromPreferenceFolder("InitPatch1")));
        modules[0] = patch.GetPatchData(NSFile_V7::kFXArea).size();
        modules[1] = patch.GetPatchData(NSFile_V7::kVoiceArea).size();
    }
    // The default patch's own modules, told from a slot's patch.
    const auto isDefault = [&modules](CPatch const& patch)
    {
        // Only the counts are compared, not the modules themselves, so this tells two patches
        // apart only if an area differs in size.
        return patch.GetPatchData(NSFile_V7::kFXArea).size() == modules[0] &&
               patch.GetPatchData(NSFile_V7::kVoiceArea).size() == modules[1];
    };
    CPerformance* performance =
        CPortManager::gManager->GetSynth(CSimSynthRig::kPort)->GetPerformance();
    ASSERT_NE(performance, nullptr);
    // The slots' windows closed: no patch is in front.
    for (unsigned char slot = 0; slot < CPerformance::kNumberOfSlots; ++slot)
        if (CPatch* patch = performance->GetPatch(CPatch::TSlot(slot));
            patch != nullptr && patch->GetPatchView() != nullptr)
            patch->GetPatchView()->TryClosing();
    // A window need not be gone when TryClosing returns, so the test passes until the manager has
    // no top patch. The scenario starts from that state.
    ASSERT_TRUE(PassUntil([this] { return Patches().GetTopPatch() == nullptr; }));
    ASSERT_TRUE(EditsSettled());
    // Kept to be compared by address later and not dereferenced after the command, since the slot
    // C answer puts another patch in its place.
    CPatch* slotC = performance->GetPatch(CPatch::TSlot(2));
    ASSERT_NE(slotC, nullptr);
    // If slot C's patch had the same counts as the default, the isDefault check after the command
    // would prove nothing.
    ASSERT_FALSE(isDefault(*slotC));
    // The baseline for all three answers: replacing slot C's patch or cancelling leaves the count
    // equal, opening locally adds one.
    const auto patches = Patches().GetNumberOfPatches();
    const EAnswer answer = GetParam();
    std::string title;
    // Starts as true so that the check below fails if the hook never saw the dialog.
    bool upload = true;
    // Must exist before the command, which returns only after the dialog has been answered. The
    // choice is made in pass 0 and the button pushed in pass 1, so the dialog's loop runs in
    // between.
    NSTestSupport::CModalDialogActor<CDialogSlot> driver(
        fEditor->fOnIdle,
        [&](CDialogSlot& dialog, int pass)
        {
            // The cancelled run also chooses Local (index 4) first, so it shows that Cancel drops
            // a changed choice.
            if (pass == 0)
            {
                char text[256] = {};
                dialog.GetTitle(text);
                title = text;
                upload = dialog.GetUploadButton() != nullptr;
                // Slot C, or "Local" after the four slots.
                dialog.GetRadioGroup().RequestChange(answer == EAnswer::kSlotC ? 2 : 4);
            }
            else if (pass == 1)
                (answer == EAnswer::kCancel ? dialog.GetCancelButton() : dialog.GetOKButton())
                    .Push(true);
        });

    fEditor->HandleDefaultPatchOpen(1);
    ASSERT_TRUE(EditsSettled());

    EXPECT_EQ(driver.Opened(), 1);
    EXPECT_EQ(title, "Slot Selection - New patch");
    EXPECT_FALSE(upload);
    // Read again, because the command may have put another patch into the slot.
    CPatch* inSlotC = performance->GetPatch(CPatch::TSlot(2));
    switch (answer)
    {
    case EAnswer::kSlotC:
        ASSERT_NE(inSlotC, nullptr);
        EXPECT_NE(inSlotC, slotC);
        EXPECT_TRUE(inSlotC->IsConnected());
        EXPECT_TRUE(isDefault(*inSlotC));
        // One patch came and one went, so the total is unchanged.
        EXPECT_EQ(Patches().GetNumberOfPatches(), patches);
        break;
    case EAnswer::kLocal:
        EXPECT_EQ(inSlotC, slotC);
        // An ASSERT, as the top patch is examined next and has to be the one just added.
        ASSERT_EQ(Patches().GetNumberOfPatches(), patches + 1);
        ASSERT_NE(Patches().GetTopPatch(), nullptr);
        EXPECT_FALSE(Patches().GetTopPatch()->IsConnected());
        EXPECT_TRUE(isDefault(*Patches().GetTopPatch()));
        break;
    case EAnswer::kCancel:
        EXPECT_EQ(inSlotC, slotC);
        EXPECT_EQ(Patches().GetNumberOfPatches(), patches);
        break;
    }
    EXPECT_TRUE(fAnswerer->Shown().empty()) << fAlertTexts.size() << " alert(s)";
}

INSTANTIATE_TEST_SUITE_P(Answers, DefaultPatchSlotTest,
                         ::testing::Values(EAnswer::kSlotC, EAnswer::kLocal, EAnswer::kCancel),
                         ::testing::PrintToStringParamName());

} // namespace
} // namespace NSEditorEndToEndTest
