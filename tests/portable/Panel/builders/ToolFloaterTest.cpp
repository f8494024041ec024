// The module tooltip window: a live panel of one type from the catalogue,
// with its info strip.

#include "Vostrane/Core/geometry/CGlobalRect.h"
#include "Vostrane/Core/views/CWindowRootGroupView.h"
#include "platform/draw/CSurface.h"
#include "platform/window/CNativeWindow.h"
#include "portable/Modules/CModuleFactory.h"
#include "portable/Panel/CPanel.h"
#include "portable/Panel/popups/CToolFloater.h"
#include "portable/Utility/XPOutOfRange.h"
#include "tests/support/CEditorCatalogueTest.h"

#include <gtest/gtest.h>

#include <memory>

namespace
{

// Builds the tooltip window for a type number and checks its layout, its drawn pixels and the
// cases where construction throws. The drawing test goes through one helper that constructs,
// positions, shows and draws the window in that order, then reads single pixels back from its
// native surface. The fixture owns that window, so a second call replaces the first. The other
// tests construct their own and do not show it.
class ToolFloaterTest : public NSTestSupport::CEditorCatalogueTest
{
protected:
    void TearDown() override
    {
        // Destroyed before the base tear-down, so the window does not outlive what the base
        // fixture set up.
        fFloater.reset();
        CEditorCatalogueTest::TearDown();
    }

    // A shown tooltip of the type, drawn once.
    void ShowAndDraw(unsigned char type, std::string const& info)
    {
        fFloater = std::make_unique<CToolFloater>(type);
        fFloater->SetInfoText(info);
        // 256 by 108: the panel's 90 rows and 18 for the strip, which therefore covers rows 90 to
        // 107.
        NSVostrane::CGlobalRect frame(100, 100, 100 + 256, 100 + 108);
        fFloater->PrimeAtPos(&frame);
        fFloater->Show();
        fFloater->Draw();
    }

    NSPlatform::SColor Pixel(int x, int y) const
    {
        return fFloater->GetNative()->Surface().GetPixel(x, y);
    }

    std::unique_ptr<CToolFloater> fFloater;
};

bool IsColour(NSPlatform::SColor c, std::uint16_t value)
{
    // Only the high byte of each channel counts, so 0xDE00 also matches 0xDEFF.
    return (c.red >> 8) == (value >> 8) && (c.green >> 8) == (value >> 8) &&
           (c.blue >> 8) == (value >> 8);
}

TEST_F(ToolFloaterTest, HoldsAPanelOfTheTypeAboveItsInfoStrip)
{
    auto floater = std::make_unique<CToolFloater>(97);
    CPanel* panel = floater->GetPanel();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->GetModule(), nullptr);
    EXPECT_EQ(panel->GetSuperView(), floater->GetRootView());
    EXPECT_EQ(panel->GetRect().fLeft, 0);
    EXPECT_EQ(panel->GetRect().fTop, 0);
    EXPECT_EQ(floater->GetRootView()->GetRect().GetWidth(), 256);
    EXPECT_EQ(floater->GetRootView()->GetRect().GetHeight(), 90 + CToolFloater::kInfoHeight);
    EXPECT_EQ(floater->GetInfoText(), "");
    EXPECT_FALSE(floater->Select());
}

TEST_F(ToolFloaterTest, DrawsTheInfoStripOnlyWithAText)
{
    ShowAndDraw(97, "");
    // Nothing of the strip is drawn: no frame, no metallic grey.
    for (int x : {0, 1, 3, 128})
        for (int y : {90, 91, 93, 99})
            EXPECT_FALSE(IsColour(Pixel(x, y), 0xDE00)) << x << "," << y;
    EXPECT_FALSE(IsColour(Pixel(0, 90), 0x0000) && IsColour(Pixel(1, 91), 0xFFFF));

    ShowAndDraw(97, "Oscillator A");
    // Opposite corners are sampled for each layer: black edge, white line one pixel in, grey fill
    // two pixels in.
    EXPECT_TRUE(IsColour(Pixel(0, 90), 0x0000));
    EXPECT_TRUE(IsColour(Pixel(255, 107), 0x0000));
    EXPECT_TRUE(IsColour(Pixel(1, 91), 0xFFFF));
    EXPECT_TRUE(IsColour(Pixel(254, 106), 0xFFFF));
    EXPECT_TRUE(IsColour(Pixel(2, 92), 0xDE00));
    EXPECT_TRUE(IsColour(Pixel(253, 105), 0xDE00));
    // The text is centred: dark pixels in the middle of the strip, none at
    // its ends.
    int dark = 0;
    // The scan stays inside both border lines, so the black edge is not counted as text. The
    // limits 60 and 196 each lie 68 from the middle, 128.
    for (int x = 2; x < 254; ++x)
        for (int y = 92; y < 106; ++y)
            if (Pixel(x, y).red < 0x8000)
            {
                ++dark;
                EXPECT_GT(x, 60);
                EXPECT_LT(x, 196);
            }
    EXPECT_GT(dark, 20);
}

TEST_F(ToolFloaterTest, ATypeTheCatalogueLacksMakesNoTooltip)
{
    EXPECT_THROW(CToolFloater(2), XPOutOfRange);
    // Type 97 can be built while the factory exists, so this second throw comes from the null
    // factory.
    CModuleFactory::gFactory = nullptr;
    EXPECT_THROW(CToolFloater(97), XPOutOfRange);
}

} // namespace
