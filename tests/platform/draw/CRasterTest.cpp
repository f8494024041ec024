/*
 * Checks the raster operations on small canvases by reading single pixels and counting those of a
 * colour. Each test sets up a port's clip, origin, visible region, colours or pen mode, makes a
 * CRaster call, and then looks at the surface in surface coordinates, while the call itself takes
 * local ones. The counts matter as much as the sampled pixels, since they catch drawing outside
 * the expected area. The last test changes one port step by step to see that each change takes
 * effect.
 */
#include "platform/draw/CRaster.h"
#include "DrawTestSupport.h"

#include <gtest/gtest.h>

#include <functional>

using namespace NSPlatform;
using namespace DrawTest;

TEST(CRaster, FillIsClippedToClipAndSurface)
{
    SCanvas c(20, 20);
    c.port->SetClipRect(SPixelRect{0, 0, 10, 30});
    c.port->SetForeColor(kRed);
    // The clip ends at x = 10 and the surface at y = 20, so columns 5 to 9 and rows 5 to 19
    // remain: 5 * 15 pixels.
    CRaster::FillRect(*c.port, SPixelRect{5, 5, 40, 40});
    EXPECT_EQ(c.At(5, 5), kRed);
    EXPECT_EQ(c.At(9, 19), kRed);
    EXPECT_EQ(c.At(10, 5), kWhite);
    EXPECT_EQ(c.At(4, 5), kWhite);
    EXPECT_EQ(c.Count(kRed), 5 * 15);
}

TEST(CRaster, OriginShiftsLocalCoordinates)
{
    SCanvas c(20, 20);
    c.port->SetOrigin(100, 50);
    c.port->SetForeColor(kBlue);
    CRaster::FillRect(*c.port, SPixelRect{100, 50, 102, 51});
    EXPECT_EQ(c.At(0, 0), kBlue);
    EXPECT_EQ(c.At(1, 0), kBlue);
    EXPECT_EQ(c.Count(kBlue), 2);
    // The port rectangle is the surface's bounds in local coordinates: it starts at the origin and
    // is 20 wide and high.
    EXPECT_EQ(c.port->PortRect(), (SPixelRect{100, 50, 120, 70}));
}

TEST(CRaster, FrameIsOnePixelJustInside)
{
    SCanvas c(12, 12);
    CRaster::FrameRect(*c.port, SPixelRect{1, 1, 11, 11});
    EXPECT_EQ(c.At(1, 1), kBlack);
    EXPECT_EQ(c.At(10, 10), kBlack);
    EXPECT_EQ(c.At(10, 1), kBlack);
    EXPECT_EQ(c.At(11, 11), kWhite);
    EXPECT_EQ(c.At(2, 2), kWhite);
    // A 10 x 10 frame has 4 * 10 pixels less the 4 corners counted twice.
    EXPECT_EQ(c.Count(kBlack), 36);
}

TEST(CRaster, LinesDrawBothEndPixels)
{
    struct Case
    {
        // The expected count is the longer of the two distances plus one: from (9, 0) to (0, 3)
        // that is 9 + 1 = 10. Equal ends give a single pixel.
        int x1, y1, x2, y2, pixels;
    };
    const Case cases[] = {
        {2, 3, 8, 3, 7}, {4, 9, 4, 1, 9}, {0, 0, 5, 5, 6}, {9, 0, 0, 3, 10}, {3, 3, 3, 3, 1}};
    for (const Case& k : cases)
    {
        SCanvas c(12, 12);
        CRaster::Line(*c.port, k.x1, k.y1, k.x2, k.y2);
        EXPECT_EQ(c.At(k.x1, k.y1), kBlack);
        EXPECT_EQ(c.At(k.x2, k.y2), kBlack);
        EXPECT_EQ(c.Count(kBlack), k.pixels) << k.x1 << "," << k.y1 << "-" << k.x2 << "," << k.y2;
    }
}

TEST(CRaster, EraseUsesTheBackColourInCopyMode)
{
    SCanvas c(4, 4, 32, kBlack);
    c.port->SetBackColor(kGreen);
    // Set so that an erase which followed the pen mode would mix with the black pixels instead of
    // giving plain green.
    c.port->SetPenMode(EPenMode::kXor);
    CRaster::EraseRect(*c.port, SPixelRect{0, 0, 2, 2});
    EXPECT_EQ(c.At(1, 1), kGreen);
    EXPECT_EQ(c.Count(kGreen), 4);
}

