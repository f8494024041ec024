/*
 * Tests the titled and untitled group boxes by reading pixels and the pending update region of a
 * headless window. Each test positions a box under the fixture's white root, runs Update to settle
 * and paint it, and then looks at single points. Where a test asks what a later change
 * invalidates, ClearPending comes first, so that only the change under test can mark a point.
 */
#include "ControlsFixture.h"

#include "Vostrane/Core/dialogs/CDialogItemInfo.h"
#include "Vostrane/Core/views/CGroupBoxView.h"
#include "Vostrane/Core/views/CUntitledGroupBoxView.h"

#include <string>

namespace NSControlsTest
{
namespace
{

class GroupBoxViewTest : public ControlsFixture
{
protected:
    // Whether any pixel of the rectangle has the colour.
    bool AnyPixel(const CLocalRect& r, const CRGBColor& colour) const
    {
        // The right and bottom edges are exclusive. Titles are looked for by colour within an
        // area, so the tests do not depend on the exact shape of the glyphs.
        for (int y = r.fTop; y < r.fBottom; ++y)
            for (int x = r.fLeft; x < r.fRight; ++x)
                if (Pixel(x, y) == Of(colour))
                    return true;
        return false;
    }
};

const CRGBColor kFrameActive(0x9999, 0x9999, 0x9999);
const CRGBColor kFrameInactive(0xC4C4, 0xC4C4, 0xC4C4);

TEST_F(GroupBoxViewTest, TitledBoxPlacesChildrenInsideAndFramesBelowTheTitleBand)
{
    CGroupBoxView box(Root(), "Options");
    const CLocalRect outer(0, 0, 200, 100);
    box.Position(&outer);
    // The frame starts 12 pixels below the top, and children sit 4 inside the frame: the top is 0
    // + 12 + 4 = 16, the other sides are 4, 200 - 4 and 100 - 4.
    EXPECT_TRUE(box.GetInnerRect().IsEqual(CLocalRect(4, 16, 196, 96)));

    const CLocalRect moved(10, 10, 210, 110);
    box.Position(&moved);
    Update();
    // The frame: (10, 22, 210, 110), its line just inside.
    EXPECT_EQ(Pixel(10, 60), Of(kFrameActive));
    EXPECT_EQ(Pixel(209, 60), Of(kFrameActive));
    EXPECT_EQ(Pixel(150, 22), Of(kFrameActive));
    EXPECT_EQ(Pixel(150, 109), Of(kFrameActive));
    EXPECT_EQ(Pixel(150, 21), Of(CRGBColor::kWhite));
    // The title erases the frame line behind it and is drawn in black.
    EXPECT_TRUE(AnyPixel(CLocalRect(22, 10, 80, 26), CRGBColor::kBlack));
    EXPECT_EQ(Pixel(20, 22), Of(CRGBColor::kWhite));
}

TEST_F(GroupBoxViewTest, UntitledBoxFramesItsWholeRectangle)
{
    CUntitledGroupBoxView box(Root());
    const CLocalRect r(10, 10, 110, 60);
    box.Position(&r);
    // Without a title band the inset is 4 on all four sides.
    EXPECT_TRUE(box.GetInnerRect().IsEqual(CLocalRect(14, 14, 106, 56)));
    Update();
    EXPECT_EQ(Pixel(10, 30), Of(kFrameActive));
    EXPECT_EQ(Pixel(50, 10), Of(kFrameActive));
    EXPECT_EQ(Pixel(109, 30), Of(kFrameActive));
}

TEST_F(GroupBoxViewTest, MovingABoxInvalidatesTwoRingsNotTheInteriors)
{
    CGroupBoxView titled(Root(), "T");
    CUntitledGroupBoxView untitled(Root());
    const CLocalRect a(10, 10, 110, 110);
    const CLocalRect b(200, 10, 300, 110);
    titled.Position(&a);
    untitled.Position(&b);
    Update();
    ClearPending();

    const CLocalRect a2(20, 20, 120, 120);
    const CLocalRect b2(200, 20, 300, 120);
    // No update pass follows: Position itself must invalidate.
    titled.Position(&a2);
    untitled.Position(&b2);
    // Titled: old and new borders, interiors left alone.
    EXPECT_TRUE(IsPending(10, 50));
    // x = 10 is the old left edge and x = 20 the new one. (118, 60) is next to the new right edge
    // at 120, and (60, 60) is inside both boxes.
    EXPECT_TRUE(IsPending(20, 50));
    EXPECT_TRUE(IsPending(118, 60));
    EXPECT_FALSE(IsPending(60, 60));
    // Untitled: rings 5 pixels wide.
    EXPECT_TRUE(IsPending(204, 50));
    // The ring covers x from 200 to 204, so 206 is already interior. Row 119 is the last one of
    // the new rectangle.
    EXPECT_FALSE(IsPending(206, 50));
    EXPECT_TRUE(IsPending(250, 119));
    EXPECT_FALSE(IsPending(250, 70));
}

TEST_F(GroupBoxViewTest, ANewTitleIsShownAfterOneUpdatePass)
{
    CGroupBoxView box(Root(), "Old");
    const CLocalRect r(10, 10, 210, 110);
    box.Position(&r);
    Update();
    ClearPending();

    box.SetTitle("New");
    // SetTitle only records the change. The update pass then invalidates, and as far as the box's
    // interior; a second pass finds nothing new.
    EXPECT_FALSE(IsPending(100, 60));
    fApp->ForceInvalidate();
    EXPECT_TRUE(IsPending(100, 60));
    ClearPending();
    fApp->ForceInvalidate();
    EXPECT_FALSE(IsPending(100, 60));
}

TEST_F(GroupBoxViewTest, DisablingTheParentDrawsTheFrameInactiveAndTheTitleGrey)
{
    CGroupView parent(Root());
    const CLocalRect whole(0, 0, 320, 240);
    parent.Position(&whole);
    CGroupBoxView box(&parent, "Title");
    const CLocalRect r(10, 10, 210, 110);
    box.Position(&r);
    Update();
    // Only the parent is disabled; the box must take its look from the parent's state.
    parent.SetEnabled(false);
    Update();
    EXPECT_EQ(Pixel(10, 60), Of(kFrameInactive));
    EXPECT_FALSE(AnyPixel(CLocalRect(22, 10, 80, 26), CRGBColor::kBlack));
    EXPECT_TRUE(AnyPixel(CLocalRect(22, 10, 80, 26), CRGBColor::GetMetallicShadow()));
}

TEST_F(GroupBoxViewTest, TitlesAreCutTo200Characters)
{
    const std::string longTitle(300, 'x');
    CGroupBoxView fromText(Root(), longTitle.c_str());
    // One more than the longest title, for the closing zero.
    char out[CGroupBoxView::kMaxTitleLength + 1];
    fromText.GetTitle(out);
    EXPECT_EQ(std::string(out), std::string(200, 'x'));

    // Item texts are 240 characters at most: still longer than a title.
    const CDialogItemInfo item(CLocalRect(0, 0, 100, 50), CDialogItemInfo::kGroupBox, 1, true,
                               longTitle.c_str(), 0);
    CGroupBoxView fromItem(Root(), &item);
    fromItem.GetTitle(out);
    EXPECT_EQ(std::string(out), std::string(200, 'x'));
    fromItem.SetTitle("short");
    fromItem.GetTitle(out);
    EXPECT_STREQ(out, "short");
}

} // namespace
} // namespace NSControlsTest
