/*
 * Exercises bitmaps of 1, 8, 16 and 32 bits: their memory layout, their ports, pixel operations
 * done in place and copies from one depth to another. Tests write raw bytes where the layout
 * matters, and mostly read colours through the platform surface, so the same check serves
 * different depths. Setting an origin also makes the bitmap's port current in state shared with
 * the manager, so the port tests look at that state after a bitmap is moved or destroyed.
 */
#include "DrawFixture.h"
#include "Vostrane/Core/draw/CCanvasAttributeProxy.h"
#include "Vostrane/Core/images/CBitmap1.h"
#include "Vostrane/Core/images/CBitmap16.h"
#include "Vostrane/Core/images/CBitmap32.h"
#include "Vostrane/Core/images/CBitmap8.h"
#include "Vostrane/Core/images/CBitmapUtils.h"
#include "platform/draw/CSurface.h"

#include <cstring>

using namespace NSVostrane;

namespace
{
// The colour of a pixel of any bitmap, through the platform surface.
CRGBColor At(const CABCBitmap& b, int x, int y)
{
    return CRGBColor(b.MacGetPixMapHandle()->GetPixel(x, y));
}

void Put32(CBitmap32& b, int x, int y, u8 spare, u8 r, u8 g, u8 bl)
{
    u8* p = b.GetPixelPtr() + std::size_t(y) * b.GetRowBytes() + 4 * x;
    p[0] = spare;
    p[1] = r;
    p[2] = g;
    p[3] = bl;
}

// Grey i has the byte i in both halves of its channels, so storing 8 bits per channel loses
// nothing. A palette places these colours from index 5 on, which puts grey 128 at index 133.
std::vector<CRGBColor> Greys236()
{
    std::vector<CRGBColor> c(236);
    for (u16 i = 0; i < 236; ++i)
        c[i] = CRGBColor(static_cast<u16>(i * 0x101), static_cast<u16>(i * 0x101),
                         static_cast<u16>(i * 0x101));
    return c;
}
} // namespace

using CBitmapTest = DrawFixture;

TEST_F(CBitmapTest, RowBytesTable)
{
    // Bits are rounded up to whole bytes, then to the alignment in the third argument: 13 pixels
    // of 8 bits take 13 bytes, padded to 14, while 17 pixels of 1 bit take 3 bytes at alignment 1.
    EXPECT_EQ(CBitmapUtils::CalcRowBytes(13, 1, 2), 2);
    EXPECT_EQ(CBitmapUtils::CalcRowBytes(13, 8, 2), 14);
    EXPECT_EQ(CBitmapUtils::CalcRowBytes(3, 32, 4), 12);
    EXPECT_EQ(CBitmapUtils::CalcRowBytes(17, 1, 1), 3);
}

TEST_F(CBitmapTest, OriginMovesTheRectangleNotThePixels)
{
    CBitmap32 b(20, 10);
    u8* const first = b.GetPixelPtr();
    b.SetOriginPos(100, 50);
    EXPECT_TRUE(b.GetRect().IsEqual(CLocalRect(100, 50, 120, 60)));
    s16 x = 0, y = 0;
    b.GetOriginPos(&x, &y);
    EXPECT_EQ(x, 100);
    EXPECT_EQ(y, 50);
    // A new origin changes the coordinates and not the memory, so a pixel pointer taken earlier
    // still fits.
    EXPECT_EQ(b.GetPixelPtr(), first);
    EXPECT_EQ(NSPlatform::CPort::Current(), b.MacGetPort());
}

TEST_F(CBitmapTest, InfoOpenCountsAndDepths)
{
    CBitmap32 b(7, 3);
    const CBitmapInfo info = b.GetInfo();
    EXPECT_EQ(info.fWidth, 7);
    EXPECT_EQ(info.fHeight, 3);
    EXPECT_EQ(info.fBitDepth, 32);
    EXPECT_EQ(info.fRowBytes, b.GetRowBytes());
    // 7 pixels of 4 bytes need 28. A row may be longer than that, so code walking the pixels has
    // to step by the row bytes and not by the width.
    EXPECT_GE(info.fRowBytes, 28);
    EXPECT_EQ(info.fPalette, nullptr);
    u8* edit = b.OpenEdit();
    EXPECT_EQ(edit, b.GetPixelPtr());
    EXPECT_EQ(b.GetOpenEditCount(), 1);
    // Closing takes the address of the pointer and nulls it, so the caller cannot go on writing
    // through it by accident.
    b.CloseEdit(&edit);
    EXPECT_EQ(edit, nullptr);
    const u8* read = b.OpenRead();
    EXPECT_EQ(b.GetOpenReadCount(), 1);
    b.CloseRead(&read);
    EXPECT_EQ(read, nullptr);
    EXPECT_EQ(b.GetOpenReadCount(), 0);
    EXPECT_EQ(CBitmap1(9, 2).GetBitDepth(), 1);
    EXPECT_EQ(CBitmap16(9, 2).GetBitDepth(), 16);
    EXPECT_EQ(b.GetDestBitmap(), &b);
    // A negative size ends in an exception, not in an empty bitmap.
    EXPECT_THROW(CBitmap32(-3, 4), std::bad_alloc);
}

