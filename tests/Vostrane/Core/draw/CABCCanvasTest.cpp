/*
 * Checks canvas drawing by painting into a 60 by 40, 32-bit bitmap and reading its bytes back. The
 * fixture makes a white bitmap for each test, so a test can count pixels of one colour or treat
 * whatever is not white as ink. Drawing goes through the bitmap's attribute proxy, which remembers
 * the colour and font last set; one test changes the port directly to show how the two can differ.
 * The base fixture's setup has to run before the bitmap exists.
 */
#include "DrawFixture.h"
#include "Vostrane/Core/draw/CCanvasAttributeProxy.h"
#include "Vostrane/Core/images/CBitmap32.h"

using namespace NSVostrane;

namespace
{
// A pixel is four bytes: a spare one, then red, green and blue. Multiplying by 0x101 repeats the
// byte in both halves of the 16-bit channel, so 0xFF becomes 0xFFFF and 0x44 becomes 0x4444.
// Coordinates count from the first stored pixel, whatever origin the bitmap has.
CRGBColor At(const CBitmap32& b, int x, int y)
{
    const u8* p = b.GetPixelPtr() + std::size_t(y) * b.GetRowBytes() + 4 * x;
    return CRGBColor(static_cast<u16>(p[1] * 0x101), static_cast<u16>(p[2] * 0x101),
                     static_cast<u16>(p[3] * 0x101));
}
int Count(const CBitmap32& b, const CRGBColor& c)
{
    int n = 0;
    for (int y = 0; y < b.GetHeight(); ++y)
        for (int x = 0; x < b.GetWidth(); ++x)
            n += At(b, x, y).IsEqual(c);
    return n;
}
// Column range [first, last] holding pixels that are not white.
std::pair<int, int> InkColumns(const CBitmap32& b)
{
    // Both starts lie outside the bitmap, so the first hit replaces them; a bitmap without ink
    // gives {9999, -1}.
    int first = 9999, last = -1;
    for (int y = 0; y < b.GetHeight(); ++y)
        for (int x = 0; x < b.GetWidth(); ++x)
            if (!At(b, x, y).IsEqual(CRGBColor::kWhite))
            {
                first = std::min(first, x);
                last = std::max(last, x);
            }
    return {first, last};
}
} // namespace

class CABCCanvasTest : public DrawFixture
{
protected:
    void SetUp() override
    {
        DrawFixture::SetUp();
        fBitmap = std::make_unique<CBitmap32>(60, 40);
        fBitmap->Erase(CRGBColor::kWhite);
    }
    void TearDown() override
    {
        // The bitmap goes before the base teardown, because destroying it also clears the
        // manager's current port.
        fBitmap.reset();
        DrawFixture::TearDown();
    }
    std::unique_ptr<CBitmap32> fBitmap;
};

TEST_F(CABCCanvasTest, RectFrameAndLinesWithOriginAndClip)
{
    fBitmap->SetOriginPos(100, 50);
    fBitmap->MacGetPort()->SetClipRect({100, 50, 130, 90});
    const CLocalRect fill(95, 45, 105, 55);
    // The rectangle starts five units left of and above the origin, so x 100 to 104 and y 50 to 54
    // remain: 5 * 5 = 25 pixels, the first at buffer position (0, 0).
    fBitmap->DrawRect(&fill, CRGBColor::kRed);
    EXPECT_TRUE(At(*fBitmap, 0, 0).IsEqual(CRGBColor::kRed));
    EXPECT_EQ(Count(*fBitmap, CRGBColor::kRed), 25);
    const CLocalRect frame(110, 60, 120, 70);
    fBitmap->DrawFrame(&frame, CRGBColor::kBlue);
    EXPECT_TRUE(At(*fBitmap, 10, 10).IsEqual(CRGBColor::kBlue));
    EXPECT_TRUE(At(*fBitmap, 19, 19).IsEqual(CRGBColor::kBlue));
    EXPECT_TRUE(At(*fBitmap, 15, 15).IsEqual(CRGBColor::kWhite));
    // A one-pixel outline of a 10 by 10 box is 100 - 8 * 8 = 36 pixels. Right and bottom are
    // exclusive, so the last corner is (19, 19), not (20, 20).
    EXPECT_EQ(Count(*fBitmap, CRGBColor::kBlue), 36);
    fBitmap->DrawHorizontalLine(120, 80, 140, CRGBColor::kGreen); // clipped at x = 130
    EXPECT_EQ(Count(*fBitmap, CRGBColor::kGreen), 10);
    // The ends may come in descending order and both are drawn: y 80 to 85 is 6 pixels.
    fBitmap->DrawVerticalLine(101, 85, 80, CRGBColor::kDarkGreen);
    EXPECT_EQ(Count(*fBitmap, CRGBColor::kDarkGreen), 6);
}

