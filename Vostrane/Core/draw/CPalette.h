#pragma once

#include "Vostrane/Core/draw/CRGBColor.h"
#include "Vostrane/Core/support/IntTypes.h"
#include "platform/draw/CColorTable.h"

#include <memory>

namespace NSVostrane
{

// The framework's 256-entry colour palette, used wherever it works with 8-bit
// pixels. The native palette (a platform colour table of 256 entries) is
// owned. Main thread only.
class CPalette
{
public:
    static constexpr int kEntries = 256;
    static constexpr int kGivenColors = 236;

    // The framework's palette layout: entries 0 to 4 fixed colours 0 to 4,
    // entries 5 to 240 the 236 given colours, entries 241 to 255 fixed
    // colours 5 to 19.
    explicit CPalette(const CRGBColor* colors236);
    // The table's colours (the table stays the caller's); missing entries black.
    explicit CPalette(const NSPlatform::CColorTable& table);
    ~CPalette();
    CPalette(const CPalette&) = delete;
    CPalette& operator=(const CPalette&) = delete;

    // A new colour table of the 256 entries with a fresh seed; the caller owns it.
    std::unique_ptr<NSPlatform::CColorTable> MacCreateColorTable() const;
    // The entry's colour; black beyond entry 255.
    CRGBColor GetColor(u16 index) const;
    // Writes the 256 entry colours in order.
    void GetPaletteArray(CRGBColor* out256) const;
    // Still owned by the palette.
    NSPlatform::CColorTable* GetNative() const { return fNativePalette.get(); }

    // A new palette in the framework's layout from the "VCOL" resource of the
    // id in the application's resource file: 236 entries of red, green and
    // blue bytes (708 bytes), each byte b the component b x 256. Entries
    // beyond a shorter resource are black. The resource file's exceptions
    // pass on (XNotFound for a missing resource).
    static std::unique_ptr<CPalette> LoadVostraneVCOL(s16 resID);

    // The framework's 20 fixed colours, all greys; 16 to 19 are black.
    static const CRGBColor gFixedVostraneColors[20];

private:
    std::unique_ptr<NSPlatform::CColorTable> fNativePalette;
};

} // namespace NSVostrane
