// The flash lists' idle state machine against the simulated instrument: the
// delete-bank confirmation answered Yes and No, a run of deletes one per
// idle pass, a failure in the middle of it (the memory protected) and what
// a single delete does after it, and nothing while the synth is locked.

#include "tests/portable/Dialogs/Browser/FlashListFixture.h"

#include "Vostrane/Core/alerts/CAlertBox.h"
#include "Vostrane/Core/app/CMouse.h"
#include "Vostrane/Core/views/CStaticTextView.h"
#include "tests/support/CScriptedViewClick.h"

namespace NSFlashListTest
{
namespace
{

using EState = CFlashListView::EState;
using SRow = CFlashListView::SRow;

// Each test puts a list into a state with ServeChoice, then runs idle passes through fRig and
// compares three things: the deletes the instrument received (Memory), the entries left (Flash)
// and the alerts raised.
class FlashListStateTest : public FlashListFixture
{
protected:
    CSimFlashMemory& Memory() { return fRig->Protocol().fFlash; }

    // Selects the entries of bank 1 (Strings, Bass, Lead), each Option-
    // clicked, and asks to delete them.
    void DeleteTheFirstBanksEntries(CFlashListView& list)
    {
        // ItemClicked takes no modifiers, so Option has to be scripted as held and pumped in
        // before the clicks, and released only after them. Without it the three clicks would not
        // add up to a selection of three.
        NSPlatform::SInputEvent in;
        in.type = NSPlatform::SInputEvent::EType::kModifiers;
        in.modifiers = NSPlatform::kInputAlt;
        fSystem->Script(in);
        Pump();
        for (const char* caption : {"1-1 : Strings", "1-5 : Bass", "1-10 : Lead"})
            list.ItemClicked(&RowOf(list, caption));
        in.modifiers = 0;
        fSystem->Script(in);
        Pump();
        Settle();
        ASSERT_EQ(list.GetNumberOfSelectedItems(), 3u);
        // Rows count from 0 where captions count from 1, so {0, 9} is "1-10 : Lead", one of the
        // selected rows. The choice only queues the run; the deletes go out in later idle passes.
        list.ServeChoice(SRow{0, 9}, CFlashListView::kDeleteSelection, 0, 0);
        ASSERT_EQ(list.GetState(), EState::kDeletingSelection);
    }

    // Records the message of each alert (its second text) as it opens, in
    // fMessages.
    void RecordMessages()
    {
        fAnswerer->fWhileOpen = [this](int)
        {
            // One char more than the longest text, for the terminating null.
            std::vector<char> text(CStaticTextView::kMaxStringLength + 1);
            if (CAlertBox* box = OpenAlert(); box != nullptr && box->GetText(1) != nullptr)
            {
                box->GetText(1)->GetString(text.data());
                std::string message = text.data();
                // Cuts trailing blanks: in "Memory protect on" the last other character is at 16,
                // so erasing starts at 17. For a text that is all blanks npos + 1 wraps to 0 and
                // the message becomes empty.
                message.erase(message.find_last_not_of(' ') + 1);
                fMessages.push_back(message);
            }
        };
    }
    std::vector<std::string> fMessages;

