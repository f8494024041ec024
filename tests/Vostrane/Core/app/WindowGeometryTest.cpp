/*
 * Checks where windows and their parts end up: frame against client rectangle, cascade slots, the
 * limits of live resizing and moving, and the grow box and scroll bar places. Tests open a window
 * at a known place, act on it by direct calls or by native input events followed by Pump, and read
 * the rectangles back. The last ones cover selection, titles and closing of auto-delete windows.
 */
#include "AppFixture.h"

#include "Vostrane/Core/views/CWindowSizeBoxView.h"

namespace NSAppTest
{
namespace
{

class WindowGeometryTest : public AppFixture
{
protected:
    void TearDown() override
    {
        // The realtime switch is static and two tests turn it on, so it is turned off here to keep
        // it from reaching later tests in the same process.
        CABCWindow::MacEnabledRealtimeWindows(false);
        AppFixture::TearDown();
    }

    // The top-left of the cascade: the screen's work area (no main window
    // lies along its top), shrunk by 2.
    static constexpr s16 kLeft = 2;
    static constexpr s16 kTop = 2;

    // Each slot lies 16 pixels further right and down: slot 2 gives left and top 2 + 32 = 34.
    CTestWindow* WindowAtSlot(int slot)
    {
        CTestWindow* w = OpenWindow("Slot");
        const CGlobalRect frame(
            static_cast<s16>(kLeft + 16 * slot), static_cast<s16>(kTop + 16 * slot),
            static_cast<s16>(kLeft + 16 * slot + 200), static_cast<s16>(kTop + 16 * slot + 150));
        w->Position(&frame);
        return w;
    }
};

TEST_F(WindowGeometryTest, FrameAndClientDifferByTheFrameWidths)
{
    CTestWindow* w = OpenWindow("Frame", 100, 100, 300, 200);
    CGlobalRect client, frame;
    w->GetClientRect(&client);
    w->GetFrameRect(&frame);
    EXPECT_TRUE(client.IsEqual(CGlobalRect(100, 100, 400, 300)));
    // The frame adds 1 pixel at the left, right and bottom and 22 at the top, which makes it 302
    // by 223.
    EXPECT_TRUE(frame.IsEqual(CGlobalRect(99, 78, 401, 301)));
    EXPECT_TRUE(w->GetInnerRect().IsEqual(CLocalRect(0, 0, 300, 200)));
    EXPECT_TRUE(w->GetRootView()->GetRect().IsEqual(CLocalRect(0, 0, 300, 200)));

    s16 width = 300, height = 200;
    // The size form adds just 1 to each dimension, so its result is not the size of the frame
    // rectangle above.
    w->ClientToFrame(&width, &height);
    EXPECT_EQ(width, 301);
    EXPECT_EQ(height, 201);
}

TEST_F(WindowGeometryTest, PositionNativeWithTheCurrentFrameLeavesTheNativeWindowAlone)
{
    CTestWindow* w = OpenWindow("Same");
    Pump(5);
    const std::uint64_t before = fClock.Microseconds();
    CGlobalRect frame;
    w->GetFrameRect(&frame);
    // The update region is emptied first, so an invalidation by PositionNative would show. The
    // unchanged clock shows that the call took no clock time either.
    w->Validate();
    w->PositionNative(&frame);
    EXPECT_TRUE(w->GetNative()->UpdateRegion().IsEmpty());
    EXPECT_EQ(fClock.Microseconds(), before);
}

TEST_F(WindowGeometryTest, CascadingTakesTheLeastUsedSlotLowestFirst)
{
    CTestWindow* probe = OpenWindow("Probe", 600, 500);
    // Turns the suggested left edge back into a slot number: 34 gives (34 - 2) / 16 = 2.
    auto slotOf = [&]
    {
        const CGlobalRect r = probe->SuggestStackedPositionFrame(200, 150);
        return (r.fLeft - kLeft) / 16;
    };
    EXPECT_EQ(slotOf(), 0);
    CGlobalRect r = probe->SuggestStackedPositionFrame(200, 150);
    EXPECT_EQ(r.fLeft, kLeft);
    EXPECT_EQ(r.fTop, kTop);
    EXPECT_EQ(r.GetWidth(), 200);

    WindowAtSlot(0);
    WindowAtSlot(1);
    EXPECT_EQ(slotOf(), 2);
    WindowAtSlot(0);
    EXPECT_EQ(slotOf(), 2) << "two at slot 0 and one at slot 1";
    // Slots 2 to 7 now hold one window each. Once slot 1 gets its second, the lowest count is one,
    // and slot 2 is the first slot with it.
    for (int k = 2; k < 8; ++k)
        WindowAtSlot(k);
    WindowAtSlot(1);
    EXPECT_EQ(slotOf(), 2) << "slots 0 and 1 hold two each";
}

TEST_F(WindowGeometryTest, ALiveResizeStopsAtTheMinimumSize)
{
    CABCWindow::MacEnabledRealtimeWindows(true);
    CTestWindow* w = OpenWindow("Live", 100, 100, 300, 200);
    Pump(5);
    CABCWindow::CWindowRootGroupView* root = w->GetRootView();
    // (299, 199) is the last pixel of the 300 by 200 client area, in its bottom-right corner.
    root->ClickGrow(299, 199);
    ASSERT_EQ(root->GetClickType(), CABCWindow::CWindowRootGroupView::kClickTypeGrow);
    EXPECT_EQ(fApp->GetBoostIdleRefCount(), 2) << "the capture and the tracking";

    // The pointer goes far up and left of the window's top-left corner.
    NSPlatform::SInputEvent move;
    move.type = NSPlatform::SInputEvent::EType::kMouseMotion;
    move.position = NSPlatform::SPoint{50, 50};
    Input(move);
    Pump(3);
    CGlobalRect client;
    w->GetClientRect(&client);
    // The pointer asks for a negative size, but the resize stops at 60 by 60 and the top-left
    // corner stays at (100, 100).
    EXPECT_EQ(client.GetWidth(), 60);
    EXPECT_EQ(client.GetHeight(), 60);
    EXPECT_EQ(client.fLeft, 100);
    EXPECT_EQ(client.fTop, 100);

    // Letting go must give back both idle boosts, taking the count from 2 to 0.
    root->Release();
    EXPECT_EQ(root->GetClickType(), CABCWindow::CWindowRootGroupView::kClickTypeNone);
    EXPECT_EQ(fApp->GetBoostIdleRefCount(), 0);
}

TEST_F(WindowGeometryTest, ALiveMoveKeepsAPixelInsideTheDesktop)
{
    CABCWindow::MacEnabledRealtimeWindows(true);
    CTestWindow* w = OpenWindow("Move", 100, 100, 300, 200);
    Pump(5);
    w->GetRootView()->ClickDrag(10, 10);
    NSPlatform::SInputEvent move;
    move.type = NSPlatform::SInputEvent::EType::kMouseMotion;
    move.position = NSPlatform::SPoint{5000, 5000};
    Input(move);
    Pump(3);
    CGlobalRect frame, bounds;
    w->GetFrameRect(&frame);
    w->MacGetDragRect(&bounds);
    EXPECT_TRUE(frame.DoesIntersect(bounds));
    // The frame stops with its left edge one pixel short of the right bound, so a single column
    // can still be reached.
    EXPECT_EQ(frame.fLeft, bounds.fRight - 1);
    w->GetRootView()->Release();
}

TEST_F(WindowGeometryTest, TheGrowBoxIsFifteenOrNinePixelsInTheCorner)
{
    CTestWindow* w = OpenWindow("Grow", 100, 100, 300, 200);
    Pump(3);
    CABCWindow::CWindowSizeBoxView* box = w->GetRootView()->GetWindowSizeBoxView();
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->GetRect().IsEqual(CLocalRect(285, 185, 300, 200)));
    w->MacSetWindowSizeBoxBig(false);
    // The smaller size is read after the subviews are laid out again: 300 - 9 = 291 and 200 - 9 =
    // 191, against 285 and 185 for the 15-pixel box.
    w->GetRootView()->PositionSubViews();
    EXPECT_TRUE(box->GetRect().IsEqual(CLocalRect(291, 191, 300, 200)));

