/*
 * Runs a drag view through scripted mouse motions and loop passes and compares what it reports
 * with an expected log. The usual course is to place the mouse, call BeginDrag, move or release
 * the button, and then check the log, the current target and the captures. The drag and the
 * fixture's source write to one shared log, so a comparison fixes the order of the reports as well
 * as their content. Tests that loop over cases must leave no drag running and no window or capture
 * changed, because the desktop is shared by all cases of a test.
 */
#include "tests/portable/EditorDragDrop/DragDropFixture.h"

namespace NSDragDropTest
{
namespace
{

class DragDropTest : public DragDropFixture
{
};

TEST_F(DragDropTest, ADelayedDragStartsOnlyWhenTheMouseMovesMoreThanFivePixels)
{
    struct SCase
    {
        int dx;
        int dy;
        bool started;
    };
    // The limit holds for each axis by itself, not for the distance: (-5, -5) is about 7 pixels
    // away and does not start the drag, while (5, 6) starts it through its 6 rows alone.
    const SCase cases[] = {{5, 0, false}, {0, 5, false}, {-5, -5, false}, {6, 0, true},
                           {0, -6, true}, {-6, 2, true}, {5, 6, true}};
    CRecordingDrag& drag = MakeDrag(nullptr);
    for (SCase const& c : cases)
    {
        SCOPED_TRACE(std::to_string(c.dx) + "," + std::to_string(c.dy));
        // Over nothing: the owner's band is below, P3 above.
        MoveTo(*fWindow, 250, 150);
        // One drag object serves all cases, so the count of the case before has to go.
        drag.fMovingCalls = 0;
        ASSERT_TRUE(drag.BeginDrag(fSource.get(), TDrag::kDelay, TDrag::kNoEcho));
        // A delayed drag already hangs in the window and holds both captures; only the following
        // of the mouse waits.
        ExpectRunning(drag);
        // Idle passes without a motion must not end the delay.
        Pump(3);
        EXPECT_TRUE(drag.IsDelayed());
        MoveTo(*fWindow, 250 + c.dx, 150 + c.dy);
        EXPECT_EQ(drag.IsDelayed(), !c.started);
        EXPECT_EQ(drag.fMovingCalls > 0, c.started);
        drag.Abort();
        ExpectIdle(drag);
    }
    // One abort for each case and nothing else: the points around (250, 150) lie over no target,
    // and Abort neither drops nor tells the source.
    EXPECT_EQ(fLog, TLog(std::size(cases), "abort"));
}

TEST_F(DragDropTest, AClickWithoutMovementDropsOnlyOntoAnOwner)
{
    struct SCase
    {
        char const* name;
        bool owner;
        TDrag::EEcho echo;
        TLog log;
    };
    // "drop none" is Drop called with a null target. The owner gets it although the mouse at (30,
    // 30) is outside the owner's rectangle. With echo the source is told before the drop.
    const SCase cases[] = {
        {"owner, echo", true, TDrag::kEcho, {"source release", "drop none"}},
        {"no owner, echo", false, TDrag::kEcho, {"source release"}},
        {"owner, no echo", true, TDrag::kNoEcho, {"drop none"}},
        {"no owner, no echo", false, TDrag::kNoEcho, {}},
    };
    for (SCase const& c : cases)
    {
        SCOPED_TRACE(c.name);
        fLog.clear();
        // The mouse stands over P1, yet a drag that never started finds no
        // target.
        MoveTo(*fWindow, 30, 30);
        // The owner is fixed when the drag is constructed, so each case needs a drag of its own.
        CRecordingDrag& drag = MakeDrag(c.owner ? fOwner.get() : nullptr);
        ASSERT_TRUE(drag.BeginDrag(fSource.get(), TDrag::kDelay, c.echo));
        Pump(3);
        ReleaseButton();
        EXPECT_EQ(fLog, c.log);
        EXPECT_EQ(drag.fMovingCalls, 0);
        ExpectIdle(drag);
    }
}

TEST_F(DragDropTest, TheFrontmostTargetInTheWindowUnderTheMouseIsFollowed)
{
    struct SStep
    {
        char const* where;
        CABCWindow const* window; // none: h, v are global
        int h;
        int v;
        TLog log;
    };
    // Each step starts where the one before ended, so their order matters. Logged points are local
    // to the target's window, not to the target: P1 begins at (10, 10), yet (30, 30) is reported
    // as 30,30. Patch window point (350, 150) is global (450, 250), which is (50, 100) in the
    // other window and inside O1, but PO's window is in front. Global (520, 250) is right of the
    // patch window and becomes (120, 100) in the other one.
    const SStep steps[] = {
        {"over nothing", fWindow, 250, 150, {}},
        {"into P1", fWindow, 30, 30, {"enter P1 30,30"}},
        {"within P1", fWindow, 40, 35, {"move P1 40,35"}},
        {"where P2 overlaps P1: P2 stands before it",
         fWindow,
         80,
         80,
         {"leave P1", "enter P2 80,80"}},
        {"P2 alone", fWindow, 150, 150, {"move P2 150,150"}},
        {"straight from P2 into P3", fWindow, 130, 50, {"leave P2", "enter P3 130,50"}},
        {"PO covers O1 there: only the front window counts",
         fWindow,
         350,
         150,
         {"leave P3", "enter PO 350,150"}},
        {"O1 outside the patch window", nullptr, 520, 250, {"leave PO", "enter O1 120,100"}},
        {"outside every window", nullptr, 900, 700, {"leave O1"}},
    };
    CRecordingDrag& drag = MakeDrag(nullptr);
    MoveTo(*fWindow, 250, 150);
    ASSERT_TRUE(drag.BeginDrag(fSource.get(), TDrag::kNoDelay, TDrag::kNoEcho));
    for (SStep const& step : steps)
    {
        SCOPED_TRACE(step.where);
        // Cleared for each step, so a log holds only what this one move caused; a change of target
        // must give the leave before the enter.
        fLog.clear();
        if (step.window != nullptr)
            MoveTo(*step.window, step.h, step.v);
        else
            MoveToGlobal(step.h, step.v);
        EXPECT_EQ(fLog, step.log);
    }
    EXPECT_GT(drag.fMovingCalls, 0);
    drag.Abort();
    ExpectIdle(drag);
}

TEST_F(DragDropTest, AMouseStandingStillOverATargetReportsNothingMore)
{
    CRecordingDrag& drag = MakeDrag(nullptr);
    MoveTo(*fWindow, 250, 150);
    ASSERT_TRUE(drag.BeginDrag(fSource.get(), TDrag::kNoDelay, TDrag::kNoEcho));
    MoveTo(*fWindow, 20, 90);
    const int moving = drag.fMovingCalls;
    Pump(10);
    // A motion event to the point where the mouse already stands does not count as a move; one
    // pixel further, below, does.
    MoveTo(*fWindow, 20, 90);
    EXPECT_EQ(fLog, TLog{"enter P1 20,90"});
    EXPECT_GT(drag.fMovingCalls, moving) << "Moving runs on every idle pass";
    MoveTo(*fWindow, 21, 90);
    EXPECT_EQ(fLog, (TLog{"enter P1 20,90", "move P1 21,90"}));
}

TEST_F(DragDropTest, TheMouseUpDropsOntoTheTargetOrTheOwner)
{
    struct SCase
    {
        char const* name;
        int x; // window-local
        int y;
        bool owner;
        TDrag::EEcho echo;
        TLog log;
    };
    // A target under the mouse goes before the owner. Without a target Drop is called with null if
    // there is an owner, even at (250, 150) outside its rectangle, and not at all without one. A
    // drop onto P1 is not preceded by a leave.
    const SCase cases[] = {
        {"over P1, echo",
         30,
         30,
         false,
         TDrag::kEcho,
         {"enter P1 30,30", "source release", "drop P1"}},
        {"over P1 with an owner", 30, 30, true, TDrag::kNoEcho, {"enter P1 30,30", "drop P1"}},
        {"over the owner", 50, 250, true, TDrag::kNoEcho, {"drop none"}},
        {"over nothing with an owner",
         250,
         150,
         true,
         TDrag::kEcho,
         {"source release", "drop none"}},
        {"over nothing without an owner", 250, 150, false, TDrag::kEcho, {"source release"}},
    };
    for (SCase const& c : cases)
    {
        SCOPED_TRACE(c.name);
        fLog.clear();
        MoveTo(*fWindow, 250, 150);
        CRecordingDrag& drag = MakeDrag(c.owner ? fOwner.get() : nullptr);
        ASSERT_TRUE(drag.BeginDrag(fSource.get(), TDrag::kNoDelay, c.echo));
        MoveTo(*fWindow, c.x, c.y);
        ReleaseButton();
        EXPECT_EQ(fLog, c.log);
        // The drop must also clear the target, or the drag would keep a pointer to a view that may
        // be destroyed before the next drag.
        EXPECT_EQ(drag.CurrentTarget(), nullptr);
        ExpectIdle(drag);
    }
}

TEST_F(DragDropTest, ASecondBeginDragAbortsTheFirstWithoutADrop)
{
    TLog secondLog;
    // Has a log of its own, which shows which of the two sources is told of the mouse-up.
    CSourceView second(fWindow->GetRootView(), secondLog);
    CRecordingDrag& drag = MakeDrag(fOwner.get());
    MoveTo(*fWindow, 30, 30);
    ASSERT_TRUE(drag.BeginDrag(fSource.get(), TDrag::kNoDelay, TDrag::kEcho));
    MoveTo(*fWindow, 35, 30);
    ASSERT_EQ(drag.CurrentTarget(), Target("P1"));
    // Counted while the first drag hangs in the window, so an equal count after the second
    // BeginDrag means the view was taken out and put back once.
    const std::size_t children = fWindow->GetRootView()->CountSubViews();

    ASSERT_TRUE(drag.BeginDrag(&second, TDrag::kNoDelay, TDrag::kEcho));
    EXPECT_EQ(fLog, (TLog{"enter P1 35,30", "abort"})) << "no leave, no drop, no echo";
    EXPECT_EQ(drag.CurrentTarget(), nullptr);
    ExpectRunning(drag);
    EXPECT_EQ(fWindow->GetRootView()->CountSubViews(), children) << "hung in once";

    // No loop pass has run since the second BeginDrag, so the mouse is next seen over P2 and P1 is
    // not entered again.
    MoveTo(*fWindow, 150, 150);
    ReleaseButton();
    EXPECT_EQ(fLog, (TLog{"enter P1 35,30", "abort", "enter P2 150,150", "drop P2"}));
    // Only the source of the running drag is told; the first one, replaced, hears nothing although
    // it too asked for the echo.
    EXPECT_EQ(secondLog, TLog{"source release"});
    ExpectIdle(drag);
}

TEST_F(DragDropTest, WithoutAPatchWindowOrTheCapturesTheDragFailsAndTheSourceStillHearsTheMouseUp)
{
    enum class EWhy
    {
        kNoManager,
        kNoPatchWindow,
        kMouseCaptured,
        kPatchWindowNotInFront
    };
    struct SCase
    {
        char const* name;
        EWhy why;
        TDrag::EEcho echo;
        TLog log;
    };
    // The drag has an owner in each case, yet no "drop none" is expected: a drag that fails to
    // start drops nowhere. Only the echo decides whether the source is told.
    const SCase cases[] = {
        {"no patch manager, echo", EWhy::kNoManager, TDrag::kEcho, {"source release"}},
        {"no patch window, echo", EWhy::kNoPatchWindow, TDrag::kEcho, {"source release"}},
        {"no patch window, no echo", EWhy::kNoPatchWindow, TDrag::kNoEcho, {}},
        {"another view holds the mouse, echo",
         EWhy::kMouseCaptured,
         TDrag::kEcho,
         {"source release"}},
        {"the patch window is not in front, echo",
         EWhy::kPatchWindowNotInFront,
         TDrag::kEcho,
         {"source release"}},
        {"the patch window is not in front, no echo",
         EWhy::kPatchWindowNotInFront,
         TDrag::kNoEcho,
         {}},
    };
    for (SCase const& c : cases)
    {
        SCOPED_TRACE(c.name);
        fLog.clear();
        CRecordingDrag& drag = MakeDrag(fOwner.get());
        CView* captor = Target("P3");
        // Its top patch has no window.
        CPatchManager windowless;
        windowless.CreateEmptyPatch(false);
        switch (c.why)
        {
        case EWhy::kNoManager:
            CPatchManager::gManager = nullptr;
            break;
        case EWhy::kNoPatchWindow:
            CPatchManager::gManager = &windowless;
            break;
        case EWhy::kMouseCaptured:
            ASSERT_TRUE(captor->BeginMouseCapture());
            break;
        case EWhy::kPatchWindowNotInFront:
            fOther->Select();
            break;
        }
        const std::size_t children = fWindow->GetRootView()->CountSubViews();

        EXPECT_FALSE(drag.BeginDrag(fSource.get(), TDrag::kNoDelay, c.echo));
        // The button was not released and no loop pass has run, so "source release" comes from
        // within BeginDrag itself.
        EXPECT_EQ(fLog, c.log);
        EXPECT_FALSE(drag.IsActive());
        EXPECT_EQ(drag.GetSuperView(), nullptr);
        // A failed start must leave nothing half done: the view does not hang in the window and
        // the keyboard is not captured, even where only the mouse was refused.
        EXPECT_EQ(fWindow->GetRootView()->CountSubViews(), children);
        EXPECT_EQ(CView::GetKeyboardCaptureOwner(), nullptr);
        // Must come before the end of the round, where windowless is destroyed and gManager would
        // be left pointing at it.
        CPatchManager::gManager = fManager.get();
        switch (c.why)
        {
        case EWhy::kNoManager:
        case EWhy::kNoPatchWindow:
            break;
        case EWhy::kMouseCaptured:
            // The failed drag must not have taken the mouse from the view that held it.
            EXPECT_EQ(CView::GetMouseCaptureOwner(), captor);
            captor->EndMouseCapture();
            break;
        case EWhy::kPatchWindowNotInFront:
            // Puts the patch window in front again; otherwise the next case would fail for this
            // reason instead of its own.
            fWindow->Select();
            break;
        }
        EXPECT_EQ(CView::GetMouseCaptureOwner(), nullptr);
        EXPECT_FALSE(fApp->IsIdleBoosted());
    }
}

TEST_F(DragDropTest, DestroyingTheViewDuringADragAbortsIt)
{
    CRecordingDrag& drag = MakeDrag(fOwner.get());
    // Counted before BeginDrag, unlike in the test above with two sources, so an equal count later
    // means the drag view is gone from the window.
    const std::size_t children = fWindow->GetRootView()->CountSubViews();
    MoveTo(*fWindow, 30, 30);
    ASSERT_TRUE(drag.BeginDrag(fSource.get(), TDrag::kNoDelay, TDrag::kEcho));
    MoveTo(*fWindow, 31, 30);
    ExpectRunning(drag);

    // From here on the reference drag is dangling. No "abort" can be logged either: once the base
    // class destructor runs, a virtual call no longer reaches the override in CRecordingDrag.
    fDrag.reset();
    EXPECT_EQ(fLog, TLog{"enter P1 31,30"}) << "no leave, no drop, no echo";
    EXPECT_EQ(fWindow->GetRootView()->CountSubViews(), children);
    EXPECT_EQ(CView::GetMouseCaptureOwner(), nullptr);
    EXPECT_EQ(CView::GetKeyboardCaptureOwner(), nullptr);
    EXPECT_FALSE(fApp->IsIdleBoosted());
    // The loop goes on without the view: idle passes, the mouse-up.
    MoveTo(*fWindow, 150, 150);
    ReleaseButton();
    EXPECT_EQ(fLog, TLog{"enter P1 31,30"});
}

TEST_F(DragDropTest, RemovingTheCurrentTargetClearsIt)
{
    CRecordingDrag& drag = MakeDrag(fOwner.get());
    MoveTo(*fWindow, 250, 150);
    ASSERT_TRUE(drag.BeginDrag(fSource.get(), TDrag::kNoDelay, TDrag::kNoEcho));
    MoveTo(*fWindow, 80, 80);
    ASSERT_EQ(drag.CurrentTarget(), Target("P2"));

    // The drag is given plain pointers to its targets, so a target has to be removed from it
    // before the view is destroyed.
    drag.RemoveTarget(Target("P2"));
    EXPECT_EQ(drag.CurrentTarget(), nullptr);
    std::erase_if(fTargets, [](auto const& target) { return target->fName == "P2"; });
    // P1 lies under where P2 was: it is entered, with no word to P2.
    MoveTo(*fWindow, 81, 80);
    MoveTo(*fWindow, 250, 150);
    ReleaseButton();
    EXPECT_EQ(fLog, (TLog{"enter P2 80,80", "enter P1 81,80", "leave P1", "drop none"}));
    ExpectIdle(drag);

    // Removing a target that is not current leaves the current one.
    fLog.clear();
    // The same drag is used again after its drop, now without P2 in its list.
    ASSERT_TRUE(drag.BeginDrag(fSource.get(), TDrag::kNoDelay, TDrag::kNoEcho));
    MoveTo(*fWindow, 30, 30);
    drag.RemoveTarget(Target("P3"));
    ReleaseButton();
    EXPECT_EQ(fLog, (TLog{"enter P1 30,30", "drop P1"}));
}

TEST_F(DragDropTest, TheCursorIsTheDerivedClassesOverATargetOrTheOwnerAndTheDragsElsewhere)
{
    struct SCase
    {
        char const* name;
        TDrag::EDelay delay;
        int x; // window-local
        int y;
        bool derived; // SetDragMouseCursor was asked
        short shown;  // the cursor shown afterwards
    };
    // CRecordingDrag only counts the calls of SetDragMouseCursor and sets no shape, so the arrow
    // stays and the id is kNoCursor. The owner's area asks the derived class even during the
    // delay. Over nothing the drag shows its own cursor, but only once it has started.
    const SCase cases[] = {
        {"over a target", TDrag::kNoDelay, 30, 30, true, CMouse::kNoCursor},
        {"over the owner", TDrag::kNoDelay, 50, 250, true, CMouse::kNoCursor},
        {"over the owner, still delayed", TDrag::kDelay, 50, 250, true, CMouse::kNoCursor},
        {"over nothing", TDrag::kNoDelay, 250, 150, false, kCursor},
        {"over nothing, still delayed", TDrag::kDelay, 250, 150, false, CMouse::kNoCursor},
    };
    for (SCase const& c : cases)
    {
        SCOPED_TRACE(c.name);
        CRecordingDrag& drag = MakeDrag(fOwner.get());
        MoveTo(*fWindow, c.x, c.y);
        ASSERT_TRUE(drag.BeginDrag(fSource.get(), c.delay, TDrag::kNoEcho));
        Pump(3);
        // The idle passes ask for the cursor too; after the reset only the direct call below is
        // counted.
        drag.fCursorCalls = 0;
        CMouse::SetArrowShape();
        drag.SetMouseCursor();
        EXPECT_EQ(drag.fCursorCalls > 0, c.derived);
        EXPECT_EQ(CMouse::GetCurrentCursorID(), c.shown);
        drag.Abort();
    }
}

} // namespace
} // namespace NSDragDropTest
