/*
 * Draws each combination of depth, operation, place and pen twice and compares the memory. The
 * real CRaster call goes through a port onto one surface; on a second surface with the same
 * starting bytes, ModelPixel changes the pixels that the operation's shape and the place's clip
 * both contain. Operations, Places and kPens are the tables behind the loops, so a new row in one
 * of them is tested against all of the others. A new operation must bring both its call and an
 * independent description of its shape.
 */
#include "DrawTestSupport.h"
#include "platform/draw/CPixel.h"
#include "platform/draw/CRaster.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <optional>
#include <string>
#include <vector>

using namespace NSPlatform;
using namespace DrawTest;

// Every plain fill against a pixel-by-pixel model of the pen: each depth,
// each pen mode, spans inside the surface, across its edges, in one byte of a
// 1-bit row or across several, clipped by a rectangle or by a region of
// several spans a row, with an origin. The surface starts as noise (spare
// bytes and row padding included), so that a pixel written that should not
// be, or a neighbour's bits or bytes touched, shows.
namespace
{

// Rows are padded to 4 bytes, so this width leaves unused bytes at three depths: 5 of 8 bytes are
// used at 1 bit, 37 of 40 at 8 bits and 74 of 76 at 16 bits.
constexpr int kWidth = 37; // not a multiple of 8, 4 or 2
constexpr int kHeight = 11;

// The pixel at surface (x, y) after the pen has met it, by the documented
// rules, one pixel at a time.
void ModelPixel(CSurface& s, int x, int y, SColor colour, EPenMode mode)
{
    std::uint8_t* row = s.Row(y);
    const std::uint8_t r = colour.RedByte(), g = colour.GreenByte(), b = colour.BlueByte();
    const bool xorMode = mode == EPenMode::kXor;
    switch (s.Depth())
    {
    case 1:
    {
        // The leftmost pixel is the high bit: x = 10 is in byte 1 with the mask 0x80 >> 2 = 0x20.
        const auto bit = static_cast<std::uint8_t>(0x80 >> (x % 8));
        // One bit holds only dark or light. A dark pen sets the bit, or flips it in xor mode; a
        // light pen clears it, or leaves it alone in xor mode.
        const bool black = CPixel::IsDark(r, g, b);
        if (xorMode)
            row[x / 8] = static_cast<std::uint8_t>(row[x / 8] ^ (black ? bit : 0));
        else
            row[x / 8] =
                static_cast<std::uint8_t>(black ? (row[x / 8] | bit) : (row[x / 8] & ~bit));
        return;
    }
    case 8:
    {
        const std::uint8_t index = s.Table()->NearestIndex(r, g, b);
        // Xor works on the table index, not on the colour, so the result depends on the order of
        // the table.
        row[x] = xorMode ? static_cast<std::uint8_t>(row[x] ^ index) : index;
        return;
    }
    case 16:
    {
        std::uint16_t w;
        // The word is in the machine's own byte order; memcpy reads it from a byte row without any
        // alignment demand.
        std::memcpy(&w, row + 2 * x, 2);
        const std::uint16_t pen = CPixel::Pack16(r, g, b);
        // The pen's complement is applied within the 15 colour bits: a black pen, 0, flips them
        // all and a white one, 0x7FFF, flips none. The top bit of the noise survives xor but is
        // overwritten by copy.
        w = xorMode ? static_cast<std::uint16_t>(w ^ pen ^ 0x7FFF) : pen;
        std::memcpy(row + 2 * x, &w, 2);
        return;
    }
    default:
        if (xorMode)
        {
            // Byte 0 is left out here, so xor keeps the spare byte, while copy below sets it to 0.
            // The cast drops the high bits that ~ sets when r is promoted to int.
            row[4 * x + 1] = static_cast<std::uint8_t>(row[4 * x + 1] ^ ~r);
            row[4 * x + 2] = static_cast<std::uint8_t>(row[4 * x + 2] ^ ~g);
            row[4 * x + 3] = static_cast<std::uint8_t>(row[4 * x + 3] ^ ~b);
        }
        else
        {
            row[4 * x] = 0;
            row[4 * x + 1] = r;
            row[4 * x + 2] = g;
            row[4 * x + 3] = b;
        }
        return;
    }
}

// Takes whole rows, so the comparison also covers padding that belongs to no pixel.
std::vector<std::uint8_t> Bytes(const CSurface& s)
{
    return std::vector<std::uint8_t>(s.Base(), s.Base() + std::size_t(s.RowBytes()) *
                                                              std::size_t(s.Height()));
}

// Noise in every byte, the same for each run.
void FillWithNoise(CSurface& s)
{
    // The fixed start value gives both surfaces of a case the same bytes; without that the
    // comparison would mean nothing. The top byte is used because the low bits of such a generator
    // repeat after short cycles.
    std::uint32_t state = 0x9E3779B9u;
    std::uint8_t* p = s.Base();
    for (std::size_t i = 0; i < std::size_t(s.RowBytes()) * std::size_t(s.Height()); ++i)
    {
        state = state * 1664525u + 1013904223u;
        p[i] = static_cast<std::uint8_t>(state >> 24);
    }
}

// Where the operation draws: a test on local coordinates.
using Shape = std::function<bool(int x, int y)>;

struct SPlace
{
    const char* name;
    SPixelRect rect;                 // the rectangle drawn (local coordinates)
    // None and an empty region are different cases: the first leaves the port's clip as it is, the
    // second lets nothing through.
    std::optional<CBandRegion> clip; // none: the port's wide clip
    // The origin is the local coordinate of the surface's top-left pixel, so surface x is local x
    // minus originX.
    int originX = 0;
    int originY = 0;
};

CBandRegion Comb()
{
    // Three columns on alternate rows and one rectangle: several spans a row,
    // bands of different spans.
    CBandRegion comb;
    for (int x : {2, 9, 20})
        comb.Union(CBandRegion(SPixelRect{x, 0, x + 4, 7}));
    // Rows 0 to 4 have the spans 2-5, 9-12 and 20-23. In rows 5 and 6 the last becomes 15-32, as
    // this rectangle swallows the third column; rows 7 to 9 have 15-32 alone.
    comb.Union(CBandRegion(SPixelRect{15, 5, 33, 10}));
    return comb;
}

// Right and bottom are exclusive, so {5, 4, 6, 5} is one pixel. The narrow widths try short runs,
// and the byte cases try the partial masks of 1-bit rows: 9 to 14 stays inside byte 1, 8 to 16 is
// exactly byte 1. For the first origin case, local 95 to 120 less 100 is -5 to 20, so surface
// columns 0 to 19 are drawn.
std::vector<SPlace> Places()
{
    return {
        {"inside", SPixelRect{3, 2, 17, 9}, {}},
        {"one pixel", SPixelRect{5, 4, 6, 5}, {}},
        {"top-left corner pixel", SPixelRect{0, 0, 1, 1}, {}},
        {"bottom-right corner pixel", SPixelRect{kWidth - 1, kHeight - 1, kWidth, kHeight}, {}},
        {"over the left and top edges", SPixelRect{-5, -3, 4, 6}, {}},
        {"over the right and bottom edges", SPixelRect{30, 7, 60, 40}, {}},
        {"larger than the surface", SPixelRect{-100, -100, 100, 100}, {}},
        {"all outside", SPixelRect{kWidth, 0, kWidth + 5, 4}, {}},
        {"in one byte of a 1-bit row", SPixelRect{9, 1, 14, 8}, {}},
        {"byte to byte", SPixelRect{8, 1, 16, 3}, {}},
        {"across two byte boundaries", SPixelRect{7, 0, 25, 11}, {}},
        {"one column", SPixelRect{12, 0, 13, kHeight}, {}},
        {"two columns", SPixelRect{12, 0, 14, kHeight}, {}},
        {"four columns", SPixelRect{12, 0, 16, kHeight}, {}},
        {"five columns", SPixelRect{12, 0, 17, kHeight}, {}},
        {"one row", SPixelRect{0, 5, kWidth, 6}, {}},
        {"clipped by a rectangle", SPixelRect{0, 0, 30, 11}, CBandRegion(SPixelRect{4, 3, 11, 50})},
        {"clipped by a region", SPixelRect{1, 1, 36, 10}, Comb()},
        {"clipped to nothing", SPixelRect{0, 0, 10, 10}, CBandRegion()},
        {"with an origin", SPixelRect{95, 48, 120, 56}, {}, 100, 50},
        {"with an origin and a region", SPixelRect{95, 48, 140, 70}, Comb(), -3, 2},
    };
}

struct SPen
{
    const char* name;
    SColor colour;
    EPenMode mode;
};

// Black and white are the extremes of xor: black inverts every colour bit at 16 and 32 bits, white
// changes nothing. The mixed colour differs in each channel, so swapped channels would show.
const SPen kPens[] = {
    {"black copy", kBlack, EPenMode::kCopy},
    {"white copy", kWhite, EPenMode::kCopy},
    {"colour copy", SColor{0x1234, 0x8000, 0xFEDC}, EPenMode::kCopy},
    {"black xor", kBlack, EPenMode::kXor},
    {"white xor", kWhite, EPenMode::kXor},
    {"colour xor", SColor{0x1234, 0x8000, 0xFEDC}, EPenMode::kXor},
    {"red xor", kRed, EPenMode::kXor},
};

// An operation of the pen, with the shape it covers for a place.
struct SOperation
{
    const char* name;
    std::function<void(CPort&, const SPlace&)> draw;
    std::function<Shape(const SPlace&)> shape;
    // Set for the erase operations, which must ignore the pen: the model then uses the back colour
    // in copy mode.
    bool usesBackColour = false;
};

Shape InRect(const SPixelRect& r)
{
    // The rectangle is captured by value, so the shape does not depend on the place staying alive.
    return [r](int x, int y) { return r.Contains(x, y); };
}

std::vector<SOperation> Operations()
{
    return {
        {"FillRect", [](CPort& p, const SPlace& at) { CRaster::FillRect(p, at.rect); },
         [](const SPlace& at) { return InRect(at.rect); }},
        {"FrameRect", [](CPort& p, const SPlace& at) { CRaster::FrameRect(p, at.rect); },
         [](const SPlace& at)
         {
             const SPixelRect r = at.rect;
             // Thin rectangles are all frame: columns 12 to 14 inset by 1 become 13 to 13, which
             // contains no x.
             return Shape([r](int x, int y)
                          { return r.Contains(x, y) && !r.Inset(1).Contains(x, y); });
         }},
        {"EraseRect", [](CPort& p, const SPlace& at) { CRaster::EraseRect(p, at.rect); },
         [](const SPlace& at) { return InRect(at.rect); }, true},
        {"FillRegion of the rectangle",
         [](CPort& p, const SPlace& at) { CRaster::FillRegion(p, CBandRegion(at.rect)); },
         [](const SPlace& at) { return InRect(at.rect); }},
        // The rectangle without a cross through it: a region of several
        // bands and spans.
        {"FillRegion with a hole",
         [](CPort& p, const SPlace& at)
         {
             // The cross is column left + 2 and row top + 2. In a one-pixel rectangle both lie
             // outside, so nothing is removed and the region stays whole, as the shape below also
             // says.
             CBandRegion area(at.rect);
             const SPixelRect r = at.rect;
             area.Subtract(CBandRegion(SPixelRect{r.left + 2, r.top, r.left + 3, r.bottom}));
             area.Subtract(CBandRegion(SPixelRect{r.left, r.top + 2, r.right, r.top + 3}));
             CRaster::FillRegion(p, area);
         },
         [](const SPlace& at)
         {
             const SPixelRect r = at.rect;
             return Shape([r](int x, int y)
                          { return r.Contains(x, y) && x != r.left + 2 && y != r.top + 2; });
         }},
        {"EraseRegion with a hole",
         [](CPort& p, const SPlace& at)
         {
             CBandRegion area(at.rect);
             const SPixelRect r = at.rect;
             // Removes the single pixel one step in from the top-left corner, which splits that
             // row into two spans when the rectangle is wide enough.
             area.Subtract(CBandRegion(SPixelRect{r.left + 1, r.top + 1, r.left + 2, r.top + 2}));
             CRaster::EraseRegion(p, area);
         },
         [](const SPlace& at)
         {
             const SPixelRect r = at.rect;
             return Shape([r](int x, int y)
                          { return r.Contains(x, y) && !(x == r.left + 1 && y == r.top + 1); });
         },
         true},
        {"horizontal Line along the top",
         [](CPort& p, const SPlace& at)
         {
             // Line draws both end pixels, so the last x is right - 1. An empty rectangle has to
             // be skipped, because a line always has at least one pixel.
             if (!at.rect.IsEmpty())
                 CRaster::Line(p, at.rect.left, at.rect.top, at.rect.right - 1, at.rect.top);
         },
         [](const SPlace& at)
         {
             const SPixelRect r = at.rect;
             return Shape([r](int x, int y) { return r.Contains(x, y) && y == r.top; });
         }},
    };
}

std::unique_ptr<CSurface> MakeSurface(int depth)
{
    if (depth == 8)
        return std::make_unique<CSurface>(kWidth, kHeight, GreyTable());
    return std::make_unique<CSurface>(kWidth, kHeight, depth);
}

} // namespace

