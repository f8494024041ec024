/*
 * Checks how texts are shortened, how colour modes switch, and which pixels text drawing leaves in
 * the window. The shortening runs as a plain function with a made-up measure, so its cases are
 * exact. The drawing tests paint through the fixture's backdrop and read pixels back, comparing
 * them with a plainer drawing or with a colour sent through Of. Colour modes change shared Color
 * values, so that test ends in mode 0, whose values it found at the start.
 */
#include "PanelItemsFixture.h"
#include "gui/Color.h"
#include "gui/Font.h"
#include "gui/widgets/CCanvasEx.h"
#include "portable/Panel/parts/CTextViewGUI.h"

namespace NSPanelItemsTest
{
namespace
{

class EditorLookTest : public PanelItemsFixture
{
protected:
    // Writes the colour to a one-pixel 32-bit surface and reads it back, so that the expected
    // value has been through a surface just as a window pixel has.
    static NSPlatform::SColor Of(const CRGBColor& c)
    {
        NSPlatform::CSurface one(1, 1, 32);
        one.SetPixel(0, 0, c.MacGetRGBColor());
        return one.GetPixel(0, 0);
    }
};

// Five pixels a character.
int Narrow(std::string const& text)
{
    return static_cast<int>(text.size()) * 5;
}

TEST(CanvasExAbbreviate, ShortensInFrontOfTheDotsAndKeepsATrailingNumber)
{
    struct SCase
    {
        const char* text;
        int width;
        const char* shown;
    };
    // A text stays whole only if it is strictly narrower than the width, while a shortened one may
    // fill it exactly: Osc1 measures 20, so it is cut at width 20, and the result O..1 measures 20
    // too.
    const SCase cases[] = {
        {"Osc1", 21, "Osc1"},  // fits
        {"Osc1", 20, "O..1"},  // not narrower: dots in front of the digit
        {"Osc1", 15, "..1"},   // shortened to nothing in front of the dots
        {"Osc1", 5, "..1"},    // drawn as it is when nothing is left
        {"Mixer", 20, "Mi.."}, // no digit among the last three
        {"Mixer", 10, ".."},
        {"Env12", 25, "E..12"}, // in front of the first digit of the last three
        {"Env12", 20, "..12"},
        {"Filter 3a", 35, "Fil..3a"}, // the digit need not be the last character
        {"ab", 10, ".."},             // two characters, not narrower: dots at the end
        {"ab", 5, ".."},
        {"", 0, ".."},
    };
    for (SCase const& t : cases)
        EXPECT_EQ(CCanvasEx::Abbreviate(t.text, t.width, &Narrow), t.shown)
            << t.text << " in " << t.width;
}

TEST_F(EditorLookTest, ColourModesSwitchTheNoGroupFacesAndInvalidateEveryWindow)
{
    const CRGBColor up = Color::kBtnFaceNoGroupUp;
    const CRGBColor down = Color::kBtnFaceNoGroupDn;
    EXPECT_TRUE(up.IsEqual(CRGBColor(0xCA00, 0xCA00, 0xCA00)));
    EXPECT_TRUE(down.IsEqual(CRGBColor(0x0000, 0xFF00, 0xDE00)));
    struct SCase
    {
        short mode;
        CRGBColor up;
        CRGBColor down;
    };
    // Mode 7 must act like mode 1, and the 0 after each must bring back the very values read
    // above.
    const SCase cases[] = {
        {1, CRGBColor(0xC000, 0xC000, 0xC000), CRGBColor(0xF200, 0xF200, 0xF200)},
        {0, up, down},
        {7, CRGBColor(0xC000, 0xC000, 0xC000), CRGBColor(0xF200, 0xF200, 0xF200)},
        {0, up, down},
    };
    for (SCase const& t : cases)
    {
        // Old pending areas are cleared first, so that what is pending after the switch comes from
        // SetColorMode.
        Update();
        ClearPending();
        Color::SetColorMode(t.mode);
        EXPECT_TRUE(Color::kBtnFaceNoGroupUp.IsEqual(t.up)) << t.mode;
        EXPECT_TRUE(Color::kBtnFaceNoGroupDn.IsEqual(t.down)) << t.mode;
        EXPECT_TRUE(IsPending(10, 10));
        EXPECT_TRUE(IsPending(300, 200));
    }
    EXPECT_TRUE(Color::kModuleFocus.IsEqual(Color::kFocus));
    EXPECT_TRUE(Color::kModuleBackColor24.IsEqual(CRGBColor(0xD200, 0xBE00, 0xD200)));
    EXPECT_STREQ(Font::kPanelName.fName, "Arial");
    EXPECT_EQ(Font::kPanelName.fSize, 11);
    EXPECT_TRUE(Font::kPanelName.fBold);
    EXPECT_TRUE(Font::kSplashFont2.fItalic);
}

TEST_F(EditorLookTest, TheLeftVariantKeepsAMarginTheCentredOneDoesNot)
{
    // A text 1 pixel narrower than the rectangle, drawn into the window and
    // compared with the plain drawing of what each variant must show.
    CCanvasEx canvas(fBackdrop->GetCanvasSpec());
    const std::string text = "Mixer";
    const int width = canvas.GetTextWidth(text.c_str(), Font::kTextViewFont);
    auto measure = [&](std::string const& t)
    { return canvas.GetTextWidth(t.c_str(), Font::kTextViewFont); };
    // Abbreviating to less than the text's own width gives what the left variant must show. In a
    // rectangle of width + 1 the whole text just fits, but any margin taken off leaves it no
    // longer strictly narrower.
    const std::string shortened = CCanvasEx::Abbreviate(text, width - 1, measure);
    // If the shortening changed nothing, the comparisons below could not tell a margin from none.
    ASSERT_NE(shortened, text);
    auto at = [](int top, int width)
    {
        return CLocalRect(10, static_cast<s16>(top), static_cast<s16>(10 + width + 1),
                          static_cast<s16>(top + 20));
    };
    auto snapshot = [&](int top)
    {
        std::vector<NSPlatform::SColor> pixels;
        // Reads a band of 20 rows. The four drawings start 30 rows apart, at 10, 40, 70 and 100,
        // so no band holds pixels of another.
        for (int y = top; y < top + 20; ++y)
            for (int x = 0; x < 120; ++x)
                pixels.push_back(Pixel(x, y));
        return pixels;
    };
    const CLocalRect all(0, 0, 130, 130);
    canvas.DrawRect(&all, CRGBColor::kWhite);
    CLocalRect r = at(10, width);
    canvas.DrawCentredAbbreviatedText(r, text, Font::kTextViewFont, CRGBColor::kBlack);
    r = at(40, width);
    canvas.DrawCentredText(&r, text.c_str(), Font::kTextViewFont, CRGBColor::kBlack);
    r = at(70, width);
    canvas.DrawLeftAbbreviatedText(r, text, Font::kTextViewFont, CRGBColor::kBlack);
    r = at(100, width);
    canvas.DrawTextAtLeftMiddle(&r, shortened.c_str(), Font::kTextViewFont, CRGBColor::kBlack);
    EXPECT_EQ(snapshot(10), snapshot(40));
    EXPECT_EQ(snapshot(70), snapshot(100));
    EXPECT_NE(snapshot(10), snapshot(70));
}

TEST_F(EditorLookTest, TheTextPartFillsWithItsNormalOrFocusedColours)
{
    CTextViewGUI part(fBackdrop.get(), "A");
    const CLocalRect rect(20, 20, 80, 35);
    for (bool focused : {false, true})
    {
        part.SetFocused(focused);
        part.Draw(rect);
        EXPECT_EQ(Pixel(21, 21),
                  Of(focused ? Color::kTextViewFocusColor : Color::kTextViewBackColor));
    }
    // The first colour is for the normal state and the second for the focused one, so the
    // unfocused part must turn red.
    part.SetBackgroundColor(CRGBColor::kRed, CRGBColor::kBlue);
    part.SetFocused(false);
    part.Draw(rect);
    EXPECT_EQ(Pixel(21, 21), Of(CRGBColor::kRed));
    // An empty rectangle draws nothing.
    part.SetBackgroundColor(CRGBColor::kGreen, CRGBColor::kGreen);
    // Left and right are both 20, so the width is zero. Green is set for both states, so any
    // drawing would show at the pixel that is still red from before.
    part.Draw(CLocalRect(20, 20, 20, 35));
    EXPECT_EQ(Pixel(21, 21), Of(CRGBColor::kRed));
}

} // namespace
} // namespace NSPanelItemsTest