    // The alert box on screen, if any.
    static CAlertBox* OpenAlert()
    {
        // A box already marked for closing can still be among the windows; skipping it lets the
        // waits for "no alert open" end as soon as the box is answered.
        for (u16 i = 0; i < CABCWindow::CountWindows(); ++i)
            if (auto* box = dynamic_cast<CAlertBox*>(CABCWindow::GetEnumWindow(i));
                box != nullptr && !box->IsMarkedForClosing())
                return box;
        return nullptr;
    }
};

// No has to come before Yes: both cases share one connection, and after Yes bank 6 would be empty,
// so the check that No keeps it would fail.
TEST_F(FlashListStateTest, DeletingABankAsksFirstAndDeletesItsRangeOnYes)
{
    struct SCase
    {
        const char* fName;
        int fButton; // clicked: 0 Yes (the default), 1 No
        bool fDeleted;
    };
    for (SCase const& c : {SCase{"No", 1, false}, SCase{"Yes", 0, true}})
    {
        SCOPED_TRACE(c.fName);
        // Alerts and deletes are cleared for each case, so the exact counts below cover that case
        // alone.
        fAnswerer->Forget();
        Memory().fDeletes.clear();
        if (!Synth())
            ConnectWithFlash();
        CFlashListView& list = List(kPatch);
        fAnswerer->fWhileOpen = [&](int)
        {
            // Only No needs a scripted click; for Yes the box is left to its default button.
            if (CAlertBox* box = OpenAlert(); box != nullptr && c.fButton != 0)
                NSTestSupport::CScriptedViewClick::Script(*fSystem, fClock,
                                                          *box->GetButton(c.fButton));
        };
        // Entry -1 stands for the bank's own row, and bank index 5 is the "bank 6" of the
        // question. ServeChoice just enters the confirming state; the alert opens in a later idle
        // pass.
        list.ServeChoice(SRow{5, -1}, CFlashListView::kDeleteBank, 0, 1);
        ASSERT_EQ(list.GetState(), EState::kConfirmDeleteBank);
        EXPECT_TRUE(fRig->IdleUntil([&] { return !Alerts().empty(); }));
        EXPECT_TRUE(fRig->IdleUntil(
            [&] { return list.GetState() == EState::kIdle && OpenAlert() == nullptr; }));
        Settle();
        EXPECT_EQ(Alerts(), std::vector<std::string>{"[?]Are you sure you want to delete bank 6?"});
        if (c.fDeleted)
        {
            // The whole bank goes as one range delete with both ends included, entries 0 to 127,
            // not as 128 single ones.
            ASSERT_EQ(Memory().fDeletes.size(), 1u);
            EXPECT_TRUE(Memory().fDeletes[0].fRange);
            EXPECT_EQ(Memory().fDeletes[0].fFirst, At(5, 0));
            EXPECT_EQ(Memory().fDeletes[0].fLast, At(5, 127));
            EXPECT_TRUE(Flash(kPatch).IsBankEmpty(CFlashData::TBankNumber(5)));
        }
        else
        {
            EXPECT_TRUE(Memory().fDeletes.empty());
            EXPECT_FALSE(Flash(kPatch).IsBankEmpty(CFlashData::TBankNumber(5)));
        }
        // The callback holds a reference to c, which ends with this turn of the loop, so it must
        // not stay installed.
        fAnswerer->fWhileOpen = nullptr;
    }
}

TEST_F(FlashListStateTest, ASelectionIsDeletedOneEntryAPass)
{
    ConnectWithFlash();
    CFlashListView& list = List(kPatch);
    DeleteTheFirstBanksEntries(list);
    // The pending items follow the clicks: "1-5 : Bass" is {0, 4}.
    EXPECT_EQ(list.GetPendingDeletes(),
              (std::vector<CFlashListView::SSingleDeleteItem>{{0, 0}, {0, 4}, {0, 9}}));
    std::vector<std::size_t> sent;
    // The limit of 20 passes makes a run that never finishes fail at the state check below instead
    // of hanging.
    for (int pass = 0; pass < 20 && list.GetState() != EState::kIdle; ++pass)
    {
        const std::size_t before = Memory().fDeletes.size();
        fRig->Pass();
        // A pass may send nothing, but never two deletes.
        EXPECT_LE(Memory().fDeletes.size(), before + 1) << "pass " << pass;
        sent.push_back(Memory().fDeletes.size());
    }
    EXPECT_EQ(list.GetState(), EState::kIdle);
    ASSERT_EQ(Memory().fDeletes.size(), 3u);
    EXPECT_EQ(Memory().fDeletes[0].fFirst, At(0, 0));
    EXPECT_EQ(Memory().fDeletes[1].fFirst, At(0, 4));
    EXPECT_EQ(Memory().fDeletes[2].fFirst, At(0, 9));
    EXPECT_TRUE(Flash(kPatch).IsBankEmpty(CFlashData::TBankNumber(0)));
    EXPECT_TRUE(Alerts().empty());
    Settle();
    EXPECT_EQ(Rows(list)[0], "Bank 1 {0} [1004] *");
}

TEST_F(FlashListStateTest, AFailureStopsTheRunAndALaterDeleteDeletesOneEntry)
{
    ConnectWithFlash();
    CFlashListView& list = List(kPatch);
    RecordMessages();
    DeleteTheFirstBanksEntries(list);
    // Stopping right after the first delete makes the protection hit the second, with the third
    // still pending.
    ASSERT_TRUE(fRig->IdleUntil([&] { return Memory().fDeletes.size() == 1; }));
    // The memory is protected from the second delete on.
    Memory().fProtected = true;
    ASSERT_TRUE(fRig->IdleUntil([&] { return list.GetState() == EState::kIdle; }));
    ASSERT_TRUE(fRig->IdleUntil([&] { return OpenAlert() == nullptr; }));
    EXPECT_EQ(Alerts(), std::vector<std::string>{"[?]Flash Problem"});
    EXPECT_EQ(fMessages, std::vector<std::string>{"Memory protect on"});
    // The refused delete is recorded too: one done and one refused make 2, while its entry (0, 4)
    // still exists.
    EXPECT_EQ(Memory().fDeletes.size(), 2u);
    EXPECT_TRUE(list.GetPendingDeletes().empty()) << "the run's rest goes with it";
    EXPECT_TRUE(Flash(kPatch).Exists(At(0, 4)));
    EXPECT_TRUE(Flash(kPatch).Exists(At(0, 9)));

    Memory().fProtected = false;
    fAnswerer->Forget();
    Settle();
    list.ServeChoice(SRow{0, 4}, CFlashListView::kDeleteEntry, 0, 0);
    ASSERT_TRUE(fRig->IdleUntil([&] { return list.GetState() == EState::kIdle; }));
    // Extra passes after the list is idle give any leftover of the failed run time to go out; a
    // stray delete of (0, 9) would make the count 4 instead of 3.
    for (int pass = 0; pass < 10; ++pass)
        fRig->Pass();
    ASSERT_EQ(Memory().fDeletes.size(), 3u) << "one delete, nothing behind it";
    EXPECT_EQ(Memory().fDeletes[2].fFirst, At(0, 4));
    EXPECT_FALSE(Flash(kPatch).Exists(At(0, 4)));
    EXPECT_TRUE(Flash(kPatch).Exists(At(0, 9)));
    EXPECT_TRUE(Alerts().empty());
}

TEST_F(FlashListStateTest, AFailedStoreIsReportedWithItsText)
{
    ConnectWithFlash();
    CFlashListView& list = List(kPatch);
    RecordMessages();
    Memory().fMemoryFull = true;
    list.ServeChoice(SRow{0, 4}, CFlashListView::kStoreOverEntry, 0, 1);
    // Unlike deleting a bank, storing over an entry asks nothing here and waits for the
    // instrument's result at once.
    ASSERT_EQ(list.GetState(), EState::kWaitingForResult);
    ASSERT_TRUE(fRig->IdleUntil([&] { return list.GetState() == EState::kIdle; }));
    ASSERT_TRUE(fRig->IdleUntil([&] { return OpenAlert() == nullptr; }));
    EXPECT_EQ(Alerts(), std::vector<std::string>{"[?]Flash Problem"});
    EXPECT_EQ(fMessages, std::vector<std::string>{"Flash memory full"});
}

TEST_F(FlashListStateTest, NothingHappensWhileTheSynthIsLocked)
{
    ConnectWithFlash();
    CFlashListView& list = List(kPatch);
    // A load the instrument never answers keeps the synth locked.
    fRig->Protocol().ScriptNextAnswer({CSimEditorProtocol::SScript::EKind::kNoAnswer, {}});
    Flash(kPatch).LoadPatch(At(0, 0), CFlashData::TSlot(0));
    // The lock has to be in place before the choice is served, or the question could open in the
    // first pass.
    ASSERT_TRUE(fRig->IdleUntil([&] { return Synth()->IsSynthLocked(); }));
    list.ServeChoice(SRow{5, -1}, CFlashListView::kDeleteBank, 0, 1);
    for (int pass = 0; pass < 5; ++pass)
    {
        fRig->Pass();
        // Checked in each pass, since a lock that ended early would leave the missing alert
        // proving nothing.
        ASSERT_TRUE(Synth()->IsSynthLocked());
    }
    // The request is held, not dropped: the state stays at the confirmation with no question
    // asked.
    EXPECT_EQ(list.GetState(), EState::kConfirmDeleteBank);
    EXPECT_TRUE(Alerts().empty());
    EXPECT_EQ(OpenAlert(), nullptr);
    list.SetMouseCursor();
    EXPECT_EQ(CMouse::GetCurrentCursorID(), CMouse::kWatchCursorID);
}

} // namespace
} // namespace NSFlashListTest
