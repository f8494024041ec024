/*
 * Copies pixels between small canvases and reads single destination pixels back. The tests cover
 * conversion between pixel depths, colouring of one-bit sources, port origins, clipping, masks and
 * scaling. Rectangles are given in the local coordinates of their port, while SetPixel, Row and At
 * address the canvas from its own top left, so a port with a moved origin needs a conversion
 * between the two.
 */
#include "platform/draw/CCopyBits.h"
#include "DrawTestSupport.h"
#include "platform/draw/CRaster.h"

#include <gtest/gtest.h>

using namespace NSPlatform;
using namespace DrawTest;

namespace
{
// 0x84 has 16 in its top five bits, and repeating those bits below gives 0x84 again, so a trip
// through 16-bit pixels loses nothing.
const SColor kOrange = SColor::FromBytes(0xFF, 0x84, 0x08); // exact in 5 bits
}

TEST(CCopyBits, EveryDepthPairKeepsTheColours)
{
    const CColorTable grey = GreyTable();
    struct Case
    {
        int from, to;
        SColor colour; // representable in both depths
    };
    const SColor midGrey = SColor::FromBytes(0x80, 0x80, 0x80);
    const SColor fiveBitGrey = SColor::FromBytes(0x84, 0x84, 0x84); // 5-bit 16, 8-bit entry 123
    const Case cases[] = {{32, 32, kOrange},    {16, 16, kOrange}, {8, 8, midGrey},
                          {1, 1, kBlack},       {8, 32, midGrey},  {16, 32, kOrange},
                          {32, 16, kOrange},    {32, 8, midGrey},  {8, 16, fiveBitGrey},
                          {16, 8, fiveBitGrey}, {32, 1, kBlack}};
    for (const Case& k : cases)
    {
        // An 8-bit canvas is made from the grey table, the other depths from their bit count
        // alone.
        SCanvas src = k.from == 8 ? SCanvas(6, 6, grey) : SCanvas(6, 6, k.from);
        SCanvas dst = k.to == 8 ? SCanvas(20, 20, grey) : SCanvas(20, 20, k.to);
        src.surface->SetPixel(2, 3, k.colour);
        // Destination origin and clip: the copy lands at local (102, 103).
        dst.port->SetOrigin(100, 100);
        // The clip ends at local x = 104, so of the six copied columns only the first four, pixels
        // 0 to 3, may be written.
        dst.port->SetClipRect(SPixelRect{100, 100, 104, 120});
        CCopyBits::Copy(*src.port, SPixelRect{0, 0, 6, 6}, *dst.port,
                        SPixelRect{100, 100, 106, 106});
        EXPECT_EQ(dst.At(2, 3), src.At(2, 3)) << k.from << "->" << k.to;
        // A neighbour that was not set must arrive unchanged too.
        EXPECT_EQ(dst.At(1, 3), src.At(1, 3)) << k.from << "->" << k.to;
        EXPECT_EQ(dst.At(4, 3), kWhite) << "clipped " << k.from << "->" << k.to;
    }
}

TEST(CCopyBits, OneBitToThirtyTwoIsColouredWithForeAndBack)
{
    SCanvas src(8, 1, 1);
    // The highest bit is the leftmost pixel: 0xA0 is 1010 0000.
    src.surface->Row(0)[0] = 0xA0; // pixels 0 and 2 set
    SCanvas dst(8, 1);
    dst.port->SetForeColor(kRed);
    dst.port->SetBackColor(kBlue);
    CCopyBits::Copy(*src.port, SPixelRect{0, 0, 4, 1}, *dst.port, SPixelRect{0, 0, 4, 1});
    EXPECT_EQ(dst.At(0, 0), kRed);
    EXPECT_EQ(dst.At(1, 0), kBlue);
    EXPECT_EQ(dst.At(2, 0), kRed);
    // Only four pixels are copied, so the fifth keeps the canvas colour.
    EXPECT_EQ(dst.At(4, 0), kWhite);
}

TEST(CCopyBits, SourceOriginAndSourceBoundsCount)
{
    SCanvas src(4, 4);
    // Pixel (0, 0) of the source now has the local position (10, 10).
    src.port->SetOrigin(10, 10);
    src.surface->SetPixel(0, 0, kGreen);
    SCanvas dst(8, 8, 32, kBlue);
    // The source rectangle hangs over the source's left and top edges.
    CCopyBits::Copy(*src.port, SPixelRect{8, 8, 12, 12}, *dst.port, SPixelRect{0, 0, 4, 4});
    // Source x = 8 maps to destination 0, so the green pixel at local 10 lands on 2.
    EXPECT_EQ(dst.At(2, 2), kGreen);
    EXPECT_EQ(dst.At(0, 0), kBlue); // no source pixel there
}

TEST(CCopyBits, MaskedCopyDrawsOnlyWhereTheMaskIsSet)
{
    SCanvas src(4, 1, 32, kRed);
    SCanvas mask(4, 1, 1);
    // 0x60 is 0110 0000.
    mask.surface->Row(0)[0] = 0x60; // pixels 1 and 2
    SCanvas dst(4, 1, 32, kBlue);
    CCopyBits::CopyMasked(*src.port, SPixelRect{0, 0, 4, 1}, *mask.port, SPixelRect{0, 0, 4, 1},
                          *dst.port, SPixelRect{0, 0, 4, 1});
    EXPECT_EQ(dst.At(0, 0), kBlue);
    EXPECT_EQ(dst.At(1, 0), kRed);
    EXPECT_EQ(dst.At(2, 0), kRed);
    EXPECT_EQ(dst.At(3, 0), kBlue);
}

TEST(CCopyBits, ADifferentDestinationSizeScales)
{
    SCanvas src(2, 2);
    src.surface->SetPixel(1, 1, kRed);
    SCanvas dst(4, 4);
    CCopyBits::Copy(*src.port, SPixelRect{0, 0, 2, 2}, *dst.port, SPixelRect{0, 0, 4, 4});
    // Each source pixel becomes a block of 2 by 2, so the red one fills (2, 2) to (3, 3).
    EXPECT_EQ(dst.Count(kRed), 4);
    EXPECT_EQ(dst.At(3, 3), kRed);
    EXPECT_EQ(dst.At(1, 1), kWhite);
}
