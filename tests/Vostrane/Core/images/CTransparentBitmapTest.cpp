/*
 * Checks bitmaps drawn with a one-bit mask, where a set bit means that the pixel is drawn.
 * Pictures are written as rows of letters: Image turns them into 32-bit bitmaps, and Letters and
 * Bits turn results back into text for comparison. Unless a mask is given, the key colour is the
 * bottom-left pixel of the source rectangle, and pixels of that colour are left out. The tests go
 * from building the mask to drawing with it, the 8-bit rendering and BuildMask, and run in a
 * fixture that supplies the global graphic manager.
 */
#include "Vostrane/Core/images/CTransparentBitmap.h"
#include "Vostrane/Core/draw/CGraphicManager.h"
#include "Vostrane/Core/images/CBitmap1.h"
#include "Vostrane/Core/images/CBitmap32.h"
#include "Vostrane/Core/images/CBitmap8.h"
#include "Vostrane/Core/images/CBitmapUtils.h"
#include "platform/draw/CPort.h"
#include "platform/draw/CSurface.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <string>
#include <vector>

using namespace NSVostrane;

namespace
{

// Rows of letters, one a pixel: 'k' black, 'w' white, 'r' red, 'g' green,
// 'b' blue.
std::unique_ptr<CBitmap32> Image(const std::vector<std::string>& rows)
{
    // The first row sets the width, so there must be at least one row and no later one may be
    // longer, or its pixels would be written outside their line.
    auto bitmap = std::make_unique<CBitmap32>(static_cast<s16>(rows[0].size()),
                                              static_cast<s16>(rows.size()));
    u8* p = bitmap->OpenEdit();
    for (std::size_t y = 0; y < rows.size(); ++y)
        for (std::size_t x = 0; x < rows[y].size(); ++x)
        {
            u8* px = p + y * bitmap->GetRowBytes() + 4 * x;
            const char c = rows[y][x];
            px[0] = 0x77; // the spare byte takes no part
            px[1] = c == 'w' || c == 'r' ? 0xFF : 0;
            px[2] = c == 'w' || c == 'g' ? 0xFF : 0;
            px[3] = c == 'w' || c == 'b' ? 0xFF : 0;
        }
    bitmap->CloseEdit(&p);
    return bitmap;
}

char Letter(const CABCBitmap& bitmap, int x, int y)
{
    // A component counts as present if it is not 0, and white is tested first because the later
    // tests look at one component each. A mixed colour such as red with green would read as r.
    const u8* p = bitmap.GetPixelPtr() + std::size_t(y) * bitmap.GetRowBytes() + 4 * x;
    if (p[1] && p[2] && p[3])
        return 'w';
    if (p[1])
        return 'r';
    if (p[2])
        return 'g';
    if (p[3])
        return 'b';
    return 'k';
}

std::vector<std::string> Letters(const CABCBitmap& bitmap)
{
    std::vector<std::string> rows;
    for (int y = 0; y < bitmap.GetHeight(); ++y)
    {
        rows.emplace_back();
        for (int x = 0; x < bitmap.GetWidth(); ++x)
            rows.back() += Letter(bitmap, x, y);
    }
    return rows;
}

// The mask as '1' and '0'.
std::vector<std::string> Bits(const CBitmap1& mask)
{
    std::vector<std::string> rows;
    for (int y = 0; y < mask.GetHeight(); ++y)
    {
        rows.emplace_back();
        const u8* row = mask.GetPixelPtr() + std::size_t(y) * mask.GetRowBytes();
        for (int x = 0; x < mask.GetWidth(); ++x)
            rows.back() += (row[x / 8] & (0x80 >> (x % 8))) ? '1' : '0';
    }
    return rows;
}

// Provides the graphic manager that code under test reaches through a global pointer. The manager
// is a member, so every test gets a fresh one.
class CTransparentBitmapTest : public ::testing::Test
{
protected:
    void SetUp() override { CGraphicManager::gGraphicMgr = &fManager; }
    void TearDown() override
    {
        // Cleared while fManager still exists, so the global pointer never outlives its object;
        // the current port is reset so that it does not carry over into the next test.
        CGraphicManager::gGraphicMgr = nullptr;
        NSPlatform::CPort::SetCurrent(nullptr);
    }
    CGraphicManager fManager;
};

} // namespace

