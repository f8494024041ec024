#include "CItemsSheet.h"
#include "ItemImages.h"
#include "PanelItemsFixture.h"
#include "gui/Color.h"

#include <filesystem>

namespace NSPanelItemsTest
{
namespace
{

class ItemsSheetTest : public PanelItemsFixture
{
protected:
    static NSPlatform::SColor Of(const CRGBColor& c)
    {
        NSPlatform::CSurface one(1, 1, 32);
        one.SetPixel(0, 0, c.MacGetRGBColor());
        return one.GetPixel(0, 0);
    }
};

TEST_F(ItemsSheetTest, EveryItemKindIsDrawnIntoPanelItemsPng)
{
    CItemsSheet sheet;
    sheet.Render();
    // A pixel of a cell's item, from its top-left corner.
    auto at = [&](std::string const& row, std::size_t cell, int dx, int dy)
    {
        const CLocalRect r = sheet.Item(sheet.RowIndex(row), cell)->GetRect();
        return sheet.Pixel(r.fLeft + dx, r.fTop + dy);
    };
    const NSPlatform::SColor panel = Of(CRGBColor::kWhite);
    // A free audio input: its socket's rim, and the panel through its
    // transparent corner; an output in a cable tree: the plug in its socket.
    EXPECT_EQ(at("connectors", 0, 5, 0), NSPanelItemsTest::Of(ItemImage(209).Pixel(5, 0)));
    EXPECT_EQ(at("connectors", 0, 0, 0), panel);
    EXPECT_EQ(at("in a cable tree", 1, 5, 5), NSPanelItemsTest::Of(ItemImage(208).Pixel(16, 5)));
    // A dynamic control output at audio rate shows the audio strip.
    EXPECT_EQ(at("connectors", 5, 1, 1), NSPanelItemsTest::Of(ItemImage(208).Pixel(1, 1)));
    // The green light lit, the plain light not drawn.
    EXPECT_EQ(at("lights", 3, 3, 3), NSPanelItemsTest::Of(ItemImage(212).Pixel(3, 3)));
    EXPECT_EQ(at("lights", 0, 3, 3), panel);
    // The clip block of a clipped peak meter, the top green row of a meter
    // at level 7.
    EXPECT_EQ(at("peak meters", 5, 3, 2), Of(Color::kLedRedOn));
    EXPECT_EQ(at("peak meters", 1, 3, 8), Of(Color::kLedGreenOn));
    EXPECT_EQ(at("peak meters", 1, 3, 7), Of(Color::kLedYellowOff));
    // A text field's background; the first row's name.
    EXPECT_EQ(at("info texts", 0, 1, 1), Of(Color::kTextViewBackColor));
    bool named = false;
    for (int y = 0; y < 24 && !named; ++y)
        for (int x = 0; x < CItemsSheet::kNameWidth && !named; ++x)
            named = sheet.Pixel(x, y + CItemsSheet::kMargin) != panel;
    EXPECT_TRUE(named);

    const std::string path = std::string(Q5_BINARY_DIR) + "/panel-items.png";
    std::filesystem::remove(path);
    sheet.WritePng(path);
    EXPECT_GT(std::filesystem::file_size(path), 0u);
}

} // namespace
} // namespace NSPanelItemsTest
