// The patch area canvases' background pictures ("VMTB"): 2021 and 2022 the
// voice area's corner and tile, 2023 and 2024 the FX area's. Each is a quiet
// 200 x 200 tile: a flat ground with a faint grid every 50 pixels, so that
// the tiles join without a seam; the corner a little lighter, so that the
// area's origin shows. The two areas differ in hue.

#include "tools/editor-bitmaps/CImageSet.h"

namespace NSEditorBitmaps
{
namespace
{

constexpr int kTile = 200;
constexpr int kGrid = 50;

CImage Tile(SRgb ground, SRgb line)
{
    CImage image(kTile, kTile, ground);
    for (int p = 0; p < kTile; p += kGrid)
    {
        image.FillRect(p, 0, p + 1, kTile, line);
        image.FillRect(0, p, kTile, p + 1, line);
    }
    return image;
}

SRgb Lighter(SRgb c)
{
    const auto up = [](std::uint8_t v) { return static_cast<std::uint8_t>(v + (255 - v) / 8); };
    return SRgb{up(c.r), up(c.g), up(c.b)};
}

} // namespace

void AddCanvasImages(CImageSet& set)
{
    constexpr SRgb kVoiceGround{96, 100, 108};
    constexpr SRgb kVoiceLine{88, 92, 100};
    constexpr SRgb kFxGround{100, 96, 104};
    constexpr SRgb kFxLine{92, 88, 96};
    set.Add("VMTB", 2021, "voice area corner", Tile(Lighter(kVoiceGround), kVoiceLine));
    set.Add("VMTB", 2022, "voice area tile", Tile(kVoiceGround, kVoiceLine));
    set.Add("VMTB", 2023, "FX area corner", Tile(Lighter(kFxGround), kFxLine));
    set.Add("VMTB", 2024, "FX area tile", Tile(kFxGround, kFxLine));
}

} // namespace NSEditorBitmaps
