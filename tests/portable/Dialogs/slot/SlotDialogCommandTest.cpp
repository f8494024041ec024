// Patch Download of a slot's patch window: the slot dialog it opens, and
// what each answer does with the window's patch.

#include "tests/portable/Dialogs/slot/SlotDialogFixture.h"

#include "tests/support/CModalDialogActor.h"

namespace NSSlotDialogTest
{
namespace
{

// Calls Patch Download from the window of a slot's patch while two instruments are connected, and
// follows that patch to where the answer sends it. The command runs the dialog, which is answered
// from the idle hook before the command returns. The cases share one rig, so each asks from
// another slot of the first instrument and is not disturbed by what an earlier one changed.
class SlotDialogCommandTest : public SlotDialogFixture
{
};

TEST_F(SlotDialogCommandTest, LocalDisconnectsASlotDownloadsAndCancelChangesNothing)
{
    Connect();
    ConnectSecond(0);
    enum class EEnd
    {
        kLocal,
        kSecondsSlotC,
        kCancel,
    };
    struct SCase
    {
        const char* fName;
        unsigned char fSlot; // of the first instrument, whose window asks
        s16 fPicked;         // the radio button chosen
        bool fOK;            // else Cancel
        EEnd fEnd;
    };
    // Index 6 is the second instrument's slot C (4 + 2) and 8 is Local. The cancelled case picks 6
    // too, so that Cancel has a real change to drop.
    const SCase cases[] = {
        {"cancel", 0, 6, false, EEnd::kCancel},
        {"local", 1, 8, true, EEnd::kLocal},
        {"second's slot C", 2, 6, true, EEnd::kSecondsSlotC},
    };
    for (SCase const& c : cases)
    {
        SCOPED_TRACE(c.fName);
        CPatch* patch = Patch(c.fSlot);
        ASSERT_NE(patch, nullptr);
        Host(patch);
        ASSERT_TRUE(fRig->IdleUntil([patch] { return !patch->IsLocked(); }));
        // Taken before the command, since it is expected both in the dialog's title and, after a
        // download, as the name of the target slot.
        const std::string name = patch->GetFlashName();
        std::string title;
        NSTestSupport::CModalDialogActor<CDialogSlot> driver(
            fApp->fOnIdle,
            [&](CDialogSlot& dialog, int pass)
            {
                WaitForInstruments();
                // The choice and the button fall into separate passes, so the dialog's loop runs
                // between them.
                if (pass == 0)
                {
                    title = WindowTitle(dialog);
                    dialog.GetRadioGroup().RequestChange(c.fPicked);
                }
                else if (pass == 1)
                    (c.fOK ? dialog.GetOKButton() : dialog.GetCancelButton()).Push(true);
            });

        fWindow->HandleMenuSelection(nullptr, CPatchView::kCmdPatchDownload);
        // The transfer may go on after the command returns. Both synths are waited for, since
        // Local has the first one's slot filled again and a download goes to the second; a missing
        // synth does not hold up the wait.
        ASSERT_TRUE(fRig->IdleUntil(
            [this]
            {
                for (TPort port : {CSimSynthRig::kPort, kSecondPort})
                    if (CSynth const* synth = fRig->Manager().GetSynth(port);
                        synth != nullptr && synth->IsSynthLocked())
                        return false;
                return true;
            }));

        EXPECT_EQ(driver.Opened(), 1);
        EXPECT_EQ(title, "Slot Selection - " + name);
        switch (c.fEnd)
        {
        case EEnd::kCancel:
            EXPECT_TRUE(patch->IsConnected());
            EXPECT_EQ(patch->GetPortNumber(), CSimSynthRig::kPort.fValue);
            EXPECT_EQ(patch->GetSlotNumber().fValue, c.fSlot);
            EXPECT_EQ(Patch(c.fSlot), patch);
            break;
        case EEnd::kLocal:
            // The patch itself lives on without a synth; only its place in the slot is taken by
            // another.
            EXPECT_FALSE(patch->IsConnected());
            EXPECT_NE(Patch(c.fSlot), patch) << "the slot is filled again from the synth";
            break;
        case EEnd::kSecondsSlotC:
            EXPECT_TRUE(patch->IsConnected());
            EXPECT_EQ(patch->GetPortNumber(), kSecondPort.fValue);
            EXPECT_EQ(patch->GetSlotNumber().fValue, 2);
            // The manager's name for the slot must follow as well, not just the port and slot the
            // patch reports.
            EXPECT_EQ(fRig->Manager().GetSlotPatchName(kSecondPort, TSlot(2)), name);
            break;
        }
        EXPECT_TRUE(Alerts().empty());
    }
}

} // namespace
} // namespace NSSlotDialogTest
