/*
 * Checks how StringToBitmap turns text, seven characters a pixel (six hex digits and a separator),
 * into a 32-bit bitmap of the given width, and which inputs it refuses with null.
 */
#include "portable/Panel/builders/StringToBitmap.h"

#include <gtest/gtest.h>

namespace
{
struct Rgb
{
    int red, green, blue;
    bool operator==(Rgb const&) const = default;
};

Rgb Pixel(NSVostrane::CBitmap32 const& bitmap, int x, int y)
{
    // Rows are stepped by GetRowBytes(), which need not be width times 4, and byte 0 of the four
    // is left out of the comparison.
    NSVostrane::u8 const* pixel = bitmap.GetPixelPtr() + y * bitmap.GetRowBytes() + x * 4;
    return {pixel[1], pixel[2], pixel[3]};
}

TEST(StringToBitmap, SevenCharactersPerPixel)
{
    auto bitmap = StringToBitmap("ff8000,0a0b0c;", 2);
    ASSERT_NE(bitmap, nullptr);
    EXPECT_EQ(bitmap->GetWidth(), 2);
    EXPECT_EQ(bitmap->GetHeight(), 1);
    EXPECT_EQ(Pixel(*bitmap, 0, 0), (Rgb{255, 128, 0}));
    EXPECT_EQ(Pixel(*bitmap, 1, 0), (Rgb{10, 11, 12}));
    // The last pixel counts only with its separator.
    EXPECT_EQ(StringToBitmap("ff8000,0a0b0c", 2), nullptr);
}

TEST(StringToBitmap, RowsAndRefusals)
{
    // 21 characters make three pixels, so width 1 gives three rows.
    auto bitmap = StringToBitmap("010203 040506 070809 ", 1);
    ASSERT_NE(bitmap, nullptr);
    EXPECT_EQ(bitmap->GetHeight(), 3);
    EXPECT_EQ(Pixel(*bitmap, 0, 2), (Rgb{7, 8, 9}));
    EXPECT_EQ(StringToBitmap("", 1), nullptr);
    EXPECT_EQ(StringToBitmap("010203 ", 0), nullptr);
    EXPECT_EQ(StringToBitmap("010203 ", -1), nullptr);
    EXPECT_EQ(StringToBitmap("010203 ", 2), nullptr); // no whole row
}

TEST(StringToBitmap, UnreadablePixelStaysUntouched)
{
    // An untouched bitmap of the same size supplies the expected colour, so no particular initial
    // value is assumed.
    NSVostrane::CBitmap32 fresh(2, 1);
    auto bitmap = StringToBitmap("zzzzzz 112233 ", 2);
    ASSERT_NE(bitmap, nullptr);
    EXPECT_EQ(Pixel(*bitmap, 0, 0), Pixel(fresh, 0, 0));
    EXPECT_EQ(Pixel(*bitmap, 1, 0), (Rgb{0x11, 0x22, 0x33}));
}
} // namespace