TEST_F(CABCCanvasTest, XorTwiceRestoresAndLeavesCopyMode)
{
    const CLocalRect fill(0, 0, 30, 40);
    fBitmap->DrawRect(&fill, CRGBColor::kBlack);
    // Copies whole rows, spare bytes and any row padding included, so the comparison below covers
    // more than the visible colours.
    std::vector<u8> before(fBitmap->GetPixelPtr(),
                           fBitmap->GetPixelPtr() + fBitmap->GetRowBytes() * 40);
    const CLocalRect frame(10, 10, 50, 30);
    fBitmap->DrawFrameXOR(&frame, CRGBColor::kBlack);
    EXPECT_TRUE(At(*fBitmap, 10, 10).IsEqual(CRGBColor::kWhite));
    EXPECT_TRUE(At(*fBitmap, 40, 10).IsEqual(CRGBColor::kBlack));
    // The line crosses the frame, yet the order of undoing does not matter: a pixel XORed twice
    // with the same value is back where it was.
    fBitmap->DrawLineXOR(0, 0, 59, 39, CRGBColor::kBlack);
    fBitmap->DrawLineXOR(0, 0, 59, 39, CRGBColor::kBlack);
    fBitmap->DrawFrameXOR(&frame, CRGBColor::kBlack);
    std::vector<u8> after(fBitmap->GetPixelPtr(),
                          fBitmap->GetPixelPtr() + fBitmap->GetRowBytes() * 40);
    EXPECT_EQ(before, after);
    EXPECT_EQ(fBitmap->MacGetPort()->State().penMode, NSPlatform::EPenMode::kCopy);
}

TEST_F(CABCCanvasTest, TheSameColourIsSetOnce)
{
    const CLocalRect a(0, 0, 5, 5), b(5, 0, 10, 5);
    fBitmap->DrawRect(&a, CRGBColor::kRed);
    // Someone draws into the port by other means and leaves another colour.
    fBitmap->MacGetPort()->SetForeColor({0, 0, 0xFFFF});
    fBitmap->DrawRect(&b, CRGBColor::kRed); // the cache still says red: not set again
    EXPECT_TRUE(At(*fBitmap, 6, 1).IsEqual(CRGBColor::kBlue));
    // Reset makes the proxy forget the colour it remembers, so the next DrawRect sends red to the
    // port again.
    fBitmap->GetProxy()->Reset();
    fBitmap->DrawRect(&b, CRGBColor::kRed);
    EXPECT_TRUE(At(*fBitmap, 6, 1).IsEqual(CRGBColor::kRed));
    EXPECT_STREQ(fBitmap->GetProxy()->GetCurrentFontSpec().fName, "Lucida Grande");
}

TEST_F(CABCCanvasTest, ANewProxyHoldsThePlaceholderFont)
{
    CCanvasAttributeProxy proxy;
    EXPECT_STREQ(proxy.GetCurrentFontSpec().fName, "xxx");
    EXPECT_EQ(proxy.GetCurrentFontSpec().fSize, 66);
    EXPECT_EQ(proxy.GetSuperPort().GetPort(), nullptr);
    EXPECT_EQ(proxy.GetFontInfo().ascent, 0);
}

