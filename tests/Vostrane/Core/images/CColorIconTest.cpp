/*
 * Checks the colour icon made from a 24-bit BMP: its pixels become indexes into the standard
 * 256-entry table, and a one-bit mask covers the pixels that differ from a key colour. The table
 * is pinned first, since the expected indexes rest on its order. Load then wraps bytes in a media
 * and runs the conversion, which reports unreadable data with a null pointer instead of an
 * exception.
 */
#include "Vostrane/Core/images/CColorIcon.h"
#include "Vostrane/Core/files/CMemoryMedia.h"
#include "Vostrane/Core/images/CBMPUtils.h"
#include "platform/draw/CStandardColorTable.h"

#include "ImageFixtures.h"

#include <gtest/gtest.h>

#include <vector>

using namespace NSVostrane;
using namespace NSImageFixtures;

namespace
{

std::unique_ptr<CColorIcon> Load(Bytes bytes)
{
    CMemoryMedia media(static_cast<TMediaPos>(bytes.size()), bytes.data());
    return CBMPUtils::MacLoadBMP32IntoCIcon(&media);
}

} // namespace

TEST(CColorIcon, TheStandardTableRunsTheCubeThenTheRampsThenBlack)
{
    // In the cube each component falls from 0xFF in steps of 0x33, blue fastest, and the index is
    // 36 x red steps + 6 x green steps + blue steps. Pure green is 5 x 36 + 0 + 5 = 185. Black
    // would be 215, but there the red ramp starts; each of the four ramps has ten entries, and
    // black sits at 255.
    const struct
    {
        int index;
        u8 red, green, blue;
    } cases[] = {
        {0, 0xFF, 0xFF, 0xFF},   {5, 0xFF, 0xFF, 0x00},   {35, 0xFF, 0x00, 0x00},
        {185, 0x00, 0xFF, 0x00}, {214, 0x00, 0x00, 0x33}, {215, 0xEE, 0x00, 0x00},
        {224, 0x11, 0x00, 0x00}, {225, 0x00, 0xEE, 0x00}, {235, 0x00, 0x00, 0xEE},
        {245, 0xEE, 0xEE, 0xEE}, {254, 0x11, 0x11, 0x11}, {255, 0x00, 0x00, 0x00},
    };
    const NSPlatform::CColorTable& table = NSPlatform::CStandardColorTable::Get();
    ASSERT_EQ(table.Size(), 256u);
    for (const auto& c : cases)
        EXPECT_EQ(table.Get(std::size_t(c.index)),
                  NSPlatform::SColor::FromBytes(c.red, c.green, c.blue))
            << "index " << c.index;
}

TEST(CColorIcon, ABMPBecomesStandardIndexesAndAMaskOfWhatDiffersFromTheKey)
{
    // The key is the bottom row's leftmost pixel. Pixel rows are rounded up to 2 bytes and mask
    // rows to 2 bytes as well, so 17 pixels take 18 bytes of indexes and 4 of mask. In the first
    // case the upper row's mask is 110, or 0xC0, and the lower one's is 011, or 0x60.
    const struct
    {
        const char* what;
        s16 width;
        s16 height;
        Bytes bgrTopFirst;
        u16 pixelRowBytes;
        u16 maskRowBytes;
        std::vector<std::vector<u8>> indexes; // rows top first
        Bytes mask;                           // every byte, rows top first
    } cases[] = {
        // Red, green, magenta over magenta, blue, black: magenta is the key.
        {"three by two",
         3,
         2,
         {0, 0, 0xFF, 0, 0xFF, 0, 0xFF, 0, 0xFF, 0xFF, 0, 0xFF, 0xFF, 0, 0, 0, 0, 0},
         4,
         2,
         {{35, 185, 30}, {30, 210, 255}},
         {0xC0, 0x00, 0x60, 0x00}},
        // White at the left as the key, then sixteen pixels of 33 grey.
        {"seventeen wide",
         17,
         1,
         []
         {
             // Grey 0x33 is four steps down in each component: 4 x 36 + 4 x 6 + 4 = 172.
             Bytes row(17 * 3, 0x33);
             row[0] = row[1] = row[2] = 0xFF;
             return row;
         }(),
         18,
         4,
         {std::vector<u8>{0, 172, 172, 172, 172, 172, 172, 172, 172, 172, 172, 172, 172, 172, 172,
                          172, 172}},
         {0x7F, 0xFF, 0x80, 0x00}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        const auto icon = Load(BMP(c.width, c.height, c.bgrTopFirst));
        ASSERT_NE(icon, nullptr);
        EXPECT_EQ(icon->GetWidth(), c.width);
        EXPECT_EQ(icon->GetHeight(), c.height);
        EXPECT_EQ(icon->GetPixelRowBytes(), c.pixelRowBytes);
        EXPECT_EQ(icon->GetMaskRowBytes(), c.maskRowBytes);
        EXPECT_EQ(icon->GetColorTable().Entries(),
                  NSPlatform::CStandardColorTable::Get().Entries());
        for (s16 y = 0; y < c.height; ++y)
            for (s16 x = 0; x < c.width; ++x)
            {
                EXPECT_EQ(icon->GetPixel(x, y), c.indexes[y][x]) << x << "," << y;
                // The leftmost pixel is the highest bit, so x = 8 is bit 0x80 of the row's second
                // byte.
                const u8 bit = c.mask[std::size_t(y) * c.maskRowBytes + x / 8] & (0x80 >> (x % 8));
                EXPECT_EQ(icon->IsCovered(x, y), bit != 0) << x << "," << y;
            }
        // Comparing whole rows also requires the unused bits and filler bytes to be 0, which
        // IsCovered cannot show.
        EXPECT_EQ(Bytes(icon->GetMask(), icon->GetMask() + c.mask.size()), c.mask);
    }
}

TEST(CColorIcon, DataThatIsNoReadableBMPGivesNoIcon)
{
    // The base for the broken cases. Its last row has 6 pixel bytes and 2 of filler, so cutting 3
    // bytes loses real pixel data and not just padding.
    const Bytes good = BMP(2, 2, Bytes(12, 0x40));
    const struct
    {
        const char* what;
        Bytes bytes;
    } cases[] = {
        {"nothing", {}},
        {"not BM",
         [&]
         {
             Bytes b = good;
             b[0] = 'X';
             return b;
         }()},
        {"32 bits a pixel", BMP(2, 2, Bytes(12, 0x40), 32)},
        {"compressed", BMP(2, 2, Bytes(12, 0x40), 24, 1)},
        {"rows cut short", Bytes(good.begin(), good.end() - 3)},
    };
    // The untouched file must load, or the null results below would prove nothing.
    ASSERT_NE(Load(good), nullptr);
    for (const auto& c : cases)
        EXPECT_EQ(Load(c.bytes), nullptr) << c.what;
}
