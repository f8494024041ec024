/*
 * Checks what drawing through a window leaves behind, both in its pixels and in its state. Most
 * tests take a CCanvas from the window's GetCanvasSpec, draw, and compare Pixel, which reads the
 * native surface, with Of, which gives the expected colour in the same stored form. The rest
 * follow what decides where drawing lands: the link shared by canvases, an attached off-screen
 * bitmap, the clip and the update region. Scopes matter throughout, because canvases, clips and
 * stackers undo their effect on the window when they are destroyed.
 */
#include "AppFixture.h"

#include "Vostrane/Core/draw/CCanvas.h"
#include "Vostrane/Core/draw/CCanvasToWindowLink.h"
#include "Vostrane/Core/draw/CClipRect.h"
#include "Vostrane/Core/draw/CDrawInOffscreenStacker.h"
#include "Vostrane/Core/draw/MetallicFrames.h"
#include "Vostrane/Core/images/CABCBitmap.h"
#include "Vostrane/Core/images/CBitmapUtils.h"
#include "Vostrane/Core/views/CSolidColorGroupView.h"
#include "platform/draw/CPort.h"
#include "platform/window/headless/CHeadlessWindow.h"

#include <functional>

namespace NSAppTest
{
namespace
{

// A view that fills its rectangle with one colour.
class CPaintView : public CView
{
public:
    CPaintView(CGroupView* parent, CLocalRect rect, CRGBColor colour)
        : CView(parent), fColour(colour)
    {
        *GetRectPtr() = rect;
    }
    void Draw() override
    {
        // The canvas is made anew on each call, so the drawing goes wherever the window points at
        // that moment. The off-screen stacker test relies on this.
        CCanvas canvas(GetCanvasSpec());
        const CLocalRect r = GetRect();
        canvas.DrawRect(&r, fColour);
        ++fDraws;
    }
    CRGBColor fColour;
    int fDraws = 0;
};

class WindowDrawingTest : public AppFixture
{
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        // The tests' numbers rest on this place and size: local coordinates run to 200 by 150, and
        // local (5, 6) is global (105, 106).
        fWindow = OpenWindow("Drawing", 100, 100, 200, 150);
        Pump(5);
    }

    NSPlatform::SColor Pixel(int x, int y) const
    {
        return fWindow->GetNative()->Surface().GetPixel(x, y);
    }
    static NSPlatform::SColor Of(const CRGBColor& c)
    {
        // Writing the colour to a 32-bit surface and reading it back puts it through the surface's
        // own storage, so it can be compared directly with what Pixel returns.
        const NSPlatform::SColor s{c.fRed, c.fGreen, c.fBlue};
        NSPlatform::CSurface one(1, 1, 32);
        one.SetPixel(0, 0, s);
        return one.GetPixel(0, 0);
    }

