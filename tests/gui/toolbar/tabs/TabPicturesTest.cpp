// The module tabs and the colour palette as they are drawn, checked by
// pixel and written as tabs.png and palette.png into the build folder.

#include "tests/gui/toolbar/tabs/TabsFixture.h"
#include "tests/support/BuildPaths.h"

#include "gui/toolbar/CColorButton.h"
#include "gui/toolbar/CPaletteView.h"
#include "platform/draw/CPngWriter.h"
#include "portable/Panel/popups/CDropDownMenu.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>

namespace NSTestSupport
{
namespace
{

using NSVostrane::s16;

// The colour as the 32-bit surface holds it: the high byte of each component.
NSPlatform::SColor Rgb(NSVostrane::CRGBColor const& colour)
{
    // A component of 0xFF00 becomes 0xFF. The low byte is dropped, so two colours that differ only
    // there compare as equal in these checks.
    const NSPlatform::SColor c = colour.MacGetRGBColor();
    return NSPlatform::SColor::FromBytes(static_cast<std::uint8_t>(c.red >> 8),
                                         static_cast<std::uint8_t>(c.green >> 8),
                                         static_cast<std::uint8_t>(c.blue >> 8));
}

// The path is handed back so that the caller can ask for the file's size: file_size throws when no
// such file exists, which fails the test as well.
std::string WriteSurface(NSVostrane::CABCWindow& window, std::string const& leaf)
{
    const std::string path = std::string(NSTestSupport::BinaryDir()) + "/" + leaf;
    NSPlatform::CPngWriter::Write(window.GetNative()->Surface(), path);
    return path;
}

// Reads single pixels at known offsets from the views' own rectangles, so the checks follow the
// views if the toolbar's layout moves them.
TEST_F(TabsFixture, TheTabsAndTheirButtonsAreDrawnAsTheirStateSays)
{
    // Page 2 shown and its second button focused.
    ChooseTab(2);
    Bar(2).SetFocusedButton(Bar(2).GetButton(1));
    // Everything is invalidated and painted again, so that the pixels read below show the tab and
    // the focus chosen above and not what SetUp painted.
    fApp->ForceInvalidate();
    fWindow->ForcePaint();
    NSPlatform::CSurface const& surface = fWindow->GetNative()->Surface();

    // Tab 2 is the selected one; tab 5 stands for the unselected ones.
    CTabView const& selected = *TabBar().GetTab(2);
    CTabView const& other = *TabBar().GetTab(5);
    const NSVostrane::CLocalRect s = selected.GetRect();
    const NSVostrane::CLocalRect o = other.GetRect();
    EXPECT_EQ(surface.GetPixel(s.fLeft, s.fTop), Rgb(Color::kBtnFrame)) << "frame";
    // The right and bottom of a rectangle lie just outside it, so its last pixel is at fRight - 1,
    // fBottom - 1.
    EXPECT_EQ(surface.GetPixel(s.fRight - 1, s.fBottom - 1), Rgb(Color::kBtnFrame));
    // Two pixels in from the corner is past the frame and still above the stripe's rows.
    EXPECT_EQ(surface.GetPixel(s.fLeft + 2, s.fTop + 2), Rgb(Color::kBtnFaceNoGroupDn))
        << "a selected tab's face";
    EXPECT_EQ(surface.GetPixel(o.fLeft + 2, o.fTop + 2), Rgb(Color::kBtnFaceNoGroupUp));
    // The stripe: the category's colour, the frame colour while selected.
    const NSVostrane::CRGBColor stripe = CModuleFactory::gFactory->GetCategoryColor(5);
    // Both rows are read at both ends of the unselected tab's stripe, from fLeft + 1 to fRight -
    // 3.
    for (int dy : {12, 13})
    {
        EXPECT_EQ(surface.GetPixel(o.fLeft + 1, o.fTop + dy), Rgb(stripe)) << dy;
        EXPECT_EQ(surface.GetPixel(o.fRight - 3, o.fTop + dy), Rgb(stripe)) << dy;
        EXPECT_EQ(surface.GetPixel(s.fLeft + 3, s.fTop + dy), Rgb(Color::kBtnFrame)) << dy;
    }
    // With the check of fRight - 3 above, this fixes the column where the stripe ends.
    EXPECT_NE(surface.GetPixel(o.fRight - 2, o.fTop + 12), Rgb(stripe)) << "two short of the edge";

    // Buttons: the focused one in the focus colour, another in dark grey,
    // each with its type's icon inside: the category's colour. A button is
    // 24 high in a bar of 22, so its frame shows at its sides.
    CTabButton const& focused = *Bar(2).GetButton(1);
    CTabButton const& plain = *Bar(2).GetButton(0);
    const NSVostrane::CLocalRect f = focused.GetRect();
    const NSVostrane::CLocalRect p = plain.GetRect();
    // Half of the button's height of 24, a row that stays visible although the bar cuts the button
    // off.
    const int middle = f.fTop + 12;
    EXPECT_EQ(surface.GetPixel(f.fLeft, middle), Rgb(Color::kBtnFrameFocused));
    EXPECT_EQ(surface.GetPixel(f.fRight - 1, middle), Rgb(Color::kBtnFrameFocused));
    EXPECT_EQ(surface.GetPixel(p.fLeft, middle), Rgb(NSVostrane::CRGBColor::kDarkGray));
    EXPECT_EQ(surface.GetPixel(p.fRight - 1, middle), Rgb(NSVostrane::CRGBColor::kDarkGray));
    // Page and category share one index, as the host window makes one tab for each category in
    // order; page 2 therefore has the colour of category 2.
    const NSVostrane::CRGBColor osc = CModuleFactory::gFactory->GetCategoryColor(2);
    EXPECT_EQ(surface.GetPixel(p.fLeft + 3, p.fTop + 3), Rgb(osc)) << "the icon";
    EXPECT_FALSE(Bar(2).HoldsModuleIcons()) << "the sheet is let go after drawing";

    EXPECT_GT(std::filesystem::file_size(WriteSurface(*fWindow, "tabs.png")), 0u);
}

TEST_F(TabsFixture, ThePaletteIsDrawnInItsFrameWithItsColours)
{
    CColorButton& button = fWindow->ColorButton();
    // The click lands three pixels inside the right edge, and one pass later the drop-down must be
    // there.
    button.Click(ClickAt(static_cast<s16>(button.GetRect().fRight - 3), button.GetRect().fTop));
    Passes(1);
    ASSERT_NE(button.GetDropDown(), nullptr);
    CDropDownMenu& dropDown = *button.GetDropDown();
    fApp->ForceInvalidate();
    dropDown.ForcePaint();
    // The drop-down is a window with a surface of its own, so the palette is read from there and
    // not from the host window.
    NSPlatform::CSurface const& surface = dropDown.GetNative()->Surface();
    CPaletteView const& palette = *button.GetPalette();
    const NSVostrane::CLocalRect own = palette.GetRect();
    const NSPlatform::SColor black = Rgb(NSVostrane::CRGBColor::kBlack);
    const NSPlatform::SColor white = Rgb(NSVostrane::CRGBColor::kWhite);
    EXPECT_EQ(surface.GetPixel(own.fLeft, own.fTop), black);
    EXPECT_EQ(surface.GetPixel(own.fRight - 1, own.fBottom - 1), black);
    EXPECT_EQ(surface.GetPixel(own.fLeft + 2, own.fTop + 2), white);
    // A second point further down the same column shows that the white ground goes on below the
    // top margin.
    EXPECT_EQ(surface.GetPixel(own.fLeft + 2, own.fTop + 60), white);
    // The explicit casts give the list a single element type, which the loop needs to deduce it.
    for (std::size_t position : {std::size_t(0), std::size_t(5), std::size_t(24)})
    {
        SCOPED_TRACE(position);
        CPaletteView::CColoredMenuButton const& colour = palette.GetButton(position);
        const NSVostrane::CLocalRect r = colour.GetRect();
        // The centre of the button is compared with the colour the button itself reports, so the
        // test holds no colour table of its own.
        EXPECT_EQ(surface.GetPixel(r.fLeft + r.GetWidth() / 2, r.fTop + r.GetHeight() / 2),
                  Rgb(colour.GetGUI().GetColor()));
    }
    EXPECT_GT(std::filesystem::file_size(WriteSurface(dropDown, "palette.png")), 0u);
}

} // namespace
} // namespace NSTestSupport
