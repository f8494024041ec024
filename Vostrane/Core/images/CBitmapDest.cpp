/*
 * Sets up the depth, palette and colour tables that images are decoded for. Both constructors fill
 * the palette before calling PrecompileColors, which splits it into the three byte arrays the JPEG
 * code reads.
 */
#include "Vostrane/Core/images/CBitmapDest.h"

#include "platform/draw/CScreens.h"

namespace NSVostrane
{

CBitmapDest::CBitmapDest()
{
    const NSPlatform::SScreenDevice* main = NSPlatform::CScreens::Main();
    // Without a main screen the depth becomes 32, so the early return below also guards the
    // dereference of main.
    fBitDepth = main ? static_cast<u8>(main->depth) : 32;
    if (fBitDepth != 8)
        return;
    const NSPlatform::CColorTable screenTable = NSPlatform::CScreens::DeviceTable(*main);
    fPalette = std::make_unique<CPalette>(screenTable);
    fColorTable = fPalette->MacCreateColorTable();
    // 8-bit bitmaps made for this target carry the screen's seed.
    fColorTable->SetSeed(screenTable.Seed());
    PrecompileColors();
}

CBitmapDest::CBitmapDest(u8 depth, const CPalette* palette) : fBitDepth(depth)
{
    // Depth 8 without a palette leaves the tables and colour map null, which the 8-bit decoding
    // refuses.
    if (depth != 8 || !palette)
        return;
    fColorTable = palette->MacCreateColorTable();
    fPalette = std::make_unique<CPalette>(*fColorTable);
    PrecompileColors();
}

CBitmapDest::~CBitmapDest() = default;

void CBitmapDest::PrecompileColors()
{
    if (fBitDepth != 8 || !fPalette)
        return;
    fJPEGColorMap = {fJPEGRedArray.data(), fJPEGGreenArray.data(), fJPEGBlueArray.data()};
    for (u16 i = 0; i < 256; ++i)
    {
        const CRGBColor c = fPalette->GetColor(i);
        // Components are 16 bits wide, and the high byte is kept: 0x80FF gives 0x80.
        fJPEGRedArray[i] = static_cast<u8>(c.fRed >> 8);
        fJPEGGreenArray[i] = static_cast<u8>(c.fGreen >> 8);
        fJPEGBlueArray[i] = static_cast<u8>(c.fBlue >> 8);
    }
}

} // namespace NSVostrane
