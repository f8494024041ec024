/*
 * Scrolls views by wheel, edge auto-scroll, resizing and scroll bars, and checks the offsets,
 * rectangles and repaints that result. A view has a requested offset and a shown one, which a
 * setup pass brings in line with it; a test that sets the requested offset directly runs
 * ForceSetup() before reading the shown one. View() and Container() build the objects under test
 * and keep them in the fixture. The auto-scroll tests place the pointer with PointAt(), then let
 * IdleFor() move the test clock tick by tick.
 */
#include "Vostrane/Core/app/CTimer.h"
#include "Vostrane/Core/controls/CScrollBarView2.h"
#include "Vostrane/Core/views/CView.h"
#include "gui/widgets/CScrollViewContainer.h"
#include "gui/widgets/CScrollViewEx.h"
#include "platform/draw/CBandRegion.h"
#include "platform/draw/CSurface.h"
#include "platform/window/CNativeWindow.h"
#include "tests/gui/widgets/buttons/WidgetWindowFixture.h"
#include "tests/support/ParamNames.h"
#include "tests/support/ScriptedMouse.h"

#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace NSWidgetTest
{
namespace
{

// Lays its one content view out at its inner rectangle's top-left, as the
// canvas lays out its panels, so that scrolling moves the content.
class CTestScrollView : public CScrollViewEx
{
public:
    using CScrollViewEx::CScrollViewEx;
    void PositionSubViews() override
    {
        // View() positions the scroll view before it has a content, so a layout may come with
        // nothing to place.
        if (fContent == nullptr)
            return;
        const CLocalRect inner = GetInnerRect();
        // The inner rectangle starts at the view's corner minus the offset: with the view at (20,
        // 20) and offset (30, 45) the content goes to (-10, -25).
        const CLocalRect r(inner.fLeft, inner.fTop, static_cast<s16>(inner.fLeft + fWidth),
                           static_cast<s16>(inner.fTop + fHeight));
        fContent->Position(&r);
    }
    // Not owned: the tests hold the content in a unique_ptr and delete it before the view, its
    // parent.
    CView* fContent = nullptr;
    s16 fWidth = 0;
    s16 fHeight = 0;
};

const CLocalRect kView(20, 20, 220, 170); // 200 x 150

class ScrollViewExTest : public WidgetWindowFixture
{
protected:
    void TearDown() override
    {
        // Children go before their parents, and all of them before the base class deletes the
        // owner view and stops the editor.
        fContent.reset();
        fView.reset();
        fContainer.reset();
        WidgetWindowFixture::TearDown();
    }

    // A view at kView whose content is width x height.
    CTestScrollView& View(s16 width, s16 height)
    {
        fContent.reset();
        fView = std::make_unique<CTestScrollView>(fOwner.get());
        fView->Position(&kView);
        fContent = std::make_unique<CView>(fView.get());
        fView->fContent = fContent.get();
        fView->fWidth = width;
        fView->fHeight = height;
        fView->PositionSubViews();
        return *fView;
    }
    // Scrolled to x, y through a set-up pass.
    void ScrollTo(s32 x, s32 y)
    {
        fView->SetRequestedX(x);
        fView->SetRequestedY(y);
        fApp->ForceSetup();
        ASSERT_EQ(fView->GetShownX(), x);
        ASSERT_EQ(fView->GetShownY(), y);
    }
    // The pointer at the window-local point, taken in without a loop pass.
    void PointAt(int x, int y)
    {
        fSystem->Script(
            NSTestSupport::MotionEventAt(*fWindow, static_cast<s16>(x), static_cast<s16>(y)));
        NSPlatform::SEventRecord ignored;
        // EventAvail only peeks at the queue, which is enough to take in the scripted motion.
        // Pump() is not used, so that IdleFor() alone decides when the view idles and the clock
        // advances.
        fSystem->EventAvail(NSPlatform::kEveryEventMask, ignored);
    }
    // The view's idle once per tick for `ticks` ticks, the first at the
    // current tick; each change of the requested offsets as (ticks since the
    // first, x, y).
    struct SStep
    {
        u32 tick;
        s32 x;
        s32 y;
        friend bool operator==(SStep const&, SStep const&) = default;
    };
    std::vector<SStep> IdleFor(u32 ticks, std::function<void(u32)> const& at = {})
    {
        std::vector<SStep> steps;
        const u32 start = CTimer::GetSystemTick();
        s32 x = fView->GetRequestedX();
        s32 y = fView->GetRequestedY();
        for (u32 t = 0; t < ticks; ++t)
        {
            // The hook runs before the tick's idle, so a pointer moved at t is already seen by the
            // idle of t.
            if (at)
                at(t);
            fView->Idle();
            EXPECT_EQ(CTimer::GetSystemTick(), start + t) << "idle takes no time";
            // Several changes within one idle count as one step, and an idle that leaves the
            // offset at its limit adds none.
            if (fView->GetRequestedX() != x || fView->GetRequestedY() != y)
            {
                x = fView->GetRequestedX();
                y = fView->GetRequestedY();
                steps.push_back({t, x, y});
            }
            fClock.AdvanceTicks(1);
        }
        return steps;
    }

    CScrollViewContainer& Container(CScrollViewContainer::EWindowPosition p, CLocalRect const& r)
    {
        fContainer = std::make_unique<CScrollViewContainer>(fOwner.get(), p);
        fContainer->Position(&r);
        return *fContainer;
    }

    std::unique_ptr<CTestScrollView> fView;
    std::unique_ptr<CView> fContent;
    std::unique_ptr<CScrollViewContainer> fContainer;
};

bool Same(CLocalRect const& a, CLocalRect const& b)
{
    return a.IsEqual(b);
}

TEST_F(ScrollViewExTest, WholeNotchesScrollOnePanelRowEachAndSmallerDeltasNothing)
{
    CTestScrollView& view = View(200, 600); // 450 pixels to scroll
    struct SCase
    {
        s16 delta;
        s32 y;
    };
    // The offset carries over from case to case. A notch is 120 and moves 15 pixels: -360 is three
    // notches, 15 + 45 = 60, and -239 counts as one, giving 75. Remainders are not saved up: after
    // -1, a delta of 120 still scrolls a full row back to 60. Large deltas stop at the ends, 0 and
    // 450.
    const SCase cases[] = {{-119, 0},     {119, 0},    {-120, 15},  {-360, 60}, {-239, 75},
                           {119, 75},     {-1, 75},    {120, 60},   {240, 30},  {1000, 0},
                           {-32000, 450}, {-120, 450}, {-119, 450}, {30000, 0}};
    for (SCase const& c : cases)
    {
        view.DoMouseWheel(0, c.delta, CLocalPoint(50, 50));
        EXPECT_EQ(view.GetRequestedY(), c.y) << "delta " << c.delta;
        EXPECT_EQ(view.GetShownY(), c.y) << "the set-up pass scrolled; delta " << c.delta;
        EXPECT_EQ(view.GetRequestedX(), 0);
    }
    EXPECT_EQ(fContent->GetRect().fTop, kView.fTop) << "content back at the top";
}

TEST_F(ScrollViewExTest, ContentSmallerThanTheViewKeepsTheOffsetAtZero)
{
    // Content minus view is -80 across and -70 down; the limit must be held at zero, not become
    // negative.
    CTestScrollView& view = View(120, 80);
    const std::pair<std::string, std::function<void()>> moves[] = {
        {"left", [&] { view.AutoScrollLeft(5); }},
        {"up", [&] { view.AutoScrollUp(200); }},
        {"right", [&] { view.AutoScrollRight(5); }},
        {"down", [&] { view.AutoScrollDown(5); }},
        {"wheel down", [&] { view.DoMouseWheel(0, -360, CLocalPoint(50, 50)); }},
        {"wheel up", [&] { view.DoMouseWheel(0, 360, CLocalPoint(50, 50)); }},
        {"limit", [&] { view.RestoreAutoScroll(); }},
    };
    for (auto const& [name, move] : moves)
    {
        move();
        EXPECT_EQ(view.GetRequestedX(), 0) << name;
        EXPECT_EQ(view.GetRequestedY(), 0) << name;
    }
}

TEST_F(ScrollViewExTest, JustInsideTheLeftEdgeScrollingStartsAfterTheDelayAndStopsAtZero)
{
    CTestScrollView& view = View(600, 450);
    ScrollTo(12, 40);
    PointAt(kView.fLeft + 1, 90);
    view.EnableAutoScroll(0, 0);
    // Ticks 0 to 30 are the delay; the first step comes at 31 and further ones every second tick,
    // 5 pixels each: 12, 7, 2. The last step would reach -3 and is held at 0, after which nothing
    // more is recorded.
    const std::vector<SStep> expected = {{31, 7, 40}, {33, 2, 40}, {35, 0, 40}};
    EXPECT_EQ(IdleFor(60), expected);
    EXPECT_EQ(view.GetShownX(), 0);

    ScrollTo(12, 40);
    view.DisableAutoScroll();
    EXPECT_TRUE(IdleFor(60).empty()) << "nothing without auto-scroll";
}

TEST_F(ScrollViewExTest, MovingFromTheLeftBandToTheTopBandRestartsTheDelay)
{
    CTestScrollView& view = View(600, 450);
    ScrollTo(20, 20);
    PointAt(kView.fLeft + 10, 90);
    view.EnableAutoScroll(0, 0);
    const auto steps = IdleFor(60,
                               [&](u32 t)
                               {
                                   if (t == 20)
                                       PointAt(110, kView.fTop + 10);
                               });
    // The pointer changes bands at tick 20, so the delay ends at 20 + 31 = 51 instead of 31. The
    // left band never got to scroll, which is why x stays at 20 while y falls by 5 every second
    // tick.
    const std::vector<SStep> expected = {{51, 20, 15}, {53, 20, 10}, {55, 20, 5}, {57, 20, 0}};
    EXPECT_EQ(steps, expected);
}

TEST_F(ScrollViewExTest, EachBandScrollsTowardsItsSide)
{
    struct SCase
    {
        int x, y;
        s32 dx, dy;
    };
    // A band reaches 24 pixels inwards from its edge: 24 scrolls, 25 does not. A pointer 30 pixels
    // outside the left edge still scrolls left. Each point is far enough from the other edges to
    // lie in one band at most.
    const SCase cases[] = {{kView.fLeft + 24, 90, -5, 0},  {kView.fRight - 24, 90, 5, 0},
                           {110, kView.fTop + 24, 0, -5},  {110, kView.fBottom - 24, 0, 5},
                           {kView.fLeft - 30, 90, -5, 0},  {kView.fLeft + 25, 90, 0, 0},
                           {kView.fRight - 25, 90, 0, 0},  {110, kView.fTop + 25, 0, 0},
                           {110, kView.fBottom - 25, 0, 0}};
    for (SCase const& c : cases)
    {
        CTestScrollView& view = View(600, 450);
        ScrollTo(100, 100);
        PointAt(c.x, c.y);
        view.EnableAutoScroll(0, 0);
        // 32 ticks end with tick 31, so exactly one 5-pixel step happens; offset 100 leaves room
        // for it in both directions.
        IdleFor(32);
        EXPECT_EQ(view.GetRequestedX(), 100 + c.dx) << c.x << "," << c.y;
        EXPECT_EQ(view.GetRequestedY(), 100 + c.dy) << c.x << "," << c.y;
    }
}

TEST_F(ScrollViewExTest, DragExtrasLetTheContentGoFurtherUntilRestored)
{
    CTestScrollView& view = View(300, 150); // 100 to the right
    ScrollTo(100, 0);
    view.AutoScrollLeft(50);
    // AutoScrollLeft moves the content left and so raises x; 300 - 200 = 100 is already the limit.
    // The extra 60 below lifts it to 160, which lets the next 50 through in full.
    EXPECT_EQ(view.GetRequestedX(), 100) << "at the content's end";
    view.EnableAutoScroll(60, 0);
    view.AutoScrollLeft(50);
    EXPECT_EQ(view.GetRequestedX(), 150);
    view.DisableAutoScroll();
    // Without the extra, 150 lies beyond the content's end; this call brings the offset back to
    // the plain limit of 100.
    view.RestoreAutoScroll();
    EXPECT_EQ(view.GetRequestedX(), 100);
    EXPECT_EQ(view.GetShownX(), 100);
}

TEST_F(ScrollViewExTest, GrowingAtTheRightEdgeLowersRequestedXNeverBelowZero)
{
    struct SCase
    {
        s16 width; // the view's new width, its left edge kept
        s32 x;
    };
    // Content 600 wide scrolled by 350: its right edge lies 250 right of the
    // view's left edge.
    const SCase cases[] = {{200, 350}, {250, 350}, {300, 300}, {500, 100}, {600, 0}, {900, 0}};
    // The limit is 600 - width, held at zero: width 250 allows exactly 350, so x stays; 300 lowers
    // it to 300; 900 would give -300 and ends at 0.
    for (SCase const& c : cases)
    {
        CTestScrollView& view = View(600, 150);
        ScrollTo(350, 0);
        CLocalRect grown = kView;
        grown.fRight = static_cast<s16>(kView.fLeft + c.width);
        view.Position(&grown);
        EXPECT_EQ(view.GetRequestedX(), c.x) << "width " << c.width;
        fApp->ForceSetup();
        EXPECT_EQ(view.GetShownX(), c.x) << "width " << c.width;
    }
}

TEST_F(ScrollViewExTest, DimensionStatesShowContentAndVisiblePart)
{
    CTestScrollView& view = View(600, 450);
    ScrollTo(30, 45);
    const CDimensionState h = view.GetHorizontalDimensionState();
    const CDimensionState v = view.GetVerticalDimensionState();
    EXPECT_EQ(h.GetStart(), 0);
    EXPECT_EQ(h.GetEnd(), 600);
    EXPECT_EQ(h.GetVisibleStart(), 30);
    EXPECT_EQ(h.GetVisibleEnd(), 230);
    EXPECT_EQ(v.GetEnd(), 450);
    EXPECT_EQ(v.GetVisibleStart(), 45);
    EXPECT_EQ(v.GetVisibleEnd(), 195);
    EXPECT_EQ(view.GetInnerRect().fLeft, kView.fLeft - 30);
    EXPECT_EQ(view.GetInnerRect().fTop, kView.fTop - 45);
}

TEST_F(ScrollViewExTest, ContainerLaysOutBarsViewAndCornerForBothWindowPositions)
{
    struct SCase
    {
        CScrollViewContainer::EWindowPosition p;
        CLocalRect outer;
        CLocalRect hbar, vbar, view, corner;
    };
    // For the upper position the view ends 14 pixels before the outer right edge and 15 above the
    // bottom; for the lower one it ends 14 above, so the horizontal bar sits one pixel further
    // down. The bars overlap each other and the outer edge by a pixel. In the last case the height
    // of 10 is less than a bar: the view is held at zero height, 20 to 20, while the vertical
    // bar's bottom, 30 - 13 = 17, comes out above its top.
    const SCase cases[] = {
        {CScrollViewContainer::kUpper, CLocalRect(10, 20, 310, 220), CLocalRect(10, 205, 297, 220),
         CLocalRect(296, 20, 311, 206), CLocalRect(10, 20, 296, 205),
         CLocalRect(296, 205, 310, 220)},
        {CScrollViewContainer::kLower, CLocalRect(10, 20, 310, 220), CLocalRect(10, 206, 297, 221),
         CLocalRect(296, 20, 311, 207), CLocalRect(10, 20, 296, 206),
         CLocalRect(296, 205, 310, 220)},
        {CScrollViewContainer::kLower, CLocalRect(10, 20, 310, 30), CLocalRect(10, 20, 297, 35),
         CLocalRect(296, 20, 311, 17), CLocalRect(10, 20, 296, 20), CLocalRect(296, 15, 310, 30)},
    };
    for (SCase const& c : cases)
    {
        CScrollViewContainer& container = Container(c.p, c.outer);
        container.AddScrollView(std::make_unique<CScrollViewEx>(nullptr));
        container.PositionSubViews();
        EXPECT_PRED2(Same, container.GetHorizontalBar()->GetRect(), c.hbar) << c.p;
        EXPECT_PRED2(Same, container.GetVerticalBar()->GetRect(), c.vbar) << c.p;
        EXPECT_PRED2(Same, container.GetScrollView()->GetRect(), c.view) << c.p;
        EXPECT_PRED2(Same, container.GetInnerRect(), c.view) << c.p;
        EXPECT_PRED2(Same, container.GetCornerRect(), c.corner) << c.p;
        EXPECT_EQ(container.GetScrollView()->GetSuperView(), &container);
    }
}

TEST_F(ScrollViewExTest, OnlyTheUpperContainerPaintsItsCorner)
{
    CScrollViewContainer& upper =
        Container(CScrollViewContainer::kUpper, CLocalRect(10, 20, 160, 120));
    upper.AddScrollView(std::make_unique<CScrollViewEx>(nullptr));
    upper.PositionSubViews();
    auto lower = std::make_unique<CScrollViewContainer>(fOwner.get(), CScrollViewContainer::kLower);
    const CLocalRect lowerRect(200, 20, 350, 120);
    lower->Position(&lowerRect);
    lower->AddScrollView(std::make_unique<CScrollViewEx>(nullptr));
    lower->PositionSubViews();
    Redraw();
    EXPECT_EQ(Pixel(160 - 5, 120 - 5), Of(CRGBColor::kLightGray));
    EXPECT_EQ(Pixel(350 - 5, 120 - 5), Of(CRGBColor::kWhite)) << "left to the size box";
    lower.reset();
}

TEST_F(ScrollViewExTest, ContainerBarsShowTheViewAndMoveIt)
{
    CScrollViewContainer& container =
        Container(CScrollViewContainer::kUpper, CLocalRect(10, 20, 225, 185)); // view 200 x 150
    auto made = std::make_unique<CTestScrollView>(nullptr);
    CTestScrollView* view = made.get();
    container.AddScrollView(std::move(made));
    container.PositionSubViews();
    auto content = std::make_unique<CView>(view);
    view->fContent = content.get();
    view->fWidth = 500;
    view->fHeight = 400;
    view->PositionSubViews();

    fApp->ForceSetup();
    // The setup pass carried the view's state to the bars; the visible end of 150 is 185 - 15 -
    // 20, the view's height.
    EXPECT_EQ(container.GetVerticalBar()->GetDimState().GetEnd(), 400);
    EXPECT_EQ(container.GetVerticalBar()->GetDimState().GetVisibleEnd(), 150);
    EXPECT_EQ(container.GetHorizontalBar()->GetDimState().GetEnd(), 500);

    container.GetVerticalBar()->RequestPosition(60);
    container.GetHorizontalBar()->RequestPosition(25);
    // One pass takes the positions requested on the bars to the view and brings the view's new
    // state back to the bars.
    fApp->ForceSetup();
    EXPECT_EQ(view->GetShownY(), 60);
    EXPECT_EQ(view->GetShownX(), 25);
    EXPECT_EQ(content->GetRect().fTop, 20 - 60);
    EXPECT_EQ(container.GetVerticalBar()->GetDimState().GetVisibleStart(), 60);

    auto removed = container.RemoveScrollView();
    EXPECT_EQ(removed.get(), view);
    EXPECT_EQ(container.GetScrollView(), nullptr);
    EXPECT_EQ(view->GetSuperView(), nullptr);
    // Without a scroll view the container keeps no room for the bars: its inner rectangle is its
    // whole rectangle.
    EXPECT_PRED2(Same, container.GetInnerRect(), container.GetRect());
    // The view outlives its content here, so its pointer is cleared before the content is deleted.
    view->fContent = nullptr;
    content.reset();
}

// A view closed to nothing at its top (an area the splitter shut) and then
// given room again: all the room is drawn anew, and the offset is held to
// the content as for any view that grows.
struct SReopenCase
{
    const char* fName;
    CLocalRect fClosed;
    CLocalRect fOpened;
    s32 fY; // the requested offset after opening
};

void PrintTo(SReopenCase const& c, std::ostream* out)
{
    *out << c.fName;
}

class ScrollViewExReopenTest : public ScrollViewExTest,
                               public ::testing::WithParamInterface<SReopenCase>
{
};

TEST_P(ScrollViewExReopenTest, DrawsAllItsRoomAnewAndHoldsTheOffsetToTheContent)
{
    SReopenCase const& c = GetParam();
    // Content 300 high scrolled by 100: its bottom lies 200 below the top.
    CTestScrollView& view = View(200, 300);
    ScrollTo(0, 100);
    view.Position(&c.fClosed);
    fApp->ForceSetup();
    NSPlatform::CNativeWindow& native = *fWindow->GetNative();
    // Whatever closing the view left to be drawn is dropped, so the region checked below comes
    // from the reopening alone.
    native.Validate(NSPlatform::CBandRegion(native.Surface().Bounds()));

    view.Position(&c.fOpened);
    EXPECT_TRUE(native.UpdateRegion().ContainsRect(NSPlatform::SPixelRect{
        c.fOpened.fLeft, c.fOpened.fTop, c.fOpened.fRight, c.fOpened.fBottom}));
    EXPECT_EQ(view.GetRequestedY(), c.fY);
}

// With 260 pixels of height only 300 - 260 = 40 are left to scroll, so the offset 100 drops to 40.
// The other two cases open 150 high, allow up to 150 and keep 100, wherever the top lies.
INSTANTIATE_TEST_SUITE_P(
    Cases, ScrollViewExReopenTest,
    ::testing::Values(SReopenCase{"to its old size", CLocalRect(20, 20, 220, 20), kView, 100},
                      SReopenCase{"past its content", CLocalRect(20, 20, 220, 20),
                                  CLocalRect(20, 20, 220, 280), 40},
                      SReopenCase{"with its top moved", CLocalRect(20, 20, 220, 20),
                                  CLocalRect(20, 60, 220, 210), 100}),
    NSTestSupport::SPrintedWordsName());

} // namespace
} // namespace NSWidgetTest
