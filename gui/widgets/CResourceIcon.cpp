/*
 * Draws a small icon out of the application's resource file, preferring the colour resource and
 * falling back to the one-bit data and mask rows. DrawIcon checks the id and the file, then takes
 * the colour path's result as the answer to whether the fallback has to run. Both paths read the
 * resource anew at each draw and keep nothing, so the id is the object's only state. Both limit
 * the drawn size through Extent, and an XBase thrown while reading ends in the fallback or in
 * nothing drawn.
 */
#include "gui/widgets/CResourceIcon.h"

#include "Vostrane/Core/app/CLowLevelApplication.h"
#include "Vostrane/Core/draw/CABCCanvas.h"
#include "Vostrane/Core/draw/CRGBColor.h"
#include "Vostrane/Core/files/CMemoryMedia.h"
#include "Vostrane/Core/images/CBMPUtils.h"
#include "Vostrane/Core/images/CBitmap32.h"
#include "Vostrane/Core/images/CTransparentBitmap.h"
#include "Vostrane/Core/resources/COpenResourceFile.h"
#include "Vostrane/Core/support/Exceptions.h"

#include <algorithm>
#include <array>
#include <memory>

using NSVostrane::s16;
using NSVostrane::s32;
using NSVostrane::u8;

namespace
{

constexpr char kColourType[] = "cicn";
constexpr char kBlackAndWhiteType[] = "ICN#";
// 16 data rows and 16 mask rows of two bytes.
constexpr s32 kBlackAndWhiteSize = 64;

const NSVostrane::COpenResourceFile* ResourceFile()
{
    const NSVostrane::CLowLevelApplication* app = NSVostrane::CLowLevelApplication::Get();
    return app != nullptr ? app->GetResourceFile() : nullptr;
}

// The part of the icon drawn into the rectangle.
s16 Extent(s16 size, s16 room)
{
    // A negative room becomes 0 first, because std::clamp needs an upper bound not below its lower
    // one. A size of 20 in a room of 10 gives 10, in a room of 40 gives 16, and in a room of -3
    // gives 0.
    return std::clamp<s16>(std::min(size, CResourceIcon::kSize), 0, std::max<s16>(room, 0));
}

} // namespace

void CResourceIcon::DrawIcon(NSVostrane::CABCCanvas& canvas, const NSVostrane::CLocalRect& rect,
                             bool selected) const
{
    // Both drawing methods use the file pointer without testing it, so this test has to come
    // before them.
    if (fID == 0 || ResourceFile() == nullptr)
        return;
    if (!DrawColourIcon(canvas, rect, selected))
        DrawBlackAndWhiteIcon(canvas, rect, selected);
}

bool CResourceIcon::DrawColourIcon(NSVostrane::CABCCanvas& canvas,
                                   const NSVostrane::CLocalRect& rect, bool selected) const
{
    const NSVostrane::COpenResourceFile* file = ResourceFile();
    // Declared outside the try block because the drawing below needs it after the media has been
    // released.
    std::unique_ptr<NSVostrane::CBitmap32> bitmap;
    try
    {
        if (!file->DoesExist(kColourType, fID))
            return false;
        const std::unique_ptr<NSVostrane::CMemoryMedia> media = file->Read(kColourType, fID);
        bitmap = NSVostrane::CBMPUtils::UnpackBMPTo32Bit(media.get());
    }
    catch (const NSVostrane::XBase&)
    {
        // A colour icon that cannot be read counts as none: the
        // black-and-white one of the id stands in.
        return false;
    }
    const s16 width = Extent(bitmap->GetWidth(), rect.GetWidth());
    const s16 height = Extent(bitmap->GetHeight(), rect.GetHeight());
    // The key is the icon's own bottom-left pixel, not that of the part drawn.
    NSVostrane::CTransparentBitmap icon(bitmap.get(), 0, 0, bitmap->GetWidth(),
                                        bitmap->GetHeight());
    if (selected)
    {
        NSVostrane::CBitmap32* pixels = icon.GetBitmap();
        for (s16 y = 0; y < pixels->GetHeight(); ++y)
        {
            u8* p = pixels->GetPixelPtr() + std::size_t(y) * pixels->GetRowBytes();
            // Each pixel takes four bytes. Byte 0 stays as it is and the other three are halved,
            // rounding down, so 255 becomes 127.
            for (s16 x = 0; x < pixels->GetWidth(); ++x, p += 4)
                for (int c = 1; c < 4; ++c)
                    p[c] = static_cast<u8>(p[c] / 2);
        }
    }
    if (width > 0 && height > 0)
        canvas.DrawTransparentBitmap(rect.fLeft, rect.fTop, &icon, 0, 0, width, height);
    // True even when the rectangle left no room to draw: the colour icon exists, so the
    // black-and-white one must not replace it.
    return true;
}

void CResourceIcon::DrawBlackAndWhiteIcon(NSVostrane::CABCCanvas& canvas,
                                          const NSVostrane::CLocalRect& rect, bool selected) const
{
    const NSVostrane::COpenResourceFile* file = ResourceFile();
    std::array<u8, kBlackAndWhiteSize> bytes{};
    s32 count = 0;
    try
    {
        if (!file->DoesExist(kBlackAndWhiteType, fID))
            return;
        file->Read(kBlackAndWhiteType, fID, bytes.data(), &count, kBlackAndWhiteSize);
    }
    catch (const NSVostrane::XBase&)
    {
        // Unreadable: nothing is drawn, as for a missing icon.
        return;
    }
    // A shorter resource lacks some of its mask rows, so it is not drawn even in part.
    if (count < kBlackAndWhiteSize)
        return;
    const NSVostrane::CRGBColor black = NSVostrane::CRGBColor::kBlack;
    // Half of white, to match the halving of the colour icon; black has nothing to halve.
    const NSVostrane::CRGBColor white =
        selected ? NSVostrane::CRGBColor(0x7FFF, 0x7FFF, 0x7FFF) : NSVostrane::CRGBColor::kWhite;
    const s16 width = Extent(kSize, rect.GetWidth());
    const s16 height = Extent(kSize, rect.GetHeight());
    for (s16 y = 0; y < height; ++y)
    {
        // Row 3 has its data in bytes 6 and 7 and its mask in bytes 38 and 39. Extent keeps y at
        // 15 or less, so the last index is 63.
        const unsigned data = (unsigned(bytes[2 * y]) << 8) | bytes[2 * y + 1];
        const unsigned mask = (unsigned(bytes[32 + 2 * y]) << 8) | bytes[32 + 2 * y + 1];
        for (s16 x = 0; x < width; ++x)
        {
            const unsigned bit = 0x8000u >> x;
            if ((data & bit) == 0 && (mask & bit) == 0)
                continue;
            const NSVostrane::CLocalRect pixel(
                static_cast<s16>(rect.fLeft + x), static_cast<s16>(rect.fTop + y),
                static_cast<s16>(rect.fLeft + x + 1), static_cast<s16>(rect.fTop + y + 1));
            canvas.DrawRect(&pixel, (data & bit) != 0 ? black : white);
        }
    }
}
