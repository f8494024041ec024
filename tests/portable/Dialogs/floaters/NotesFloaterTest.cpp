// The notes floater over real patches: the top patch's text taken when no
// edit is pending, an edit handed over on the next idle pass (cut, marked
// edited, sent to the simulated instrument), a locked patch keeping it
// pending, no top patch, another patch coming on top before the hand-over,
// and a text pad change from the instrument.

#include "tests/portable/Dialogs/floaters/FloaterFixture.h"

#include "Vostrane/Core/app/CKeySpec.h"
#include "gui/widgets/CEditTextView.h"
#include "messages/CBubble.h"
#include "messages/patch/CMNotePadDump.h"
#include "portable/Dialogs/CDialogNotes.h"

#include <algorithm>

namespace NSFloaterTest
{
namespace
{

// Tests drive one floater through the helpers below, which all use fFloater, so OpenFloater has to
// run before Type, Idle or Shown. Idle passes run only where a test asks for one, which lets it
// look at an edit between the typing and the hand-over.
class NotesFloaterTest : public FloaterFixture
{
protected:
    CDialogNotes& OpenFloater()
    {
        // Adopt takes over the window and returns a plain pointer, so fFloater does not own it.
        // The ForceSetup that follows brings the top patch's text into the field before a test
        // reads it.
        fFloater = NSVostrane::CABCWindow::Adopt(std::make_unique<CDialogNotes>());
        fFloater->Prime();
        fApp->ForceSetup();
        return *fFloater;
    }

    // The user types the characters into the floater's field; no idle pass
    // runs.
    void Type(std::string const& text)
    {
        for (char c : text)
        {
            NSVostrane::CKeySpec key;
            // Only the key press is sent, not the release. The casts to u8 keep a character above
            // 127 from turning into a negative value.
            key.fState = NSVostrane::CKeySpec::kDown;
            key.fASCII = static_cast<u8>(c);
            key.fMacMessage = static_cast<u8>(c);
            fFloater->Editor().HandleKeyDownUp(&key);
        }
    }

    // One idle pass of the floater, as the application's idle runs it.
    void Idle() { fFloater->DriveIdle(); }

    static void SetText(CPatch& patch, std::string const& text)
    {
        CBubble bubble;
        bubble.fMolecules.push_back(
            std::make_unique<CMNotePadDump>(NSFile_V11::CTextpadData_11(text)));
        // The text arrives as a message to the patch, not to the floater. An open floater shows it
        // only after a ForceSetup, which the callers run themselves.
        patch.BubbleInput(bubble, kForceSetup);
    }

    std::string Shown() const { return fFloater->Editor().GetString(); }

