/*
 * Exercises the view tree inside a real window: which view gets a click, mouse and keyboard
 * capture, what gets invalidated, clipping, focus, inherited settings and ownership. The fixture
 * opens one window and keeps its root view, and the tests hang views under it. Recording views
 * append their name and the event to fLog, so comparing the log shows who was called and in what
 * order. Most views are locals that sit in the tree by pointer, so scopes and declaration order
 * decide when they leave it.
 */
#include "AppFixture.h"

#include "Vostrane/Core/views/CPagedGroupView.h"

#include <algorithm>

namespace NSAppTest
{
namespace
{

class ViewTest : public AppFixture
{
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        fWindow = OpenWindow("Views", 100, 100, 300, 200);
        Pump(5);
        fRoot = fWindow->GetRootView();
    }

    bool Logged(const std::string& entry) const
    {
        return std::find(fLog.begin(), fLog.end(), entry) != fLog.end();
    }

    // The coordinates are the window's, with time 0 and no modifier keys, so only the position can
    // decide where the click goes.
    CClickSpec ClickAt(s16 x, s16 y) const
    {
        return CClickSpec(CClickSpec::kClick, x, y, 0, CModifierKeyStatus());
    }

    // The area still waiting to be drawn. It accumulates, so tests call ValidateAll first and then
    // see only what the next step added.
    const NSPlatform::CBandRegion& Invalid() const { return fWindow->GetNative()->UpdateRegion(); }
    void ValidateAll() { fWindow->Validate(); }