TEST_F(CABCCanvasTest, TextMetricsAndPlacement)
{
    const CFontSpec geneva("Geneva", 12);
    EXPECT_EQ(fBitmap->GetTextHeight(geneva), 15);
    EXPECT_EQ(fBitmap->GetTextBaseline(geneva), 12);
    EXPECT_EQ(fBitmap->GetTextWidth("Hello", geneva), 29);
    CLocalRect r;
    fBitmap->GetTextRect(&r, "Hello", geneva);
    // The rectangle is the measured width and line height placed at (0, 0), 29 by 15; the baseline
    // plays no part in it.
    EXPECT_TRUE(r.IsEqual(CLocalRect(0, 0, 29, 15)));
    // An unknown name falls back to the system font and keeps its name.
    const CFontSpec unknown("No Such Font", 12);
    EXPECT_EQ(fBitmap->GetTextWidth("Hello", unknown), 29);
    EXPECT_STREQ(fBitmap->GetProxy()->GetCurrentFontSpec().fName, "No Such Font");
}

TEST_F(CABCCanvasTest, LeftMiddleTextStartsTwoPixelsIn)
{
    const CLocalRect box(40, 0, 60, 40);
    fBitmap->DrawTextAtLeftMiddle(&box, "I", CFontSpec("Monaco", 12), CRGBColor::kBlack);
    const auto [first, last] = InkColumns(*fBitmap);
    // Text starts at 40 + 2 = 42. The glyph may leave up to two blank columns on its left, and a
    // Monaco 12 character is 7 wide, so the ink must end before 49.
    EXPECT_GE(first, 42);
    EXPECT_LE(first, 44);
    EXPECT_LT(last, 42 + 7);
}

TEST_F(CABCCanvasTest, CentredTextIsCentred)
{
    const CLocalRect box(0, 0, 60, 40);
    const CFontSpec mono("Monaco", 12);
    fBitmap->DrawCentredText(&box, "MMMM", mono, CRGBColor::kBlack);
    const auto [first, last] = InkColumns(*fBitmap);
    const int width = fBitmap->GetTextWidth("MMMM", mono); // 28: box from 16 to 44
    EXPECT_EQ(width, 28);
    // (60 - 28) / 2 = 16 leaves columns 16 to 43 for the text. The last two checks allow at most 2
    // blank columns at either end, so text pushed to one side fails.
    EXPECT_GE(first, 16);
    EXPECT_LE(last, 43);
    EXPECT_LE(first - 16, 2);
    EXPECT_LE(43 - last, 2);
}

TEST_F(CABCCanvasTest, WrappedTextStaysInItsRectangle)
{
    const CLocalRect box(5, 5, 40, 35);
    fBitmap->DrawWrappedText(box, "wrapped words in a narrow box", CFontSpec("Geneva", 9),
                             CRGBColor::kBlack);
    int ink = 0;
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 60; ++x)
            if (!At(*fBitmap, x, y).IsEqual(CRGBColor::kWhite))
            {
                ++ink;
                EXPECT_TRUE(box.IsPointIn(static_cast<s16>(x), static_cast<s16>(y)))
                    << x << "," << y;
            }
    // Without a minimum amount of ink, a call that drew nothing would pass the loop above.
    EXPECT_GT(ink, 20);
}

TEST_F(CABCCanvasTest, DrawTextUsesTheColour)
{
    fBitmap->DrawText(2, 20, "W", CFontSpec("Geneva", 12, true), CRGBColor::kRed);
    // Count wants an exact match, so pixels blended with the white background would not add to the
    // number.
    EXPECT_GT(Count(*fBitmap, CRGBColor::kRed), 5);
    EXPECT_EQ(fBitmap->GetProxy()->GetCurrentForeColor().fRed, 0xFFFF);
}
