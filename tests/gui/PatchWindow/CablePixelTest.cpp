/*
 * Renders cables and joints into small bitmaps and compares the pixels with values worked out from
 * the line width, the colour profile and the blending formulas. The fixture tests draw single
 * shapes directly; the later ones check clipping in pieces and coordinates at the 16-bit limits
 * through CCableRenderer, and a shifted bitmap origin. Bitmaps are filled before drawing, because
 * edge pixels mix with what is already there and untouched pixels must be recognisable.
 */
#include "CableTestSupport.h"

#include "gui/PatchWindow/CCableRenderer.h"
#include "gui/PatchWindow/CRender3DPie.h"
#include "gui/PatchWindow/CRender3DSnake.h"
#include "gui/PatchWindow/CRenderSlimSnake.h"
#include "gui/PatchWindow/CRenderStraight3DLine.h"
#include "gui/PatchWindow/CRenderStraightSlimLine.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <ostream>
#include <string>

namespace NSCableTest
{
namespace
{

using CCableSpec = CRenderLineABC::CCableSpec;
using NSVostrane::CRGBColor;

// The four channels differ, so a swapped channel shows up in a comparison. The non-zero alpha also
// separates two ways of writing: a half-blended pixel keeps 0x11, while a flat colour brings alpha
// 0.
constexpr CPixel32 kBackground{0x11, 0x40, 0x80, 0xC0};

// Each test gets a fresh bitmap, 24 wide and 48 high, which leaves background on all sides of a
// cable near x = 10 that runs from y = 5 to 30.
class CablePixels : public ::testing::Test
{
protected:
    CablePixels() : fBitmap(24, 48) { Fill(fBitmap, kBackground); }

    CLocalRect All() const { return fBitmap.GetRect(); }

