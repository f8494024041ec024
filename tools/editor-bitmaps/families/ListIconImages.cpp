// The icons of the browser's flash bank lists, "cicn" 1000 to 1004, 16 x 16
// each: a patch (1000), a bank with entries shown closed (1001), a
// performance (1002), the open bank (1003) and an empty bank (1004). Drawn
// with the key colour transparent: the bottom-left pixel, magenta, marks
// the pixels not drawn.

#include "tools/editor-bitmaps/CImageSet.h"

#include <string_view>

namespace NSEditorBitmaps
{
namespace
{

constexpr int kSize = 16;
using TIcon = std::string_view[kSize];

// One row a string: '.' key, '#' black, 'w' white, 'b' blue, 'r' red,
// 'g' green, 'c' cyan, 'y' folder yellow, 'o' its shade, 'l' light yellow.
SRgb Colour(char code)
{
    switch (code)
    {
    case '#':
        return SRgb{0x00, 0x00, 0x00};
    case 'w':
        return SRgb{0xFF, 0xFF, 0xFF};
    case 'b':
        return SRgb{0x33, 0x55, 0xCC};
    case 'r':
        return SRgb{0xDD, 0x22, 0x22};
    case 'g':
        return SRgb{0x11, 0xAA, 0x33};
    case 'c':
        return SRgb{0x11, 0xAA, 0xCC};
    case 'y':
        return SRgb{0xF0, 0xC8, 0x30};
    case 'o':
        return SRgb{0xC8, 0x96, 0x18};
    case 'l':
        return SRgb{0xFF, 0xE8, 0x90};
    default:
        return SRgb{0xFF, 0x00, 0xFF}; // '.': the key
    }
}

constexpr bool IsSquare(TIcon const& rows)
{
    for (std::string_view row : rows)
        if (row.size() != kSize)
            return false;
    return true;
}

CImage Icon(TIcon const& rows)
{
    CImage image(kSize, kSize);
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x)
            image.SetPixel(x, y, Colour(rows[y][static_cast<std::size_t>(x)]));
    return image;
}

// A page with a folded corner and lines of text.
constexpr TIcon kPatch = {
    "..#########.....", "..#wwwwwww##....", "..#wwwwwww#w#...", "..#wwwwwww####..",
    "..#wwwwwwwwww#..", "..#wbbbbbbbbw#..", "..#wwwwwwwwww#..", "..#wbbbbbbbww#..",
    "..#wwwwwwwwww#..", "..#wbbbbbbbbw#..", "..#wwwwwwwwww#..", "..#wbbbbbwwww#..",
    "..#wwwwwwwwww#..", "..#wwwwwwwwww#..", "..############..", "................",
};
// The same page with the four slots' bars.
constexpr TIcon kPerformance = {
    "..#########.....", "..#wwwwwww##....", "..#wwwwwww#w#...", "..#wwwwwww####..",
    "..#wwwwwwwwww#..", "..#wrrrrrrrrw#..", "..#wwwwwwwwww#..", "..#wggggggggw#..",
    "..#wwwwwwwwww#..", "..#wbbbbbbbbw#..", "..#wwwwwwwwww#..", "..#wccccccccw#..",
    "..#wwwwwwwwww#..", "..#wwwwwwwwww#..", "..############..", "................",
};
// A closed folder.
constexpr TIcon kClosedBank = {
    "................", "................", "..#####.........", ".#ooooo#........",
    "#yyyyyyy######..", "#yyyyyyyyyyyyy#.", "#yyyyyyyyyyyyy#.", "#yyyyyyyyyyyyy#.",
    "#yyyyyyyyyyyyy#.", "#yyyyyyyyyyyyy#.", "#yyyyyyyyyyyyy#.", "#yyyyyyyyyyyyy#.",
    "#yyyyyyyyyyyyy#.", "###############.", "................", "................",
};
// A folder with its front flap open.
constexpr TIcon kOpenBank = {
    "................", "................", "..#####.........", ".#ooooo#........",
    "#ooooooo#####...", "#ooooooooooo#...", "#oo############.", "#o#llllllllllll#",
    "#o#lllllllllll#.", "##lllllllllll#..", "##llllllllll#...", "#lllllllllll#...",
    "#############...", "................", "................", "................",
};
// A closed folder with nothing in it: white.
constexpr TIcon kEmptyBank = {
    "................", "................", "..#####.........", ".#wwwww#........",
    "#wwwwwww######..", "#wwwwwwwwwwwww#.", "#wwwwwwwwwwwww#.", "#wwwwwwwwwwwww#.",
    "#wwwwwwwwwwwww#.", "#wwwwwwwwwwwww#.", "#wwwwwwwwwwwww#.", "#wwwwwwwwwwwww#.",
    "#wwwwwwwwwwwww#.", "###############.", "................", "................",
};
static_assert(IsSquare(kPatch) && IsSquare(kPerformance) && IsSquare(kClosedBank) &&
              IsSquare(kOpenBank) && IsSquare(kEmptyBank));

} // namespace

void AddListIconImages(CImageSet& set)
{
    set.Add("cicn", 1000, "list patch", Icon(kPatch));
    set.Add("cicn", 1001, "list closed bank", Icon(kClosedBank));
    set.Add("cicn", 1002, "list performance", Icon(kPerformance));
    set.Add("cicn", 1003, "list open bank", Icon(kOpenBank));
    set.Add("cicn", 1004, "list empty bank", Icon(kEmptyBank));
}

} // namespace NSEditorBitmaps