    CDialogNotes* fFloater = nullptr;
};

TEST_F(NotesFloaterTest, TheTopPatchsTextIsShownUnlessAnEditIsPending)
{
    CPatch& first = OpenPatch();
    SetText(first, "first notes");
    CDialogNotes& floater = OpenFloater();
    EXPECT_EQ(Shown(), "first notes");
    EXPECT_TRUE(floater.Editor().IsEnabled());

    CPatch& second = OpenPatch();
    SetText(second, "second notes");
    fApp->ForceSetup();
    EXPECT_EQ(Shown(), "second notes");

    // A pending edit is not overwritten by the patch's text.
    Type("!");
    // The patch's own text changes while "!" is pending. The check below asks only that the new
    // text is not shown, so it does not depend on where the caret put the character.
    SetText(second, "changed meanwhile");
    fApp->ForceSetup();
    EXPECT_TRUE(floater.IsEditPending());
    EXPECT_NE(Shown(), "changed meanwhile");
}

TEST_F(NotesFloaterTest, AnEditIsHandedToThePatchOnTheNextIdlePassCutAndSent)
{
    struct SCase
    {
        const char* name;
        std::string before;
        std::size_t stored;
    };
    // Typing "abc" gives 0 + 3 = 3 characters in the first case, and 1100 + 3 = 1103 in the
    // second, of which 1024 are stored.
    const SCase cases[] = {{"a short text", "", 3},
                           {"a text at the limit", std::string(1100, 'x'), 1024}};
    CPatch& patch = OpenPatch();
    BoundPerformance(patch);
    CDialogNotes& floater = OpenFloater();
    for (SCase const& c : cases)
    {
        SCOPED_TRACE(c.name);
        floater.Editor().SetString(c.before);
        // Forgetting earlier messages and clearing the edited flag after the field is filled means
        // that what is found later comes from the typing and the idle pass alone.
        fSlotRig->Forget();
        patch.ClearEditedFlag();
        Type("abc");
        EXPECT_TRUE(floater.IsEditPending());
        EXPECT_NE(patch.GetTextpad().GetText(), Shown()) << "nothing handed over before idle";

        Idle();
        EXPECT_FALSE(floater.IsEditPending());
        const std::string stored = patch.GetTextpad().GetText();
        EXPECT_EQ(stored.size(), c.stored);
        // Compares with the first 1024 characters of the field, which holds whether or not the
        // field itself was shortened.
        EXPECT_EQ(stored, Shown().substr(0, 1024));
        EXPECT_TRUE(patch.IsEdited());
        std::vector<std::string> dumped;
        // Each frame sent for slot A is decoded into its molecules and only the note pad dumps are
        // picked out, so other edits to the slot do not disturb the comparison.
        for (auto const& frame : fSlotRig->Edits(kSlotA))
            for (auto const& molecule : NSTestSupport::CSynthSlotRig::Molecules(frame))
                if (auto const* dump = dynamic_cast<CMNotePadDump const*>(molecule.get()))
                    dumped.push_back(dump->GetText());
        // Exactly one dump with the cut text: a missing one, a repeated one or one with the full
        // 1103 characters would fail.
        EXPECT_EQ(dumped, std::vector<std::string>{stored});
    }
}

TEST_F(NotesFloaterTest, ALockedPatchKeepsTheEditPendingUntilItIsUnlocked)
{
    CPatch& patch = OpenPatch(true);
    ASSERT_TRUE(patch.IsLocked());
    CDialogNotes& floater = OpenFloater();
    Type("later");
    // Two passes, because an attempt refused by the lock must not use up the edit.
    Idle();
    Idle();
    EXPECT_TRUE(floater.IsEditPending());
    EXPECT_EQ(patch.GetTextpad().GetText(), "");

    // Clearing the dirty flags releases the lock here; the next idle pass then hands over the edit
    // without any further typing.
    patch.ClearAllDirtyFlags();
    Idle();
    EXPECT_FALSE(floater.IsEditPending());
    EXPECT_EQ(patch.GetTextpad().GetText(), "later");
}

TEST_F(NotesFloaterTest, WithoutATopPatchTheFieldIsEmptyAndDisabled)
{
    CPatch& patch = OpenPatch();
    SetText(patch, "notes");
    CDialogNotes& floater = OpenFloater();
    EXPECT_EQ(Shown(), "notes");

    // Take gives ownership of the patch's window back, and resetting it destroys the window, which
    // leaves no patch on top.
    NSVostrane::CABCWindow::Take(patch.GetPatchView()).reset();
    fApp->ForceSetup();
    EXPECT_EQ(Shown(), "");
    EXPECT_FALSE(floater.Editor().IsEnabled());
    EXPECT_FALSE(floater.IsEditPending());
}

TEST_F(NotesFloaterTest, AnEditTypedForOnePatchGoesOnlyToThatPatchWhenAnotherComesOnTop)
{
    struct SCase
    {
        const char* name;
        bool firstLocked;
    };
    for (SCase const& c :
         {SCase{"an unlocked first patch", false}, SCase{"a locked first patch", true}})
    {
        SCOPED_TRACE(c.name);
        CPatch& first = OpenPatch(c.firstLocked);
        CPatch& second = OpenPatch();
        SetText(second, "second's own");
        // The second patch was opened last, so the first is brought to the front before the
        // floater opens; the typing then belongs to the first.
        first.GetPatchView()->Activate();
        CDialogNotes& floater = OpenFloater();
        Type("typed for first");

        // The second window comes to the front before any idle pass.
        second.GetPatchView()->Activate();
        EXPECT_EQ(CPatchManager::gManager->GetTopPatch(), &second);
        // The switch itself settles the edit: an unlocked first patch gets it at once, a locked
        // one has it set aside and counted by CountHeldEdits. In both cases nothing is pending any
        // more, so the field is free for the second patch's text.
        EXPECT_FALSE(floater.IsEditPending());
        EXPECT_EQ(Shown(), "second's own");
        EXPECT_EQ(second.GetTextpad().GetText(), "second's own");
        EXPECT_EQ(first.GetTextpad().GetText(), c.firstLocked ? "" : "typed for first");
        EXPECT_EQ(floater.CountHeldEdits(), c.firstLocked ? 1u : 0u);

        // An idle pass with the second patch on top must not deliver the held edit to it.
        Idle();
        EXPECT_EQ(second.GetTextpad().GetText(), "second's own");
        if (c.firstLocked)
        {
            // Once unlocked, the first patch gets its held edit although the second is still on
            // top.
            first.ClearAllDirtyFlags();
            Idle();
            EXPECT_EQ(first.GetTextpad().GetText(), "typed for first");
            EXPECT_EQ(floater.CountHeldEdits(), 0u);
        }
        // Rebuilds the fixture for the next case; the patches and the floater of this one must not
        // be used after this.
        TearDown();
        SetUp();
    }
}

TEST_F(NotesFloaterTest, AHeldEditForAPatchThatHasGoneIsDropped)
{
    CPatch& first = OpenPatch(true);
    CPatch& second = OpenPatch();
    first.GetPatchView()->Activate();
    CDialogNotes& floater = OpenFloater();
    Type("nowhere");
    second.GetPatchView()->Activate();
    ASSERT_EQ(floater.CountHeldEdits(), 1u);

    // The first patch's window closes: the manager deletes the patch.
    NSVostrane::CABCWindow::Take(first.GetPatchView()).reset();
    // The order matters: the manager's pass deletes the patch, and the floater's pass after it
    // finds the held edit without a patch and drops it.
    CPatchManager::gManager->Idle();
    Idle();
    EXPECT_EQ(floater.CountHeldEdits(), 0u);
    EXPECT_EQ(second.GetTextpad().GetText(), "");
}

TEST_F(NotesFloaterTest, ATextPadFromTheInstrumentReplacesTheTextUnlessAnEditIsPending)
{
    CPatch& patch = OpenPatch();
    BoundPerformance(patch);
    CDialogNotes& floater = OpenFloater();
    // Sends the text as slot 0 of the simulated instrument would, with the session that slot has
    // at that moment, then runs a setup so that the floater can take it up.
    auto fromInstrument = [this](std::string const& text)
    {
        CBubble bubble;
        bubble.fMolecules.push_back(
            std::make_unique<CMNotePadDump>(NSFile_V11::CTextpadData_11(text)));
        fSlotRig->SendFromInstrument(NSTestSupport::CSynthSlotRig::Data(bubble), 0,
                                     fSlotRig->Instrument().fSlots.at(0).fSession);
        fApp->ForceSetup();
    };

    fromInstrument("from the panel");
    EXPECT_EQ(patch.GetTextpad().GetText(), "from the panel");
    EXPECT_EQ(Shown(), "from the panel");

    Type("+");
    // The patch has changed on the instrument's side, but the typed "+" is still pending and keeps
    // the field from being overwritten.
    fromInstrument("again from the panel");
    EXPECT_TRUE(floater.IsEditPending());
    EXPECT_NE(Shown(), "again from the panel");
}

} // namespace
} // namespace NSFloaterTest
