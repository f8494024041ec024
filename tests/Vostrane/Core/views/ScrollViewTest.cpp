/*
 * Checks how a scroll view moves its content: after a small change of offset the pixels already
 * drawn are shifted, the child is laid out at its new place and only the uncovered bands wait for
 * repainting. The fixture puts a 160 x 120 scroll view with a 200 x 300 patterned child into a
 * window and paints it. A scrolling test sets an offset, calls ForceInvalidate to carry it out and
 * checks rectangles, pixels or pending area before ForcePaint fills what was exposed.
 */
#include "tests/Vostrane/Core/controls/NativeControlFixture.h"

#include "Vostrane/Core/draw/CCanvas.h"
#include "Vostrane/Core/views/CScrollView.h"

namespace NSControlsTest
{
namespace
{

// Stripes that name their rows: row y of the view (from its top) is grey
// level y mod 200 in red, and column x in green.
class CPatterned : public CView
{
public:
    using CView::CView;
    void Draw() override
    {
        CCanvas canvas(GetCanvasSpec());
        const CLocalRect r = GetRect();
        for (s16 y = r.fTop; y < r.fBottom; ++y)
            for (s16 x = r.fLeft; x < r.fRight; ++x)
                canvas.DrawLine(x, y, x, y, Colour(x - r.fLeft, y - r.fTop));
    }
    static CRGBColor Colour(int x, int y)
    {
        // The factor 256 spreads 0 to 199 over a 16-bit channel: 199 * 256 is 50944, so the cast
        // loses nothing. The child's 200 columns all differ, but its rows repeat: row 250 looks
        // like row 50.
        return CRGBColor(static_cast<u16>((y % 200) * 256), static_cast<u16>((x % 200) * 256),
                         0x8000);
    }
};

// Lays its child out 20 pixels into the content.
class CTestScrollView : public CScrollView
{
public:
    using CScrollView::CScrollView;
    void PositionSubViews() override
    {
        ++fLayouts;
        if (fChild == nullptr)
            return;
        // The inner rectangle carries the offset, so the child follows it: at offset 10 the inner
        // top is 30 and the child's top 50 instead of 60.
        const CLocalRect inner = GetInnerRect();
        const CLocalRect r(static_cast<s16>(inner.fLeft + 20), static_cast<s16>(inner.fTop + 20),
                           static_cast<s16>(inner.fLeft + 220), static_cast<s16>(inner.fTop + 320));
        fChild->Position(&r);
    }
    CView* fChild = nullptr;
    int fLayouts = 0;
};

class ScrollViewTest : public NativeControlFixture
{
protected:
    void SetUp() override
    {
        NativeControlFixture::SetUp();
        fScroll = std::make_unique<CTestScrollView>(Root());
        fChild = std::make_unique<CPatterned>(fScroll.get());
        // Set before Position, or the layout would find a null child and leave it unplaced.
        fScroll->fChild = fChild.get();
        const CLocalRect r(40, 40, 200, 160);
        fScroll->Position(&r);
        fWindow->Invalidate();
        Update();
    }
    void TearDown() override
    {
        // The child has the scroll view as its parent, so it is deleted first.
        fChild.reset();
        fScroll.reset();
        NativeControlFixture::TearDown();
    }
    // The pattern's colour at a window point for the child's place.
    NSPlatform::SColor Expected(int x, int y) const
    {
        const CLocalRect r = fChild->GetRect();
        return Of(CPatterned::Colour(x - r.fLeft, y - r.fTop));
    }
    void ExpectPattern(int x, int y) const
    {
        EXPECT_EQ(Pixel(x, y), Expected(x, y)) << x << "," << y;
    }

