#include "platform/resources/CResourceFileImage.h"

#include <algorithm>
#include <set>
#include <utility>

namespace NSPlatform
{

namespace
{

// Reads big-endian fields and checks the remaining length before each read.
class CIndexReader
{
public:
    explicit CIndexReader(std::span<const std::uint8_t> bytes) : fBytes(bytes) {}

    bool Has(std::size_t count) const { return fBytes.size() - fPos >= count; }
    std::uint32_t Read(std::size_t count)
    {
        std::uint32_t value = 0;
        for (std::size_t i = 0; i < count; ++i)
            value = (value << 8) | fBytes[fPos++];
        return value;
    }
    std::string ReadText(std::size_t count)
    {
        std::string text(reinterpret_cast<const char*>(fBytes.data() + fPos), count);
        fPos += count;
        return text;
    }

private:
    std::span<const std::uint8_t> fBytes;
    std::size_t fPos = 0;
};

} // namespace

bool CResourceFileImage::HasMagic(std::span<const std::uint8_t> bytes)
{
    return bytes.size() >= 4 && bytes[0] == 'Q' && bytes[1] == '5' && bytes[2] == 'R' &&
           bytes[3] == 'S';
}

std::unique_ptr<CResourceFileImage> CResourceFileImage::Parse(std::vector<std::uint8_t> bytes,
                                                              std::string& error)
{
    std::unique_ptr<CResourceFileImage> image(new CResourceFileImage);
    image->fBytes = std::move(bytes);
    const std::span<const std::uint8_t> all(image->fBytes);
    CIndexReader reader(all);
    if (!reader.Has(8) || !HasMagic(all))
    {
        error = "not a resource file";
        return nullptr;
    }
    reader.Read(4);
    if (reader.Read(2) != kFormatVersion)
    {
        error = "unknown resource file version";
        return nullptr;
    }
    const std::uint32_t count = reader.Read(2);
    std::set<std::pair<std::uint32_t, std::int16_t>> seen;
    for (std::uint32_t i = 0; i < count; ++i)
    {
        SEntry entry;
        if (!reader.Has(7))
        {
            error = "index entry " + std::to_string(i) + " runs past the end";
            return nullptr;
        }
        entry.fType = reader.Read(4);
        entry.fId = static_cast<std::int16_t>(static_cast<std::uint16_t>(reader.Read(2)));
        const std::size_t nameLength = reader.Read(1);
        if (!reader.Has(nameLength + 8))
        {
            error = "index entry " + std::to_string(i) + " runs past the end";
            return nullptr;
        }
        entry.fName = reader.ReadText(nameLength);
        entry.fOffset = reader.Read(4);
        entry.fLength = reader.Read(4);
        if (entry.fOffset > all.size() || entry.fLength > all.size() - entry.fOffset)
        {
            error = "data of " + ResourceTypeToText(entry.fType) + " " + std::to_string(entry.fId) +
                    " lies outside the file";
            return nullptr;
        }
        if (!seen.insert({entry.fType, entry.fId}).second)
        {
            error = "resource " + ResourceTypeToText(entry.fType) + " " +
                    std::to_string(entry.fId) + " occurs twice";
            return nullptr;
        }
        image->fEntries.push_back(std::move(entry));
    }
    return image;
}

const CResourceFileImage::SEntry* CResourceFileImage::Find(std::uint32_t type,
                                                           std::int16_t id) const
{
    const auto found =
        std::find_if(fEntries.begin(), fEntries.end(),
                     [&](const SEntry& entry) { return entry.fType == type && entry.fId == id; });
    return found == fEntries.end() ? nullptr : &*found;
}

std::span<const std::uint8_t> CResourceFileImage::Data(const SEntry& entry) const
{
    return std::span<const std::uint8_t>(fBytes).subspan(entry.fOffset, entry.fLength);
}

std::uint32_t ResourceTypeFromText(const std::string& text)
{
    std::uint32_t type = 0;
    for (std::size_t i = 0; i < 4; ++i)
        type = (type << 8) | static_cast<std::uint8_t>(i < text.size() ? text[i] : ' ');
    return type;
}

std::string ResourceTypeToText(std::uint32_t type)
{
    std::string text(4, ' ');
    for (int i = 0; i < 4; ++i)
        text[static_cast<std::size_t>(i)] = static_cast<char>((type >> (24 - 8 * i)) & 0xFF);
    return text;
}

} // namespace NSPlatform