TEST(CRaster, XorOnThirtyTwoBitsInvertsByTheComplementAndKeepsTheSpareByte)
{
    SCanvas c(4, 1);
    c.surface->Row(0)[0] = 0x55; // spare byte of pixel 0
    c.surface->SetPixel(1, 0, SColor::FromBytes(0x10, 0x20, 0x30));
    // Set after SetPixel, so the value does not rest on what SetPixel puts in the spare byte.
    c.surface->Row(0)[4] = 0x66;
    c.port->SetPenMode(EPenMode::kXor);
    c.port->SetForeColor(kBlack);
    CRaster::FillRect(*c.port, SPixelRect{0, 0, 2, 1});
    EXPECT_EQ(c.At(0, 0), kBlack); // white inverted fully
    // Each byte is xored with 0xFF, the complement of black: 0x10 becomes 0xEF.
    EXPECT_EQ(c.At(1, 0), SColor::FromBytes(0xEF, 0xDF, 0xCF));
    EXPECT_EQ(c.surface->Row(0)[0], 0x55);
    EXPECT_EQ(c.surface->Row(0)[4], 0x66);
    // The complement is 0x00, 0xFF, 0x00, so on a white pixel only the green byte drops to 0.
    c.port->SetForeColor(SColor{0xFF00, 0x0000, 0xFF00}); // inverts green only
    CRaster::FillRect(*c.port, SPixelRect{2, 0, 3, 1});
    EXPECT_EQ(c.At(2, 0), SColor::FromBytes(0xFF, 0x00, 0xFF));
}

TEST(CRaster, XorDrawnTwiceRestoresEveryDepth)
{
    const CColorTable grey = GreyTable();
    for (int depth : {1, 8, 16, 32})
    {
        SCanvas c = depth == 8 ? SCanvas(16, 16, grey) : SCanvas(16, 16, depth);
        // The largest red is 15 * 4000 = 60000, which still fits in 16 bits.
        for (int i = 0; i < 16; ++i)
            c.surface->SetPixel(i, i, SColor{std::uint16_t(i * 4000), 0x8000, 0x1234});
        std::vector<std::uint8_t> before(c.surface->Base(),
                                         c.surface->Base() + c.surface->RowBytes() * 16);
        c.port->SetPenMode(EPenMode::kXor);
        c.port->SetForeColor(SColor{0x1111, 0x2222, 0x3333});
        // The frame, line and rectangle overlap, so some pixels change more than once in a pass.
        // The second pass still undoes the first, because xor gives the same result in any order
        // and cancels in pairs.
        for (int pass = 0; pass < 2; ++pass)
        {
            CRaster::FrameRect(*c.port, SPixelRect{1, 1, 15, 15});
            CRaster::Line(*c.port, 0, 0, 15, 9);
            CRaster::FillRect(*c.port, SPixelRect{3, 3, 6, 8});
        }
        std::vector<std::uint8_t> after(c.surface->Base(),
                                        c.surface->Base() + c.surface->RowBytes() * 16);
        EXPECT_EQ(before, after) << "depth " << depth;
    }
}

TEST(CRaster, BlackXorFrameStaysVisibleOnEveryDepth)
{
    const CColorTable grey = GreyTable();
    for (int depth : {1, 8, 16, 32})
    {
        SCanvas c = depth == 8 ? SCanvas(8, 8, grey) : SCanvas(8, 8, depth);
        c.port->SetPenMode(EPenMode::kXor);
        c.port->SetForeColor(kBlack);
        CRaster::FrameRect(*c.port, SPixelRect{0, 0, 8, 8});
        // At 8 bits this depends on the table, as indices are xored: with white at 0 and black at
        // 255, 0 ^ 255 gives 255, which is black.
        EXPECT_EQ(c.At(0, 0), kBlack) << "depth " << depth;
        EXPECT_EQ(c.At(3, 3), kWhite) << "depth " << depth;
    }
}

TEST(CRaster, VisibleRegionLimitsDrawing)
{
    SCanvas c(10, 10);
    // The clip stays wide, so the visible region alone cuts the fill to 5 x 10 pixels.
    c.port->SetVisible(CBandRegion(SPixelRect{0, 0, 5, 10}));
    c.port->SetForeColor(kRed);
    CRaster::FillRect(*c.port, SPixelRect{0, 0, 10, 10});
    EXPECT_EQ(c.Count(kRed), 50);
}

