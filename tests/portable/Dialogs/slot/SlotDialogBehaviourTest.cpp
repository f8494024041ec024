// The slot selection dialog while it is open: the selection it starts with,
// the synths that come and go, its answer in the caller's info, the Upload
// button and the title.

#include "tests/portable/Dialogs/slot/SlotDialogFixture.h"

namespace NSSlotDialogTest
{
namespace
{

// Each test opens a held dialog on a caller's info, acts on it through Pick and Press, and then
// reads both the dialog and the info. The dialog writes its answer into that info, so the info is
// declared first and has to outlive it. Where a test opens several dialogs in turn, it ends each
// with a button and Release before opening the next.
class SlotDialogBehaviourTest : public SlotDialogFixture
{
protected:
    // The index counts all radio buttons: four for each connected synth in port order, then Local.
    // With two synths, 5 is the second one's slot B and 8 is Local.
    void Pick(s16 index)
    {
        fDialog->GetRadioGroup().RequestChange(index);
        Settle();
    }
    void Press(NSVostrane::CPushButtonView& button)
    {
        button.Push(true);
        Settle();
    }
    // Moves the slot focus and passes until the synth has taken it.
    void Focus(TPort port, TSlot slot)
    {
        fRig->Manager().SetFocusedSlot(port, slot);
        // The synth is looked up anew in each pass, and a missing one counts as not ready.
        ASSERT_TRUE(fRig->IdleUntil(
            [&]
            {
                CSynth const* synth = fRig->Manager().GetSynth(port);
                return synth != nullptr && !synth->IsSynthLocked();
            }));
        ASSERT_TRUE(fRig->Manager().DoesSlotFocusExist());
        ASSERT_EQ(fRig->Manager().GetFocusedSlot(), slot);
    }
};

TEST_F(SlotDialogBehaviourTest, TheFocusedSlotIsSelectedWhateverTheInfoSays)
{
    Connect();
    ConnectSecond(0);
    // Comes after ConnectSecond, because the synth plugged last holds the slot focus and would
    // otherwise give the selection.
    Focus(CSimSynthRig::kPort, TSlot(2));
    struct SCase
    {
        const char* fName;
        bool fLocal;
        unsigned char fPort, fSlot;
    };
    // Both infos disagree with the focus: followed literally, they would select index 8 (Local)
    // and index 7 (4 + 3). Index 2 is expected each time.
    const SCase cases[] = {{"local", true, 0, 0}, {"port 2 slot D", false, 1, 3}};
    for (SCase const& c : cases)
    {
        SCOPED_TRACE(c.fName);
        TInfo info("", false);
        if (c.fLocal)
            info.SetLocalSelected();
        else
            info.SetSelected(TPort(c.fPort), TSlot(c.fSlot));
        CDialogSlot& dialog = Open(info);
        EXPECT_EQ(dialog.GetSelectedIndex(), 2);
        EXPECT_EQ(dialog.GetSelectedPort().fValue, CSimSynthRig::kPort.fValue);
        EXPECT_EQ(dialog.GetSelectedSlot(), TSlot(2));
        EXPECT_EQ(Buttons()[2], "Slot C *");
        Press(dialog.GetCancelButton());
        // The dialog has to go before the info, which ends with this round of the loop.
        Release();
    }
}

TEST_F(SlotDialogBehaviourTest, ASecondSynthPluggedWhileOpenAddsItsGroupAndKeepsTheSelection)
{
    Connect();
    Focus(CSimSynthRig::kPort, TSlot(1));
    TInfo info("", false);
    CDialogSlot& dialog = Open(info);
    ASSERT_EQ(Groups().size(), 1u);

    // Plugged before opening, the second synth would take the starting selection. An open dialog
    // has to keep its own.
    ConnectSecond(0);
    Settle();

    EXPECT_EQ(Groups(),
              (std::vector<std::string>{"Port 1: Left | Sim A | Sim B | Sim C | Sim D |",
                                        "Port 2: Right | Slot A | Slot B | Slot C | Slot D |"}));
    // Captions repeat for each synth, so only the position tells them apart. Local moves from
    // index 4 to 8.
    EXPECT_EQ(Buttons(),
              (std::vector<std::string>{"Slot A", "Slot B *", "Slot C", "Slot D", "Slot A",
                                        "Slot B", "Slot C", "Slot D", "Local"}));
    EXPECT_EQ(dialog.GetSelectedPort().fValue, CSimSynthRig::kPort.fValue);
    EXPECT_EQ(dialog.GetSelectedSlot(), TSlot(1));
    EXPECT_EQ(dialog.GetSlotCount(kSecondPort), 4);
}

TEST_F(SlotDialogBehaviourTest, TheSelectedSynthUnpluggedFallsBackToLocal)
{
    Connect();
    TInfo info("", false);
    CDialogSlot& dialog = Open(info);
    // The dialog must start on a synth's slot, or the fallback to Local would not be seen.
    ASSERT_NE(dialog.GetSelectedPort().fValue, CDialogSlot::TPortOrLocal::kNone);

    UnplugFirst();
    Settle();

    EXPECT_EQ(Buttons(), std::vector<std::string>{"Local *"});
    EXPECT_TRUE(Groups().empty());
    EXPECT_EQ(dialog.GetSelectedPort().fValue, CDialogSlot::TPortOrLocal::kNone);
    // OK now has to answer Local rather than the port that has gone.
    Press(dialog.GetOKButton());
    EXPECT_TRUE(dialog.IsMarkedForClosing());
    EXPECT_FALSE(info.IsCancel());
    EXPECT_TRUE(info.IsLocalSelected());
}

TEST_F(SlotDialogBehaviourTest, OKAndUploadAnswerTheSelectionAndCancelKeepsTheInfosOwn)
{
    Connect();
    ConnectSecond(0);
    struct SCase
    {
        const char* fName;
        s16 fPicked; // the radio button chosen
        int fButton; // 0 OK, 1 Cancel, 2 Upload
        CDialogSlot::EExitButton fExit;
        bool fLocal;
        unsigned char fPort, fSlot;
    };
    // Index 5 is 4 + 1, so port 1 and slot 1; index 6 is port 1 and slot 2. The cancelled case
    // picks 5 as well but expects port 0 and slot 3, the values set in the info beforehand.
    const SCase cases[] = {
        {"OK", 5, 0, CDialogSlot::kExitOK, false, 1, 1},
        {"Upload", 6, 2, CDialogSlot::kExitUpload, false, 1, 2},
        {"OK on Local", 8, 0, CDialogSlot::kExitOK, true, 0, 0},
        {"Cancel", 5, 1, CDialogSlot::kExitCancel, false, 0, 3},
    };
    for (SCase const& c : cases)
    {
        SCOPED_TRACE(c.fName);
        TInfo info("", true);
        // No other case picks this slot, so a kept value can be told from a written one.
        info.SetSelected(TPort(0), TSlot(3));
        ASSERT_EQ(info.GetExitButton(), CDialogSlot::kNotEnded);
        CDialogSlot& dialog = Open(info);
        Pick(c.fPicked);
        ASSERT_EQ(dialog.GetSelectedIndex(), c.fPicked);
        // The order must match the numbers in fButton. The Upload entry is not null here because
        // the info asks for that button.
        NSVostrane::CPushButtonView* buttons[] = {&dialog.GetOKButton(), &dialog.GetCancelButton(),
                                                  dialog.GetUploadButton()};
        Press(*buttons[c.fButton]);

        // The press only marks the held dialog for closing, so it can still be read until Release.
        EXPECT_TRUE(dialog.IsMarkedForClosing());
        EXPECT_EQ(info.GetExitButton(), c.fExit);
        EXPECT_EQ(info.IsCancel(), c.fExit == CDialogSlot::kExitCancel);
        EXPECT_EQ(info.IsLocalSelected(), c.fLocal);
        // For Local the zeros in the table are fillers and are not compared.
        if (!c.fLocal)
        {
            EXPECT_EQ(info.GetSelectedPort(), TPort(c.fPort));
            EXPECT_EQ(info.GetSelectedSlot(), TSlot(c.fSlot));
        }
        Release();
    }
}

TEST_F(SlotDialogBehaviourTest, UploadIsOfferedOnlyWhenAskedAndNeverForLocal)
{
    Connect();
    TInfo without("", false);
    EXPECT_EQ(Open(without).GetUploadButton(), nullptr);
    Press(fDialog->GetCancelButton());
    Release();

    TInfo with("", true);
    CDialogSlot& dialog = Open(with);
    ASSERT_NE(dialog.GetUploadButton(), nullptr);
    // With one synth, 0 to 3 are slots and 4 is Local. The last pick shows that Upload is enabled
    // again after Local had disabled it.
    const std::pair<s16, bool> picks[] = {{0, true}, {4, false}, {3, true}};
    for (auto const& [pick, enabled] : picks)
    {
        SCOPED_TRACE(pick);
        // The first pick is normally the starting selection already, so no change is requested for
        // it.
        if (pick != dialog.GetSelectedIndex())
            Pick(pick);
        EXPECT_EQ(dialog.GetUploadButton()->GetOwnEnabledFlag(), enabled);
    }
}

TEST_F(SlotDialogBehaviourTest, TheInfosTitleFollowsTheDialogsOwnAfterADash)
{
    // An empty title must leave out the dash too. No synth is needed for this.
    const std::pair<const char*, const char*> titles[] = {
        {"", "Slot Selection"}, {"New patch", "Slot Selection - New patch"}};
    for (auto const& [title, shown] : titles)
    {
        SCOPED_TRACE(title);
        TInfo info(title, false);
        EXPECT_EQ(WindowTitle(Open(info)), shown);
        Press(fDialog->GetCancelButton());
        Release();
    }
}

} // namespace
} // namespace NSSlotDialogTest
