// The knob and slider images: the position strip, the three knob images, the
// slider rail and handle, the note slider's faces and the reset strips.
//
// The position strip and the knob images are made for the drawing parts'
// column scan of the morph arc: every strip frame is one anti-aliased grey
// pointer from a pivot outwards, so that scanning a knob column from the
// bottom up meets the lower of two pointers first and the arc lies between
// the two crossings. A knob's face (black in the mask layer) shows the
// pointer and the arc; its rim and centre cap (blue in the mask) show only
// the knob's own colour; outside the knob the mask is green and the colour
// layers carry the key colour, pure green.

#include "tools/editor-bitmaps/CImageSet.h"

#include <cmath>

namespace NSEditorBitmaps
{

namespace
{

constexpr SRgb kKey{0, 255, 0};
constexpr SRgb kMaskOutside{0, 255, 0};
constexpr SRgb kMaskPlain{0, 0, 255};
constexpr SRgb kMaskFace{0, 0, 0};
constexpr double kPi = 3.14159265358979323846;

// The morph groups' own colours, one per group 1 to 8.
constexpr SRgb kGroupColours[8] = {{186, 121, 121}, {132, 178, 132}, {131, 132, 180},
                                   {188, 178, 126}, {216, 112, 147}, {117, 142, 64},
                                   {136, 204, 204}, {242, 150, 100}};

// Position strip: 64 frames 29 pixels apart; the pointer of frame i turns
// i / 63 of the 270-degree sweep clockwise from the lower left, around the
// centre of pixel (29 i + 14, 15). The knob sizes read it with their own
// frame and row offsets, so every knob's centre falls on the pivot.
constexpr int kFrames = 64;
constexpr int kFramePitch = 29;
constexpr int kPivotX = 14;
constexpr int kPivotY = 15;
constexpr double kPointerLength = 11.0;
constexpr double kPointerHalfWidth = 0.8;

// Coverage of the pixel (x, y) by the thick segment from (px, py) along the
// unit direction (dx, dy), on a 4 x 4 grid of samples.
int Coverage(int x, int y, double px, double py, double dx, double dy)
{
    int hits = 0;
    for (int sy = 0; sy < 4; ++sy)
        for (int sx = 0; sx < 4; ++sx)
        {
            const double qx = x + (sx + 0.5) / 4.0 - px;
            const double qy = y + (sy + 0.5) / 4.0 - py;
            const double along = qx * dx + qy * dy;
            const double across = std::fabs(qx * dy - qy * dx);
            if (along >= 0.0 && along <= kPointerLength && across <= kPointerHalfWidth)
                ++hits;
        }
    return hits;
}

CImage PositionStrip()
{
    CImage strip(kFrames * kFramePitch, 30);
    for (int i = 0; i < kFrames; ++i)
    {
        // Clockwise from the lower left, screen y downwards.
        const double phi = (225.0 - i * 270.0 / 63.0) * kPi / 180.0;
        const double dx = std::cos(phi);
        const double dy = -std::sin(phi);
        const double px = i * kFramePitch + kPivotX + 0.5;
        const double py = kPivotY + 0.5;
        for (int y = 0; y < strip.Height(); ++y)
            for (int x = i * kFramePitch; x < (i + 1) * kFramePitch; ++x)
            {
                const int c = Coverage(x, y, px, py, dx, dy);
                if (c == 0)
                    continue;
                const auto v = static_cast<std::uint8_t>((c * 255 + 8) / 16);
                strip.SetPixel(x, y, SRgb{v, v, v});
            }
    }
    return strip;
}

// A knob image of n x n layers: mask, plain knob, the knob of each morph
// group. (cx, cy) is the knob's centre, rim the face's outer radius.
CImage Knob(int n, int cx, int cy, double rim)
{
    CImage image(10 * n, n, kKey);
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x)
        {
            const double d = std::hypot(x - cx, y - cy);
            const bool outside = d > rim;
            const bool edge = !outside && d > rim - 1.5;
            const bool cap = d <= 2.3;
            image.SetPixel(x, y, outside ? kMaskOutside : (edge || cap ? kMaskPlain : kMaskFace));
            if (outside)
                continue;
            const auto face = static_cast<std::uint8_t>(222 - static_cast<int>(3.0 * d));
            const SRgb faceColour{face, face, face};
            const SRgb capColour{150, 150, 150};
            image.SetPixel(n + x, y, edge ? SRgb{72, 72, 72} : (cap ? capColour : faceColour));
            for (int g = 0; g < 8; ++g)
            {
                const SRgb group = kGroupColours[g];
                const SRgb rimColour{static_cast<std::uint8_t>(group.r * 4 / 5),
                                     static_cast<std::uint8_t>(group.g * 4 / 5),
                                     static_cast<std::uint8_t>(group.b * 4 / 5)};
                image.SetPixel(2 * n + g * n + x, y,
                               edge ? rimColour : (cap ? capColour : faceColour));
            }
        }
    return image;
}

// Slider rail: 13 strips 11 pixels wide, 12 apart: the plain rail, then by
// column 12 + 12 g the rail of morph group g and at 48 further the arc of g
// (so the strips from 60 on serve as both).
CImage Rail()
{
    CImage rail(155, 49, SRgb{168, 168, 168});
    for (int k = 0; k < 13; ++k)
    {
        const int left = 12 * k;
        rail.FillRect(left, 0, left + 1, 49, SRgb{120, 120, 120});
        rail.FillRect(left + 10, 0, left + 11, 49, SRgb{120, 120, 120});
        SRgb slot{48, 48, 48};
        if (k >= 5)
            slot = kGroupColours[k - 5];
        else if (k >= 1)
            slot = SRgb{72, 72, 72};
        rail.FillRect(left + 4, 0, left + 7, 49, slot);
    }
    return rail;
}

CImage Handle()
{
    CImage handle(11, 5, SRgb{226, 226, 226});
    handle.FrameRect(0, 0, 11, 5, SRgb{36, 36, 36});
    handle.FillRect(1, 2, 10, 3, SRgb{36, 36, 36});
    return handle;
}

// The note slider's face by zoom (columns 0, 11, 22 for zoom 2, 1, 0), with
// pixels per value 6, 3, 2 and bottom rows 76, 75, 75, a line on every
// octave; the "above" marker on rows 75 to 79, the "below" marker on rows 82
// to 86.
CImage NoteFace(SRgb back, SRgb line)
{
    CImage face(33, 87, back);
    const int pixels[3] = {6, 3, 2};
    const int bottom[3] = {76, 75, 75};
    for (int z = 0; z < 3; ++z)
    {
        const int left = 11 * z;
        face.FrameRect(left, 0, left + 11, 75, SRgb{96, 96, 96});
        for (int row = bottom[z] - 1; row > 0; row -= 12 * pixels[z])
            face.FillRect(left + 1, row, left + 10, row + 1, line);
        for (int i = 0; i < 4; ++i)
        {
            face.FillRect(left + 5 - i, 76 + i, left + 6 + i, 77 + i, SRgb{40, 40, 40});
            face.FillRect(left + 2 + i, 82 + i, left + 9 - i, 83 + i, SRgb{40, 40, 40});
        }
    }
    return face;
}

// Reset strip of the indicator knobs: 11 x 5, bottom row the key colour.
CImage ResetStrip(SRgb lamp)
{
    CImage strip(11, 5, SRgb{255, 0, 255});
    strip.FillRect(2, 0, 9, 4, SRgb{40, 40, 40});
    strip.FillRect(3, 1, 8, 3, lamp);
    return strip;
}

} // namespace

