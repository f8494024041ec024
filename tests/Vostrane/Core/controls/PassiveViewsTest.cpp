/*
 * Tests the two views that only show a picture, the icon view and the static bitmap view, by
 * comparing window pixels. Icons are compared with each other and not with stored images, so the
 * tests say which values look alike without fixing the artwork. The bitmap tests use a plain red
 * image from the application's bitmap cache, which the views find by its id.
 */
#include "ControlsFixture.h"

#include "Vostrane/Core/dialogs/CDialogItemInfo.h"
#include "Vostrane/Core/images/CABCBitmap.h"
#include "Vostrane/Core/images/CBitmapCache.h"
#include "Vostrane/Core/images/CBitmapUtils.h"
#include "Vostrane/Core/views/CIconView.h"
#include "Vostrane/Core/views/CStaticBitmapView.h"

namespace NSControlsTest
{
namespace
{

class PassiveViewsTest : public ControlsFixture
{
protected:
    // The pixels of a window rectangle, row by row.
    std::vector<NSPlatform::SColor> Pixels(const CLocalRect& r) const
    {
        std::vector<NSPlatform::SColor> out;
        for (int y = r.fTop; y < r.fBottom; ++y)
            for (int x = r.fLeft; x < r.fRight; ++x)
                out.push_back(Pixel(x, y));
        return out;
    }
    // The icon drawn alone at (10, 10, 42, 42) on a white window.
    std::vector<NSPlatform::SColor> IconPixels(s32 icon)
    {
        // 32 by 32 pixels, so each result holds 1024 colours in the same order and two results can
        // be compared directly.
        const CLocalRect r(10, 10, 42, 42);
        const CDialogItemInfo item(r, CDialogItemInfo::kIcon, 1, true, nullptr, 0);
        auto view = std::make_unique<CIconView>(Root(), &item);
        // The cast lets a test pass numbers that are not among the named icons.
        view->SetIcon(static_cast<CIconView::EIcon>(icon));
        fWindow->Invalidate(&r);
        fWindow->ForcePaint();
        auto pixels = Pixels(r);
        // The view is removed and the area painted again, so the next icon starts on white and
        // cannot pick up pixels of this one.
        view.reset();
        fWindow->Invalidate(&r);
        fWindow->ForcePaint();
        return pixels;
    }
};

TEST_F(PassiveViewsTest, IconValuesOutsideNoteCautionAndNoneDrawTheStopIcon)
{
    const auto blank = IconPixels(CIconView::kNone);
    EXPECT_EQ(blank, std::vector<NSPlatform::SColor>(blank.size(), Of(CRGBColor::kWhite)));
    const auto stop = IconPixels(CIconView::kStop);
    EXPECT_NE(stop, blank);
    // Neither 99 nor 0 may fall back to a blank view: both must give the stop icon.
    EXPECT_EQ(IconPixels(99), stop);
    EXPECT_EQ(IconPixels(0), stop);
    const auto note = IconPixels(CIconView::kNote);
    const auto caution = IconPixels(CIconView::kCaution);
    EXPECT_NE(note, stop);
    EXPECT_NE(caution, stop);
    EXPECT_NE(caution, note);
}

TEST_F(PassiveViewsTest, IconViewStartsWithNoIcon)
{
    const CDialogItemInfo item(CLocalRect(0, 0, 32, 32), CDialogItemInfo::kIcon, 1, true, nullptr,
                               0);
    CIconView view(Root(), &item);
    // The dialog item does not choose an icon; SetIcon has to be called before one shows.
    EXPECT_EQ(view.GetIcon(), CIconView::kNone);
    EXPECT_EQ(view.GetTransparentMode(), CView::kViewRectAllTransparent);
}

class StaticBitmapViewTest : public PassiveViewsTest
{
protected:
    void SetUp() override
    {
        // The base class creates the application whose cache is used below, so it has to run
        // first.
        PassiveViewsTest::SetUp();
        // A 40 x 30 red image under id 7001.
        std::unique_ptr<CABCBitmap> bitmap = CBitmapUtils::CreateDirectPixelBitmap(40, 30, 32);
        bitmap->Erase(CRGBColor::kRed);
        // The cache takes over the bitmap; the pointer here is empty afterwards.
        fApp->GetBitmapCache()->Register(std::move(bitmap), TBitmapID(7001));
    }
};

TEST_F(StaticBitmapViewTest, DrawsAtTheTopLeftCutAtTheViewsEdges)
{
    CStaticBitmapView view(Root(), TBitmapID(7001));
    // The view is 30 by 20, smaller than the image. Uncut, the image would reach x = 60 and y = 50
    // and colour both points that are expected to be white.
    const CLocalRect r(20, 20, 50, 40);
    view.Position(&r);
    fWindow->Invalidate(&r);
    fWindow->Invalidate();
    fWindow->ForcePaint();
    EXPECT_EQ(Pixel(20, 20), Of(CRGBColor::kRed));
    EXPECT_EQ(Pixel(49, 39), Of(CRGBColor::kRed));
    // The image is 40 wide and 30 high: the view cuts it at 50 and 40.
    EXPECT_EQ(Pixel(50, 30), Of(CRGBColor::kWhite));
    EXPECT_EQ(Pixel(30, 40), Of(CRGBColor::kWhite));
}

TEST_F(StaticBitmapViewTest, DisablingAndEnablingAgainInvalidatesEachTime)
{
    CStaticBitmapView view(Root(), TBitmapID(7001));
    const CLocalRect r(20, 20, 60, 50);
    view.Position(&r);
    Update();
    ClearPending();
    // An update pass without a change must invalidate nothing, otherwise the checks below would
    // prove little.
    fApp->ForceInvalidate();
    EXPECT_FALSE(IsPending(30, 30));

    view.SetEnabled(false);
    fApp->ForceInvalidate();
    EXPECT_TRUE(IsPending(30, 30));
    fWindow->ForcePaint();
    // The disabled view still shows the plain red. Painting also clears the pending area, so the
    // last check can only see what enabling adds.
    EXPECT_EQ(Pixel(30, 30), Of(CRGBColor::kRed));
    EXPECT_FALSE(IsPending(30, 30));

    view.SetEnabled(true);
    fApp->ForceInvalidate();
    EXPECT_TRUE(IsPending(30, 30));
}

} // namespace
} // namespace NSControlsTest
