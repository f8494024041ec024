#include "portable/Panel/builders/ReadLine.h"

#include "Vostrane/Core/files/CMedia.h"

#include <algorithm>
#include <cstring>

namespace
{
constexpr char kCR = 13;
constexpr char kLF = 10;
// Layout lines are short: most fit one piece.
constexpr NSVostrane::TMediaPos kPiece = 256;
} // namespace

// The media is read a piece at a time, not a byte at a time (the catalogue
// reads every layout through here), and left right after the line's end.
bool ReadLine(NSVostrane::CMedia& media, std::string& line)
{
    line.clear();
    const NSVostrane::TMediaPos size = media.GetSize();
    NSVostrane::TMediaPos pos = media.GetPos();
    if (pos >= size)
        return false;
    char piece[kPiece];
    bool ended = false; // the carriage return is read: line ends are skipped now
    while (pos < size)
    {
        const NSVostrane::TMediaPos count = std::min(kPiece, size - pos);
        media.Read(count, piece);
        const auto length = static_cast<std::size_t>(count);
        std::size_t at = 0;
        if (!ended)
        {
            const void* cr = std::memchr(piece, kCR, length);
            at = cr != nullptr ? static_cast<std::size_t>(static_cast<const char*>(cr) - piece)
                               : length;
            line.append(piece, at);
            if (cr != nullptr)
            {
                ended = true;
                ++at;
            }
        }
        if (ended)
        {
            while (at < length && (piece[at] == kCR || piece[at] == kLF))
                ++at;
            if (at < length)
            {
                media.SetPos(pos + static_cast<NSVostrane::TMediaPos>(at));
                return true;
            }
        }
        pos += count;
    }
    return true;
}