TEST(CRasterFill, EveryFillMatchesThePixelByPixelModel)
{
    const SColor back{0x4321, 0xA0A0, 0x0F0F};
    for (int depth : {1, 8, 16, 32})
        for (const SOperation& op : Operations())
            for (const SPlace& place : Places())
                for (const SPen& pen : kPens)
                {
                    // Names the case in a failure message; with 4 x 7 x 21 x 7 = 4116 cases the
                    // byte dump alone would not tell which one it was.
                    SCOPED_TRACE(std::string("depth ") + std::to_string(depth) + ", " + op.name +
                                 ", " + place.name + ", " + pen.name);
                    std::unique_ptr<CSurface> drawn = MakeSurface(depth);
                    std::unique_ptr<CSurface> model = MakeSurface(depth);
                    FillWithNoise(*drawn);
                    FillWithNoise(*model);

                    CPort port(drawn.get());
                    port.SetOrigin(place.originX, place.originY);
                    if (place.clip)
                        port.SetClip(*place.clip);
                    port.SetForeColor(pen.colour);
                    port.SetBackColor(back);
                    port.SetPenMode(pen.mode);
                    op.draw(port, place);

                    const Shape inShape = op.shape(place);
                    const SColor colour = op.usesBackColour ? back : pen.colour;
                    const EPenMode mode = op.usesBackColour ? EPenMode::kCopy : pen.mode;
                    for (int y = 0; y < kHeight; ++y)
                        for (int x = 0; x < kWidth; ++x)
                        {
                            // Goes from surface to local coordinates, in which both the clip and
                            // the shape are given.
                            const int lx = x + place.originX, ly = y + place.originY;
                            const bool inClip = !place.clip || place.clip->ContainsPoint(lx, ly);
                            if (inClip && inShape(lx, ly))
                                ModelPixel(*model, x, y, colour, mode);
                        }
                    // A fatal check, so the test stops at the first case that differs instead of
                    // printing thousands.
                    ASSERT_EQ(Bytes(*drawn), Bytes(*model));
                }
}