    CTestWindow* fWindow = nullptr;
};

// A drag frame or a rubber band is drawn while the user drags, outside any
// update: the desktop shows it at the next look for events, and shows it
// gone when it is drawn again.
TEST_F(WindowDrawingTest, XorDrawingOutsideAnUpdateReachesTheScreen)
{
    auto* native = static_cast<NSPlatform::CHeadlessWindow*>(fWindow->GetNative());
    struct SCase
    {
        const char* what;
        std::function<void(CCanvas&)> draw;
        int x, y; // a pixel the drawing covers
    };
    const CLocalRect frame(10, 10, 60, 40);
    // Each pixel lies on its shape: (30, 10) on the top edge of the frame, (40, 50) on the line
    // that runs from x 5 to 80 at y 50.
    const SCase cases[] = {
        {"frame", [&](CCanvas& c) { c.DrawFrameXOR(&frame, CRGBColor::kBlack); }, 30, 10},
        {"line", [](CCanvas& c) { c.DrawLineXOR(5, 50, 80, 50, CRGBColor::kBlack); }, 40, 50},
    };
    for (const SCase& t : cases)
    {
        SCOPED_TRACE(t.what);
        const NSPlatform::SColor plain = native->Presented().GetPixel(t.x, t.y);
        // The same XOR drawing is done twice. The first pass must change the pixel, and the second
        // must bring back the value saved in plain.
        for (const bool drawn : {true, false})
        {
            {
                // The inner scope ends the canvas before Present, so the check sees the pixels
                // that a finished canvas leaves.
                CCanvas canvas(fWindow->GetCanvasSpec());
                t.draw(canvas);
            }
            native->Present();
            const NSPlatform::SColor shown = native->Presented().GetPixel(t.x, t.y);
            EXPECT_EQ(shown, Pixel(t.x, t.y)) << "the screen shows the window's pixels";
            EXPECT_EQ(shown == plain, !drawn) << "drawn, then drawn again away";
        }
    }
}

TEST_F(WindowDrawingTest, CanvasesShareOneLinkThatGoesWithTheLastOne)
{
    ASSERT_EQ(fWindow->GetCanvasToWindowLink(), nullptr);
    {
        CCanvas first(fWindow->GetCanvasSpec());
        CCanvas second(fWindow->GetCanvasSpec());
        ASSERT_EQ(first.GetLink(), second.GetLink());
        EXPECT_EQ(first.GetLink()->GetRefCount(), 2);
        EXPECT_EQ(fWindow->GetCanvasToWindowLink(), first.GetLink());
    }
    // The two canvases were the link's only two references, so the window must stop reporting it
    // once both are gone.
    EXPECT_EQ(fWindow->GetCanvasToWindowLink(), nullptr);
}

TEST_F(WindowDrawingTest, AnAttachedBitmapTakesTheDrawingUntilItIsDetached)
{
    std::unique_ptr<CABCBitmap> bitmap = CBitmapUtils::CreateDirectPixelBitmap(50, 50, 32);
    bitmap->Erase(CRGBColor::kWhite);
    const CLocalRect box(0, 0, 10, 10);
    // The window gets a plain pointer and the test keeps ownership, so the bitmap has to outlive
    // the attachment and any canvas still linked to it.
    fWindow->AttachOffscreen(bitmap.get());
    EXPECT_EQ(fWindow->GetOffscreen(), bitmap.get());
    {
        CCanvas canvas(fWindow->GetCanvasSpec());
        EXPECT_EQ(canvas.GetDestBitmap(), bitmap.get());
        canvas.DrawRect(&box, CRGBColor::kRed);
        fWindow->DetachOffscreen();
        EXPECT_EQ(fWindow->GetOffscreen(), nullptr);
        // The canvas still holds the off-screen link.
        EXPECT_EQ(fWindow->GetCanvasToWindowLink(), canvas.GetLink());
    }
    EXPECT_EQ(fWindow->GetCanvasToWindowLink(), nullptr);
    EXPECT_EQ(bitmap->MacGetPixMapHandle()->GetPixel(5, 5), Of(CRGBColor::kRed));
    EXPECT_NE(Pixel(5, 5), Of(CRGBColor::kRed));

    // A canvas made after the detach has no destination bitmap. The same box now turns blue in the
    // window itself, where the red never arrived.
    CCanvas canvas(fWindow->GetCanvasSpec());
    EXPECT_EQ(canvas.GetDestBitmap(), nullptr);
    canvas.DrawRect(&box, CRGBColor::kBlue);
    EXPECT_EQ(Pixel(5, 5), Of(CRGBColor::kBlue));
}

TEST_F(WindowDrawingTest, ALinkBelowThatGoesFirstIsNotPutBack)
{
    std::unique_ptr<CABCBitmap> bitmap = CBitmapUtils::CreateDirectPixelBitmap(10, 10, 32);
    // The order is the point here: the direct canvas brings its link first, the off-screen one is
    // attached over it, and the lower one goes while covered. Detaching must then leave no link,
    // since restoring the earlier one would bring back a link whose canvas is gone.
    auto direct = std::make_unique<CCanvas>(fWindow->GetCanvasSpec());
    fWindow->AttachOffscreen(bitmap.get());
    direct.reset();
    fWindow->DetachOffscreen();
    EXPECT_EQ(fWindow->GetCanvasToWindowLink(), nullptr);
}

TEST_F(WindowDrawingTest, AClipOutsideTheCurrentClipDrawsNothingAndTheOldClipComesBack)
{
    NSPlatform::CPort* port = fWindow->MacGetPort();
    // Only the top-left 50 by 50 pixels can be drawn, so the clip made below, from 100 to 120, has
    // nothing in common with it. The empty result has to mean that nothing is drawn, not that
    // clipping is off.
    port->SetClipRect(NSPlatform::SPixelRect{0, 0, 50, 50});
    CCanvas canvas(fWindow->GetCanvasSpec());
    const CLocalRect all(0, 0, 200, 150);
    canvas.DrawRect(&all, CRGBColor::kWhite);
    {
        const CABCWindow::CClipRect clip(fWindow, CLocalRect(100, 100, 120, 120));
        EXPECT_TRUE(port->Clip().IsEmpty());
        canvas.DrawRect(&all, CRGBColor::kRed);
    }
    // White from the first fill shows that the red fill left no trace, even inside the old clip.
    EXPECT_EQ(Pixel(10, 10), Of(CRGBColor::kWhite));
    EXPECT_EQ(port->Clip(), NSPlatform::CBandRegion(NSPlatform::SPixelRect{0, 0, 50, 50}));
    EXPECT_TRUE(fWindow->GetClipRect().IsEqual(CLocalRect(0, 0, 50, 50)));
    port->SetClipRect(NSPlatform::SPixelRect::Wide());
}

TEST_F(WindowDrawingTest, AnUpdateDrawsTheTreeAroundOpaqueChildrenAndValidates)
{
    // Both views are locals, so the child is destroyed before its group, and both before the
    // fixture's TearDown runs.
    CSolidColorGroupView group(fWindow->GetRootView());
    const CLocalRect area(0, 0, 200, 150);
    group.Position(&area);
    CPaintView child(&group, CLocalRect(20, 20, 60, 60), CRGBColor::kRed);
    fWindow->Invalidate();
    Pump(3);
    EXPECT_TRUE(fWindow->GetNative()->UpdateRegion().IsEmpty());
    EXPECT_EQ(Pixel(5, 5), Of(CRGBColor::GetMetallicBackground()));
    EXPECT_EQ(Pixel(30, 30), Of(CRGBColor::kRed));
    // The number of repaints is left open; the test needs at least one.
    EXPECT_GE(child.fDraws, 1);

    // What the window presented is what was drawn.
    const auto* native = static_cast<const NSPlatform::CHeadlessWindow*>(fWindow->GetNative());
    EXPECT_EQ(native->Presented().GetPixel(30, 30), Of(CRGBColor::kRed));
}

TEST_F(WindowDrawingTest, DrawCompleteOfARectangleValidatesExactlyThatRectangle)
{
    fWindow->Invalidate();
    CLocalRect part(10, 10, 50, 50);
    fWindow->DrawComplete(&part);
    // The expected region is the whole 200 by 150 content less the 40 by 40 hole. Comparing whole
    // regions catches validating too much as well as too little.
    NSPlatform::CBandRegion expected(NSPlatform::SPixelRect{0, 0, 200, 150});
    expected.Subtract(NSPlatform::CBandRegion(NSPlatform::SPixelRect{10, 10, 50, 50}));
    EXPECT_EQ(fWindow->GetNative()->UpdateRegion(), expected);
}

TEST_F(WindowDrawingTest, ScrollRectMovesThePixelsAndLeavesTheBandInvalid)
{
    {
        CCanvas canvas(fWindow->GetCanvasSpec());
        const CLocalRect top(0, 0, 200, 10);
        const CLocalRect rest(0, 10, 200, 150);
        canvas.DrawRect(&top, CRGBColor::kRed);
        canvas.DrawRect(&rest, CRGBColor::kBlue);
    }
    // Emptying the update region first means that whatever is found in it later came from the
    // scroll.
    fWindow->Validate();
    // Moving down by 10 takes the red rows 0 to 9 to rows 10 to 19, so (5, 15) turns red. Rows 0
    // to 9 are left vacant, filled with the background and marked invalid.
    fWindow->ScrollRect(CLocalRect(0, 0, 200, 100), 0, 10);
    EXPECT_EQ(Pixel(5, 15), Of(CRGBColor::kRed));
    EXPECT_EQ(Pixel(5, 5), Of(CRGBColor::kWhite)) << "the window's background colour";
    EXPECT_EQ(fWindow->GetNative()->UpdateRegion(),
              NSPlatform::CBandRegion(NSPlatform::SPixelRect{0, 0, 200, 10}));
}

TEST_F(WindowDrawingTest, TheOffscreenStackerDrawsOutOfSightAndBlastsIn)
{
    CPaintView view(fWindow->GetRootView(), CLocalRect(30, 30, 40, 40), CRGBColor::kGreen);
    {
        CDrawInOffscreenStacker stacker(fWindow, CLocalRect(20, 20, 60, 60));
        // Until Blast, the green exists only off screen. Afterwards (35, 35) shows the view, while
        // (25, 25), inside the stacker's rectangle but outside the view, shows the window's
        // background.
        view.Draw();
        EXPECT_NE(Pixel(35, 35), Of(CRGBColor::kGreen));
        stacker.Blast();
    }
    EXPECT_EQ(Pixel(35, 35), Of(CRGBColor::kGreen));
    EXPECT_EQ(Pixel(25, 25), Of(fWindow->GetBackgroundColor()));
    EXPECT_EQ(fWindow->GetOffscreen(), nullptr);
}

TEST_F(WindowDrawingTest, MetallicFramesAndEtchedLines)
{
    CCanvas canvas(fWindow->GetCanvasSpec());
    const CLocalRect all(0, 0, 200, 150);
    canvas.DrawRect(&all, CRGBColor::kWhite);
    const CLocalRect r(0, 0, 10, 10);
    DrawMetallicFrame(&canvas, &r, CRGBColor::kRed, CRGBColor::kBlue);
    for (int i = 0; i < 10; ++i)
    {
        EXPECT_EQ(Pixel(i, 0), Of(CRGBColor::kRed)) << i;
        EXPECT_EQ(Pixel(0, i), Of(CRGBColor::kRed)) << i;
    }
    // Starting at 1 leaves the corners (0, 9) and (9, 0) to the first colour; the second takes (9,
    // 9). The last row and column are 9 because a rectangle's right and bottom edges lie outside
    // it.
    for (int i = 1; i < 10; ++i)
    {
        EXPECT_EQ(Pixel(i, 9), Of(CRGBColor::kBlue)) << i;
        EXPECT_EQ(Pixel(9, i), Of(CRGBColor::kBlue)) << i;
    }
    EXPECT_EQ(Pixel(5, 5), Of(CRGBColor::kWhite));

    const CLocalRect sunk(20, 20, 30, 30);
    DrawThickInwardMetallicFrame(&canvas, &sunk);
    // Row 25 is read across the frame, which is two pixels thick: columns 20 and 21 on the left,
    // 28 and 29 on the right.
    EXPECT_EQ(Pixel(20, 25), Of(CRGBColor::GetMetallicShadow()));
    EXPECT_EQ(Pixel(21, 25), Of(CRGBColor::kBlack));
    EXPECT_EQ(Pixel(28, 25), Of(CRGBColor::GetMetallicBackground()));
    EXPECT_EQ(Pixel(29, 25), Of(CRGBColor::GetMetallicLight()));

    // The arguments are y, then the first and last x. Unlike a rectangle's right edge, the last x
    // is drawn: 20 is dark and 21 is still white.
    DrawEtchedHorizontalLine(&canvas, 50, 10, 20);
    EXPECT_EQ(Pixel(10, 50), Of(CRGBColor::kDarkGray));
    EXPECT_EQ(Pixel(20, 50), Of(CRGBColor::kDarkGray));
    EXPECT_EQ(Pixel(21, 50), Of(CRGBColor::kWhite));
}

TEST_F(WindowDrawingTest, CanvasConversionsFollowTheWindowsPlace)
{
    CCanvas canvas(fWindow->GetCanvasSpec());
    s16 x = 0, y = 0;
    // The window's content starts at (100, 100), so 5 becomes 105 and 6 becomes 106. The rectangle
    // form moves both corners by the same amount.
    canvas.LocalToGlobal(5, 6, &x, &y);
    EXPECT_EQ(x, 105);
    EXPECT_EQ(y, 106);
    canvas.GlobalToLocal(105, 106, &x, &y);
    EXPECT_EQ(x, 5);
    EXPECT_EQ(y, 6);
    CGlobalRect global;
    const CLocalRect local(0, 0, 10, 10);
    canvas.LocalToGlobal(&local, &global);
    EXPECT_TRUE(global.IsEqual(CGlobalRect(100, 100, 110, 110)));
    EXPECT_EQ(canvas.GetBitDepth(), 32);
}

} // namespace
} // namespace NSAppTest
