/*
 * Checks how a toolbar lays out its children: from left to right in the order they were made,
 * starting 3 pixels in, each centred by its height, with spaces and separators as high as the bar.
 * A separator's etched line is checked by its pixels.
 */
#include "tests/Vostrane/Core/controls/NativeControlFixture.h"

#include "Vostrane/Core/views/CToolbarSeparatorView.h"
#include "Vostrane/Core/views/CToolbarSpaceView.h"
#include "Vostrane/Core/views/CToolbarView.h"

namespace NSControlsTest
{
namespace
{

class ToolbarViewTest : public NativeControlFixture
{
};

CView* Sized(std::vector<std::unique_ptr<CView>>& views, CGroupView* parent, s16 width, s16 height)
{
    // The vector owns the view and the caller gets a plain pointer, valid as long as the vector's
    // entry.
    views.push_back(std::make_unique<CView>(parent));
    views.back()->SetSize(width, height);
    return views.back().get();
}

TEST_F(ToolbarViewTest, ChildrenAreLinedUpFromTheLeftAndCentred)
{
    CToolbarView bar(Root());
    EXPECT_TRUE(bar.GetRect().IsEqual(CLocalRect(-400, -28, 0, 0)));
    std::vector<std::unique_ptr<CView>> views;
    CView* first = Sized(views, &bar, 20, 20);
    CToolbarSpaceView gap(&bar, 5);
    CView* second = Sized(views, &bar, 28, 28);
    CView* tall = Sized(views, &bar, 10, 29);
    const CLocalRect at(10, 50, 410, 78);
    bar.Position(&at);
    // The left is 10 + 3 and the top 50 + (28 - 20) / 2 = 54. Each further child starts where the
    // one before it ends.
    EXPECT_TRUE(first->GetRect().IsEqual(CLocalRect(13, 54, 33, 74)));
    EXPECT_TRUE(gap.GetRect().IsEqual(CLocalRect(33, 50, 38, 78)));
    EXPECT_TRUE(second->GetRect().IsEqual(CLocalRect(38, 50, 66, 78)));
    // (28 - 29) / 2 is 0: a taller child sits at the top.
    EXPECT_TRUE(tall->GetRect().IsEqual(CLocalRect(66, 50, 76, 79)));
}

TEST_F(ToolbarViewTest, AnEmptyToolbarLaysOutNothingAndTheSeparatorIsEtched)
{
    CToolbarView bar(Root());
    const CLocalRect at(10, 50, 410, 78);
    bar.Position(&at);
    EXPECT_EQ(bar.CountSubViews(), 0u);
    CToolbarSeparatorView separator(&bar);
    // The separator was added after the bar got its place, so the layout is asked for again.
    bar.PositionSubViews();
    EXPECT_TRUE(separator.GetRect().IsEqual(CLocalRect(13, 50, 21, 78)));
    fWindow->Invalidate();
    Update();
    const NSPlatform::SColor background = Of(CRGBColor::GetMetallicBackground());
    EXPECT_EQ(Pixel(30, 60), background);
    // The etched line, 4 pixels in, from 3 below the top to 25.
    EXPECT_NE(Pixel(17, 60), background);
    EXPECT_EQ(Pixel(17, 51), background);
    EXPECT_EQ(Pixel(19, 60), background);
}

} // namespace
} // namespace NSControlsTest