void AddKnobImages(CImageSet& set)
{
    set.Add("CBMP", 199, "big knob", Knob(23, 11, 11, 10.5));
    set.Add("CBMP", 200, "knob positions", PositionStrip());
    set.Add("CBMP", 204, "small knob", Knob(19, 9, 10, 8.5));
    set.Add("CBMP", 205, "medium knob", Knob(21, 10, 11, 9.5));
    set.Add("CBMP", 216, "slider handle", Handle());
    set.Add("CBMP", 223, "slider rail", Rail());
    set.Add("CBMP", 531, "reset strip lit", ResetStrip(SRgb{96, 240, 96}));
    set.Add("CBMP", 532, "reset strip unlit", ResetStrip(SRgb{64, 96, 64}));
    // The framework images the indicator knobs draw in place of 531 and 532
    // when those cannot be read: the same strips.
    set.Add("JPEG", 221, "reset strip lit, framework", ResetStrip(SRgb{96, 240, 96}));
    set.Add("JPEG", 220, "reset strip unlit, framework", ResetStrip(SRgb{64, 96, 64}));
    set.Add("CBMP", 874, "note slider", NoteFace(SRgb{232, 232, 232}, SRgb{150, 150, 150}));
    set.Add("VMTB", 3329, "note slider morph", NoteFace(SRgb{224, 224, 232}, SRgb{150, 150, 170}));
    set.Add("VMTB", 3330, "note slider morph range",
            NoteFace(SRgb{240, 196, 150}, SRgb{190, 130, 90}));
    set.Add("VMTB", 3331, "note slider morph focus",
            NoteFace(SRgb{232, 224, 224}, SRgb{170, 150, 150}));
}

} // namespace NSEditorBitmaps
