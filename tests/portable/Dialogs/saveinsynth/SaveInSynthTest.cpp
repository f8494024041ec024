// The save in synth dialog on its own: what it shows for the synth's flash,
// the place it remembers, the store it asks for in its idle passes and the
// synth's answer, and what becomes of it when its synth goes.

#include "tests/portable/Dialogs/saveinsynth/SaveInSynthFixture.h"

#include <algorithm>

namespace NSSaveInSynthTest
{
namespace
{

// Works the dialog through its pop-ups and buttons and compares its save state with the
// instrument's command log, the flash directories and the alerts shown. Pressing Store only moves
// the state to kRequested; a later idle pass sends the command once the synth is unlocked and
// moves it to kWaiting, and the answer brings it back to kIdle and closes the dialog. Tests that
// need to stop between these steps script a missing answer, which has to be in place before the
// command it applies to. The flash is connected and read first, as the dialog cannot be built
// without a synth on its port.
class SaveInSynthTest : public SaveInSynthFixture
{
protected:
    // Bank and location chosen in the pop-ups, as the user does.
    void Choose(int bank, int location)
    {
        // The bank goes first because changing it resets the location to 0. In the other order
        // Choose(2, 9) would end at bank 2, location 0.
        fDialog->GetBankPopup().RequestIndex(static_cast<NSVostrane::s16>(bank));
        Settle();
        fDialog->GetLocationPopup().RequestIndex(static_cast<NSVostrane::s16>(location));
        Settle();
    }
    void Press(NSVostrane::CPushButtonView& button)
    {
        button.Push(true);
        Settle();
    }
    std::size_t Stores() const
    {
        // The log also takes commands other than stores, so they are filtered out. The count
        // covers the whole log, so a test that stores repeatedly compares it with a count taken
        // beforehand.
        auto const& commands = fRig->Protocol().fFlash.fSlotCommands;
        return static_cast<std::size_t>(
            std::count_if(commands.begin(), commands.end(),
                          [](CSimFlashMemory::SSlotCommand const& c)
                          { return c.fCommand == CSimFlashMemory::kStore; }));
    }
};

TEST_F(SaveInSynthTest, ItShowsTheNameTheSynthAndEveryBankWithWhatItsLocationsHold)
{
    ConnectWithFlash();
    CDialogSaveInSynth& dialog = Open("Bass");

    EXPECT_EQ(Text(dialog.GetTitleText()), "Save  \"Bass\"");
    EXPECT_EQ(Text(dialog.GetSynthText()), "In Synth:  Left");
    ASSERT_EQ(dialog.GetBankMenu().CountItems(), 32);
    EXPECT_EQ(ItemName(dialog.GetBankMenu(), 0), "Bank 1");
    EXPECT_EQ(ItemName(dialog.GetBankMenu(), 31), "Bank 32");
    ASSERT_EQ(dialog.GetLocationMenu().CountItems(), 128);
    // Indices count from 0 and the labels from 1, so the fixture's "Bass" at location 4 reads "5
    // Bass". A location without an entry still gets an item.
    const std::pair<u16, const char*> locations[] = {
        {0, "1  Strings"}, {1, "2  Empty Location"}, {4, "5  Bass"}, {127, "128  Empty Location"}};
    for (auto const& [index, name] : locations)
        EXPECT_EQ(ItemName(dialog.GetLocationMenu(), index), name);
    EXPECT_EQ(dialog.GetBankPopup().GetConnectedMenu(), &dialog.GetBankMenu());
    EXPECT_EQ(dialog.GetLocationPopup().GetConnectedMenu(), &dialog.GetLocationMenu());
    EXPECT_EQ(dialog.GetBankPopup().GetSelectedIndex(), 0);
    EXPECT_EQ(dialog.GetLocationPopup().GetSelectedIndex(), 0);
    EXPECT_EQ(dialog.GetDefaultItem(), &dialog.GetStoreButton());
    EXPECT_EQ(dialog.GetCancelItem(), &dialog.GetCancelButton());
    EXPECT_TRUE(dialog.GetStoreButton().GetOwnEnabledFlag());
    EXPECT_EQ(dialog.GetSaveState(), EState::kIdle);
}

TEST_F(SaveInSynthTest, WithoutASynthOnThePortNothingIsBuilt)
{
    // No instrument is connected here, so the constructor throws. An unchanged window count shows
    // that no half-built window stays behind.
    const u16 windows = CABCWindow::CountWindows();
    EXPECT_ANY_THROW(CDialogSaveInSynth("Bass", CSimSynthRig::kPort, TSlot(0)));
    EXPECT_EQ(CABCWindow::CountWindows(), windows);
}

class SaveInSynthPlaceTest : public SaveInSynthTest, public ::testing::WithParamInterface<bool>
{
};

TEST_P(SaveInSynthPlaceTest, ARememberedPlaceTheMenusLackStartsAtTheFirst)
{
    const bool performanceMode = GetParam();
    // The mode is set before connecting, so that the manager already knows it when the dialog
    // chooses between 32 patch banks and 8 performance banks.
    fRig->Protocol().fSettings.SetPerfMode(performanceMode);
    ConnectWithFlash();
    ASSERT_EQ(fRig->Manager().IsSynthInPerformanceMode(CSimSynthRig::kPort), performanceMode);
    struct SCase
    {
        u16 fBank;
        u16 fLocation;
        // Expected in patch mode (32 banks), then in performance mode (8).
        u16 fPatchBank, fPatchLocation;
        u16 fPerformanceBank, fPerformanceLocation;
    };
    // Bank and location are checked separately, and only the one out of range falls back to 0.
    // With 20/100 in performance mode, bank 20 is past the last bank, 7, but location 100 stays.
    // With 3/200 the bank stays and the location drops to 0. The pairs 7/127, 31/128 and 8/0 sit
    // on the edges of the ranges.
    const SCase cases[] = {
        {20, 100, 20, 100, 0, 100}, {7, 127, 7, 127, 7, 127}, {3, 200, 3, 0, 3, 0},
        {31, 128, 31, 0, 0, 0},     {8, 0, 8, 0, 0, 0},
    };
    for (SCase const& c : cases)
    {
        SCOPED_TRACE(std::to_string(c.fBank) + "/" + std::to_string(c.fLocation));
        // Set again for each case before opening, since the dialog takes its starting place from
        // here and the one before it leaves its own place behind.
        fPrefs->fData.fSaveInSynthBank = c.fBank;
        fPrefs->fData.fSaveInSynthLocation = c.fLocation;
        CDialogSaveInSynth& dialog = Open("Bass");
        EXPECT_EQ(dialog.GetBankMenu().CountItems(), performanceMode ? 8 : 32);
        const u16 bank = performanceMode ? c.fPerformanceBank : c.fPatchBank;
        const u16 location = performanceMode ? c.fPerformanceLocation : c.fPatchLocation;
        EXPECT_EQ(dialog.GetBankIndex(), bank);
        EXPECT_EQ(dialog.GetLocationIndex(), location);
        EXPECT_EQ(dialog.GetBankPopup().GetSelectedIndex(), bank);
        EXPECT_EQ(dialog.GetLocationPopup().GetSelectedIndex(), location);
        dialog.GetCancelButton().Push(true);
        Settle();
        EXPECT_TRUE(dialog.IsMarkedForClosing());
        Release();
    }
}

INSTANTIATE_TEST_SUITE_P(Modes, SaveInSynthPlaceTest, ::testing::Values(false, true),
                         [](::testing::TestParamInfo<bool> const& info)
                         { return info.param ? "Performance" : "Patch"; });

TEST_F(SaveInSynthTest, AnotherBankShowsItsLocationsAndStartsAtTheFirst)
{
    ConnectWithFlash();
    CDialogSaveInSynth& dialog = Open("Bass");
    // Moves off the first location, so that the return to 0 after the bank change can be seen.
    dialog.GetLocationPopup().RequestIndex(4);
    Settle();
    ASSERT_EQ(dialog.GetLocationIndex(), 4u);

    dialog.GetBankPopup().RequestIndex(2);
    Settle();

    EXPECT_EQ(dialog.GetBankIndex(), 2u);
    EXPECT_EQ(dialog.GetBankPopup().GetSelectedIndex(), 2);
    EXPECT_EQ(dialog.GetLocationIndex(), 0u);
    EXPECT_EQ(dialog.GetLocationPopup().GetSelectedIndex(), 0);
    EXPECT_EQ(ItemName(dialog.GetLocationMenu(), 0), "1  Empty Location");
    EXPECT_EQ(ItemName(dialog.GetLocationMenu(), 9), "10  Lead");
}

TEST_F(SaveInSynthTest, TheStoreIsAskedForInIdleAndTheAnswerEndsTheDialog)
{
    ConnectWithFlash();
    struct SCase
    {
        const char* fName;
        bool fProtected;
        bool fFull;
        // The alert's message; empty: no alert.
        const char* fMessage;
        bool fStored;
    };
    // The instrument refuses the second and third store, each for its own reason. The dialog
    // closes in all three cases; only the alert and the directory tell them apart.
    const SCase cases[] = {
        {"done", false, false, "", true},
        {"memory protected", true, false, "Memory protect on", false},
        {"memory full", false, true, "Flash memory full", false},
    };
    // Goes up by one for each case, giving 5, 6 and 7. At a shared location the entry from the
    // successful first case would make the refused ones look stored.
    int location = 5;
    for (SCase const& c : cases)
    {
        SCOPED_TRACE(c.fName);
        // Both flags are written every time, so the protection of the second case does not carry
        // over into the third.
        Memory().fProtected = c.fProtected;
        Memory().fMemoryFull = c.fFull;
        fMessages.clear();
        fAnswerer->Forget();
        const std::size_t stores = Stores();
        CDialogSaveInSynth& dialog = Open("Bass", 2);
        Choose(3, location);

        Press(dialog.GetStoreButton());
        EXPECT_EQ(dialog.GetSaveState(), EState::kRequested);
        // Waits for the first state after kRequested, which must be kWaiting. A dialog that went
        // straight back to idle without awaiting the answer would fail here.
        ASSERT_TRUE(fRig->IdleUntil([&] { return dialog.GetSaveState() != EState::kRequested; }));
        EXPECT_EQ(dialog.GetSaveState(), EState::kWaiting);
        ASSERT_TRUE(UntilIdle());

        // A refused store is logged too, so the count grows by one in every case.
        ASSERT_EQ(Stores(), stores + 1);
        CSimFlashMemory::SSlotCommand const& store = Memory().fSlotCommands.back();
        EXPECT_EQ(store.fSlot, 2);
        EXPECT_EQ(store.fEntry, At(3, location));
        EXPECT_TRUE(dialog.IsMarkedForClosing());
        if (c.fMessage[0] == 0)
            EXPECT_TRUE(Alerts().empty());
        else
        {
            // The alert is checked in two parts: its kind and title here, and its message as the
            // fixture read it while the alert was open.
            EXPECT_EQ(Alerts(), std::vector<std::string>{"[?]Flash Problem"});
            EXPECT_EQ(fMessages, std::vector<std::string>{c.fMessage});
        }
        ASSERT_TRUE(fRig->IdleUntil([&] { return !Synth()->IsSynthLocked(); }));
        EXPECT_EQ(Flash(kPatch).Exists(At(3, location)), c.fStored);
        if (c.fStored)
        {
            // The instrument names the location after the slot's patch.
            EXPECT_EQ(Flash(kPatch).GetEntry(At(3, location)).fName, "Sim C");
        }
        Release();
        ++location;
    }
}

TEST_F(SaveInSynthTest, InPerformanceModeTheCurrentPerformanceIsStoredAmongThePerformances)
{
    fRig->Protocol().fSettings.SetPerfMode(true);
    ConnectWithFlash();
    // Opened for slot 1, yet the logged command carries 4: in performance mode the dialog's slot
    // does not reach the instrument.
    CDialogSaveInSynth& dialog = Open("Live", 1);
    EXPECT_EQ(ItemName(dialog.GetLocationMenu(), 3), "4  Empty Location");
    Choose(1, 7);
    EXPECT_EQ(ItemName(dialog.GetLocationMenu(), 3), "4  Live");

    Press(dialog.GetStoreButton());
    ASSERT_TRUE(UntilIdle());

    ASSERT_EQ(Stores(), 1u);
    // Slot 4 names no slot: the performance.
    EXPECT_EQ(Memory().fSlotCommands.back().fSlot, 4);
    EXPECT_EQ(Memory().fSlotCommands.back().fEntry, At(1, 7));
    EXPECT_TRUE(Flash(kPerformance).Exists(At(1, 7)));
    EXPECT_FALSE(Flash(kPatch).Exists(At(1, 7)));
    EXPECT_TRUE(dialog.IsMarkedForClosing());
}

TEST_F(SaveInSynthTest, NothingIsSentWhileTheSynthIsLocked)
{
    ConnectWithFlash();
    CDialogSaveInSynth& dialog = Open("Bass");
    // A load the instrument never answers keeps the synth locked.
    fRig->Protocol().ScriptNextAnswer({CSimEditorProtocol::SScript::EKind::kNoAnswer, {}});
    Flash(kPatch).LoadPatch(At(0, 0), CFlashData::TSlot(0));
    // The load has to hold the lock before Store is pressed, or the store could go out first.
    ASSERT_TRUE(fRig->IdleUntil([&] { return Synth()->IsSynthLocked(); }));

    Press(dialog.GetStoreButton());
    // Gives the dialog plenty of idle passes in which it could wrongly send. The request stays
    // pending, and the load is still the flash data's pending command.
    for (int pass = 0; pass < 20; ++pass)
        fRig->Pass();

    EXPECT_EQ(dialog.GetSaveState(), EState::kRequested);
    EXPECT_EQ(Stores(), 0u);
    EXPECT_EQ(Flash(kPatch).GetPendingCommand(), CFlashData::EPendingCommand::kLoad);
    EXPECT_FALSE(dialog.IsMarkedForClosing());
}

TEST_F(SaveInSynthTest, CancelDropsAStoreThatStillWaitsForTheSynth)
{
    ConnectWithFlash();
    CDialogSaveInSynth& dialog = Open("Bass");
    fRig->Protocol().ScriptNextAnswer({CSimEditorProtocol::SScript::EKind::kNoAnswer, {}});
    Flash(kPatch).LoadPatch(At(0, 0), CFlashData::TSlot(0));
    ASSERT_TRUE(fRig->IdleUntil([&] { return Synth()->IsSynthLocked(); }));
    Press(dialog.GetStoreButton());
    ASSERT_EQ(dialog.GetSaveState(), EState::kRequested);

    // Cancel takes the request back as well as closing, so the state goes from kRequested to
    // kIdle.
    Press(dialog.GetCancelButton());

    // The dialog's idle passes before the closing pass find nothing to send
    // once the synth is free.
    EXPECT_EQ(dialog.GetSaveState(), EState::kIdle);
    EXPECT_TRUE(dialog.IsMarkedForClosing());
    for (int pass = 0; pass < 20; ++pass)
        fRig->Pass();
    EXPECT_EQ(Stores(), 0u);
}

TEST_F(SaveInSynthTest, ItsSynthUnpluggedWhileAnotherHoldsTheFocusClosesIt)
{
    ConnectWithFlash();
    ConnectSecond(0);
    ASSERT_TRUE(fRig->Manager().IsPortActive(kSecondPort));
    ASSERT_EQ(fRig->Manager().GetFocusedPort().fValue, kSecondPort.fValue);
    CDialogSaveInSynth& dialog = Open("Bass");
    // The dialog stays with the synth it was opened for.
    ASSERT_EQ(dialog.GetPort(), CSimSynthRig::kPort);
    EXPECT_EQ(Text(dialog.GetSynthText()), "In Synth:  Left");

    fRig->Unplug();
    ASSERT_TRUE(
        fRig->IdleUntil([this] { return !fRig->Manager().IsPortActive(CSimSynthRig::kPort); }));
    // The second synth still has the focus, so the dialog closes because its own port is gone.
    // When no synth is left at all, it stays open with Store disabled.
    ASSERT_TRUE(fRig->IdleUntil([this] { return fRig->Manager().DoesSlotFocusExist(); }));
    ASSERT_EQ(fRig->Manager().GetFocusedPort().fValue, kSecondPort.fValue);
    Settle();

    EXPECT_TRUE(dialog.IsMarkedForClosing());
    // The port manager's word on the lost synth, and nothing from the dialog.
    EXPECT_EQ(Alerts(), std::vector<std::string>{"[STOP]Lost contact with the synth"});
}

TEST_F(SaveInSynthTest, TheOnlySynthUnpluggedDuringAStoreDropsItAndLeavesTheDialogOpen)
{
    ConnectWithFlash();
    CDialogSaveInSynth& dialog = Open("Bass");
    // The store goes out and is never answered.
    fRig->Protocol().ScriptNextAnswer({CSimEditorProtocol::SScript::EKind::kNoAnswer, {}});
    Press(dialog.GetStoreButton());
    ASSERT_TRUE(fRig->IdleUntil([&] { return dialog.GetSaveState() == EState::kWaiting; }));

    fRig->Unplug();
    ASSERT_TRUE(
        fRig->IdleUntil([this] { return !fRig->Manager().IsPortActive(CSimSynthRig::kPort); }));
    // One more pass after the port goes inactive lets the dialog notice the loss and drop the
    // store it was waiting on.
    fRig->Pass();
    Settle();

    EXPECT_EQ(dialog.GetSaveState(), EState::kIdle);
    EXPECT_FALSE(dialog.GetStoreButton().GetOwnEnabledFlag());
    EXPECT_FALSE(dialog.IsMarkedForClosing());

    // The same instrument back on the same port: nothing is stored there,
    // and the dialog does not take the new synth's rest for an answer.
    fRig->Plug();
    // Directories read, synth unlocked and focus back must hold together. Only then could a
    // leftover request be sent, or the quiet synth be mistaken for an answer, in the passes that
    // follow.
    ASSERT_TRUE(fRig->IdleUntil(
        [this]
        {
            return FlashComplete(CSimSynthRig::kPort) && !Synth()->IsSynthLocked() &&
                   fRig->Manager().DoesSlotFocusExist();
        }));
    for (int pass = 0; pass < 10; ++pass)
        fRig->Pass();
    Settle();
    // Zero even though the dialog had reached kWaiting: the store that got no answer is not
    // counted either.
    EXPECT_EQ(Stores(), 0u);
    EXPECT_EQ(dialog.GetSaveState(), EState::kIdle);
    EXPECT_FALSE(dialog.IsMarkedForClosing());
    EXPECT_TRUE(dialog.GetStoreButton().GetOwnEnabledFlag());
}

TEST_F(SaveInSynthTest, TheLastBankAndLocationAreRememberedForTheNextDialog)
{
    ConnectWithFlash();
    CDialogSaveInSynth& first = Open("Bass");
    Choose(2, 9);
    // Leaving by Cancel is enough to remember the place; nothing has to be stored.
    Press(first.GetCancelButton());
    ASSERT_TRUE(first.IsMarkedForClosing());
    Release();

    EXPECT_EQ(fPrefs->fData.fSaveInSynthBank, 2);
    EXPECT_EQ(fPrefs->fData.fSaveInSynthLocation, 9);
    CDialogSaveInSynth& second = Open("Bass");
    // Both indices come back together: restoring bank 2 must not reset location 9 to the first, as
    // choosing a bank by hand does.
    EXPECT_EQ(second.GetBankPopup().GetSelectedIndex(), 2);
    EXPECT_EQ(second.GetLocationPopup().GetSelectedIndex(), 9);
    EXPECT_EQ(ItemName(second.GetLocationMenu(), 9), "10  Lead");
}

} // namespace
} // namespace NSSaveInSynthTest
