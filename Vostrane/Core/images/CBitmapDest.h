#pragma once

#include "Vostrane/Core/draw/CPalette.h"
#include "Vostrane/Core/support/IntTypes.h"
#include "platform/draw/CColorTable.h"

#include <array>
#include <memory>

namespace NSVostrane
{

// A drawing target: the depth (and for 8 bits the palette and colour table)
// for which images are decoded. The main screen's target is kept by the
// graphic manager. Not copyable: the colour map points into its own arrays.
class CBitmapDest
{
public:
    // The main screen's target.
    CBitmapDest();
    // A target of the depth; for depth 8 the colour table is made from the
    // palette, and the target's own palette from that table.
    CBitmapDest(u8 depth, const CPalette* palette);
    ~CBitmapDest();
    CBitmapDest(const CBitmapDest&) = delete;
    CBitmapDest& operator=(const CBitmapDest&) = delete;

    // Depth 8 only: the colour map in red, green, blue order (the JPEG
    // library delivers RGB), each array the high bytes of the 256 entries.
    void PrecompileColors();

    u8 GetBitDepth() const { return fBitDepth; }
    const CPalette* GetPalette() const { return fPalette.get(); }
    // The table 8-bit bitmaps for this target are made with; none for
    // direct-pixel targets.
    const NSPlatform::CColorTable* GetColorTable() const { return fColorTable.get(); }
    // Three pointers (red, green, blue); null pointers for direct targets.
    const std::array<const u8*, 3>& GetJPEGColorMap() const { return fJPEGColorMap; }

private:
    u8 fBitDepth = 0;
    std::unique_ptr<CPalette> fPalette;
    std::unique_ptr<NSPlatform::CColorTable> fColorTable;
    std::array<const u8*, 3> fJPEGColorMap{};
    std::array<u8, 256> fJPEGRedArray{};
    std::array<u8, 256> fJPEGGreenArray{};
    std::array<u8, 256> fJPEGBlueArray{};
};

} // namespace NSVostrane