TEST_F(CBitmapTest, DestroyingABitmapLeavesNoPortCurrent)
{
    auto b = std::make_unique<CBitmap32>(4, 4);
    b->SetOriginPos(0, 0);
    EXPECT_NE(fManager->MacGetSuperPort().GetPort(), nullptr);
    // Both the manager and the platform must let go of the port here, or the next drawing call
    // could use one that is gone.
    b.reset();
    EXPECT_EQ(fManager->MacGetSuperPort().GetPort(), nullptr);
    EXPECT_EQ(NSPlatform::CPort::Current(), nullptr);
}

TEST_F(CBitmapTest, InvertBlackAndWhite)
{
    const std::vector<CRGBColor> greys = Greys236();
    CPalette palette(greys.data());
    CBitmap8 b8(3, 1, &palette);
    b8.GetPixelPtr()[0] = 0;
    b8.GetPixelPtr()[1] = 255;
    b8.GetPixelPtr()[2] = 5;
    // Indexes are swapped, not colours. 0 is the palette's white and 255 its black; index 5 holds
    // the first grey, which is black too, and still stays as it is.
    b8.InvertBlackAndWhite();
    EXPECT_EQ(b8.GetPixelPtr()[0], 255);
    EXPECT_EQ(b8.GetPixelPtr()[1], 0);
    EXPECT_EQ(b8.GetPixelPtr()[2], 5);
    CBitmap1 b1(12, 1);
    b1.GetPixelPtr()[0] = 0x0F;
    b1.GetPixelPtr()[1] = 0x00;
    // 12 pixels fill byte 0 and half of byte 1. The full byte is flipped as a whole, 0x0F to 0xF0.
    b1.InvertBlackAndWhite();
    EXPECT_EQ(b1.GetPixelPtr()[0], 0xF0);
    EXPECT_EQ(b1.GetPixelPtr()[1], 0x00); // the partial byte stays
    // A set bit is black: 0x01 with 0x80 added gives 0x81, and clearing that bit makes the pixel
    // white again.
    EXPECT_EQ(CBitmap1::SetBitBlack(0x01, 0x80), 0x81);
    EXPECT_EQ(CBitmap1::SetBitWhite(0x81, 0x80), 0x01);
}

TEST_F(CBitmapTest, ThirtyTwoBitPixelOperations)
{
    CBitmap32 b(2, 2);
    b.Erase(CRGBColor::kWhite);
    Put32(b, 1, 0, 0x12, 0, 0, 0);
    // Pixels of the first colour are left alone. The black one is averaged with the second colour,
    // (0x00 + 0x88) / 2 = 0x44, and its spare byte keeps 0x12.
    CBitmapUtils::GrayOutBitmap(&b, CRGBColor::kWhite, CRGBColor(0x8888, 0x8888, 0x8888));
    EXPECT_TRUE(At(b, 0, 0).IsEqual(CRGBColor::kWhite));
    const u8* p = b.GetPixelPtr() + 4;
    EXPECT_EQ(p[0], 0x12);
    EXPECT_EQ(p[1], 0x44);
    EXPECT_EQ(p[2], 0x44);
    EXPECT_EQ(p[3], 0x44);
    // The replacement comes before the colour searched for. 0x4400 finds a pixel with bytes of
    // 0x44, so the low byte of a channel does not have to match a widened 0x4444.
    CBitmapUtils::SearchAndReplace32Bit(&b, CRGBColor::kRed, CRGBColor(0x4400, 0x4400, 0x4400));
    EXPECT_TRUE(At(b, 1, 0).IsEqual(CRGBColor::kRed));
    // The transparent colour is the bottom-left pixel.
    Put32(b, 0, 1, 0x99, 0x10, 0x20, 0x30);
    // The bytes come back in the high half with a zero low half: 0x10 gives 0x1000, not 0x1010.
    EXPECT_TRUE(b.GetTransparentColor().IsEqual(CRGBColor(0x1000, 0x2000, 0x3000)));
    // Pixels of the transparent colour count as background and are repainted, so the white one
    // stays.
    CBitmapUtils::ChangeBitmapBackground(&b, CRGBColor::kBlue);
    EXPECT_TRUE(At(b, 0, 1).IsEqual(CRGBColor::kBlue));
    EXPECT_TRUE(At(b, 0, 0).IsEqual(CRGBColor::kWhite));
}

