#include "CItemsSheet.h"
#include "ItemImages.h"
#include "PanelItemsFixture.h"
#include "gui/Color.h"
#include "tests/support/BuildPaths.h"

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
    // A combo box: its item's text field and the arrow strip's face.
    EXPECT_EQ(at("combo boxes", 1, 1, 1), Of(Color::kTextViewBackColor));
    EXPECT_EQ(at("combo boxes", 1, CPanel::kTextWidth - 8, 1), Of(Color::kBtnFaceNoGroupUp));

    // Knobs and sliders, on the 8-bit scale. A big knob at 0: the panel
    // through its key-coloured corner, its body, and the pointer on the
    // lower-left diagonal, where a knob at 127 shows its light face.
    auto bright = [&](std::string const& row, std::size_t cell, int dx, int dy)
    { return at(row, cell, dx, dy).red >> 8; };
    EXPECT_EQ(at("big knobs", 0, 0, 0), panel);
    EXPECT_NE(at("big knobs", 0, 11, 11), panel);
    EXPECT_LT(bright("big knobs", 0, 7, 15), 110);
    EXPECT_GT(bright("big knobs", 2, 7, 15), 150);
    // The arc of a morph in group 1 (positions 21 to 42) is tinted red.
    const NSPlatform::SColor arc = at("big knobs", 3, 11, 6);
    EXPECT_GT(arc.red >> 8, (arc.green >> 8) + 60);
    // The step buttons: none on a plain knob, shown on a focused one (in
    // the focus frame, as light as the panel) and on the one under the
    // mouse.
    EXPECT_EQ(at("big knobs", 0, 1, 18), panel);
    EXPECT_EQ(at("big knobs", 0, 2, 19), panel);
    EXPECT_EQ(at("big knobs", 5, 1, 18), Of(Color::kBtnFrameFocused));
    EXPECT_EQ(at("big knobs", 5, 2, 19), Of(Color::kBtnFaceNoGroupUp));
    EXPECT_EQ(at("big knobs", 7, 1, 18), Of(Color::kBtnFrame));
    EXPECT_EQ(at("big knobs", 7, 2, 19), Of(Color::kBtnFaceNoGroupUp));
    // The reset strip is lit at the middle value only.
    const NSPlatform::SColor unlit = at("indicator knobs", 0, 11, 2);
    const NSPlatform::SColor lit = at("indicator knobs", 1, 11, 2);
    EXPECT_GT(lit.green >> 8, (unlit.green >> 8) + 60);
    EXPECT_EQ(at("indicator knobs", 2, 11, 2), unlit);
    // A vertical slider's handle at the top at 127, low at 0: its dark frame
    // row, then its light face.
    EXPECT_LT(bright("vertical sliders", 2, 5, 0), 60);
    EXPECT_GT(bright("vertical sliders", 2, 5, 1), 200);
    EXPECT_LT(bright("vertical sliders", 0, 5, 42), 60);
    EXPECT_GT(bright("vertical sliders", 0, 5, 43), 200);
    // The note slider showing notes 24..48 draws note 30 as a bar of 3 rows.
    EXPECT_EQ(bright("note sliders", 3, 5, 54), 0);
    EXPECT_EQ(bright("note sliders", 3, 5, 56), 0);
    EXPECT_GT(bright("note sliders", 3, 5, 53), 150);

    // Buttons: a push button (52 x 14) released and pressed, pressed in
    // group 3, focused (the face in the focus frame), and under the mouse
    // (the active frame: white top left, black bottom right).
    EXPECT_EQ(at("push buttons", 0, 2, 2), Of(Color::kBtnFaceNoGroupUp));
    EXPECT_EQ(at("push buttons", 0, 0, 0), Of(Color::kBtnFrame));
    EXPECT_EQ(at("push buttons", 1, 2, 2), Of(Color::kBtnFaceNoGroupDn));
    EXPECT_EQ(at("push buttons", 3, 2, 2), Of(Color::kBtnFaceGroup3));
    EXPECT_EQ(at("push buttons", 4, 0, 0), Of(Color::kBtnFrameFocused));
    EXPECT_EQ(at("push buttons", 4, 1, 1), Of(Color::kBtnFaceNoGroupUp));
    EXPECT_EQ(at("push buttons", 6, 0, 0), Of(CRGBColor::kWhite));
    EXPECT_EQ(at("push buttons", 6, 51, 13), Of(CRGBColor::kBlack));
    // A column of four at 0: its bottom cell selected, the top one not.
    EXPECT_EQ(at("radio buttons", 0, 2, 50), Of(Color::kBtnFaceNoGroupDn));
    EXPECT_EQ(at("radio buttons", 0, 2, 2), Of(Color::kBtnFaceNoGroupUp));
    // A rotating button in group 1; a stepper's up arrow tip, of the panel
    // control and of the custom item.
    EXPECT_EQ(at("rotate buttons", 1, 2, 2), Of(Color::kBtnFaceGroup1));
    EXPECT_EQ(at("steppers", 0, 5, 4), Of(CRGBColor::kBlack));
    EXPECT_EQ(at("steppers", 7, 5, 4), Of(CRGBColor::kBlack));
    EXPECT_EQ(at("steppers", 1, 1, 1), Of(Color::kBtnFaceGroup1));

    const std::string path = std::string(NSTestSupport::BinaryDir()) + "/panel-items.png";
    std::filesystem::remove(path);
    sheet.WritePng(path);
    EXPECT_GT(std::filesystem::file_size(path), 0u);
}

} // namespace
} // namespace NSPanelItemsTest
