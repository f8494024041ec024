/*
 * Builds 256-entry colour tables from 236 given colours and 20 fixed greys, or from an existing
 * table. In the first case entries 0 to 4 are fixed, 5 to 240 are the given ones and 241 to 255
 * are fixed again. Each object owns its native table; MacCreateColorTable hands out a copy that
 * belongs to the caller.
 */
#include "Vostrane/Core/draw/CPalette.h"

#include "Vostrane/Core/app/ApplicationResources.h"

#include <vector>

namespace NSVostrane
{

namespace
{
CRGBColor Grey(u16 v)
{
    return CRGBColor(v, v, v);
}

NSPlatform::SColor ToPlatform(const CRGBColor& c)
{
    return NSPlatform::SColor{c.fRed, c.fGreen, c.fBlue};
}
} // namespace

// The first five fill entries 0 to 4, from white down; the other fifteen fill 241 to 255, so entry
// 255 is black.
const CRGBColor CPalette::gFixedVostraneColors[20] = {
    Grey(0xFFFF), Grey(0xCCCC), Grey(0x9999), Grey(0x6666), Grey(0x3333),
    Grey(0xEEEE), Grey(0xDDDD), Grey(0xBBBB), Grey(0xAAAA), Grey(0x8888),
    Grey(0x7777), Grey(0x5555), Grey(0x4444), Grey(0x2222), Grey(0x1111),
    Grey(0),      Grey(0),      Grey(0),      Grey(0),      Grey(0)};

CPalette::CPalette(const CRGBColor* colors236)
{
    std::vector<NSPlatform::SColor> entries(kEntries);
    for (int i = 0; i < 5; ++i)
        entries[std::size_t(i)] = ToPlatform(gFixedVostraneColors[i]);
    for (int i = 0; i < 15; ++i)
        entries[std::size_t(241 + i)] = ToPlatform(gFixedVostraneColors[5 + i]);
    for (int i = 0; i < kGivenColors; ++i)
        entries[std::size_t(5 + i)] = ToPlatform(colors236[i]);
    fNativePalette = std::make_unique<NSPlatform::CColorTable>(std::move(entries));
}

CPalette::CPalette(const NSPlatform::CColorTable& table)
{
    std::vector<NSPlatform::SColor> entries(kEntries);
    // A shorter table leaves the remaining entries at their initial value; entries past 256 are
    // dropped.
    for (std::size_t i = 0; i < entries.size() && i < table.Size(); ++i)
        entries[i] = table.Get(i);
    fNativePalette = std::make_unique<NSPlatform::CColorTable>(std::move(entries));
}

CPalette::~CPalette() = default;

std::unique_ptr<NSPlatform::CColorTable> CPalette::MacCreateColorTable() const
{
    return std::make_unique<NSPlatform::CColorTable>(fNativePalette->Entries());
}

CRGBColor CPalette::GetColor(u16 index) const
{
    const NSPlatform::SColor c = fNativePalette->Get(index);
    return CRGBColor(c.red, c.green, c.blue);
}

void CPalette::GetPaletteArray(CRGBColor* out256) const
{
    for (u16 i = 0; i < kEntries; ++i)
        out256[i] = GetColor(i);
}

std::unique_ptr<CPalette> CPalette::LoadVostraneVCOL(s16 resID)
{
    constexpr s32 kBytes = kGivenColors * 3;
    u8 bytes[kBytes] = {};
    s32 count = 0;
    ReadApplicationResource("VCOL", resID, bytes, &count, kBytes);
    std::vector<CRGBColor> colours(kGivenColors);
    // Only whole triples count: 10 bytes read give three colours, and the rest keep their default.
    // Bytes are scaled by 256, so 255 becomes 65280, not 65535.
    for (s32 i = 0; i < kGivenColors && 3 * i + 2 < count; ++i)
        colours[i] = CRGBColor(static_cast<u16>(bytes[3 * i] * 256),
                               static_cast<u16>(bytes[3 * i + 1] * 256),
                               static_cast<u16>(bytes[3 * i + 2] * 256));
    return std::make_unique<CPalette>(colours.data());
}

} // namespace NSVostrane