TEST(CRaster, ScrollMovesPixelsAndReturnsTheUncoveredBand)
{
    SCanvas c(10, 20);
    c.port->SetForeColor(kRed);
    CRaster::FillRect(*c.port, SPixelRect{0, 0, 10, 1});
    c.port->SetBackColor(kGreen);
    // Moves the content down by 10: the red row 0 lands on row 10 and the white row 1 on row 11.
    // Rows 0 to 9 have no source, so they are filled with the back colour and returned.
    const CBandRegion uncovered = CRaster::ScrollRect(*c.port, SPixelRect{0, 0, 10, 20}, 0, 10);
    EXPECT_EQ(uncovered, CBandRegion(SPixelRect{0, 0, 10, 10}));
    EXPECT_EQ(c.At(3, 10), kRed);
    EXPECT_EQ(c.At(3, 11), kWhite);
    EXPECT_EQ(c.At(3, 0), kGreen);
    EXPECT_EQ(c.At(3, 9), kGreen);
}

TEST(CRaster, ScrollLeftWithOriginAndClip)
{
    SCanvas c(10, 4);
    c.port->SetOrigin(10, 10);
    c.surface->SetPixel(9, 0, kBlue);
    c.port->SetBackColor(kGreen);
    // Local 15 to 20 is surface columns 5 to 9. Moving by -3 takes the blue pixel from column 9 to
    // 6 and uncovers columns 7 to 9, returned as local 17 to 20.
    const CBandRegion uncovered = CRaster::ScrollRect(*c.port, SPixelRect{15, 10, 20, 14}, -3, 0);
    EXPECT_EQ(uncovered, CBandRegion(SPixelRect{17, 10, 20, 14}));
    EXPECT_EQ(c.At(6, 0), kBlue);
    EXPECT_EQ(c.At(9, 0), kGreen);
    EXPECT_EQ(c.At(4, 0), kWhite); // outside the rectangle
}

// The port keeps its drawable area between drawings: every change of what it
// depends on (clip, origin, visible region, surface) shows in the next one.
TEST(CRaster, EachChangeOfThePortShowsInTheNextFill)
{
    SCanvas c(20, 20);
    CSurface other(8, 8, 32);
    struct SStep
    {
        const char* name;
        std::function<void(CPort&)> change;
        int expectedPixels;
    };
    // The steps build on each other, so their order matters. The clip is in local coordinates:
    // with the origin at 2, its columns 0 to 5 become surface -2 to 3, leaving 3 * 4 pixels. The
    // visible region is in surface coordinates and does not move, so it then leaves 2 * 4.
    const SStep steps[] = {
        {"whole surface", [](CPort&) {}, 400},
        {"clip rectangle", [](CPort& p) { p.SetClipRect(SPixelRect{0, 0, 5, 4}); }, 20},
        {"origin moves the clip", [](CPort& p) { p.SetOrigin(2, 0); }, 12},
        {"visible region", [](CPort& p) { p.SetVisible(CBandRegion(SPixelRect{0, 0, 2, 20})); }, 2 * 4},
        {"clip region", [](CPort& p)
         {
             p.SetOrigin(0, 0);
             p.SetVisible(CBandRegion(SPixelRect{0, 0, 20, 20}));
             p.SetClip(CBandRegion(SPixelRect{10, 10, 13, 11}));
         }, 3},
        {"another surface", [&](CPort& p)
         {
             // The clip region of the step before lies wholly outside the 8 x 8 surface, so it
             // must be widened or nothing would be drawn.
             p.SetClipRect(SPixelRect::Wide());
             p.SetSurface(&other);
         }, 64},
    };
    for (SStep const& step : steps)
    {
        SCOPED_TRACE(step.name);
        step.change(*c.port);
        // Asked for again after each change, because the last step swaps the surface.
        CSurface* surface = c.port->Surface();
        const SColor white = kWhite;
        for (int y = 0; y < surface->Height(); ++y)
            for (int x = 0; x < surface->Width(); ++x)
                surface->SetPixel(x, y, white);
        c.port->SetForeColor(kRed);
        CRaster::FillRect(*c.port, SPixelRect{-100, -100, 100, 100});
        int red = 0;
        for (int y = 0; y < surface->Height(); ++y)
            for (int x = 0; x < surface->Width(); ++x)
                red += surface->GetPixel(x, y) == kRed ? 1 : 0;
        EXPECT_EQ(red, step.expectedPixels);
    }
}