    CBitmap32 fBitmap;
};

TEST_F(CablePixels, AVerticalShadedCableWalksThreeProfileEntries)
{
    // h = 1.5 and hw = 1 give edge errors of 0, so both edge pixels take
    // all of their profile entry: (P * 255 + background * 0) >> 8.
    const CRenderStraight3DLine cable(CCableSpec(10, 5, 10, 30), NSFile_V11::kCableColor0);
    cable.Render(All(), &fBitmap);
    const CRGBColor audio = CRenderABC::kCableRGBColorAudio;
    for (int y = 0; y < fBitmap.GetHeight(); ++y)
    {
        for (int x = 0; x < fBitmap.GetWidth(); ++x)
        {
            CPixel32 expected = kBackground;
            // The end row 30 is not drawn. The profile starts at 200 and steps by trunc(256 / 3) =
            // 85, which gives 200, 285 and 370 for columns 9, 10 and 11.
            if (y >= 5 && y < 30 && x == 9)
                expected = EdgeBlend(ProfileEntry(audio, 200), kBackground, 0);
            else if (y >= 5 && y < 30 && x == 10)
                expected = ProfileEntry(audio, 285);
            else if (y >= 5 && y < 30 && x == 11)
                expected = EdgeBlend(ProfileEntry(audio, 370), kBackground, 0);
            ASSERT_EQ(PixelAt(fBitmap, x, y), expected) << x << ", " << y;
        }
    }
}

TEST_F(CablePixels, AnEdgeOfASlantedShadedCableBlendsWithTheBackground)
{
    // (10, 5) to (14, 30) runs down-right, steep (5And11): m = 4, M = 25,
    // turned away from the light.
    const CRenderStraight3DLine cable(CCableSpec(10, 5, 14, 30), NSFile_V11::kCableColor1);
    cable.Render(All(), &fBitmap);
    // h is 1.5 * sqrt(1.0256), about 1.519, so hw becomes 2 and the row covers five columns, 8 to
    // 12, where a vertical cable covers three.
    const double h = 1.5 * std::sqrt(1 + 16.0 / 625.0);
    const int hw = static_cast<int>(std::ceil(h - 0.5));
    // (2 - 1.519 + 0.5) * 25 is about 24.5 and truncates to 24. With 65535 / 25 = 2621, a is 24 *
    // 2621 >> 8 = 245, so this edge pixel is mostly background.
    const int error = static_cast<int>(std::trunc((hw - h + 0.5) * 25));
    const int a = (error * (65535 / 25)) >> 8;
    ASSERT_GT(a, 0) << "the first edge pixel shows some background";
    // step is trunc(256 / 3.038) = 84. slope is 84 * 256 / 25 = 860, the profile change per unit
    // of edge error, scaled by 256 to stay in integers.
    const int step = static_cast<int>(std::trunc(256 / (2 * h)));
    const int slope = step * 256 / 25;
    // The angle takes about 6.06 off 200, which truncates to 193. The edge error then moves the
    // walk back by 860 * 24 >> 8 = 80, so first is 113.
    const int start =
        static_cast<int>(std::trunc(200 - 30 * (4 / std::numbers::pi) * std::atan(4.0 / 25.0)));
    const int first = start - ((slope * error) >> 8);
    const CRGBColor control = CRenderABC::kCableRGBColorControl;
    EXPECT_EQ(PixelAt(fBitmap, 10 - hw, 5),
              EdgeBlend(ProfileEntry(control, first), kBackground, a));
    // The inner columns 9, 10 and 11 take the entries 197, 281 and 365 without blending.
    for (int k = 1; k < 2 * hw; ++k)
        EXPECT_EQ(PixelAt(fBitmap, 10 - hw + k, 5), ProfileEntry(control, first + k * step)) << k;
    EXPECT_EQ(PixelAt(fBitmap, 10 - hw - 1, 5), kBackground);
    EXPECT_EQ(PixelAt(fBitmap, 10 + hw + 1, 5), kBackground);
}

TEST_F(CablePixels, SlimAndHighlightedCablesUseTheirFlatColour)
{
    struct SCase
    {
        bool highlight;
        NSFile_V11::ECableColor colour;
        CPixel32 centre;
    };
    // With the highlight on, colours 0 and 3 give the same centre value: the highlight colour
    // replaces the cable's own.
    const SCase cases[] = {
        {false, NSFile_V11::kCableColor0, {0, 0xFF, 0x5A, 0x5A}},
        {false, NSFile_V11::kCableColor5, {0, 0xC8, 0x00, 0xE6}},
        {true, NSFile_V11::kCableColor0, {0, 0x9B, 0xFF, 0xFF}},
        {true, NSFile_V11::kCableColor3, {0, 0x9B, 0xFF, 0xFF}},
    };
    for (const SCase& c : cases)
    {
        // Edge pixels blend with what the bitmap holds, so leftovers of the previous case would
        // change their values.
        Fill(fBitmap, kBackground);
        CRenderStraightSlimLine cable(CCableSpec(10, 5, 10, 30), c.colour);
        cable.SetHighlight(c.highlight);
        cable.Render(All(), &fBitmap);
        // h = 0.505, hw = 1: edge errors trunc(0.995 * 25) = 24.
        const int a = (24 * (65535 / 25)) >> 8;
        for (int y = 5; y < 30; ++y)
        {
            ASSERT_EQ(PixelAt(fBitmap, 10, y), c.centre) << y;
            ASSERT_EQ(PixelAt(fBitmap, 9, y), EdgeBlend(c.centre, kBackground, a)) << y;
            ASSERT_EQ(PixelAt(fBitmap, 11, y), EdgeBlend(c.centre, kBackground, a)) << y;
        }
        EXPECT_EQ(PixelAt(fBitmap, 10, 4), kBackground);
        EXPECT_EQ(PixelAt(fBitmap, 10, 30), kBackground);
    }
}

TEST_F(CablePixels, AHighlightedShadedCableUsesTheHighlightProfile)
{
    CRenderStraight3DLine cable(CCableSpec(10, 5, 10, 30), NSFile_V11::kCableColor2);
    cable.SetHighlight(true);
    cable.Render(All(), &fBitmap);
    // 285 is the middle entry of a vertical cable's walk, 200 + 85, and is written unblended, so
    // this one pixel shows which colour's profile was used.
    EXPECT_EQ(PixelAt(fBitmap, 10, 12),
              ProfileEntry(CRenderABC::kCableRGBColorLogicHighlight, 285));
}

// Scales a 16-bit channel to the range 0 to scale, rounding down: 65535 at scale 160 gives 160.
// Alpha is 0, so a pixel written with this value directly loses the background's alpha.
CPixel32 Level(const CRGBColor& c, int scale)
{
    return CPixel32{0, static_cast<u8>(std::floor(c.fRed / 65535.0 * scale)),
                    static_cast<u8>(std::floor(c.fGreen / 65535.0 * scale)),
                    static_cast<u8>(std::floor(c.fBlue / 65535.0 * scale))};
}

// The weights 127 and 128 add up to 255 while the shift divides by 256, so even blending a value
// with itself loses a little: 64 with 64 gives 16320 >> 8 = 63.
CPixel32 HalfBlend(CPixel32 p, CPixel32 old)
{
    return CPixel32{old.fAlpha, static_cast<u8>((p.fRed * 127 + old.fRed * 128) >> 8),
                    static_cast<u8>((p.fGreen * 127 + old.fGreen * 128) >> 8),
                    static_cast<u8>((p.fBlue * 127 + old.fBlue * 128) >> 8)};
}

TEST_F(CablePixels, JointsWriteTheirPixelsAndOnlyWhenWhollyInsideTheClip)
{
    const CRGBColor c = CRenderABC::kCableRGBColorUser1;
    const CPixel32 p0 = Level(c, 160);
    const CPixel32 p1 = Level(c, 80);
    const CPixel32 b1 = HalfBlend(Level(c, 80), kBackground);
    const CPixel32 b2 = HalfBlend(Level(c, 50), kBackground);
    struct SPixel
    {
        int dx, dy;
        CPixel32 value;
    };
    struct SCase
    {
        std::unique_ptr<CRenderABC> joint;
        std::vector<SPixel> pixels;
        CLocalRect cutting; // a clip that cuts the box
    };
    // The offsets count from the joint's position (10, 20). The bounding box decides whether a
    // clip cuts a joint, not the written pixels: the third joint writes columns 8 and 9, both
    // inside its clip, but its box starts at column 7, so it is skipped.
    SCase cases[3] = {
        {std::make_unique<CRender3DPie12>(10, 20, NSFile_V11::kCableColor4),
         {{0, -2, b1}, {0, -1, p0}, {1, -1, b1}},
         CLocalRect(0, 19, 24, 48)},
        {std::make_unique<CRender3DPie45>(10, 20, NSFile_V11::kCableColor4),
         {{0, 0, p0}, {1, 0, p1}, {2, 0, b2}, {0, 1, p1}, {1, 1, b2}, {0, 2, b2}},
         CLocalRect(0, 0, 12, 48)},
        {std::make_unique<CRender3DPie78>(10, 20, NSFile_V11::kCableColor4),
         {{-2, 0, b1}, {-1, 0, p0}, {-1, 1, b1}},
         CLocalRect(8, 0, 24, 48)},
    };
    for (const SCase& k : cases)
    {
        Fill(fBitmap, kBackground);
        // The cutting clip comes first, on a clean background. As it leaves nothing behind, the
        // full render below needs no refill.
        k.joint->Render(k.cutting, &fBitmap);
        CBitmap32 blank(24, 48);
        Fill(blank, kBackground);
        EXPECT_EQ(Bytes(fBitmap), Bytes(blank)) << "a joint cut by the clip is not drawn";
        k.joint->Render(All(), &fBitmap);
        int written = 0;
        for (int y = 0; y < fBitmap.GetHeight(); ++y)
        {
            for (int x = 0; x < fBitmap.GetWidth(); ++x)
            {
                CPixel32 expected = kBackground;
                for (const SPixel& p : k.pixels)
                {
                    if (x == 10 + p.dx && y == 20 + p.dy)
                        expected = p.value;
                }
                // Counts the positions expected to differ from the background. The total must
                // equal the length of the list, which catches an entry that falls outside the
                // bitmap or equals the background and so would test nothing.
                written += expected == kBackground ? 0 : 1;
                ASSERT_EQ(PixelAt(fBitmap, x, y), expected) << x << ", " << y;
            }
        }
        EXPECT_EQ(written, static_cast<int>(k.pixels.size()));
    }
}

// The name ends up in the test's name through PrintTo and PrintToStringParamName, so it must be
// unique within the suite and consist of letters, digits or underscores.
struct SSplitCase
{
    const char* name;
    CCableRenderer::ERenderStyle style;
    short x1, y1, x2, y2;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// SSplitCase.
void PrintTo(const SSplitCase& c, std::ostream* os)
{
    *os << c.name;
}

class CableClipPieces : public ::testing::TestWithParam<SSplitCase>
{
};

TEST_P(CableClipPieces, DrawingInTwoClipPiecesEqualsDrawingInOne)
{
    // One renderer draws both the whole and the pieces without a restyle in between, so a curved
    // cable is compared with the very same shape.
    const SSplitCase& c = GetParam();
    CCableRenderer renderer;
    renderer.SetRenderStyle(c.style);
    renderer.Add(NSFile_V7::CConnector(1, 0, true), TPixel{c.x1, c.y1},
                 NSFile_V7::CConnector(2, 0, false), TPixel{c.x2, c.y2}, NSFile_V11::kCableColor3);
    CBitmap32 whole(96, 64);
    Fill(whole, kBackground);
    renderer.Render(whole.GetRect(), &whole);
    // Guards the comparison below: if nothing were drawn at all, the pieces and the whole would
    // agree trivially.
    ASSERT_NE(Bytes(whole),
              [&]
              {
                  CBitmap32 empty(96, 64);
                  Fill(empty, kBackground);
                  return Bytes(empty);
              }())
        << "the cable is drawn";
    // The two clips share an edge coordinate but no pixel: the first ends before column 47 and the
    // second starts with it. An overlap would blend edge pixels twice, and a gap would leave
    // background.
    const CLocalRect splits[][2] = {
        {CLocalRect(0, 0, 47, 64), CLocalRect(47, 0, 96, 64)},
        {CLocalRect(0, 0, 96, 29), CLocalRect(0, 29, 96, 64)},
    };
    for (const auto& split : splits)
    {
        CBitmap32 pieces(96, 64);
        Fill(pieces, kBackground);
        renderer.Render(split[0], &pieces);
        renderer.Render(split[1], &pieces);
        EXPECT_EQ(Bytes(pieces), Bytes(whole)) << c.name;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CableClipPieces,
    ::testing::Values(
        SSplitCase{"StraightShadedShallow", CCableRenderer::kStraight3DStyle, 5, 10, 90, 50},
        SSplitCase{"StraightShadedSteep", CCableRenderer::kStraight3DStyle, 60, 2, 30, 60},
        SSplitCase{"StraightSlimDiagonal", CCableRenderer::kStraightSlimStyle, 90, 60, 10, 0},
        SSplitCase{"CurvedSlim", CCableRenderer::kSnakeSlimStyle, 8, 8, 88, 56},
        SSplitCase{"CurvedSlimBack", CCableRenderer::kSnakeSlimStyle, 80, 5, 12, 60}),
    ::testing::PrintToStringParamName());

TEST(CableBitmapOrigin, PixelsLandWhereTheBitmapsOriginPutsThem)
{
    CBitmap32 shifted(40, 40);
    Fill(shifted, kBackground);
    shifted.SetOriginPos(1000, 2000);
    const CRenderStraightSlimLine cable(CCableSpec(1010, 2005, 1010, 2030),
                                        NSFile_V11::kCableColor6);
    cable.Render(shifted.GetRect(), &shifted);
    // PixelAt takes coordinates in the bitmap's own system: with the origin at (1000, 2000), this
    // is column 10, row 10 of the pixels.
    EXPECT_EQ(PixelAt(shifted, 1010, 2010), (CPixel32{0, 0xFF, 0xFF, 0xFF}));
    // Zero means that rendering closed whatever edit it opened on the bitmap.
    EXPECT_EQ(shifted.GetOpenEditCount(), 0);
}

// Cables whose ends lie near the 16-bit limits, drawn into a small bitmap
// through a clip far larger than it: nothing may be written outside the
// bitmap (the sanitizers watch) or outside the clip.
TEST(CableLimits, CablesNearTheSixteenBitLimitsWriteOnlyInsideTheClipAndTheBitmap)
{
    const short kFar = 32767;
    const short kNear = -32768;
    // The fifth cable spans 65535 columns, more than a 16-bit difference can hold. In the straight
    // styles it also passes through the bitmap at origin (0, 0), near row 22, so drawing takes
    // place there with extreme end points.
    const TPixel ends[][2] = {
        {{kFar, kFar}, {static_cast<short>(kFar - 20), static_cast<short>(kFar - 35)}},
        {{kNear, kNear}, {static_cast<short>(kNear + 30), static_cast<short>(kNear + 12)}},
        {{kFar, kNear}, {static_cast<short>(kFar - 4000), static_cast<short>(kNear + 4000)}},
        {{kFar, 10}, {static_cast<short>(kFar - 3), 40}},
        {{kNear, 20}, {kFar, 24}},
        {{0, kFar}, {30, static_cast<short>(kFar - 1)}},
        {{static_cast<short>(kFar - 4000), static_cast<short>(kFar - 3000)}, {kFar, kFar}},
        {{kNear, 30}, {20, 30}},
    };
    const CCableRenderer::ERenderStyle styles[] = {
        CCableRenderer::kStraight3DStyle, CCableRenderer::kSnake3DStyle,
        CCableRenderer::kStraightSlimStyle, CCableRenderer::kSnakeSlimStyle};
    // The 48 by 48 bitmap lies at zero, ends at the upper limit 32767, or starts at the lower
    // limit.
    const TPixel origins[] = {
        {0, 0}, {static_cast<short>(kFar - 48), static_cast<short>(kFar - 48)}, {kNear, kNear}};
    for (const TPixel origin : origins)
    {
        for (const auto style : styles)
        {
            CCableRenderer renderer;
            renderer.SetRenderStyle(style);
            // A new id per cable keeps the connector pairs distinct, so the renderer holds eight
            // separate cables.
            unsigned char id = 0;
            for (const auto& end : ends)
            {
                renderer.Add(NSFile_V7::CConnector(id, 0, true), end[0],
                             NSFile_V7::CConnector(id, 1, false), end[1], NSFile_V11::kCableColor0);
                ++id;
            }
            CBitmap32 bitmap(48, 48);
            Fill(bitmap, kBackground);
            bitmap.SetOriginPos(origin.x, origin.y);
            renderer.Render(CLocalRect(kNear, kNear, kFar, kFar), &bitmap);
            // A clip of the bitmap's middle: the border stays untouched.
            CBitmap32 framed(48, 48);
            Fill(framed, kBackground);
            framed.SetOriginPos(origin.x, origin.y);
            const CLocalRect r = framed.GetRect();
            const CLocalRect middle(static_cast<short>(r.fLeft + 8), static_cast<short>(r.fTop + 8),
                                    static_cast<short>(r.fRight - 8),
                                    static_cast<short>(r.fBottom - 8));
            renderer.Render(middle, &framed);
            for (int y = 0; y < 48; ++y)
            {
                for (int x = 0; x < 48; ++x)
                {
                    // Leaves out the 32 by 32 pixels of the clip, so what is checked is the frame
                    // of 8 pixels around them.
                    if (x >= 8 && x < 40 && y >= 8 && y < 40)
                        continue;
                    ASSERT_EQ(PixelAt(framed, r.fLeft + x, r.fTop + y), kBackground)
                        << "style " << style << " origin " << origin.x << ", " << x << ", " << y;
                }
            }
        }
    }
}

} // namespace
} // namespace NSCableTest
