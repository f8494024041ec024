/*
 * Pins down the rules of a font description: what counts as equal, how flags become style bits and
 * how long a name may be. It then checks the fonts supplied by role or by number, and the canvas's
 * default fonts. The tests use no drawing fixture and set up no port or bitmap of their own.
 */
#include "Vostrane/Core/draw/CFontSpec.h"
#include "Vostrane/Core/draw/CABCCanvas.h"
#include "Vostrane/Core/draw/ToolboxDrawingHelpers.h"

#include <cstring>
#include <gtest/gtest.h>
#include <string>

using namespace NSVostrane;

TEST(CFontSpec, EqualityIgnoresMagicButNotCase)
{
    CFontSpec a("Geneva", 9), b("Geneva", 9), c("geneva", 9);
    b.fMagic = 77;
    EXPECT_TRUE(a.IsEqual(b));
    EXPECT_FALSE(a.IsEqual(c));
    EXPECT_FALSE(a.IsEqual(CFontSpec("Geneva", 9, true)));
    EXPECT_FALSE(a.IsEqual(CFontSpec("Geneva", 10)));
    EXPECT_EQ(a.CalcMagic(), 0u);
    // The flags are separate bits that add up: all three give 1 + 2 + 4 = 7, and the middle one
    // alone gives 2.
    EXPECT_EQ(CFontSpec("x", 9, true, true, true).GetStyle(), 7);
    EXPECT_EQ(CFontSpec("x", 9, false, true, false).GetStyle(), 2);
}

TEST(CFontSpec, LongNamesAreCutTo64Characters)
{
    const std::string longName(100, 'n');
    CFontSpec spec(longName.c_str(), 12);
    // A longer name is cut without an error, and a null name becomes an empty one.
    EXPECT_EQ(std::strlen(spec.fName), 64u);
    EXPECT_STREQ(CFontSpec(nullptr, 12).fName, "");
}

TEST(CFontSpec, AppearanceFonts)
{
    EXPECT_STREQ(CFontSpec::GetSystemFont().fName, "Lucida Grande");
    EXPECT_EQ(CFontSpec::GetSmallSystemFont().fSize, 11);
    EXPECT_TRUE(CFontSpec::GetSmallEmphasizedSystemFont().fBold);
    EXPECT_EQ(CFontSpec::GetViewsFont().fSize, 12);
}

TEST(ToolboxDrawingHelpers, FontNamesAndPixMapPalette)
{
    // Room for 64 characters and the terminator. An unknown number empties the buffer, so the
    // previous name, here Monaco, does not linger in it.
    char name[65];
    MacGetFontName(0, name);
    EXPECT_STREQ(name, "Lucida Grande");
    MacGetFontName(1, name);
    EXPECT_STREQ(name, "Geneva");
    MacGetFontName(4, name);
    EXPECT_STREQ(name, "Monaco");
    MacGetFontName(999, name);
    EXPECT_STREQ(name, "");
    EXPECT_TRUE(MacDoesPixMapHaveSamePaletteAsMainDevice(nullptr));
}

TEST(CABCCanvasDefaults, DefaultFontsComeFromTheSystemFonts)
{
    const CFontSpec normal = CABCCanvas::GetDefaultFontSpec();
    EXPECT_STREQ(normal.fName, "Lucida Grande");
    EXPECT_EQ(normal.fSize, 12);
    EXPECT_FALSE(normal.fBold);
    const CFontSpec tiny = CABCCanvas::GetDefaultTinyFontSpec();
    EXPECT_STREQ(tiny.fName, "Geneva");
    EXPECT_EQ(tiny.fSize, 9);
}
