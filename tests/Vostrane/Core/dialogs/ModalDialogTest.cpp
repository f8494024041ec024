// Modal dialogs: their native windows, the dialog keys with their 8-tick
// pushes, the default button's look, the modal loop and its nesting.
#include "DialogsFixture.h"

#include "Vostrane/Core/controls/CPushButtonView.h"
#include "Vostrane/Core/dialogs/CModalDialog.h"
#include "Vostrane/Core/menus/CMenuBar.h"
#include "Vostrane/Core/support/Exceptions.h"
#include "Vostrane/Core/views/CWindowRootGroupView.h"
#include "Vostrane/Core/windows/CDocumentWindow.h"
#include "platform/controls/CControl.h"
#include "platform/controls/ControlTypes.h"
#include "platform/window/CNativeWindow.h"
#include "platform/window/SInputEvent.h"
#include "tests/support/ParamNames.h"

#include <functional>
#include <new>
#include <ostream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace NSDialogsTest
{
namespace
{

using NSPlatform::EWindowKind;

// Scripted input names keys by USB HID usage, whereas the records made by Key() carry virtual
// keys.
constexpr std::uint16_t kEscapeUsage = 41;
constexpr std::uint16_t kReturnUsage = 40;

// What happened to the dialogs of one test, in order.
struct SLog
{
    // Each entry is a dialog's name and what happened to it, such as "D Cancel". Tests mostly
    // compare the whole list, so an extra or misplaced event fails them too.
    std::vector<std::string> events;
    // The tick of each push's action request.
    std::vector<u32> pushTicks;
    // The application's idle count when the last dialog was deleted.
    int idleAtDelete = -1;
};

// A view that may take the keyboard focus, in the window's tab order.
class CFocusView : public CView
{
public:
    // Joining at the end of the tab order makes the order of construction the order in which Tab
    // visits the views.
    CFocusView(CGroupView* parent, s16 top) : CView(parent)
    {
        *GetRectPtr() = CLocalRect(10, top, 100, static_cast<s16>(top + 20));
        SetCanHaveFocus(true);
        AddToEndOfTabOrder();
    }
};

// A modal dialog with an OK and a Cancel button (not yet made default or
// cancel item) and, on request, three focus views. A push runs fOnPush; by
// default the dialog closes itself.
class CTestDialog : public CModalDialog
{
public:
    // The base class is initialised before the members, so it reads name.c_str() before fName
    // moves the string away. The log must outlive the dialog, whose destructor still writes to it.
    CTestDialog(SLog* log, std::string name, bool focusViews = false)
        : CModalDialog(CApplication::Get(), kMovableModalStyle, name.c_str()), fLog(log),
          fName(std::move(name))
    {
        // With focus views the constructor stops before the buttons, so fOK and fCancel stay null
        // and code using them has to check. The three views get the tops 10, 40 and 70.
        if (focusViews)
        {
            for (s16 i = 0; i < 3; ++i)
                fFocus.push_back(
                    std::make_unique<CFocusView>(GetRootView(), static_cast<s16>(10 + 30 * i)));
            return;
        }
        fOK = std::make_unique<CPushButtonView>(GetRootView(), "OK");
        fCancel = std::make_unique<CPushButtonView>(GetRootView(), "Cancel");
        const CLocalRect ok(200, 80, 280, 100);
        const CLocalRect cancel(110, 80, 190, 100);
        fOK->Position(&ok);
        fCancel->Position(&cancel);
    }

    // The views are released here, while the root view they were built on still exists.
    ~CTestDialog() override
    {
        fLog->events.push_back(fName + " deleted");
        // Needs the application to exist and to be a CTestApplication. The fixture's TearDown
        // keeps to this by closing all windows before it resets fApp.
        fLog->idleAtDelete = static_cast<CTestApplication*>(CApplication::Get())->fIdleCount;
        fFocus.clear();
        fCancel.reset();
        fOK.reset();
    }

    // Turns a button's action request into a call of Pushed. That call may run a whole nested
    // dialog, and the check of Cancel after it still uses this object, so the dialog must not be
    // deleted before this method returns.
    void HandleChangeRequests() override
    {
        CModalDialog::HandleChangeRequests();
        if (fOK && fOK->IsActionRequested())
            Pushed("OK");
        if (fCancel && fCancel->IsActionRequested())
            Pushed("Cancel");
    }

    // A broken script cannot hang a test: the dialog gives up after a while.
    void Idle() override
    {
        CModalDialog::Idle();
        // From the 1001st idle on, each pass adds an event, so a stuck dialog also spoils the
        // event list its test expects.
        if (++fIdles > 1000)
        {
            fLog->events.push_back(fName + " gave up");
            MarkForClosing();
        }
    }

    // Event and tick are logged before the handler runs, so the events of a dialog opened by the
    // handler follow the push that opened it. A handler replaces the closing: unless it closes the
    // dialog itself, the dialog stays open.
    void Pushed(const std::string& button)
    {
        fLog->events.push_back(fName + " " + button);
        fLog->pushTicks.push_back(NSPlatform::CClock::Current().Ticks());
        if (fOnPush)
            fOnPush(this);
        else
            TryClosing();
    }

    std::unique_ptr<CPushButtonView> fOK;
    std::unique_ptr<CPushButtonView> fCancel;
    std::vector<std::unique_ptr<CFocusView>> fFocus;
    std::function<void(CTestDialog*)> fOnPush;

private:
    SLog* fLog;
    std::string fName;
    int fIdles = 0;
};

// Reads the flag back from the native control instead of asking the dialog, so a default item
// whose look never reached its control is noticed. A refused read fails the test through the
// EXPECT.
bool HasDefaultLook(const CPushButtonView* button)
{
    const auto* control = static_cast<const NSPlatform::CControl*>(button->GetNative());
    u8 flag = 0;
    std::size_t size = 0;
    EXPECT_EQ(control->GetData(NSPlatform::kControlPushButtonDefaultTag, {&flag, 1}, size),
              NSPlatform::EControlStatus::kOk);
    return flag != 0;
}

class ModalDialogTest : public DialogsFixture
{
protected:
    // Made, given its default and cancel buttons, and shown; the window list
    // owns it.
    CTestDialog* Open(const std::string& name, bool buttons = true)
    {
        // The plain pointer is good only until an idle pass deletes the dialog, so tests must not
        // use it once the dialog's modal loop has returned.
        CTestDialog* dialog = CABCWindow::Adopt(std::make_unique<CTestDialog>(&fLog, name));
        // OK and Cancel exist either way; without this step the dialog does not know them as its
        // default and cancel item, and its keys have nothing to push.
        if (buttons)
        {
            dialog->SetDefaultItem(dialog->fOK.get());
            dialog->SetCancelItem(dialog->fCancel.get());
        }
        dialog->PrimeAtCentre();
        return dialog;
    }

    // Dialogs write here even while being destroyed. This works for those left open by a test too,
    // since TearDown closes them before the fixture's members go.
    SLog fLog;
};

TEST_F(ModalDialogTest, EachStyleMakesAModalWindowWithoutCloseBox)
{
    const CModalDialog::EStyle styles[] = {CModalDialog::kMovableModalStyle,
                                           CModalDialog::kMovableModalStyleAlternate,
                                           CModalDialog::kFixedModalStyle};
    for (const CModalDialog::EStyle style : styles)
    {
        SCOPED_TRACE(style);
        // Counted anew for each style, because the dialogs of the earlier styles stay open until
        // TearDown.
        const u16 before = CABCWindow::CountWindows();
        CModalDialog* dialog =
            CABCWindow::Adopt(std::make_unique<CModalDialog>(fApp.get(), style, "M"));
        EXPECT_EQ(CABCWindow::CountWindows(), before + 1);
        ASSERT_NE(dialog->GetNative(), nullptr);
        EXPECT_EQ(dialog->GetNative()->Kind(), EWindowKind::kModal);
        EXPECT_FALSE(dialog->GetNative()->HasCloseBox());
        EXPECT_FALSE(dialog->GetNative()->IsResizable());
        EXPECT_EQ(dialog->GetRootView()->GetWindowSizeBoxView(), nullptr);
        EXPECT_FALSE(dialog->WantsToBeOnWindowsMenu());
        EXPECT_FALSE(dialog->WantsCloseMenu());
        EXPECT_EQ(dialog->GetDefaultItem(), nullptr);
        EXPECT_EQ(dialog->GetCancelItem(), nullptr);
        CDocumentWindow* document = nullptr;
        // The conversion refuses a modal dialog and leaves the pointer null.
        EXPECT_FALSE(WindowToDocumentWindow(dialog, &document));
        EXPECT_EQ(document, nullptr);
    }
}

TEST_F(ModalDialogTest, ResourceFormsTakeTheLayoutAndRefusalsLeaveNothing)
{
    CABCWindow* parent =
        CABCWindow::Adopt(std::make_unique<CDocumentWindow>(CDocumentWindow::kDocumentStyle, "P"));
    // One form takes the application, the other a parent window. Both must read layout 200, whose
    // rect 0 0 120 300 is top, left, bottom, right: 300 wide and 120 high.
    for (CModalDialog* dialog : {CABCWindow::Adopt(std::make_unique<CModalDialog>(
                                     fApp.get(), CModalDialog::kFixedModalStyle, kLayoutID)),
                                 CABCWindow::Adopt(std::make_unique<CModalDialog>(
                                     parent, CModalDialog::kMovableModalStyle, kLayoutID))})
    {
        char title[256] = {};
        dialog->GetTitle(title);
        EXPECT_STREQ(title, "Layout");
        CGlobalRect client;
        dialog->GetClientRect(&client);
        EXPECT_EQ(client.GetWidth(), 300);
        EXPECT_EQ(client.GetHeight(), 120);
        EXPECT_NE(dialog->GetDialogItemInfo(1), nullptr);
    }
    char title[256] = {};
    CABCWindow::Adopt(
        std::make_unique<CModalDialog>(parent, CModalDialog::kFixedModalStyle, "Titled"))
        ->GetTitle(title);
    EXPECT_STREQ(title, "Titled");

    const u16 before = CABCWindow::CountWindows();
    // The constructors throw after different refusals, XBase for the missing layout and bad_alloc
    // for the style value 3. Either way the unchanged count shows that no half-made window stays
    // in the list.
    EXPECT_THROW(CModalDialog(fApp.get(), CModalDialog::kFixedModalStyle, kMissingLayoutID), XBase);
    EXPECT_THROW(CModalDialog(fApp.get(), static_cast<CModalDialog::EStyle>(3), "Bad"),
                 std::bad_alloc);
    EXPECT_EQ(CABCWindow::CountWindows(), before);
}

TEST_F(ModalDialogTest, DialogKeysPushTheirButtonForEightTicksThenReachTheApplication)
{
    const struct
    {
        CKeySpec::EVirtualKey key;
        const char* pushed;
    } cases[] = {
        {CKeySpec::kEscape, "D Cancel"},
        {CKeySpec::kReturn, "D OK"},
        {CKeySpec::kNumberPadEnter, "D OK"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.pushed);
        // Each case starts with an empty log, since the deletion of the previous case's dialog was
        // recorded as well.
        fLog = SLog();
        fApp->fKeys.clear();
        CTestDialog* dialog = Open("D");
        // An empty handler keeps the dialog open, so that the button's push can be followed to its
        // end without a closing in between.
        dialog->fOnPush = [](CTestDialog*) {};
        const u32 start = Ticks();
        const CKeySpec key = Key(c.key);
        // Called directly, with no modal loop around it. The call returns when the push is over:
        // starting at tick 100, the request is logged at 100 and the clock reads 108 afterwards.
        dialog->HandleKeyDownUp(&key);
        ASSERT_EQ(fLog.events.size(), 1u);
        EXPECT_EQ(fLog.events[0], c.pushed);
        // The push is seen at once; the key handling ends 8 ticks later.
        EXPECT_EQ(fLog.pushTicks[0], start);
        EXPECT_EQ(Ticks(), start + 8);
        ASSERT_EQ(fApp->fKeys.size(), 1u);
        EXPECT_EQ(fApp->fKeys[0].fVirtualKey, c.key);
        // Marking alone deletes nothing; the idle does, so the dialog is gone before the next case
        // opens its own.
        dialog->MarkForClosing();
        fApp->Idle();
    }
}

TEST_F(ModalDialogTest, KeysWithoutTheirButtonOrNotDownPushNothing)
{
    // Two reasons for not pushing are covered: the dialog has no button for the key, or the key is
    // not a fresh press. A repeating Escape therefore does not push Cancel again.
    const struct
    {
        const char* name;
        bool buttons;
        CKeySpec::EVirtualKey key;
        CKeySpec::EState state;
    } cases[] = {
        {"return, no default", false, CKeySpec::kReturn, CKeySpec::kDown},
        {"escape, no cancel", false, CKeySpec::kEscape, CKeySpec::kDown},
        {"return up", true, CKeySpec::kReturn, CKeySpec::kUp},
        {"escape repeat", true, CKeySpec::kEscape, CKeySpec::kRepeat},
        {"a letter", true, CKeySpec::kA, CKeySpec::kDown},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        fLog = SLog();
        fApp->fKeys.clear();
        CTestDialog* dialog = Open("D", c.buttons);
        const u32 start = Ticks();
        const CKeySpec key = Key(c.key, c.state);
        dialog->HandleKeyDownUp(&key);
        EXPECT_TRUE(fLog.events.empty());
        // A push would have moved the clock on by 8 ticks, so an unchanged tick shows that none
        // was begun.
        EXPECT_EQ(Ticks(), start);
        // The key is passed on to the application even when the dialog has no use for it.
        ASSERT_EQ(fApp->fKeys.size(), 1u);
        EXPECT_EQ(fApp->fKeys[0].fVirtualKey, c.key);
        dialog->MarkForClosing();
        fApp->Idle();
    }
}

TEST_F(ModalDialogTest, TabAndArrowsMoveTheFocus)
{
    CTestDialog* dialog = CABCWindow::Adopt(std::make_unique<CTestDialog>(&fLog, "F", true));
    dialog->PrimeAtCentre();
    const auto& views = dialog->fFocus;
    const struct
    {
        const char* name;
        CKeySpec::EVirtualKey key;
        bool shift;
        // Indexes into fFocus. The order is a ring: Tab from 2 goes to 0, and Shift-Tab from 0 to
        // 2.
        int from;
        int to;
        // Tab is used up by the dialog, while an arrow key moves the focus and is passed on as
        // well.
        bool reachesApplication;
    } cases[] = {
        {"tab", CKeySpec::kTab, false, 0, 1, false},
        {"tab from the last", CKeySpec::kTab, false, 2, 0, false},
        {"shift-tab from the first", CKeySpec::kTab, true, 0, 2, false},
        {"shift-tab", CKeySpec::kTab, true, 2, 1, false},
        {"right", CKeySpec::kArrowRight, false, 1, 2, true},
        {"left", CKeySpec::kArrowLeft, false, 1, 0, true},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        fApp->fKeys.clear();
        // Each case sets its own starting view, so a wrong move in one case does not mislead the
        // next.
        views[c.from]->SetFocus();
        ASSERT_EQ(dialog->GetFocusView(), views[c.from].get());
        const CKeySpec key = Key(c.key, CKeySpec::kDown, c.shift);
        dialog->HandleKeyDownUp(&key);
        EXPECT_EQ(dialog->GetFocusView(), views[c.to].get());
        EXPECT_EQ(fApp->fKeys.size(), c.reachesApplication ? 1u : 0u);
    }
    // A Tab release moves nothing.
    views[0]->SetFocus();
    const CKeySpec up = Key(CKeySpec::kTab, CKeySpec::kUp);
    dialog->HandleKeyDownUp(&up);
    EXPECT_EQ(dialog->GetFocusView(), views[0].get());
}

TEST_F(ModalDialogTest, OneButtonAtATimeWearsTheDefaultLook)
{
    // Opened without a default item, so that the looks seen below come from the calls of this test
    // alone.
    CTestDialog* dialog = Open("D", false);
    CPushButtonView* ok = dialog->fOK.get();
    CPushButtonView* cancel = dialog->fCancel.get();
    EXPECT_FALSE(HasDefaultLook(ok));

    dialog->SetDefaultItem(ok);
    EXPECT_EQ(dialog->GetDefaultItem(), ok);
    EXPECT_TRUE(HasDefaultLook(ok));
    // The same button again changes nothing.
    dialog->SetDefaultItem(ok);
    EXPECT_TRUE(HasDefaultLook(ok));
    EXPECT_FALSE(HasDefaultLook(cancel));

    // Each button keeps its own flag, so naming a new default has to clear the old button's as
    // well as set the new one's.
    dialog->SetDefaultItem(cancel);
    EXPECT_EQ(dialog->GetDefaultItem(), cancel);
    EXPECT_FALSE(HasDefaultLook(ok));
    EXPECT_TRUE(HasDefaultLook(cancel));

    // Null means no default item, and the button that had the look must lose it.
    dialog->SetDefaultItem(nullptr);
    EXPECT_EQ(dialog->GetDefaultItem(), nullptr);
    EXPECT_FALSE(HasDefaultLook(cancel));
}

TEST_F(ModalDialogTest, TheLoopEndsAfterTheIdleThatDeletesTheDialog)
{
    CDocumentWindow* other = CABCWindow::Adopt(
        std::make_unique<CDocumentWindow>(CDocumentWindow::kDocumentStyle, "Other"));
    other->Prime();
    CTestDialog* dialog = Open("D");
    // Starts as true so that the check below also fails if the push handler never ran.
    bool otherSelected = true;
    int idleAtPush = -1;
    dialog->fOnPush = [&](CTestDialog* self)
    {
        // While the modal dialog is in front, no other window comes forward.
        otherSelected = other->Select();
        idleAtPush = fApp->fIdleCount;
        self->TryClosing();
    };
    // Taken with the dialog already open, hence one less after the loop.
    const u16 before = CABCWindow::CountWindows();
    // Due only 30 ticks from now, so the loop must idle for a while before the dialog gets its
    // key.
    TypeKey(kEscapeUsage, 0, Ticks() + 30);

    // Returns only once the dialog is deleted; the pointer must not be used from here on.
    CModalDialog::DoModalDialog(dialog);

    EXPECT_EQ(fLog.events, (std::vector<std::string>{"D Cancel", "D deleted"}));
    EXPECT_FALSE(otherSelected);
    EXPECT_GE(fLog.pushTicks[0], 30u);
    // Idle ran while the dialog waited; the pass whose idle deleted it was
    // the loop's last.
    EXPECT_GT(idleAtPush, 0);
    // The destructor notes the count while the deleting pass is not yet counted: deleted at 12,
    // the loop must end at 13. A further pass would make it 14.
    EXPECT_EQ(fApp->fIdleCount, fLog.idleAtDelete + 1);
    EXPECT_EQ(CABCWindow::CountWindows(), before - 1);
    EXPECT_TRUE(CABCWindow::IsWindow(other));
    // Escape pushed Cancel and must still have reached the application.
    bool escapeSeen = false;
    for (const CKeySpec& key : fApp->fKeys)
        escapeSeen |= key.fVirtualKey == CKeySpec::kEscape && key.fState == CKeySpec::kDown;
    EXPECT_TRUE(escapeSeen);
    // With the dialog gone, other windows come forward again.
    EXPECT_TRUE(other->Select());
}

TEST_F(ModalDialogTest, RunCentredShowsPreparesRunsAndDropsADialogThatFailsBeforeShowing)
{
    const u16 before = CABCWindow::CountWindows();
    // Prepared, shown at the centre and run until a key closes it.
    {
        auto made = std::make_unique<CTestDialog>(&fLog, "D");
        // Taken before made is moved into RunCentred, because the preparation below still has to
        // reach the dialog.
        CTestDialog* dialog = made.get();
        // Starts as true, so a preparation that was never called fails the test like one called
        // too late.
        bool shownWhilePrepared = true;
        // Has to be scripted beforehand, since RunCentred does not return until the dialog has
        // closed.
        TypeKey(kEscapeUsage, 0, Ticks() + 10);
        CModalDialog::RunCentred(std::move(made),
                                 [&]
                                 {
                                     shownWhilePrepared = dialog->IsShown();
                                     // This dialog does not come from Open, so its cancel item is
                                     // set here. Without it Escape would find no button to push.
                                     dialog->SetCancelItem(dialog->fCancel.get());
                                 });
        EXPECT_FALSE(shownWhilePrepared);
    }
    EXPECT_EQ(fLog.events, (std::vector<std::string>{"D Cancel", "D deleted"}));
    EXPECT_EQ(CABCWindow::CountWindows(), before);

    // A failed preparation leaves no window behind and passes on.
    fLog = SLog();
    // The exception must come out with its own type, and the dialog, never shown or run, must
    // still be destroyed: its only event is the deletion.
    EXPECT_THROW(CModalDialog::RunCentred(std::make_unique<CTestDialog>(&fLog, "F"),
                                          [] { throw std::runtime_error("unprepared"); }),
                 std::runtime_error);
    EXPECT_EQ(fLog.events, std::vector<std::string>{"F deleted"});
    EXPECT_EQ(CABCWindow::CountWindows(), before);
}

TEST_F(ModalDialogTest, TheLoopAlsoEndsWhenTheEventLoopIsNotRunning)
{
    // As during start-up, or while the program asks itself whether to quit.
    for (const CApplication::ERunState state :
         {CApplication::kInitializing, CApplication::kRequestingQuit})
    {
        SCOPED_TRACE(static_cast<int>(state));
        fLog = SLog();
        fApp->SetState(state);
        CTestDialog* dialog = Open("D");
        TypeKey(kReturnUsage, 0, Ticks() + 10);

        // The modal loop cannot count on a running main loop in these states: it has to deliver
        // the key and carry out the deletion itself before it returns.
        CModalDialog::DoModalDialog(dialog);

        EXPECT_EQ(fLog.events, (std::vector<std::string>{"D OK", "D deleted"}));
    }
    // Puts back the running state that the fixture gave the application.
    fApp->SetState(CApplication::kRunningEventLoop);
}

TEST_F(ModalDialogTest, ANestedDialogEndsBeforeTheOneThatOpenedIt)
{
    CTestDialog* outer = Open("outer");
    outer->fOnPush = [this](CTestDialog* self)
    {
        // Opened from within the outer dialog's push, so the inner loop runs entirely inside the
        // outer one's key handling.
        CTestDialog* inner = Open("inner");
        // Scripted only now that the inner dialog is in front; an earlier Escape could have gone
        // to the outer dialog and cancelled that.
        TypeKey(kEscapeUsage, 0, Ticks() + 10);
        CModalDialog::DoModalDialog(inner);
        // Has to come after "inner deleted", as the inner loop may not return while its dialog
        // still exists.
        fLog.events.push_back("inner returned");
        self->TryClosing();
    };
    TypeKey(kReturnUsage, 0, Ticks() + 10);

    CModalDialog::DoModalDialog(outer);

    EXPECT_EQ(fLog.events, (std::vector<std::string>{"outer OK", "inner Cancel", "inner deleted",
                                                     "inner returned", "outer deleted"}));
}

TEST_F(ModalDialogTest, ADialogClosedDuringItsOwnNestedLoopLivesUntilItsKeyHandlingEnds)
{
    // The outer dialog marks itself for closing and then runs another
    // dialog: that loop's idle passes must not delete the outer dialog while
    // its Return key is still being handled (the button is pushed for 8
    // ticks after the nested loop); it goes at the first idle after.
    CTestDialog* outer = Open("outer");
    outer->fOnPush = [this](CTestDialog* self)
    {
        // Marked before the inner loop starts, the reverse of the order in the test above, so that
        // the idle passes of the inner loop meet a dialog that is already due for deletion.
        self->MarkForClosing();
        CTestDialog* inner = Open("inner");
        TypeKey(kEscapeUsage, 0, Ticks() + 10);
        CModalDialog::DoModalDialog(inner);
        // Asks the window list first, because self could not be used if those passes had deleted
        // it.
        fLog.events.push_back(CABCWindow::IsWindow(self) ? "outer kept" : "outer lost");
    };
    TypeKey(kReturnUsage, 0, Ticks() + 10);

    CModalDialog::DoModalDialog(outer);

    // The deletion comes last: the outer dialog goes only after its handler has ended and its key
    // has been dealt with.
    EXPECT_EQ(fLog.events, (std::vector<std::string>{"outer OK", "inner Cancel", "inner deleted",
                                                     "outer kept", "outer deleted"}));
}

TEST_F(ModalDialogTest, TheMenuBarIsDisabledWhileDialogsRunNestedOrNot)
{
    CMenuBar bar;
    // Starts from an enabled bar, so the counts below are those added by the loops.
    bar.Enable();
    fApp->fMenuBar = &bar;
    std::vector<s16> counts;
    CTestDialog* outer = Open("outer");
    outer->fOnPush = [&](CTestDialog* self)
    {
        counts.push_back(bar.GetDisableCount());
        CTestDialog* inner = Open("inner");
        inner->fOnPush = [&](CTestDialog* nested)
        {
            counts.push_back(bar.GetDisableCount());
            nested->TryClosing();
        };
        TypeKey(kEscapeUsage, 0, Ticks() + 10);
        CModalDialog::DoModalDialog(inner);
        counts.push_back(bar.GetDisableCount());
        self->TryClosing();
    };
    TypeKey(kReturnUsage, 0, Ticks() + 10);

    CModalDialog::DoModalDialog(outer);

    // Each running loop adds one to the count: 1 under the outer dialog, 2 with the inner one on
    // top, and 1 again when the inner loop has returned. The outer loop takes back the last.
    EXPECT_EQ(counts, (std::vector<s16>{1, 2, 1}));
    EXPECT_TRUE(bar.IsEnabled());

    // A bar disabled before stays disabled after.
    bar.Disable();
    CTestDialog* dialog = Open("D");
    TypeKey(kEscapeUsage, 0, Ticks() + 10);
    CModalDialog::DoModalDialog(dialog);
    // The remaining 1 is the test's own Disable; the loop must take back its own count and no
    // more.
    EXPECT_EQ(bar.GetDisableCount(), 1);
    // The bar is a local of this test, so the application must let go of it before TearDown runs.
    fApp->fMenuBar = nullptr;
}

// A quit request that arrives while an inner dialog runs over an outer one:
// each ends as its Cancel does (its enabled cancel button pushed, otherwise
// closed without a button), the inner one first; the request stays queued
// and the main loop then quits.
enum class ECancelForm
{
    kEnabledButton,
    kDisabledButton,
    // The inner dialog still has its Cancel button, but the button is not set as the cancel item.
    kNoButton
};

struct SQuitCase
{
    const char* fName;
    ECancelForm fInner;
    std::vector<std::string> fEvents;
};

// GoogleTest finds this function by the argument's type and prints a case by its name instead of
// its bytes.
void PrintTo(SQuitCase const& c, std::ostream* os)
{
    *os << c.fName;
}

class ModalDialogQuitTest : public ModalDialogTest, public testing::WithParamInterface<SQuitCase>
{
protected:
    void TearDown() override
    {
        // The hook refers to locals of the test body, which are gone by now, so it is cleared
        // before the base class does anything that might idle.
        fApp->fOnIdle = nullptr;
        ModalDialogTest::TearDown();
    }
};

TEST_P(ModalDialogQuitTest, EveryNestedDialogEndsAsItsCancelThenTheMainLoopQuits)
{
    SQuitCase const& c = GetParam();
    // -1 until the quit request is scripted; this also keeps the hook from sending a second one.
    int idleAtQuit = -1;
    CTestDialog* outer = Open("outer");
    bool innerRun = false;
    outer->fOnPush = [&](CTestDialog* self)
    {
        // The first push (OK) runs the inner dialog; the next closes.
        if (std::exchange(innerRun, true))
        {
            self->TryClosing();
            return;
        }
        // Only the inner dialog varies from case to case; the outer one always has an enabled
        // cancel button.
        CTestDialog* inner = Open("inner", c.fInner != ECancelForm::kNoButton);
        if (c.fInner == ECancelForm::kDisabledButton)
            inner->fCancel->SetEnabled(false);
        // Set only when the inner dialog is open, so that the request arrives while both dialogs
        // are up. Given no tick, it is scripted for the present.
        fApp->fOnIdle = [&]
        {
            if (idleAtQuit >= 0)
                return;
            idleAtQuit = fApp->fIdleCount;
            NSPlatform::SInputEvent quit;
            quit.type = NSPlatform::SInputEvent::EType::kQuit;
            fSystem->Script(quit);
        };
        CModalDialog::DoModalDialog(inner);
        // Reached without any closing of the outer dialog: this handler returns with it still
        // open, and the waiting request has to end it by pushing Cancel.
        fLog.events.push_back("inner returned");
    };
    TypeKey(kReturnUsage, 0, Ticks() + 10);

    CModalDialog::DoModalDialog(outer);

    EXPECT_EQ(fLog.events, c.fEvents);
    // No input after the request: a few idle passes end both loops.
    ASSERT_GE(idleAtQuit, 0);
    // Each deletion overwrites idleAtDelete, so it now belongs to the outer dialog, the last to
    // go. With the request sent at idle 7, both dialogs must be gone by 11.
    EXPECT_LE(fLog.idleAtDelete - idleAtQuit, 4);
    // Ending the dialogs must not use up the request, or the main loop would have nothing to quit
    // on.
    EXPECT_TRUE(fApp->IsQuitRequestWaiting());
    // Bounded to 10 passes, so a quit that does not come fails the check below instead of hanging
    // the test.
    for (int pass = 0; pass < 10 && fApp->GetRunState() != CApplication::kQuitting; ++pass)
        fApp->DriveCompleteEventLoop();
    EXPECT_EQ(fApp->GetRunState(), CApplication::kQuitting);
}

// "inner Cancel" appears only where the inner button can be pushed; in the other two cases that
// dialog closes without a push. "outer Cancel" is in all three.
INSTANTIATE_TEST_SUITE_P(CancelForms, ModalDialogQuitTest,
                         testing::Values(SQuitCase{"an enabled cancel button",
                                                   ECancelForm::kEnabledButton,
                                                   {"outer OK", "inner Cancel", "inner deleted",
                                                    "inner returned", "outer Cancel",
                                                    "outer deleted"}},
                                         SQuitCase{"a disabled cancel button",
                                                   ECancelForm::kDisabledButton,
                                                   {"outer OK", "inner deleted", "inner returned",
                                                    "outer Cancel", "outer deleted"}},
                                         SQuitCase{"no cancel button",
                                                   ECancelForm::kNoButton,
                                                   {"outer OK", "inner deleted", "inner returned",
                                                    "outer Cancel", "outer deleted"}}),
                         NSTestSupport::SPrintedWordsName());

} // namespace
} // namespace NSDialogsTest