    std::unique_ptr<CTestScrollView> fScroll;
    std::unique_ptr<CPatterned> fChild;
};

TEST_F(ScrollViewTest, TheSameOffsetAgainDoesNothing)
{
    fScroll->SetVerticalOffset(0);
    const int layouts = fScroll->fLayouts;
    ClearPending();
    fApp->ForceInvalidate();
    EXPECT_EQ(fScroll->fLayouts, layouts);
    EXPECT_FALSE(IsPending(100, 100));
}

TEST_F(ScrollViewTest, ATenPixelScrollMovesChildrenAndPixelsAndExposesOnlyTheBand)
{
    ExpectPattern(100, 100);
    // Row 50 of the pattern, 110 - 60. Scrolled by 10, the same row belongs at y 100.
    const NSPlatform::SColor before = Pixel(100, 110);
    fScroll->SetVerticalOffset(10);
    // Drops what is pending so far, so that the area checked below comes from ForceInvalidate.
    ClearPending();
    fApp->ForceInvalidate();
    EXPECT_TRUE(fChild->GetRect().IsEqual(CLocalRect(60, 50, 260, 350)));
    // The pixels moved up with the child before anything was drawn again.
    EXPECT_EQ(Pixel(100, 100), before);
    ExpectPattern(100, 100);
    for (int y = 40; y < 150; y += 7)
        EXPECT_FALSE(IsPending(100, y)) << y;
    for (int y = 150; y < 160; ++y)
        EXPECT_TRUE(IsPending(100, y)) << y;
    EXPECT_FALSE(IsPending(100, 160));
    fWindow->ForcePaint();
    for (int y = 150; y < 160; ++y)
        ExpectPattern(100, y);
    EXPECT_EQ(fScroll->GetVerticalOffset(), 10);
    EXPECT_TRUE(fScroll->GetInnerRect().IsEqual(CLocalRect(40, 30, 200, 160)));
}

TEST_F(ScrollViewTest, BothAxesScrollDiagonallyInOneMove)
{
    fScroll->SetHorisontalOffset(5);
    fScroll->SetVerticalOffset(7);
    ClearPending();
    fApp->ForceInvalidate();
    EXPECT_TRUE(fChild->GetRect().IsEqual(CLocalRect(55, 53, 255, 353)));
    ExpectPattern(100, 100);
    // Going 5 left and 7 up uncovers columns 195 to 199 and rows 153 to 159. The point (190, 150)
    // lies in neither band.
    EXPECT_TRUE(IsPending(196, 100));
    EXPECT_TRUE(IsPending(100, 155));
    EXPECT_FALSE(IsPending(190, 150));
    fWindow->ForcePaint();
    ExpectPattern(197, 156);
}

TEST_F(ScrollViewTest, ChildrenAreClippedAtTheOuterRectangle)
{
    // The child reaches beyond the view's right and bottom edges.
    const NSPlatform::SColor white = Of(CRGBColor::kWhite);
    // Both points lie inside the child, which spans 60 to 260 and 60 to 360, but outside the
    // view's 200 and 160.
    EXPECT_EQ(Pixel(205, 100), white);
    EXPECT_EQ(Pixel(100, 165), white);
    ExpectPattern(199, 159);
}

TEST_F(ScrollViewTest, AJumpBeyondSixteenBitsRepaintsTheWholeView)
{
    CDimensionState state = fScroll->GetVerticalDimState();
    // Too large for an s16 coordinate, which ends at 32767, while the offset itself must be kept
    // exactly.
    fScroll->SetVerticalOffset(70000);
    EXPECT_EQ(fScroll->GetVerticalDimState().GetVisibleStart(), 70000);
    EXPECT_EQ(state.GetRange(), 2147483647);
    ClearPending();
    fApp->ForceInvalidate();
    for (int y = 40; y < 160; y += 10)
        EXPECT_TRUE(IsPending(100, y)) << y;
    fWindow->ForcePaint();
    // The child lies far above: the view shows its own background.
    EXPECT_EQ(Pixel(100, 100), Of(fScroll->GetBackgroundColor()));
    fScroll->SetVerticalOffset(0);
    fApp->ForceInvalidate();
    fWindow->ForcePaint();
    ExpectPattern(100, 100);
}

} // namespace
} // namespace NSControlsTest
