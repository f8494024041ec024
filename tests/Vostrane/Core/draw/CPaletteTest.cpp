/*
 * Fixes how the 256 entries of a palette are put together: 236 colours from the caller at indexes
 * 5 to 240, with 20 fixed ones around them. Palettes are also turned into colour tables and read
 * back, which must not lose or move an entry. The last test compares theme colours, mostly with
 * those the platform gives for an id.
 */
#include "Vostrane/Core/draw/CPalette.h"

#include <gtest/gtest.h>
#include <vector>

using namespace NSVostrane;

namespace
{
std::vector<CRGBColor> Ramp()
{
    // Red and green both change with the index, so an entry that lands one place off does not
    // match.
    std::vector<CRGBColor> colours(236);
    for (u16 i = 0; i < 236; ++i)
        colours[i] = CRGBColor(i, static_cast<u16>(i + 1000), 7);
    return colours;
}
} // namespace

TEST(CPalette, LayoutOf236Colours)
{
    const std::vector<CRGBColor> colours = Ramp();
    CPalette palette(colours.data());
    EXPECT_TRUE(palette.GetColor(0).IsEqual(CRGBColor::kWhite));
    EXPECT_TRUE(palette.GetColor(4).IsEqual(CRGBColor(0x3333, 0x3333, 0x3333)));
    EXPECT_TRUE(palette.GetColor(5).IsEqual(colours.front()));
    EXPECT_TRUE(palette.GetColor(240).IsEqual(colours.back()));
    // Five fixed colours come before the caller's and fifteen after them: index 241 is fixed entry
    // 5, and 251 to 255 are entries 15 to 19.
    EXPECT_TRUE(palette.GetColor(241).IsEqual(CRGBColor(0xEEEE, 0xEEEE, 0xEEEE)));
    for (u16 i = 251; i < 256; ++i)
        EXPECT_TRUE(palette.GetColor(i).IsEqual(CRGBColor::kBlack)) << i;
    EXPECT_EQ(palette.GetNative()->Size(), 256u);
}

TEST(CPalette, FixedColoursHaveTwentyEntriesEndingInBlack)
{
    EXPECT_TRUE(CPalette::gFixedVostraneColors[14].IsEqual(CRGBColor(0x1111, 0x1111, 0x1111)));
    for (int i = 15; i < 20; ++i)
        EXPECT_TRUE(CPalette::gFixedVostraneColors[i].IsEqual(CRGBColor::kBlack));
}

TEST(CPalette, ColourTablesAndArrays)
{
    const std::vector<CRGBColor> colours = Ramp();
    CPalette palette(colours.data());
    auto table = palette.MacCreateColorTable();
    auto other = palette.MacCreateColorTable();
    // A seed stands for a table and not for its contents: these two hold equal colours and still
    // differ, so unequal seeds do not prove unequal colours.
    EXPECT_NE(table->Seed(), other->Seed());
    CPalette copy(*table);
    CRGBColor all[256];
    // Fills 256 colours, so the caller's array must be that long.
    copy.GetPaletteArray(all);
    for (u16 i = 0; i < 256; ++i)
        EXPECT_TRUE(all[i].IsEqual(palette.GetColor(i))) << i;
    // A table shorter than 256 is taken over from index 0 without the fixed colours, and the rest
    // is black. Entry 0 is therefore (1, 2, 3) and not white.
    NSPlatform::CColorTable small({NSPlatform::SColor{1, 2, 3}});
    CPalette padded(small);
    EXPECT_TRUE(padded.GetColor(0).IsEqual(CRGBColor(1, 2, 3)));
    EXPECT_TRUE(padded.GetColor(200).IsEqual(CRGBColor::kBlack));
}

TEST(CRGBColorTheme, ThemeColoursAndBevelButtonIds)
{
    // Looking the expected colour up by id keeps the check independent of the theme's actual
    // colours. With the second argument true, the first one chooses between 16 and 17.
    EXPECT_TRUE(CRGBColor::GetBevelButtonTextColor(false, true)
                    .IsEqual(CRGBColor::MacGetAppearanceTextColor(16)));
    EXPECT_TRUE(CRGBColor::GetBevelButtonTextColor(true, true)
                    .IsEqual(CRGBColor::MacGetAppearanceTextColor(17)));
    EXPECT_TRUE(CRGBColor::GetBevelButtonTextColor(true, false)
                    .IsEqual(CRGBColor::MacGetAppearanceTextColor(15)));
    EXPECT_FALSE(CRGBColor::GetBevelButtonTextColor(false, false)
                     .IsEqual(CRGBColor::GetBevelButtonTextColor(true, false)));
    EXPECT_TRUE(CRGBColor::GetListViewBackgroundColor(true).IsEqual(CRGBColor::kWhite));
    EXPECT_TRUE(CRGBColor::GetListViewSeparatorColor(false).IsEqual(
        CRGBColor::MacGetAppearanceBrushColor(12)));
    EXPECT_TRUE(CRGBColor::GetListViewSortBackgroundColor(false).IsEqual(
        CRGBColor::MacGetAppearanceBrushColor(9)));
    EXPECT_TRUE(CRGBColor::GetListViewTextColor(false).IsEqual(CRGBColor::kBlack));
    EXPECT_FALSE(CRGBColor::GetHighLightColor().IsEqual(CRGBColor::kWhite));
    const CRGBColor c(NSPlatform::SColor{1, 2, 3});
    EXPECT_EQ(c.MacGetRGBColor(), (NSPlatform::SColor{1, 2, 3}));
}
