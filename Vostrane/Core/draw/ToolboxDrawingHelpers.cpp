/*
 * Copies font names into a caller's buffer, compares platform colours and answers questions about
 * surfaces.
 */
#include "Vostrane/Core/draw/ToolboxDrawingHelpers.h"

#include "Vostrane/Core/draw/CGraphicManager.h"
#include "platform/draw/CFontTable.h"
#include "platform/draw/CSurface.h"

#include <cstring>
#include <string>

namespace NSVostrane
{

void MacGetFontName(s16 fontNumber, char* name)
{
    const std::string found = NSPlatform::CFontTable::NameForNumber(fontNumber);
    // Cuts longer names to 64 bytes, so the closing zero lands at name[64] at the latest, the last
    // byte of a 65-byte buffer.
    const std::size_t n = found.size() < 64 ? found.size() : 64;
    std::memcpy(name, found.data(), n);
    name[n] = 0;
}

bool MacAreColorsEqual(const NSPlatform::SColor& a, const NSPlatform::SColor& b)
{
    return a.red == b.red && a.green == b.green && a.blue == b.blue;
}

bool MacIsBitMapAPixMap(const NSPlatform::CSurface* bitMap)
{
    return bitMap != nullptr && bitMap->Depth() > 1;
}

bool MacDoesPixMapHaveSamePaletteAsMainDevice(const NSPlatform::CSurface*)
{
    (void)CGraphicManager::MacGetMainDevicePaletteSeed();
    return true;
}

} // namespace NSVostrane