TEST_F(CTransparentBitmapTest, MaskByTheBottomLeftPixel)
{
    const auto image = Image({"rgw", "rbr", "wrr"});
    const CTransparentBitmap t(image.get(), 0, 0, 3, 3);
    // Key: white (bottom-left); the spare byte takes no part.
    EXPECT_EQ(Bits(*t.GetMask()), (std::vector<std::string>{"110", "111", "011"}));
    // Transparency lives in the mask alone: the bitmap keeps its key-coloured pixels.
    EXPECT_EQ(Letters(*t.GetBitmap()), (std::vector<std::string>{"rgw", "rbr", "wrr"}));
}

TEST_F(CTransparentBitmapTest, KeyCases)
{
    struct SCase
    {
        const char* name;
        std::vector<std::string> image;
        s16 srcX, srcY, width, height;
        std::vector<std::string> mask;
    };
    // In the right half the rows are gb and gg, so green is the key and only the blue pixel is
    // set. With the strip's own corner, red, as the key, all four bits would be set.
    const SCase cases[] = {
        {"all pixels the key", {"bb", "bb"}, 0, 0, 2, 2, {"00", "00"}},
        {"one row: the first pixel", {"rgrb"}, 0, 0, 4, 1, {"0101"}},
        // The right half's own bottom-left pixel is the key, not the strip's.
        {"right half of a strip", {"rrgb", "rrgg"}, 2, 0, 2, 2, {"01", "00"}},
        {"left half", {"rrgb", "rrgg"}, 0, 0, 2, 2, {"00", "00"}},
    };
    for (const SCase& c : cases)
    {
        const auto image = Image(c.image);
        const CTransparentBitmap t(image.get(), c.srcX, c.srcY, c.width, c.height);
        EXPECT_EQ(Bits(*t.GetMask()), c.mask) << c.name;
    }
}

TEST_F(CTransparentBitmapTest, MaskBitOrderMostSignificantFirst)
{
    const auto image = Image({"rrrrrrrrrg"});
    const CTransparentBitmap t(image.get(), 0, 0, 10, 1);
    // Column 9 is bit 6 of byte 1.
    EXPECT_EQ(t.GetMask()->GetPixelPtr()[1], 0x40);
    EXPECT_EQ(t.GetMask()->GetPixelPtr()[0], 0x00);
}

TEST_F(CTransparentBitmapTest, GivenMaskIsCopiedNotBuilt)
{
    const auto image = Image({"rg", "bw"});
    CBitmap1 mask(2, 2);
    u8* bits = mask.OpenEdit();
    bits[0] = 0x40;                  // (1, 0)
    bits[mask.GetRowBytes()] = 0x80; // (0, 1)
    mask.CloseEdit(&bits);
    // Built from the picture, whose bottom-left pixel is blue, the mask would be 11 over 01. The
    // given one differs from that, so the check can tell the two apart.
    const CTransparentBitmap t(image.get(), &mask, 0, 0, 2, 2);
    EXPECT_EQ(Bits(*t.GetMask()), (std::vector<std::string>{"01", "10"}));
}

