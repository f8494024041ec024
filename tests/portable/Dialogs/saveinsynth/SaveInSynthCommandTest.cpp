// Save in Synth of a slot's patch window: the dialog it opens for the
// window's slot, named after the patch in patch mode, stores that slot into
// the location the user chooses.

#include "tests/portable/Dialogs/saveinsynth/SaveInSynthFixture.h"

#include "tests/support/CModalDialogActor.h"

namespace NSSaveInSynthTest
{
namespace
{

// Runs the command the way the editor does, from the patch window's menu down to the instrument's
// flash. An actor set up beforehand works the dialog from the idle hook, since the menu call
// itself opens it. The checks then follow the store outward: the command the instrument logged,
// the flash directory and the remembered place.
class SaveInSynthCommandTest : public SaveInSynthFixture
{
};

TEST_F(SaveInSynthCommandTest, TheWindowsSlotIsStoredIntoTheChosenLocation)
{
    ConnectWithFlash();
    constexpr unsigned char kSlot = 1;
    CPatch* patch = Patch(kSlot);
    ASSERT_NE(patch, nullptr);
    ASSERT_FALSE(patch->IsPerformancePatch()) << "the synth is in patch mode";
    Host(patch);
    ASSERT_TRUE(fRig->IdleUntil([patch] { return !patch->IsLocked(); }));
    std::string title;
    NSTestSupport::CModalDialogActor<CDialogSaveInSynth> driver(
        fApp->fOnIdle,
        [&](CDialogSaveInSynth& dialog, int pass)
        {
            // Each pass takes one step, and the bank must come before the location, because a
            // newly chosen bank puts the location back to the first.
            WaitForInstruments();
            switch (pass)
            {
            case 0:
                title = Text(dialog.GetTitleText());
                dialog.GetBankPopup().RequestIndex(4);
                return;
            case 1:
                dialog.GetLocationPopup().RequestIndex(10);
                return;
            case 2:
                dialog.GetStoreButton().Push(true);
                return;
            default:
                return;
            }
        });

    fWindow->HandleMenuSelection(nullptr, CPatchView::kCmdSaveInSynth);

    EXPECT_EQ(driver.Opened(), 1);
    ASSERT_NE(Synth(), nullptr) << "the instrument's port is still there";
    EXPECT_EQ(title, "Save  \"" + patch->GetFlashName() + "\"");
    ASSERT_FALSE(Memory().fSlotCommands.empty());
    EXPECT_EQ(Memory().fSlotCommands.back().fCommand, CSimFlashMemory::kStore);
    EXPECT_EQ(Memory().fSlotCommands.back().fSlot, kSlot);
    EXPECT_EQ(Memory().fSlotCommands.back().fEntry, At(4, 10));
    // The directory is read only once the synth is unlocked, when the store has been answered.
    ASSERT_TRUE(fRig->IdleUntil([this] { return !Synth()->IsSynthLocked(); }));
    EXPECT_TRUE(Flash(kPatch).Exists(At(4, 10)));
    EXPECT_TRUE(Alerts().empty());
    // The preferences hold zero-based menu indices, the same numbers At takes.
    EXPECT_EQ(fPrefs->fData.fSaveInSynthBank, 4);
    EXPECT_EQ(fPrefs->fData.fSaveInSynthLocation, 10);
}

} // namespace
} // namespace NSSaveInSynthTest
