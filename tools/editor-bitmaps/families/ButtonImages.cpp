// The images of the framed buttons, the level-shift button and the
// separator bars: arrows and level-shift faces are drawn with their key
// colour (the bottom-left pixel, here magenta) transparent; the split images
// are drawn opaque on the toolbar face.

#include "tools/editor-bitmaps/CImageSet.h"

#include <string>

namespace NSEditorBitmaps
{
namespace
{

const SRgb kKey{0xFF, 0x00, 0xFF};
const SRgb kInk{0x00, 0x00, 0x00};
const SRgb kToolbarFace{0xD4, 0xD4, 0xD4};
const SRgb kBarLight{0xFF, 0xFF, 0xFF};

enum class EPoint
{
    kUp,
    kDown,
    kLeft,
    kRight
};

// A solid triangle of `size` rows (or columns) pointing the given way, its
// base 2 x size - 1 pixels long, with its top-left corner at (x, y).
void Triangle(CImage& image, int x, int y, int size, EPoint point)
{
    for (int i = 0; i < size; ++i)
    {
        // Row or column i from the tip holds 2i + 1 pixels.
        const int from = size - 1 - i;
        const int to = size - 1 + i;
        for (int j = from; j <= to; ++j)
            switch (point)
            {
            case EPoint::kUp:
                image.SetPixel(x + j, y + i, kInk);
                break;
            case EPoint::kDown:
                image.SetPixel(x + j, y + size - 1 - i, kInk);
                break;
            case EPoint::kLeft:
                image.SetPixel(x + i, y + j, kInk);
                break;
            case EPoint::kRight:
                image.SetPixel(x + size - 1 - i, y + j, kInk);
                break;
            }
    }
}

// A left or right stepper arrow: a 4-column triangle in a one-pixel key
// margin, 6 x 9 pixels; centred in a button half.
CImage SideArrow(EPoint point)
{
    CImage image(6, 9, kKey);
    Triangle(image, 1, 1, 4, point);
    return image;
}

// An up or down stepper arrow: a 3-row triangle, 5 pixels at its base, on
// the middle rows of a 5 x 5 picture. The knobs' and sliders' step buttons
// place it with its top-left corner 2, 2 before their centre, so all of it
// lies in their 9 x 7 inside; the up/down buttons centre it in their halves.
CImage UpDownArrow(EPoint point)
{
    CImage image(5, 5, kKey);
    Triangle(image, 0, 1, 3, point);
    return image;
}

// The level-shift faces, 11 x 8 on the key colour: a zero line across the
// middle and the signal's range as a bar above it (positive), below it
// (negative) or on both sides (bipolar); the inverted forms add a notch at
// the bar's right end.
enum class ERange
{
    kPositive,
    kNegative,
    kBipolar
};

CImage LevelShift(ERange range, bool inverted)
{
    CImage image(11, 8, kKey);
    const int zero = 3;
    image.FillRect(0, zero, 11, zero + 1, kInk);
    const int top = range == ERange::kNegative ? zero + 1 : 0;
    const int bottom = range == ERange::kPositive ? zero : 7;
    image.FillRect(4, top, 7, bottom, kInk);
    if (inverted)
        image.FillRect(8, top, 10, top + 2, kInk);
    return image;
}

// The split-direction images, 12 x 12, opaque: a raised tile with an arrow
// (or two for the restore images).
CImage Split(EPoint point, bool both)
{
    CImage image(12, 12, kToolbarFace);
    image.FillRect(0, 0, 12, 1, kBarLight);
    image.FillRect(0, 0, 1, 12, kBarLight);
    const bool vertical = point == EPoint::kUp || point == EPoint::kDown;
    if (!both)
    {
        Triangle(image, vertical ? 2 : 4, vertical ? 4 : 2, 4, point);
        return image;
    }
    if (vertical)
    {
        Triangle(image, 2, 1, 4, EPoint::kUp);
        Triangle(image, 2, 7, 4, EPoint::kDown);
    }
    else
    {
        Triangle(image, 1, 2, 4, EPoint::kLeft);
        Triangle(image, 7, 2, 4, EPoint::kRight);
    }
    return image;
}

} // namespace

void AddButtonImages(CImageSet& set)
{
    // The drop-down arrow: 5 x 3, its bottom row's corners key.
    CImage dropDown(5, 3, kKey);
    Triangle(dropDown, 0, 0, 3, EPoint::kDown);
    set.Add("VMTB", 525, "DropDownArrow", dropDown);

    set.Add("VMTB", 535, "ArrowDown", UpDownArrow(EPoint::kDown));
    set.Add("VMTB", 536, "ArrowUp", UpDownArrow(EPoint::kUp));
    set.Add("VMTB", 537, "ArrowRight", SideArrow(EPoint::kRight));
    set.Add("VMTB", 538, "ArrowLeft", SideArrow(EPoint::kLeft));

    // Ids in the order of the level-shift values 0..5: 516, 519, 518, 521,
    // 517, 520.
    set.Add("VMTB", 516, "LevelShiftPositive", LevelShift(ERange::kPositive, false));
    set.Add("VMTB", 519, "LevelShiftPositiveInverted", LevelShift(ERange::kPositive, true));
    set.Add("VMTB", 518, "LevelShiftNegative", LevelShift(ERange::kNegative, false));
    set.Add("VMTB", 521, "LevelShiftNegativeInverted", LevelShift(ERange::kNegative, true));
    set.Add("VMTB", 517, "LevelShiftBipolar", LevelShift(ERange::kBipolar, false));
    set.Add("VMTB", 520, "LevelShiftBipolarInverted", LevelShift(ERange::kBipolar, true));

    set.Add("VMTB", 188, "SplitUp", Split(EPoint::kUp, false));
    set.Add("VMTB", 189, "SplitDown", Split(EPoint::kDown, false));
    set.Add("VMTB", 190, "SplitLeft", Split(EPoint::kLeft, false));
    set.Add("VMTB", 191, "SplitRight", Split(EPoint::kRight, false));
    set.Add("VMTB", 192, "SplitRestoreLR", Split(EPoint::kLeft, true));
    set.Add("VMTB", 193, "SplitRestoreUD", Split(EPoint::kUp, true));
}

} // namespace NSEditorBitmaps