    CTestWindow* fWindow = nullptr;
    CGroupView* fRoot = nullptr;
    std::vector<std::string> fLog;
};

TEST_F(ViewTest, TheFirstChildUnderThePointTakesTheClickAndDisabledOnesAreSkipped)
{
    // The two views overlap from 20 to 50, and (30, 30) lies in both. The one added first wins.
    CRecordingView a(fRoot, CLocalRect(0, 0, 50, 50), "a", &fLog);
    CRecordingView b(fRoot, CLocalRect(20, 20, 80, 80), "b", &fLog);
    fWindow->Click(ClickAt(30, 30));
    EXPECT_EQ(fLog, std::vector<std::string>{"a click"});

    fLog.clear();
    a.SetEnabled(false);
    fWindow->Click(ClickAt(30, 30));
    EXPECT_EQ(fLog, std::vector<std::string>{"b click"});
}

TEST_F(ViewTest, APointOutsideTheGroupReachesNoChildEvenOneStickingOut)
{
    CGroupView group(fRoot);
    *group.GetRectPtr() = CLocalRect(0, 0, 40, 40);
    CRecordingView child(&group, CLocalRect(30, 30, 60, 60), "child", &fLog);
    // (50, 50) is inside the child, which reaches to 60, but outside the group, which ends at 40.
    // The group is tested before its children, so the child is never asked.
    group.Click(ClickAt(50, 50));
    EXPECT_TRUE(fLog.empty());
    EXPECT_EQ(group.GetViewAtCoord(50, 50), fRoot);
    EXPECT_EQ(group.GetViewAtCoord(35, 35), &child);
    EXPECT_EQ(group.GetViewAtCoord(5, 5), &group);
    // Outside the root itself there is no view to return.
    EXPECT_EQ(fRoot->GetViewAtCoord(-5, -5), nullptr);
}

TEST_F(ViewTest, AClickGoesToTheMouseCaptureOwnerAndIsDroppedWhenItIsDisabled)
{
    CRecordingView a(fRoot, CLocalRect(0, 0, 50, 50), "a", &fLog);
    CRecordingView b(fRoot, CLocalRect(100, 100, 150, 150), "b", &fLog);
    // Only one view can hold the capture, so a is refused while b has it. The capture also boosts
    // idling until it ends.
    ASSERT_TRUE(b.BeginMouseCapture());
    EXPECT_FALSE(a.BeginMouseCapture());
    EXPECT_TRUE(fApp->IsIdleBoosted());
    // The point lies in a and far from b, so only the capture can explain b getting the click.
    fWindow->Click(ClickAt(10, 10));
    EXPECT_EQ(fLog, std::vector<std::string>{"b click"});
    fLog.clear();
    // A disabled owner still holds the capture: the click is lost and does not fall through to a,
    // which lies under the point.
    b.SetEnabled(false);
    fWindow->Click(ClickAt(10, 10));
    EXPECT_TRUE(fLog.empty());
    b.EndMouseCapture();
    EXPECT_FALSE(fApp->IsIdleBoosted());
}

TEST_F(ViewTest, DeletingTheCaptureOwnerReleasesTheCapture)
{
    {
        CRecordingView a(fRoot, CLocalRect(0, 0, 50, 50), "a", &fLog);
        ASSERT_TRUE(a.BeginMouseCapture());
    }
    // The capture owner is a static pointer, so the view must clear it when it is destroyed or it
    // would dangle.
    EXPECT_EQ(CView::GetMouseCaptureOwner(), nullptr);
    fApp->StopBoostIdle();
}

TEST_F(ViewTest, KeyboardCaptureNeedsTheFrontWindowAndDeactivationTakesItAway)
{
    CRecordingView a(fRoot, CLocalRect(0, 0, 50, 50), "a", &fLog);
    // The new window opens in front, which puts the window of a behind.
    CTestWindow* other = OpenWindow("Other", 500, 100);
    Pump(5);
    EXPECT_FALSE(a.BeginKeyboardCapture()) << "its window is behind";
    CRecordingView b(other->GetRootView(), CLocalRect(0, 0, 50, 50), "b", &fLog);
    ASSERT_TRUE(b.BeginKeyboardCapture());
    EXPECT_TRUE(fApp->IsIdleBoosted());
    // Deactivating the window must do three things: clear the owner, tell the view that it lost
    // the capture, and take back the idle boost.
    other->DoDeactivate();
    EXPECT_EQ(CView::GetKeyboardCaptureOwner(), nullptr);
    EXPECT_TRUE(std::find(fLog.begin(), fLog.end(), "b lost") != fLog.end());
    EXPECT_FALSE(fApp->IsIdleBoosted());
}

TEST_F(ViewTest, InvalidateModesDecideWhatAMoveInvalidates)
{
    CRecordingView v(fRoot, CLocalRect(10, 10, 30, 30), "v", &fLog);
    v.SetInvalidateMode(CView::kInvalidateNewArea);
    ValidateAll();
    // The top left corner stays and the view grows from 30, 30 to 40, 35. New are a strip on the
    // right, 30 to 40, and one at the bottom, 30 to 35; the union counts their shared corner once.
    CLocalRect grown(10, 10, 40, 35);
    v.Position(&grown);
    NSPlatform::CBandRegion expected(NSPlatform::SPixelRect{30, 10, 40, 35});
    expected.Union(NSPlatform::CBandRegion(NSPlatform::SPixelRect{10, 30, 40, 35}));
    EXPECT_EQ(Invalid(), expected) << "only the added L-shaped area";

    ValidateAll();
    // The new place does not touch the old one, so both count: the old area has to be redrawn
    // without the view.
    CLocalRect moved(50, 50, 80, 75);
    v.Position(&moved);
    NSPlatform::CBandRegion both(NSPlatform::SPixelRect{10, 10, 40, 35});
    both.Union(NSPlatform::CBandRegion(NSPlatform::SPixelRect{50, 50, 80, 75}));
    EXPECT_EQ(Invalid(), both);

    ValidateAll();
    v.Position(&moved);
    EXPECT_TRUE(Invalid().IsEmpty()) << "the same rectangle changes nothing";

    // In this mode even a real move adds nothing to the update region.
    v.SetInvalidateMode(CView::kInvalidateNothing);
    CLocalRect again(0, 0, 5, 5);
    v.Position(&again);
    EXPECT_TRUE(Invalid().IsEmpty());
}

TEST_F(ViewTest, LimitedInvalidationIsCutToTheParentsAndNothingHappensWhileHidden)
{
    CGroupView group(fRoot);
    *group.GetRectPtr() = CLocalRect(0, 0, 50, 50);
    // Juts 10 out of the group on the right and at the bottom; the next view misses the group
    // entirely.
    CRecordingView inside(&group, CLocalRect(40, 40, 60, 60), "in", &fLog);
    CRecordingView outside(&group, CLocalRect(100, 100, 120, 120), "out", &fLog);
    ValidateAll();
    // True limits the invalidation to what the parents show. Nothing of this view lies inside the
    // group, so the result is empty, while the other keeps 40 to 50 of its 40 to 60.
    outside.Invalidate(true);
    EXPECT_TRUE(Invalid().IsEmpty());
    inside.Invalidate(true);
    EXPECT_EQ(Invalid(), NSPlatform::CBandRegion(NSPlatform::SPixelRect{40, 40, 50, 50}));
    ValidateAll();
    // Without the limit the whole rectangle counts, even though it lies outside the group.
    outside.Invalidate(false);
    EXPECT_EQ(Invalid(), NSPlatform::CBandRegion(NSPlatform::SPixelRect{100, 100, 120, 120}));

    ValidateAll();
    // A hidden window collects no update area, even for the unlimited call that worked just
    // before.
    fWindow->Hide();
    outside.Invalidate(false);
    EXPECT_TRUE(Invalid().IsEmpty());
}

TEST_F(ViewTest, OpaqueChildrenArePunchedOutOfTheGroupsClip)
{
    CGroupView group(fRoot);
    *group.GetRectPtr() = CLocalRect(0, 0, 100, 100);
    CRecordingView opaque(&group, CLocalRect(10, 10, 30, 30), "o", &fLog);
    CRecordingView clear(&group, CLocalRect(50, 50, 70, 70), "c", &fLog);
    // A transparent view does not cover what is behind it, so the group must still draw there and
    // the area stays in its clip.
    clear.SetTransparentMode(CView::kViewRectAllTransparent);
    const std::unique_ptr<CRegion> region = group.CreateSubViewClipRegion();
    NSPlatform::CBandRegion expected(NSPlatform::SPixelRect{0, 0, 100, 100});
    expected.Subtract(NSPlatform::CBandRegion(NSPlatform::SPixelRect{10, 10, 30, 30}));
    EXPECT_EQ(*region->GetNative(), expected);

    // A transparent group inside a group gives up its children's areas.
    CGroupView outer(fRoot);
    *outer.GetRectPtr() = CLocalRect(0, 0, 200, 200);
    // Taken out of its old parent first, so that the group is never a child of two views.
    fRoot->RemoveSubView(&group);
    outer.AddSubView(&group);
    const std::unique_ptr<CRegion> outerRegion = outer.CreateSubViewClipRegion();
    NSPlatform::CBandRegion outerExpected(NSPlatform::SPixelRect{0, 0, 200, 200});
    outerExpected.Subtract(NSPlatform::CBandRegion(NSPlatform::SPixelRect{10, 10, 30, 30}));
    EXPECT_EQ(*outerRegion->GetNative(), outerExpected);
    // Moved back under the root because outer was declared after group and is destroyed before it.
    outer.RemoveSubView(&group);
    fRoot->AddSubView(&group);
}

TEST_F(ViewTest, EnablingFollowsTheAncestorsButFocusTestsTheOwnFlag)
{
    CGroupView grand(fRoot);
    CGroupView parent(&grand);
    CRecordingView v(&parent, CLocalRect(0, 0, 10, 10), "v", &fLog);
    v.SetCanHaveFocus(true);
    // Disabling the grandparent is enough to make v report disabled, two levels down. Its own flag
    // stays set, and that is the one SetFocus looks at.
    grand.SetEnabled(false);
    EXPECT_FALSE(v.IsEnabled());
    v.SetFocus();
    EXPECT_TRUE(v.HasFocus());
    // The root and the parent find the focus by way of their descendants; neither has it itself.
    EXPECT_TRUE(fRoot->DoesThisOrSubViewHaveFocus());
    EXPECT_TRUE(parent.DoesThisOrSubViewHaveFocus());
}

TEST_F(ViewTest, TabOrderWrapsAndSkipsViewsThatCannotHaveTheFocus)
{
    CRecordingView a(fRoot, CLocalRect(0, 0, 10, 10), "a", &fLog);
    CRecordingView b(fRoot, CLocalRect(0, 20, 10, 30), "b", &fLog);
    CRecordingView c(fRoot, CLocalRect(0, 40, 10, 50), "c", &fLog);
    CRecordingView d(fRoot, CLocalRect(0, 60, 10, 70), "d", &fLog);
    // The tab order is the order of these calls. A view has to be added to it as well as being
    // able to take the focus.
    for (CRecordingView* v : {&a, &b, &c, &d})
    {
        v->SetCanHaveFocus(true);
        v->AddToEndOfTabOrder();
    }
    // Both stay in the tab order and are passed over when the focus moves, each for a different
    // reason.
    c.SetEnabled(false);
    d.SetCanHaveFocus(false);

    // With no focus yet, the first step lands on the first view in the order.
    fWindow->NextFocusItem();
    EXPECT_TRUE(a.HasFocus());
    fWindow->NextFocusItem();
    EXPECT_TRUE(b.HasFocus());
    fWindow->NextFocusItem();
    EXPECT_TRUE(a.HasFocus()) << "c is disabled, d cannot have the focus: wrap";
    fWindow->PreviousFocusItem();
    EXPECT_TRUE(b.HasFocus()) << "from the first, back to the last candidate";

    // Disabling the focus view moves the focus on.
    b.SetEnabled(false);
    // Going on from b, both c and d are passed over again and the search wraps to a.
    EXPECT_TRUE(a.HasFocus());

    // Setting the same focus again sends nothing.
    fLog.clear();
    a.SetFocus();
    EXPECT_TRUE(fLog.empty());

    // Without any candidate the focus goes.
    a.SetEnabled(false);
    // Now a, b and c are disabled and d cannot have the focus, so the search must end after one
    // round instead of looping.
    fWindow->NextFocusItem();
    EXPECT_EQ(fWindow->GetFocusView(), nullptr);
}

TEST_F(ViewTest, AFocusViewThatIsDeletedLeavesNoFocusBehind)
{
    {
        CRecordingView a(fRoot, CLocalRect(0, 0, 10, 10), "a", &fLog);
        a.SetCanHaveFocus(true);
        a.SetFocus();
        ASSERT_EQ(fWindow->GetFocusView(), &a);
    }
    // The window keeps a pointer to its focus view, so the destroyed view must have been taken out
    // of it.
    EXPECT_EQ(fWindow->GetFocusView(), nullptr);
}

TEST_F(ViewTest, HelpIdsAndToolTipsComeFromTheViewOrItsParents)
{
    CGroupView group(fRoot);
    group.SetContextHelpID(7);
    CRecordingView v(&group, CLocalRect(0, 0, 10, 10), "v", &fLog);
    // The view has no id of its own, so it reports the nearest parent's.
    EXPECT_EQ(v.GetContextHelpID(), 7u);
    fWindow->SetContextHelpID(9);
    // This view hangs directly under the root, away from the group, so the search goes on up to
    // the window.
    EXPECT_EQ(CRecordingView(fRoot, CLocalRect(), "w", nullptr).GetContextHelpID(), 9u);

    const std::string longText(120, 'x');
    v.SetToolTipText(longText.c_str());
    // The text is cut to 79 characters; 120 were given.
    EXPECT_EQ(std::string(v.GetToolTipText()), std::string(79, 'x'));
}

TEST_F(ViewTest, AContextMenuRequestIsSeenOnceInsideTheCycleAndGoneAfter)
{
    struct COwner : CRecordingView
    {
        using CRecordingView::CRecordingView;
        // Has to be set before a cycle runs, because HandleChangeRequests uses it without a check.
        CView* fWatched = nullptr;
        int fSeen = 0;
        void HandleChangeRequests() override
        {
            CLocalPoint p;
            // Asking takes the request, so the second question in the same cycle gets no. A
            // request that stayed would make fSeen 2.
            if (fWatched->IsContextMenuRequested(p))
                ++fSeen;
            if (fWatched->IsContextMenuRequested(p))
                ++fSeen;
        }
    };
    CRecordingView target(fRoot, CLocalRect(0, 0, 10, 10), "t", &fLog);
    COwner owner(fRoot, CLocalRect(), "owner", &fLog);
    owner.fWatched = &target;
    // The change request cycle runs within this call, which is why fSeen can be checked right
    // after it.
    fWindow->DoContextMenu(CLocalPoint(5, 5));
    EXPECT_EQ(owner.fSeen, 1);
    CLocalPoint p;
    EXPECT_FALSE(target.IsContextMenuRequested(p));
}

TEST_F(ViewTest, DeletingAGroupLeavesItsChildrenAndDeleteAndRemoveDeletesThemAll)
{
    // Held by pointer so that the group can be deleted while its child, a local, lives on. The
    // child must end up with no parent rather than with a dangling one.
    auto group = std::make_unique<CGroupView>(fRoot);
    CRecordingView survivor(group.get(), CLocalRect(0, 0, 5, 5), "s", &fLog);
    group.reset();
    EXPECT_EQ(survivor.GetSuperView(), nullptr);

    CGroupView owner(fRoot);
    // Released on purpose: the group deletes these views below, so they must come from new. A
    // local view must never be in a group when DeleteAndRemoveSubViews is called.
    std::make_unique<CRecordingView>(&owner, CLocalRect(), "x", nullptr).release();
    std::make_unique<CRecordingView>(&owner, CLocalRect(), "y", nullptr).release();
    EXPECT_EQ(owner.CountSubViews(), 2u);
    owner.DeleteAndRemoveSubViews();
    EXPECT_EQ(owner.CountSubViews(), 0u);
}

TEST_F(ViewTest, APagedGroupParksTheHiddenPagesAndForwardsToTheSelectedOnly)
{
    CPagedGroupView paged(fRoot);
    const CLocalRect area(10, 10, 110, 60);
    paged.Position(&area);
    CRecordingView a(&paged, CLocalRect(), "a", &fLog);
    CRecordingView b(&paged, CLocalRect(), "b", &fLog);
    paged.SelectSubViewIndex(1);
    // The page that is not selected is moved far off to the upper left, while the selected one
    // gets the group's own rectangle.
    EXPECT_EQ(a.GetRect().fLeft, -8192);
    EXPECT_EQ(a.GetRect().fTop, -8192);
    EXPECT_TRUE(b.GetRect().IsEqual(paged.GetRect()));
    // There are only the indexes 0 and 1. One that is out of range is ignored and the selection
    // stays.
    paged.SelectSubViewIndex(5);
    EXPECT_EQ(paged.GetSelectedSubView(), &b);

    // The point lies inside the group's area, and a gets neither the idle nor the click.
    fLog.clear();
    paged.Idle();
    paged.Click(ClickAt(20, 20));
    EXPECT_EQ(fLog, (std::vector<std::string>{"b idle", "b click"}));

    // Removing the selected page leaves nothing selected. Page a does not take its place, so the
    // next idle reaches no page.
    paged.RemoveSubView(&b);
    EXPECT_EQ(paged.GetSelectedSubView(), nullptr);
    fLog.clear();
    paged.Idle();
    EXPECT_TRUE(fLog.empty());
    paged.AddSubView(&b);
}

// The vertical value comes before the horizontal one in both pairs. They have the same type, so
// swapped arguments would compile without a word.
CSizerInfo Sizer(s32 frame, s32 view, s32 vertical, s32 horizontal, s16 verticalBorder,
                 s16 horizontalBorder, CLocalRect minimum)
{
    CSizerInfo info;
    info.fFrameSizeProperty = frame;
    info.fViewSizeProperty = view;
    info.fVerticalAlignment = vertical;
    info.fHorizontalAlignment = horizontal;
    info.fVerticalBorder = verticalBorder;
    info.fHorizontalBorder = horizontalBorder;
    info.fMinViewSize = minimum;
    return info;
}

TEST_F(ViewTest, ASizerRecordIsACopyWithTheViewsRectangleAsItsMinimumSize)
{
    CRecordingView v(fRoot, CLocalRect(0, 0, 10, 10), "v", &fLog);
    // Until a record is set there is none, not a default one.
    EXPECT_EQ(v.GetSizerInfo(), nullptr);

    // The minimum sizes given differ from the view rectangles, so the check shows which one was
    // kept: the first step gives 1, 1, 2, 2 but must end with 5, 6, 45, 36.
    const struct
    {
        CLocalRect viewRect;
        CSizerInfo given;
    } steps[] = {
        {CLocalRect(5, 6, 45, 36), Sizer(1, 2, 3, 4, 5, 6, CLocalRect(1, 1, 2, 2))},
        // A second record replaces the first, taking the rectangle of now.
        {CLocalRect(20, 30, 120, 90), Sizer(0, 0, 7, 0, 0, -2, CLocalRect())},
    };
    for (const auto& step : steps)
    {
        // The rectangle is taken when the record is set, so the view has to be in place before
        // that.
        v.Position(&step.viewRect);
        // A copy separate from the step, so that the last check can tell whether SetSizerInfo
        // changed the caller's record.
        const CSizerInfo given = step.given;
        v.SetSizerInfo(given);
        const CSizerInfo* kept = v.GetSizerInfo();
        ASSERT_NE(kept, nullptr);
        // The view must keep a record of its own, since the caller's goes out of scope at the end
        // of this pass.
        EXPECT_NE(kept, &given);
        EXPECT_EQ(kept->fFrameSizeProperty, given.fFrameSizeProperty);
        EXPECT_EQ(kept->fViewSizeProperty, given.fViewSizeProperty);
        EXPECT_EQ(kept->fVerticalAlignment, given.fVerticalAlignment);
        EXPECT_EQ(kept->fHorizontalAlignment, given.fHorizontalAlignment);
        EXPECT_EQ(kept->fVerticalBorder, given.fVerticalBorder);
        EXPECT_EQ(kept->fHorizontalBorder, given.fHorizontalBorder);
        EXPECT_TRUE(kept->fMinViewSize.IsEqual(step.viewRect));
        // The caller's record is left as it was.
        EXPECT_TRUE(given.fMinViewSize.IsEqual(step.given.fMinViewSize));
    }
}

} // namespace
} // namespace NSAppTest