TEST_F(CBitmapTest, CreatingBitmapsForTargets)
{
    // A depth of 24 gives null and no exception, so a caller has to check the result.
    EXPECT_EQ(CBitmapUtils::CreateDirectPixelBitmap(4, 4, 24), nullptr);
    EXPECT_EQ(CBitmapUtils::CreateDirectPixelBitmap(4, 4, 16)->GetBitDepth(), 16);
    CBitmapDest direct(32, nullptr);
    EXPECT_EQ(CBitmapUtils::CreateBitmap(4, 4, &direct)->GetBitDepth(), 32);
    NSPlatform::CScreens::SetDepth(0, 8);
    // A target built without arguments takes its depth from the main screen, so the depth has to
    // be set first. The 8-bit bitmap made for it carries the screen's palette seed, while a plain
    // 32-bit bitmap does not count as sharing it.
    CBitmapDest screen;
    auto b8 = CBitmapUtils::CreateBitmap(4, 4, &screen);
    EXPECT_EQ(b8->GetBitDepth(), 8);
    EXPECT_TRUE(b8->MacIsSeedSameAsMainDevice());
    EXPECT_EQ(b8->MacGetPaletteSeed(), CGraphicManager::MacGetMainDevicePaletteSeed());
    EXPECT_FALSE(CBitmap32(2, 2).MacIsSeedSameAsMainDevice());
}

TEST_F(CBitmapTest, EveryDepthPairThroughTheCanvas)
{
    const std::vector<CRGBColor> greys = Greys236();
    CPalette palette(greys.data());
    // 0x84 is the five-bit value 16 with its top bits repeated below, 0x80 + 4, and 0x08 is the
    // five-bit value 1.
    const CRGBColor orange(0xFFFF, 0x8484, 0x0808); // exact in 16 bits
    const CRGBColor grey(0x8080, 0x8080, 0x8080);   // entry 5 + 128 of the grey palette
    struct Case
    {
        int from, to;
        CRGBColor colour;
    };
    // The colour of a case must exist exactly at both depths, or the comparison would measure
    // rounding: a palette grey where 8 bits take part, black for 1 bit, orange for the rest.
    const Case cases[] = {{32, 32, orange},           {16, 32, orange},          {8, 32, grey},
                          {1, 32, CRGBColor::kBlack}, {1, 1, CRGBColor::kBlack}, {8, 8, grey},
                          {16, 16, orange},           {32, 16, orange},          {32, 8, grey}};
    auto make = [&](int depth, s16 w, s16 h) -> std::unique_ptr<CABCBitmap>
    {
        switch (depth)
        {
        case 1:
            return std::make_unique<CBitmap1>(w, h);
        case 8:
            return std::make_unique<CBitmap8>(w, h, &palette);
        case 16:
            return std::make_unique<CBitmap16>(w, h);
        default:
            return std::make_unique<CBitmap32>(w, h);
        }
    };
    for (const Case& k : cases)
    {
        auto src = make(k.from, 6, 6);
        auto dst = make(k.to, 20, 20);
        src->Erase(CRGBColor::kWhite);
        dst->Erase(CRGBColor::kWhite);
        // A single pixel at (2, 3), so a copy that is off by a row or a column shows at once.
        const CLocalRect dot(2, 3, 3, 4);
        src->DrawRect(&dot, k.colour);
        // The destination's origin and clip: the copy lands at (102, 103).
        dst->SetOriginPos(100, 100);
        // The clip uses the moved coordinates: 100 to 103 are the first four columns of the
        // destination, so source columns 4 and 5 fall outside it in a full copy.
        dst->MacGetPort()->SetClipRect({100, 100, 104, 120});
        dst->DrawBitmap(100, 100, src.get());
        EXPECT_TRUE(At(*dst, 2, 3).IsEqual(At(*src, 2, 3))) << k.from << "->" << k.to;
        EXPECT_TRUE(At(*dst, 2, 3).IsEqual(k.colour)) << k.from << "->" << k.to;
        EXPECT_TRUE(At(*dst, 1, 3).IsEqual(CRGBColor::kWhite)) << k.from << "->" << k.to;
        const CLocalRect right(4, 0, 6, 6);
        src->DrawRect(&right, k.colour);
        // Source columns 4 and 5 alone are copied, so the colour at (0, 0) shows that the source
        // offset is applied.
        dst->DrawBitmap(100, 100, src.get(), 4, 0, 2, 6); // lands at 100..101: inside the clip
        EXPECT_TRUE(At(*dst, 0, 0).IsEqual(k.colour)) << k.from << "->" << k.to;
        EXPECT_TRUE(At(*dst, 4, 3).IsEqual(CRGBColor::kWhite))
            << "clipped " << k.from << "->" << k.to;
    }
}

TEST_F(CBitmapTest, OneBitCopiedToThirtyTwoIsBlackOnTheBackColour)
{
    CBitmap1 mask(8, 1);
    mask.GetPixelPtr()[0] = 0x80;
    CBitmap32 out(8, 1);
    out.Erase(CRGBColor::kGreen);
    // Bit 0x80 is the leftmost pixel. Clear bits paint white over the green and do not let it show
    // through.
    out.DrawBitmap(0, 0, &mask);
    EXPECT_TRUE(At(out, 0, 0).IsEqual(CRGBColor::kBlack));
    EXPECT_TRUE(At(out, 1, 0).IsEqual(CRGBColor::kWhite));
    EXPECT_TRUE(out.GetProxy()->GetCurrentForeColor().IsEqual(CRGBColor::kBlack));
}
