/*
 * Draws frames, header cells and icons of the theme as solid rectangles in the port's local
 * coordinates. The public methods first set up a CStateSaver, because the Frame and Fill helpers
 * leave the fore colour and pen mode changed. Alert icons are computed from shapes on a 32 x 32
 * grid and scaled, small icons are read from character grids at fixed size; both are filled one
 * pixel at a time, skipping the background.
 */
#include "platform/draw/CThemeParts.h"

#include "platform/draw/CRaster.h"

#include <cstdlib>
#include <string_view>

namespace NSPlatform
{

namespace
{

SColor Grey(std::uint16_t v)
{
    return SColor{v, v, v};
}

// Saves the port's settings and puts them back.
class CStateSaver
{
public:
    // Holds a copy of the settings but only a reference to the port, which must outlive it.
    explicit CStateSaver(CPort& port) : fPort(port), fState(port.State()) {}
    // Being a destructor, this also runs on an early return or when drawing throws.
    ~CStateSaver() { fPort.SetState(fState); }

private:
    CPort& fPort;
    SPortState fState;
};

void Frame(CPort& port, const SPixelRect& r, SColor c)
{
    port.SetForeColor(c);
    // Set each time, as a port left in kXor would invert pixels instead of colouring them.
    port.SetPenMode(EPenMode::kCopy);
    CRaster::FrameRect(port, r);
}

void Fill(CPort& port, const SPixelRect& r, SColor c)
{
    port.SetForeColor(c);
    port.SetPenMode(EPenMode::kCopy);
    CRaster::FillRect(port, r);
}

// The colour of the icon's 32 x 32 design at (u, v), or false for background.
bool IconPixel(CThemeParts::EAlertIcon icon, int u, int v, SColor& out)
{
    // Distances from the centre of the grid to the pixel's centre, doubled to stay whole: u 15 and
    // 16 both give 1, u 0 and 31 both give 31. They are always odd, which keeps the shapes
    // symmetrical.
    const int du = std::abs(2 * u + 1 - 32), dv = std::abs(2 * v + 1 - 32); // doubled distances
    switch (icon)
    {
    case CThemeParts::EAlertIcon::kStop:
        // A square with its corners cut by the sum of the distances: du up to 28 keeps columns 2
        // to 29.
        if (du > 28 || dv > 28 || du + dv > 40)
            return false;
        out = (dv <= 5 && du <= 19) ? Grey(0xFFFF) : SColor{0xCCCC, 0x1111, 0x1111};
        // Comes after the fill and replaces it on the outermost pixels, giving a dark rim.
        if (du > 26 || dv > 26 || du + dv > 38)
            out = SColor{0x6666, 0, 0};
        return true;
    case CThemeParts::EAlertIcon::kNote:
    {
        // A disc of radius 14, compared as squares in doubled units; the rim below is what lies
        // beyond radius 13.
        if (du * du + dv * dv > 28 * 28)
            return false;
        const bool dot = (u - 16) * (u - 16) + (v - 9) * (v - 9) <= 5;
        const bool stem = u >= 14 && u < 18 && v >= 13 && v < 25;
        out = (dot || stem) ? Grey(0xFFFF) : SColor{0x2222, 0x5555, 0xCCCC};
        if (du * du + dv * dv > 26 * 26)
            out = SColor{0x1111, 0x2222, 0x6666};
        return true;
    }
    case CThemeParts::EAlertIcon::kCaution:
    {
        if (v < 2 || v > 29)
            return false;
        // Grows from 0 at row 2 to 28 at row 29, so the triangle is 2 pixels wide at the top and
        // 30 at the bottom. At row 15 it is 13, which keeps columns 9 to 22 and makes 9 and 22 the
        // edge.
        const int half = (v - 2) * 28 / 27; // doubled half-width at this row
        if (du > half + 1)
            return false;
        const bool edge = du > half - 2 || v >= 28;
        const bool mark =
            (u >= 15 && u < 17 && v >= 10 && v < 21) || (u >= 15 && u < 17 && v >= 23 && v < 26);
        out = (edge || mark) ? Grey(0) : SColor{0xFFFF, 0xCCCC, 0};
        return true;
    }
    }
    // Reached only by a value outside the enumeration, which draws nothing.
    return false;
}

// The small icons, one row a string: '.' background, '#' black, 'w' white,
// 's' grey, 'c' folder blue, 'd' dark blue, 'g' green, 'r' red, 'y' yellow.
using TSmallIcon = std::string_view[16];

constexpr TSmallIcon kVolumeIcon = {
    "................", "................", "................", "................",
    "..############..", ".#wwwwwwwwwwww#.", ".#ssssssssssss#.", ".#ssssssssssss#.",
    ".#ssssssssssgs#.", ".#ssssssssssss#.", ".##############.", "..##........##..",
    "................", "................", "................", "................",
};
constexpr TSmallIcon kFolderIcon = {
    "................", "................", "..#####.........", ".#ccccc#........",
    "#ddddddd######..", "#cccccccccccc#..", "#cccccccccccc#..", "#cccccccccccc#..",
    "#cccccccccccc#..", "#cccccccccccc#..", "#cccccccccccc#..", "#cccccccccccc#..",
    "##############..", "................", "................", "................",
};
constexpr TSmallIcon kPatchDocumentIcon = {
    "..#########.....", "..#wwwwwww##....", "..#wwwwwww#w#...", "..#wwwwwww####..",
    "..#wwwwwwwwww#..", "..#www###www#...", "..#ww#sss#ww#...", "..#w#sssss#w#...",
    "..#w#ss#ss#w#...", "..#w#sssss#w#...", "..#ww#sss#ww#...", "..#www###www#...",
    "..#wwwwwwwwww#..", "..#wwwwwwwwww#..", "..############..", "................",
};
constexpr TSmallIcon kPerformanceDocumentIcon = {
    "..#########.....", "..#wwwwwww##....", "..#wwwwwww#w#...", "..#wwwwwww####..",
    "..#wwwwwwwwww#..", "..#wrrrrrrrrw#..", "..#wwwwwwwwww#..", "..#wggggggggw#..",
    "..#wwwwwwwwww#..", "..#wddddddddw#..", "..#wwwwwwwwww#..", "..#wyyyyyyyyw#..",
    "..#wwwwwwwwww#..", "..#wwwwwwwwww#..", "..############..", "................",
};
constexpr TSmallIcon kOtherFileIcon = {
    "..#########.....", "..#wwwwwww##....", "..#wwwwwww#w#...", "..#wwwwwww####..",
    "..#wwwwwwwwww#..", "..#wwwwwwwwww#..", "..#wwwwwwwwww#..", "..#wwwwwwwwww#..",
    "..#wwwwwwwwww#..", "..#wwwwwwwwww#..", "..#wwwwwwwwww#..", "..#wwwwwwwwww#..",
    "..#wwwwwwwwww#..", "..#wwwwwwwwww#..", "..############..", "................",
};

// DrawSystemIcon indexes rows without a bounds check. A row of the wrong length, or one missing
// and therefore empty, fails here at compile time.
constexpr bool IsSixteenSquare(const TSmallIcon& icon)
{
    for (std::string_view row : icon)
        if (row.size() != 16)
            return false;
    return true;
}
// A new icon has to be added to this list to be checked.
static_assert(IsSixteenSquare(kVolumeIcon) && IsSixteenSquare(kFolderIcon) &&
              IsSixteenSquare(kPatchDocumentIcon) && IsSixteenSquare(kPerformanceDocumentIcon) &&
              IsSixteenSquare(kOtherFileIcon));

const TSmallIcon& SmallIcon(CThemeParts::ESystemIcon icon)
{
    switch (icon)
    {
    case CThemeParts::ESystemIcon::kVolume:
        return kVolumeIcon;
    case CThemeParts::ESystemIcon::kFolder:
        return kFolderIcon;
    case CThemeParts::ESystemIcon::kPatchDocument:
        return kPatchDocumentIcon;
    case CThemeParts::ESystemIcon::kPerformanceDocument:
        return kPerformanceDocumentIcon;
    case CThemeParts::ESystemIcon::kOtherFile:
        return kOtherFileIcon;
    }
    // Values outside the enumeration get the plain file icon.
    return kOtherFileIcon;
}

// The colour of a small icon's pixel, or false for background.
bool SmallIconColour(char code, SColor& out)
{
    switch (code)
    {
    case '#':
        out = Grey(0);
        return true;
    case 'w':
        out = Grey(0xFFFF);
        return true;
    case 's':
        out = Grey(0xAAAA);
        return true;
    case 'c':
        out = SColor{0x9999, 0xCCCC, 0xFFFF};
        return true;
    case 'd':
        out = SColor{0x3333, 0x6666, 0xCCCC};
        return true;
    case 'g':
        out = SColor{0x0000, 0xAAAA, 0x0000};
        return true;
    case 'r':
        out = SColor{0xDDDD, 0x2222, 0x2222};
        return true;
    case 'y':
        out = SColor{0xEEEE, 0xCCCC, 0x0000};
        return true;
    // Any unlisted letter counts as background too, and out is left untouched.
    default:
        return false; // '.': the background shows
    }
}

} // namespace

void CThemeParts::DrawPrimaryGroup(CPort& port, const SPixelRect& rect, bool active)
{
    CStateSaver saver(port);
    // This frame is rect moved by (1, 1): its left and top lines fall inside the grey ones, its
    // right and bottom lines just outside. For 0, 0, 10, 10 the grey right line is column 9 and
    // the white one column 10. Grey is drawn second to win where they cross.
    Frame(port, rect.Offset(1, 1), Grey(0xFFFF));
    Frame(port, rect, active ? Grey(0x9999) : Grey(0xC4C4));
}

void CThemeParts::DrawListBoxFrame(CPort& port, const SPixelRect& rect, bool active)
{
    CStateSaver saver(port);
    // A negative inset grows the rectangle: 10, 10, 50, 30 becomes 9, 9, 51, 31.
    Frame(port, rect.Inset(-1), active ? Grey(0x8E8E) : Grey(0xBDBD));
}

void CThemeParts::DrawFocusRing(CPort& port, const SPixelRect& rect, bool on)
{
    CStateSaver saver(port);
    // Erasing relies on the port's back colour matching the surroundings. The pixel next to rect
    // is not touched, so the line of DrawListBoxFrame survives.
    const SColor colour = on ? SColor{0x6D6D, 0x9B9B, 0xD9D9} : port.State().back;
    Frame(port, rect.Inset(-3), colour);
    Frame(port, rect.Inset(-2), colour);
}

void CThemeParts::DrawListHeaderCell(CPort& port, const SPixelRect& rect, bool active)
{
    if (rect.IsEmpty())
        return;
    CStateSaver saver(port);
    Fill(port, rect, active ? Grey(0xE8E8) : Grey(0xF4F4));
    Fill(port, SPixelRect{rect.left, rect.bottom - 1, rect.right, rect.bottom},
         active ? Grey(0xA0A0) : Grey(0xCCCC));
    // Stops one row short so that the bottom line runs the full width: in a cell 0, 0, 60, 16 this
    // is column 59, rows 0 to 14.
    Fill(port, SPixelRect{rect.right - 1, rect.top, rect.right, rect.bottom - 1}, Grey(0xC4C4));
}

void CThemeParts::DrawAlertIcon(CPort& port, const SPixelRect& rect, EAlertIcon icon)
{
    // Also keeps the divisions by w and h below from dividing by zero.
    if (rect.IsEmpty())
        return;
    CStateSaver saver(port);
    const int w = rect.Width(), h = rect.Height();
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
        {
            SColor c;
            // Takes the nearest design pixel without smoothing: at width 16, x 5 reads column 10
            // and every second column is skipped; at width 64 it reads column 2 and each column
            // shows twice.
            if (IconPixel(icon, x * 32 / w, y * 32 / h, c))
                Fill(port,
                     SPixelRect{rect.left + x, rect.top + y, rect.left + x + 1, rect.top + y + 1},
                     c);
        }
}

void CThemeParts::DrawSystemIcon(CPort& port, const SPixelRect& rect, ESystemIcon icon,
                                 bool selected)
{
    CStateSaver saver(port);
    const TSmallIcon& rows = SmallIcon(icon);
    // The rectangle's edges end the loops, so a smaller one cuts the icon and an empty one draws
    // nothing.
    for (int y = 0; y < 16 && rect.top + y < rect.bottom; ++y)
        for (int x = 0; x < 16 && rect.left + x < rect.right; ++x)
        {
            SColor c;
            if (!SmallIconColour(rows[y][static_cast<std::size_t>(x)], c))
                continue;
            // Halving turns the folder blue 0x9999, 0xCCCC, 0xFFFF into 0x4CCC, 0x6666, 0x7FFF;
            // black stays black.
            if (selected)
                c = SColor{static_cast<std::uint16_t>(c.red / 2),
                           static_cast<std::uint16_t>(c.green / 2),
                           static_cast<std::uint16_t>(c.blue / 2)};
            Fill(port,
                 SPixelRect{rect.left + x, rect.top + y, rect.left + x + 1, rect.top + y + 1}, c);
        }
}

} // namespace NSPlatform
