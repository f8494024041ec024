// The module icon sheet, "VMTB" 264: one 22 x 22 icon per module type of the
// toolbar on a 23-pixel grid, 10 icons a row; type t has its icon's top-left
// corner at (23 x (t mod 10), 23 x (t div 10)). An icon is its category's
// colour in a one-pixel dark frame, with a glyph of two or three letters of
// the type's name in black or white, whichever reads better on the colour.
// Every other pixel, the unused cells and the grid's gaps included, is the
// key colour (magenta). The sheet is as high as the largest type id needs.

#include "tools/editor-bitmaps/CImageSet.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

namespace NSEditorBitmaps
{
namespace
{

struct SIconCategory
{
    std::uint16_t fRed; // 16-bit components, as the catalogue gives them
    std::uint16_t fGreen;
    std::uint16_t fBlue;
};

struct SIconType
{
    int fType;
    int fCategory;
    char const* fName;
};

#include "IconSheetTable.inc"

constexpr SRgb kKey{0xFF, 0x00, 0xFF};
constexpr SRgb kFrame{0x30, 0x30, 0x30};
constexpr SRgb kBlack{0x00, 0x00, 0x00};
constexpr SRgb kWhite{0xFF, 0xFF, 0xFF};
constexpr int kIcon = 22;
constexpr int kGrid = 23;
constexpr int kPerRow = 10;
constexpr int kScale = 2; // each font pixel is 2 x 2 sheet pixels

// A 3 x 5 font of the capitals and digits: one string per character, row
// after row, '#' is ink.
constexpr int kFontWidth = 3;
constexpr int kFontHeight = 5;

std::string_view FontGlyph(char c)
{
    switch (c)
    {
    case 'A':
        return "###"
               "#.#"
               "###"
               "#.#"
               "#.#";
    case 'B':
        return "##."
               "#.#"
               "##."
               "#.#"
               "##.";
    case 'C':
        return "###"
               "#.."
               "#.."
               "#.."
               "###";
    case 'D':
        return "##."
               "#.#"
               "#.#"
               "#.#"
               "##.";
    case 'E':
        return "###"
               "#.."
               "##."
               "#.."
               "###";
    case 'F':
        return "###"
               "#.."
               "##."
               "#.."
               "#..";
    case 'G':
        return "###"
               "#.."
               "#.#"
               "#.#"
               "###";
    case 'H':
        return "#.#"
               "#.#"
               "###"
               "#.#"
               "#.#";
    case 'I':
        return "###"
               ".#."
               ".#."
               ".#."
               "###";
    case 'J':
        return "..#"
               "..#"
               "..#"
               "#.#"
               "###";
    case 'K':
        return "#.#"
               "#.#"
               "##."
               "#.#"
               "#.#";
    case 'L':
        return "#.."
               "#.."
               "#.."
               "#.."
               "###";
    case 'M':
        return "#.#"
               "###"
               "###"
               "#.#"
               "#.#";
    case 'N':
        return "##."
               "#.#"
               "#.#"
               "#.#"
               "#.#";
    case 'O':
        return "###"
               "#.#"
               "#.#"
               "#.#"
               "###";
    case 'P':
        return "###"
               "#.#"
               "###"
               "#.."
               "#..";
    case 'Q':
        return "###"
               "#.#"
               "#.#"
               "###"
               "..#";
    case 'R':
        return "##."
               "#.#"
               "##."
               "#.#"
               "#.#";
    case 'S':
        return "###"
               "#.."
               "###"
               "..#"
               "###";
    case 'T':
        return "###"
               ".#."
               ".#."
               ".#."
               ".#.";
    case 'U':
        return "#.#"
               "#.#"
               "#.#"
               "#.#"
               "###";
    case 'V':
        return "#.#"
               "#.#"
               "#.#"
               "#.#"
               ".#.";
    case 'W':
        return "#.#"
               "#.#"
               "###"
               "###"
               "#.#";
    case 'X':
        return "#.#"
               "#.#"
               ".#."
               "#.#"
               "#.#";
    case 'Y':
        return "#.#"
               "#.#"
               ".#."
               ".#."
               ".#.";
    case 'Z':
        return "###"
               "..#"
               ".#."
               "#.."
               "###";
    case '0':
        return "###"
               "#.#"
               "#.#"
               "#.#"
               "###";
    case '1':
        return ".#."
               "##."
               ".#."
               ".#."
               "###";
    case '2':
        return "###"
               "..#"
               "###"
               "#.."
               "###";
    case '3':
        return "###"
               "..#"
               ".##"
               "..#"
               "###";
    case '4':
        return "#.#"
               "#.#"
               "###"
               "..#"
               "..#";
    case '5':
        return "###"
               "#.."
               "###"
               "..#"
               "###";
    case '6':
        return "###"
               "#.."
               "###"
               "#.#"
               "###";
    case '7':
        return "###"
               "..#"
               "..#"
               "..#"
               "..#";
    case '8':
        return "###"
               "#.#"
               "###"
               "#.#"
               "###";
    case '9':
        return "###"
               "#.#"
               "###"
               "..#"
               "###";
    default:
        throw std::invalid_argument(std::string("no icon glyph for '") + c + "'");
    }
}

// The letters an icon shows: the capitals and digits of the name, at most
// three; a name with fewer than two of them shows its first two letters.
std::string GlyphText(std::string_view name)
{
    std::string marks;
    for (char c : name)
        if ((std::isupper(static_cast<unsigned char>(c)) ||
             std::isdigit(static_cast<unsigned char>(c))) &&
            marks.size() < 3)
            marks += c;
    if (marks.size() >= 2)
        return marks;
    std::string text(name.substr(0, 2));
    for (char& c : text)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

SRgb CategoryColour(SIconCategory const& category)
{
    return SRgb{static_cast<std::uint8_t>(category.fRed >> 8),
                static_cast<std::uint8_t>(category.fGreen >> 8),
                static_cast<std::uint8_t>(category.fBlue >> 8)};
}

// Black on light colours, white on dark ones (perceived brightness).
SRgb InkOn(SRgb face)
{
    const int brightness = 299 * face.r + 587 * face.g + 114 * face.b;
    return brightness >= 128 * 1000 ? kBlack : kWhite;
}

void DrawIcon(CImage& sheet, SIconType const& type)
{
    const int left = kGrid * (type.fType % kPerRow);
    const int top = kGrid * (type.fType / kPerRow);
    const SRgb face = CategoryColour(kIconCategories[type.fCategory]);
    sheet.FillRect(left, top, left + kIcon, top + kIcon, face);
    sheet.FrameRect(left, top, left + kIcon, top + kIcon, kFrame);

    const std::string text = GlyphText(type.fName);
    const int count = static_cast<int>(text.size());
    // Two letters stand two font pixels apart, three one sheet pixel apart,
    // so that three fill the inside of the frame.
    const int gap = count == 2 ? 2 * kScale : 1;
    const int width = count * kFontWidth * kScale + (count - 1) * gap;
    const int height = kFontHeight * kScale;
    const int x0 = left + (kIcon - width) / 2;
    const int y0 = top + (kIcon - height) / 2;
    const SRgb ink = InkOn(face);
    for (int i = 0; i < count; ++i)
    {
        const std::string_view glyph = FontGlyph(text[static_cast<std::size_t>(i)]);
        const int gx = x0 + i * (kFontWidth * kScale + gap);
        for (int y = 0; y < kFontHeight; ++y)
            for (int x = 0; x < kFontWidth; ++x)
                if (glyph[static_cast<std::size_t>(y * kFontWidth + x)] == '#')
                    sheet.FillRect(gx + x * kScale, y0 + y * kScale, gx + (x + 1) * kScale,
                                   y0 + (y + 1) * kScale, ink);
    }
}

CImage Sheet()
{
    int largest = 0;
    for (SIconType const& type : kIconTypes)
        largest = std::max(largest, type.fType);
    CImage sheet(kGrid * kPerRow, kGrid * (largest / kPerRow + 1), kKey);
    for (SIconType const& type : kIconTypes)
        DrawIcon(sheet, type);
    return sheet;
}

} // namespace

void AddIconSheetImages(CImageSet& set)
{
    set.Add("VMTB", 264, "ModuleIcons", Sheet());
}

} // namespace NSEditorBitmaps