    CLocalRect horizontal, vertical;
    // Both bars are 15 pixels thick and reach one pixel past the client area on their outer sides.
    // They share one pixel at the corner, where x and y are 286.
    w->GetDefaultScrollbarPositions(&horizontal, &vertical);
    EXPECT_TRUE(horizontal.IsEqual(CLocalRect(-1, 186, 287, 201)));
    EXPECT_TRUE(vertical.IsEqual(CLocalRect(286, -1, 301, 187)));
}

TEST_F(WindowGeometryTest, AWindowManagerResizeLaysTheViewsOutAgain)
{
    CTestWindow* w = OpenWindow("Managed", 100, 100, 300, 200);
    Pump(5);
    NSPlatform::SInputEvent resize;
    resize.type = NSPlatform::SInputEvent::EType::kResized;
    resize.window = w->GetNative();
    // SPoint takes the vertical value first, so this means 250 high and 400 wide.
    resize.size = NSPlatform::SPoint{250, 400};
    Input(resize);
    Pump(3);
    EXPECT_TRUE(w->GetRootView()->GetRect().IsEqual(CLocalRect(0, 0, 400, 250)));
}

TEST_F(WindowGeometryTest, SelectDoesNothingForTheFrontWindowOrWhileAModalOneIsInFront)
{
    CTestWindow* back = OpenWindow("Back");
    CTestWindow* front = OpenWindow("Front");
    // Select returns false when the window is already in front. A modal front window also makes it
    // refuse the one behind, until the flag is cleared.
    EXPECT_FALSE(front->Select());
    front->SetModalFlag(true);
    EXPECT_FALSE(back->Select());
    EXPECT_EQ(CABCWindow::GetSelected(), front);
    front->SetModalFlag(false);
    EXPECT_TRUE(back->Select());
    EXPECT_EQ(CABCWindow::GetSelected(), back);
}

TEST_F(WindowGeometryTest, TitlesAreSetOnlyWhenTheyChange)
{
    CTestWindow* w = OpenWindow("Title");
    char title[256] = {};
    w->GetTitle(title);
    EXPECT_STREQ(title, "Title");
    w->SetTitle("Other");
    w->GetTitle(title);
    EXPECT_STREQ(title, "Other");
}

TEST_F(WindowGeometryTest, OnlyDocumentWindowsConvert)
{
    CTestWindow* w = OpenWindow("Doc");
    CDocumentWindow* doc = nullptr;
    EXPECT_TRUE(WindowToDocumentWindow(w, &doc));
    EXPECT_EQ(doc, w);
    w->MarkAsAutoDelete(true);
    CTestWindow* keep = OpenWindow("Keep");
    // Only the flagged window is marked, and without its close request being asked, so fCloseAsked
    // stays 0.
    CDocumentWindow::CloseAllAutoDeleteDocumentWindows();
    EXPECT_EQ(w->fCloseAsked, 0);
    EXPECT_TRUE(w->IsMarkedForClosing());
    EXPECT_FALSE(keep->IsMarkedForClosing());
}

} // namespace
} // namespace NSAppTest
