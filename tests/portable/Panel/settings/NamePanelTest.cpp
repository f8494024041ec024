// The name bar's type and its panel: one unit high, the panel's name centred
// on the background picture, a light grey box behind it while selected.

#include "Vostrane/Core/images/CABCBitmap.h"
#include "gui/PatchWindow/CPatchBackground.h"
#include "portable/Modules/CModule.h"
#include "portable/Modules/CModuleFactory.h"
#include "portable/Panel/CPanelName.h"
#include "portable/Panel/builders/CBModuleName.h"
#include "portable/Panel/items/CNameBar.h"
#include "portable/Patch/document/CPatch.h"
#include "tests/support/CPanelWindowFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace
{

using NSVostrane::u8;

class NamePanelTest : public NSTestSupport::CPanelWindowFixture
{
protected:
    static constexpr int kLeft = 20, kTop = 30;

    void SetUp() override
    {
        OpenWindow(320, 100);
        fModule = fBuilder.BuildNewModule();
        fPanel = fModule->GetPanel();
        fBackdrop->AddSubView(fPanel);
        const NSVostrane::CLocalRect r(kLeft, kTop, kLeft + CPanel::kWidthQuant,
                                       kTop + CPanel::kHeightQuant);
        fPanel->Position(&r);
        Update();
    }
    void TearDown() override
    {
        fModule.reset();
        CloseWindow();
    }

    // The background picture's pixel at (x, y) of the panel, as drawn.
    NSPlatform::SColor Picture(int x, int y) const
    {
        NSVostrane::CABCBitmap const* bitmap = fPanel->GetBackgroundBitmap();
        const NSVostrane::u8* p =
            bitmap->GetPixelPtr() + std::size_t(y) * bitmap->GetRowBytes() + 4 * x;
        return Of(NSVostrane::CRGBColor(static_cast<NSVostrane::u16>(p[1] << 8),
                                        static_cast<NSVostrane::u16>(p[2] << 8),
                                        static_cast<NSVostrane::u16>(p[3] << 8)));
    }
    NSPlatform::SColor At(int x, int y) const { return Pixel(kLeft + x, kTop + y); }
    // The leftmost and rightmost columns of the panel with dark (text) pixels.
    std::pair<int, int> DarkColumns() const
    {
        int first = -1, last = -1;
        for (int x = 0; x < CPanel::kWidthQuant; ++x)
            for (int y = 1; y < CPanel::kHeightQuant - 1; ++y)
                if ((At(x, y).red >> 8) < 0x50)
                {
                    if (first < 0)
                        first = x;
                    last = x;
                }
        return {first, last};
    }

    CBModuleName fBuilder;
    std::unique_ptr<CModule> fModule;
    CPanel* fPanel = nullptr;
};

TEST(NameBarBuilder, DescribesAOneUnitPseudoModuleWithoutParameters)
{
    const CBModuleName builder;
    EXPECT_EQ(builder.GetType(), 126);
    EXPECT_EQ(builder.GetBitmapID().GetID(), 510u);
    std::string hint;
    builder.GetToolbarHintText(hint);
    EXPECT_EQ(hint, "Name Bar");
    EXPECT_EQ(builder.GetName(), "Name");
    EXPECT_EQ(builder.GetHeight(), 1);
    EXPECT_EQ(builder.GetParamCount(), 0);
    EXPECT_FALSE(builder.HasReplaceButton());
    EXPECT_TRUE(builder.HasNameBar());
    ASSERT_NE(builder.GetResourceSpec(), nullptr);
    EXPECT_EQ(builder.GetResourceSpec()->ram, 71u);
    EXPECT_EQ(builder.GetResourceSpec()->aCycles, 0);
    EXPECT_EQ(builder.GetResourceSpec()->customDataSize, 0);
}

TEST_F(NamePanelTest, TheModulesPanelIsANamePanelOneUnitHighWithItsPicture)
{
    ASSERT_NE(dynamic_cast<CPanelName*>(fPanel), nullptr);
    EXPECT_EQ(fPanel->GetRect().GetWidth(), CPanel::kWidthQuant);
    EXPECT_EQ(fPanel->GetRect().GetHeight(), CPanel::kHeightQuant);
    EXPECT_NE(fPanel->GetNameBar(), nullptr);
    EXPECT_EQ(fPanel->GetReplaceView(), nullptr);
    ASSERT_NE(fPanel->GetBackgroundBitmap(), nullptr);
    EXPECT_EQ(fPanel->GetBackgroundBitmap()->GetHeight(), CPanel::kHeightQuant);
    // The picture shows where the name bar would lie: children are not drawn.
    EXPECT_EQ(At(14, 5), Picture(14, 5));
    EXPECT_EQ(At(250, 7), Picture(250, 7));
}

TEST_F(NamePanelTest, TheNameIsCentredAndTheSelectionBoxLiesBehindIt)
{
    fModule->SetName("WWWWWWWWWWWWWWWW");
    Update();
    auto [first, last] = DarkColumns();
    ASSERT_GE(first, 0);
    // Centred: as much room on either side, to a pixel.
    EXPECT_LE(std::abs(first - (CPanel::kWidthQuant - 1 - last)), 2);
    EXPECT_NE(At(first - 6, 3), Of(NSVostrane::CRGBColor::kLightGray));

    fPanel->SetSelectedAndInvalidate(true);
    Update();
    // The box: inset 2, its left edge 4 pixels left of the name's box and its
    // right edge 2 pixels right of it (the name's width measured in its font).
    EXPECT_EQ(At(first - 3, 3), Of(NSVostrane::CRGBColor::kLightGray));
    EXPECT_EQ(At(first - 3, 2), Of(NSVostrane::CRGBColor::kLightGray));
    EXPECT_EQ(At(first - 3, 1), Picture(first - 3, 1));
    EXPECT_EQ(At(first - 8, 7), Picture(first - 8, 7));
    EXPECT_EQ(At(last + 1, 12), Of(NSVostrane::CRGBColor::kLightGray));
    EXPECT_EQ(At(last + 1, 13), Picture(last + 1, 13));
    // The name bar, told of the selection, is still not drawn.
    EXPECT_EQ(At(14, 5), Picture(14, 5));
}

TEST_F(NamePanelTest, OnlyAChangeOfTheSelectionInvalidatesAndUpdatesAlwaysDo)
{
    ClearPending();
    fPanel->SetSelectedAndInvalidate(true);
    EXPECT_TRUE(IsPending(kLeft + 1, kTop + 1));
    EXPECT_TRUE(fPanel->IsSelected());
    ClearPending();
    fPanel->SetSelectedAndInvalidate(true);
    EXPECT_FALSE(IsPending(kLeft + 1, kTop + 1));
    fPanel->UpdateGraphics();
    EXPECT_TRUE(IsPending(kLeft + 255, kTop + 14));
}

TEST_F(NamePanelTest, AClickSelectsTheModuleAndADoubleClickRedrawsThePanel)
{
    // A real patch makes its settings through the catalogue.
    CModuleFactory catalogue;
    CModuleFactory::gFactory = &catalogue;
    CPatch patch(false, nullptr);
    CPatchBackground canvas(&patch, NSFile_V7::kVoiceArea, 0, 0, fBackdrop.get(),
                            NSVostrane::CRGBColor());
    const NSVostrane::CLocalRect all(0, 0, 320, 100);
    canvas.Position(&all);
    canvas.PrfAddModule(fPanel);
    // The canvas lays its panels out on its grid: this one goes back to its
    // place.
    const NSVostrane::CLocalRect place(kLeft, kTop, kLeft + CPanel::kWidthQuant,
                                       kTop + CPanel::kHeightQuant);
    fPanel->Position(&place);
    // On the name bar's place: the panel keeps the click for itself.
    fPanel->Click(ClickAt(kLeft + 20, kTop + 5));
    EXPECT_TRUE(fPanel->IsSelected());
    EXPECT_FALSE(patch.IsSelectionEmpty());
    // The panel is the patch's only selected one: taking it out empties the
    // selection.
    patch.RemoveFromSelection(fPanel);
    EXPECT_TRUE(patch.IsSelectionEmpty());
    EXPECT_FALSE(fPanel->IsSelected());
    patch.AddToSelection(fPanel);
    const NSFile_V7::CParamSpec focus = patch.GetParamFocus();

    // The double click changes neither selection nor focus.
    ClearPending();
    fPanel->Click(ClickAt(kLeft + 20, kTop + 5, true));
    EXPECT_TRUE(IsPending(kLeft + 1, kTop + 1));
    EXPECT_TRUE(fPanel->IsSelected());
    EXPECT_FALSE(patch.IsSelectionEmpty());
    EXPECT_EQ(patch.GetParamFocus(), focus);
    CModuleFactory::gFactory = nullptr;
}

} // namespace
