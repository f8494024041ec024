/*
 * Decodes hexadecimal pixel text into a new 32-bit bitmap that the caller owns.
 */
#include "portable/Panel/builders/StringToBitmap.h"

#include <cstdio>
#include <cstring>

std::unique_ptr<NSVostrane::CBitmap32> StringToBitmap(std::string const& text, int width)
{
    if (text.empty() || width < 1)
        return nullptr;
    // Whole pixels are counted with their separators: 42 characters at width 3 are 6 pixels, so 2
    // rows. Characters left over after the last whole row are ignored.
    std::size_t rows = (text.size() / 7) / static_cast<std::size_t>(width);
    // Bitmap sizes are 16-bit.
    if (rows < 1 || rows > 32767 || width > 32767)
        return nullptr;
    auto bitmap = std::make_unique<NSVostrane::CBitmap32>(static_cast<NSVostrane::s16>(width),
                                                          static_cast<NSVostrane::s16>(rows));
    NSVostrane::u8* pixels = bitmap->OpenEdit();
    std::size_t rowBytes = bitmap->GetRowBytes();
    for (std::size_t y = 0; y < rows; ++y)
        for (std::size_t x = 0; x < static_cast<std::size_t>(width); ++x)
        {
            // The seventh byte stays zero and ends the string for sscanf.
            char digits[7] = {};
            std::memcpy(digits, text.data() + (y * static_cast<std::size_t>(width) + x) * 7, 6);
            unsigned red = 0, green = 0, blue = 0;
            if (std::sscanf(digits, "%02x%02x%02x", &red, &green, &blue) != 3)
                continue;
            // Rows are stepped by the bitmap's own row size, which need not be width times 4. Byte
            // 0 of the pixel is left as the new bitmap has it.
            NSVostrane::u8* pixel = pixels + y * rowBytes + x * 4;
            pixel[1] = static_cast<NSVostrane::u8>(red);
            pixel[2] = static_cast<NSVostrane::u8>(green);
            pixel[3] = static_cast<NSVostrane::u8>(blue);
        }
    bitmap->CloseEdit(&pixels);
    return bitmap;
}
