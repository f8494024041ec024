// The module colour button and its palette: the colour part recolours the
// top patch's selection, the arrow part drops the palette down; a pick makes
// the colour that of the modules made next and the button shows it; a click
// outside the colours closes the palette; the palette's layout and colours.

#include "tests/gui/toolbar/tabs/TabsFixture.h"

#include "gui/toolbar/CColorButton.h"
#include "gui/toolbar/CPaletteView.h"
#include "portable/Panel/popups/CDropDownMenu.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <set>

namespace NSTestSupport
{
namespace
{

using NSFile_V7::kVoiceArea;
using NSVostrane::s16;
using NSVostrane::u8;

// The tests click the button and its palette, then read the outcome from the factory's current
// colour, the modules' own colours and the left patch's history. A failed ASSERT in a helper
// returns from that helper only, and the test that called it goes on.
class ColorButtonTest : public TabsFixture
{
protected:
    CColorButton& Button() const { return fWindow->ColorButton(); }
    NSFile_V11::EModuleColor ColorOf(u8 id) const
    {
        return Left().GetPatchData(kVoiceArea).GetModule(id)->GetColor();
    }
    // Changes the colour at the factory, not through the palette. The forced setup comes before
    // the check because the button is expected to show the new colour only after it.
    void SetCurrentColor(int id)
    {
        CModuleFactory::gFactory->SetCurrentModuleColor(NSFile_V11::EModuleColor(id));
        fApp->ForceSetup();
        ASSERT_EQ(Button().GetShownColor(), id);
    }
    // x is in the same coordinates as the button's rectangle, so callers add an offset to fLeft or
    // take one from fRight; the height is fixed at 8 pixels below the top.
    void ClickButtonAt(s16 x)
    {
        Button().Click(ClickAt(x, static_cast<s16>(Button().GetRect().fTop + 8)));
        Passes(1);
    }
    // A click at the palette-local point as the framework hands it to the
    // palette, which holds the mouse capture.
    void ClickPaletteAt(s16 x, s16 y)
    {
        // The palette must have been dropped down before. Points outside it, negative ones too,
        // are allowed and reach it just the same, which is how the tests close it.
        CPaletteView* palette = Button().GetPalette();
        ASSERT_NE(palette, nullptr);
        const NSVostrane::CLocalRect r = palette->GetRect();
        palette->Click(ClickAt(static_cast<s16>(r.fLeft + x), static_cast<s16>(r.fTop + y)));
        Passes(1);
    }
    bool PaletteShown() const
    {
        // The button may have no drop-down at all, which counts as not shown.
        return Button().GetDropDown() != nullptr && Button().GetDropDown()->IsShown();
    }
};

// The border between the two parts lies 7 pixels from the right: right - 8 is the last column that
// recolours, right - 7 the first that opens the palette.
TEST_F(ColorButtonTest, TheColourPartRecoloursAndTheArrowPartDropsThePaletteDown)
{
    SetCurrentColor(9);
    ClickButtonAt(Button().GetRect().fLeft);
    EXPECT_FALSE(Left().AnyUndo()) << "an empty selection: nothing to recolour";
    EXPECT_EQ(ColorOf(1), 0);
    // Module 4 stays out of the selection, to show that a recolouring reaches the selected modules
    // only.
    Select(Left(), kVoiceArea, {1, 2});
    const s16 right = Button().GetRect().fRight;
    struct SCase
    {
        s16 fX;
        bool fRecolours;
        char const* fWhat;
    };
    const SCase cases[] = {
        {static_cast<s16>(Button().GetRect().fLeft), true, "the left edge"},
        {static_cast<s16>(right - 8), true, "right - 8"},
        {static_cast<s16>(right - 7), false, "right - 7"},
        {static_cast<s16>(right - 1), false, "the right edge"},
    };
    for (SCase const& c : cases)
    {
        SCOPED_TRACE(c.fWhat);
        // Back to colour 0 before each click; otherwise the 9 left by an earlier case would pass
        // for a recolouring, or make an arrow click look like one.
        for (u8 id : {1, 2})
        {
            Left().GetPatchData(kVoiceArea).GetModule(id)->SetColor(NSFile_V11::EModuleColor(0));
        }
        if (PaletteShown())
            Button().GetDropDown()->Hide();
        ClickButtonAt(c.fX);
        EXPECT_EQ(ColorOf(1), c.fRecolours ? 9 : 0);
        EXPECT_EQ(ColorOf(2), c.fRecolours ? 9 : 0);
        EXPECT_EQ(ColorOf(4), 0) << "not selected";
        EXPECT_EQ(PaletteShown(), !c.fRecolours);
        if (!c.fRecolours)
        {
            EXPECT_TRUE(Button().GetPalette()->DoesViewHaveMouseCapture());
            NSVostrane::CGlobalRect frame;
            Button().GetDropDown()->GetClientRect(&frame);
            // The drop-down's frame is in global coordinates and the button's rectangle in the
            // window's, so the corner is converted before the two are compared.
            s16 x = 0, y = 0;
            fWindow->MacLocalToGlobal(Button().GetRect().fLeft, Button().GetRect().fBottom, &x, &y);
            EXPECT_EQ(frame.fLeft, x) << "under the button's bottom-left corner";
            EXPECT_EQ(frame.fTop, y);
            EXPECT_EQ(frame.GetWidth(), CPaletteView::kWidth);
            EXPECT_EQ(frame.GetHeight(), CPaletteView::kHeight);
            // A point up and left of the palette closes it, so that the next arrow case starts
            // without one.
            ClickPaletteAt(-10, -10);
        }
    }
    EXPECT_TRUE(Left().AnyUndo()) << "the recolouring is an edit";
}

// With both patches closed the colour part has nothing to act on, while the palette still works.
// The pick at (9, 45) lies 5 pixels inside the colour that starts at (4, 40).
TEST_F(ColorButtonTest, APickWithNoPatchSetsTheNextModulesColourAndTheButtonShowsIt)
{
    CloseLeft();
    CloseRight();
    ASSERT_EQ(CPatchManager::gManager->GetTopPatch(), nullptr);
    ClickButtonAt(static_cast<s16>(Button().GetRect().fLeft + 4));
    EXPECT_EQ(CModuleFactory::gFactory->GetCurrentModuleColor(), 0) << "nothing to recolour";

    ClickButtonAt(static_cast<s16>(Button().GetRect().fRight - 3));
    ASSERT_TRUE(PaletteShown());
    // Position 5 (column 0 of the second row of four) is colour 9.
    ClickPaletteAt(4 + 5, 22 + 18 + 5);
    EXPECT_EQ(CModuleFactory::gFactory->GetCurrentModuleColor(), 9);
    EXPECT_EQ(Button().GetShownColor(), 9) << "shown at once";
    EXPECT_FALSE(PaletteShown());
    EXPECT_FALSE(Button().GetPalette()->DoesViewHaveMouseCapture());
    // The picked colour must reach a module the factory makes afterwards, not just the factory's
    // own record.
    std::unique_ptr<CModule> next = CModuleFactory::gFactory->CreateModuleFromType(kOscType);
    EXPECT_EQ(next->GetColor(), 9);

    // The field shows the colour; the arrow strip and the picture keep theirs.
    fApp->ForceInvalidate();
    fWindow->ForcePaint();
    const NSVostrane::CLocalRect r = Button().GetRect();
    // Near the bottom-left corner, where the field is expected to be bare, well away from the
    // arrow strip at the right.
    const NSPlatform::SColor field =
        fWindow->GetNative()->Surface().GetPixel(r.fLeft + 2, r.fBottom - 3);
    // The colour has 16 bits a channel. Each is cut to its high byte, as 0xE700 to 0xE7, and
    // rebuilt with FromBytes to match what the surface gives back.
    const NSPlatform::SColor nine = Color::kModuleBackColor09.MacGetRGBColor();
    EXPECT_EQ(field, NSPlatform::SColor::FromBytes(std::uint8_t(nine.red >> 8),
                                                   std::uint8_t(nine.green >> 8),
                                                   std::uint8_t(nine.blue >> 8)));
}

TEST_F(ColorButtonTest, AClickOutsideTheColoursClosesThePaletteUnchanged)
{
    SetCurrentColor(3);
    // With module 1 selected, a click wrongly taken as a pick would have something to recolour and
    // would show in its colour or in the history.
    Select(Left(), kVoiceArea, {1});
    ClickButtonAt(static_cast<s16>(Button().GetRect().fRight - 3));
    ASSERT_TRUE(PaletteShown());
    // Palette-local points. The margin is 4 pixels wide, so (2, 2) misses every colour; the first
    // small colour covers x 4 to 26 and the next starts at 31, so x 28 falls between them; (200,
    // 300) is beyond the 112 by 130 palette.
    const struct
    {
        s16 fX;
        s16 fY;
        char const* fWhat;
    } outside[] = {{2, 2, "the palette's margin"},
                   {4 + 23 + 1, 22 + 2, "between two colours"},
                   {200, 300, "far outside the palette"}};
    for (auto const& c : outside)
    {
        SCOPED_TRACE(c.fWhat);
        // Each click closes the palette, so every case after the first has to open it again.
        if (!PaletteShown())
            ClickButtonAt(static_cast<s16>(Button().GetRect().fRight - 3));
        ASSERT_TRUE(PaletteShown());
        ClickPaletteAt(c.fX, c.fY);
        EXPECT_FALSE(PaletteShown());
        EXPECT_EQ(CModuleFactory::gFactory->GetCurrentModuleColor(), 3);
        EXPECT_EQ(ColorOf(1), 0);
        EXPECT_FALSE(Left().AnyUndo());
    }
}

// Position 0 is a bar across the full width, 112 less two margins of 4. The other 24 stand in rows
// of four, 27 pixels apart across and 18 down: position 14 is column 1 of row 3, so its left is 4
// + 27 = 31 and its top 22 + 3 * 18 = 76.
TEST_F(ColorButtonTest, ThePaletteLaysOutTwentyFiveColoursInPaletteOrder)
{
    ClickButtonAt(static_cast<s16>(Button().GetRect().fRight - 3));
    ASSERT_TRUE(PaletteShown());
    CPaletteView const& palette = *Button().GetPalette();
    const NSVostrane::CLocalRect own = palette.GetRect();
    EXPECT_EQ(own.GetWidth(), 112);
    EXPECT_EQ(own.GetHeight(), 130);
    struct SCase
    {
        // The position is the place in the palette, the id the module colour it picks; the two
        // differ, as position 1 holds id 6.
        std::size_t fPosition;
        int fId;
        NSVostrane::u16 fRed, fGreen, fBlue;
        s16 fLeft, fTop, fWidth;
    };
    const SCase cases[] = {
        {0, 0, 0xC000, 0xC000, 0xC000, 4, 4, 104},     {1, 6, 0xE500, 0x7700, 0x7A00, 4, 22, 23},
        {4, 1, 0xCC00, 0xBA00, 0xBA00, 85, 22, 23},    {5, 9, 0xE700, 0xD100, 0x4B00, 4, 40, 23},
        {14, 7, 0x7B00, 0xC100, 0xBD00, 31, 76, 23},   {20, 3, 0xB000, 0xBA00, 0xCC00, 85, 94, 23},
        {24, 24, 0xD200, 0xBE00, 0xD200, 85, 112, 23},
    };
    for (SCase const& c : cases)
    {
        SCOPED_TRACE(c.fPosition);
        CPaletteView::CColoredMenuButton const& button = palette.GetButton(c.fPosition);
        EXPECT_EQ(button.GetColorID(), c.fId);
        const NSVostrane::CRGBColor expected(c.fRed, c.fGreen, c.fBlue);
        EXPECT_TRUE(button.GetGUI().GetColor().IsEqual(expected));
        const NSVostrane::CLocalRect r = button.GetRect();
        EXPECT_EQ(r.fLeft - own.fLeft, c.fLeft);
        EXPECT_EQ(r.fTop - own.fTop, c.fTop);
        EXPECT_EQ(r.GetWidth(), c.fWidth);
        EXPECT_EQ(r.GetHeight(), 14);
    }
    // Every id once.
    std::set<int> ids;
    for (std::size_t p = 0; p < CPaletteView::kColorCount; ++p)
        ids.insert(palette.GetButton(p).GetColorID());
    // A repeated id would make the set smaller. 25 different whole numbers from 0 to 24 leave no
    // id out.
    EXPECT_EQ(ids.size(), 25u);
    EXPECT_EQ(*ids.begin(), 0);
    EXPECT_EQ(*ids.rbegin(), 24);
}

} // namespace
} // namespace NSTestSupport