TEST_F(CTransparentBitmapTest, DrawsOnlyTheMaskedPixels)
{
    auto canvas = Image({"kkkk", "kkkk", "kkkk"});
    const auto image = Image({"rwg", "wbw"});
    // The key is white, which makes the mask 101 over 010; drawn at (1, 1), the gaps leave the
    // canvas black.
    const CTransparentBitmap t(image.get(), 0, 0, 3, 2);
    canvas->DrawTransparentBitmap(1, 1, &t);
    EXPECT_EQ(Letters(*canvas), (std::vector<std::string>{"kkkk", "krkg", "kkbk"}));

    // A part of it: the rectangle (2, 0, 1, 2) at (0, 0).
    auto second = Image({"kkkk", "kkkk"});
    // The part is the picture's last column, green over white. White is the key, so only the green
    // pixel arrives.
    second->DrawTransparentBitmap(0, 0, &t, 2, 0, 1, 2);
    EXPECT_EQ(Letters(*second), (std::vector<std::string>{"gkkk", "kkkk"}));
}

TEST_F(CTransparentBitmapTest, OneCallDrawingUsesTheRectanglesOwnKey)
{
    // Two frames; the right one's bottom-left pixel is green.
    const auto strip = Image({"rrbg", "rrgg"});
    auto canvas = Image({"kk", "kk"});
    canvas->DrawTransparentBitmap(0, 0, strip.get(), 2, 0, 2, 2);
    EXPECT_EQ(Letters(*canvas), (std::vector<std::string>{"bk", "kk"}));

    auto whole = Image({"kkkk", "kkkk"});
    whole->DrawTransparentBitmap(0, 0, strip.get()); // key red
    EXPECT_EQ(Letters(*whole), (std::vector<std::string>{"kkbg", "kkgg"}));
}

TEST_F(CTransparentBitmapTest, EightBitRendering)
{
    auto image = std::make_unique<CBitmap32>(2, 1);
    u8* p = image->OpenEdit();
    // The first pixel has 0x12 as its spare byte, then red 0xFF, green 0 and blue 0x80; the second
    // is black.
    const u8 pixels[8] = {0x12, 0xFF, 0x00, 0x80, 0, 0, 0, 0};
    std::memcpy(p, pixels, 8);
    image->CloseEdit(&p);
    const CTransparentBitmap t(image.get(), 0, 0, 2, 1);
    EXPECT_EQ(CTransparentBitmap::Calc8BitEntry(0xFF, 0x00, 0x80), 125);
    const CBitmap8* eight = t.GetBitmap8();
    ASSERT_NE(eight, nullptr);
    // The same pointer comes back on a second call, so the rendering belongs to the transparent
    // bitmap and callers must not delete it.
    EXPECT_EQ(t.GetBitmap8(), eight); // made once
    EXPECT_EQ(eight->GetPixelPtr()[0], 125);
    // Black is colour 0, and colours start at entry 5, just as entry 125 stands for colour 120.
    EXPECT_EQ(eight->GetPixelPtr()[1], 5);
    // Entry 125 is colour 120: red 7 x 65535 / 7, green 0, blue 2 x 21845.
    const NSPlatform::SColor c = eight->MacGetPixMapHandle()->GetPixel(0, 0);
    EXPECT_EQ(c.red, 65535);
    EXPECT_EQ(c.green, 0);
    EXPECT_EQ(c.blue, 43690);
}

TEST_F(CTransparentBitmapTest, BuildMaskMarksTheKeyColouredPixels)
{
    const auto image = Image({"rgrw", "grrg", "wwww"});
    // Here a set bit means equal to the key, the reverse of a CTransparentBitmap mask. The
    // rectangle at (1, 0) holds gr over rr, giving 01 over 11. These bits land in the mask's
    // top-left corner, not at the rectangle's own place, while the mask has the full size of the
    // picture and the rest stays 0.
    const auto mask = CBitmapUtils::BuildMask(image.get(), 1, 0, 2, 2, CRGBColor(0xFF00, 0, 0));
    ASSERT_EQ(mask->GetWidth(), 4);
    ASSERT_EQ(mask->GetHeight(), 3);
    EXPECT_EQ(Bits(*mask), (std::vector<std::string>{"0100", "1100", "0000"}));
}
