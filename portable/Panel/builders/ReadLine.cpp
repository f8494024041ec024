#include "portable/Panel/builders/ReadLine.h"

#include "Vostrane/Core/files/CMedia.h"

namespace
{
constexpr NSVostrane::u8 kCR = 13;
constexpr NSVostrane::u8 kLF = 10;
constexpr std::size_t kChunk = 1023;
} // namespace

bool ReadLine(NSVostrane::CMedia& media, std::string& line)
{
    line.clear();
    if (media.GetPos() >= media.GetSize())
        return false;
    char chunk[kChunk];
    std::size_t used = 0;
    while (media.GetPos() < media.GetSize())
    {
        NSVostrane::u8 byte = media.ReadByte();
        if (byte == kCR)
            break;
        chunk[used++] = static_cast<char>(byte);
        if (used == kChunk)
        {
            line.append(chunk, used);
            used = 0;
        }
    }
    line.append(chunk, used);
    while (media.GetPos() < media.GetSize())
    {
        NSVostrane::u8 next = media.PeekByte();
        if (next != kCR && next != kLF)
            break;
        media.ReadByte();
    }
    return true;
}
