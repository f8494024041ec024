/*
 * Checks and indexes a resource file, from bytes in memory or from an open file. Both ways run
 * ParseIndex, which fills fEntries or gives a reason; a file is read in growing prefixes until the
 * index fits. Whether fFile is set then decides where data comes from: Data serves images in
 * memory, Copy serves both kinds. Offsets and lengths are checked while indexing, so later reads
 * use them as they stand.
 */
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

    // The subtraction cannot wrap, because fPos stays within the bytes as long as each read is
    // preceded by a matching Has. The read methods themselves check nothing.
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
    // The prefix is the whole file here, so kNeedMore cannot occur and every failure carries a
    // reason.
    if (image->ParseIndex(image->fBytes, image->fBytes.size(), error) != EIndex::kDone)
        return nullptr;
    return image;
}

std::unique_ptr<CResourceFileImage> CResourceFileImage::ParseFile(std::unique_ptr<CPosixFile> file,
                                                                  std::string& error)
{
    std::uint64_t size = 0;
    // Offsets and lengths in the index have 32 bits, so a larger file could not be addressed in
    // full.
    if (file == nullptr || file->Size(size) != EFileResult::kOk || size > 0xFFFFFFFFu)
    {
        error = "the file cannot be read";
        return nullptr;
    }
    std::unique_ptr<CResourceFileImage> image(new CResourceFileImage);
    // The index lies at the start; read a little, and more while it runs on.
    std::vector<std::uint8_t> prefix;
    // The prefix grows from 16 KiB to 64 KiB, 256 KiB and so on, capped at the file's size. Each
    // round reads from the start again.
    std::uint64_t wanted = 16 * 1024;
    for (;;)
    {
        const std::uint64_t length = std::min(wanted, size);
        prefix.resize(static_cast<std::size_t>(length));
        if (file->Seek(0) != EFileResult::kOk ||
            file->Read(prefix.data(), prefix.size()) != EFileResult::kOk)
        {
            error = "the file cannot be read";
            return nullptr;
        }
        const EIndex index = image->ParseIndex(prefix, size, error);
        if (index == EIndex::kDone)
            break;
        if (index == EIndex::kBad || length == size)
            return nullptr;
        // ParseIndex begins anew with the longer prefix and appends, so entries left from the
        // short round would be listed twice.
        image->fEntries.clear();
        wanted *= 4;
    }
    // Handed over after the index is complete. From here a non-null fFile marks the image as one
    // whose data stays in the file.
    image->fFile = std::move(file);
    return image;
}

CResourceFileImage::EIndex CResourceFileImage::ParseIndex(std::span<const std::uint8_t> prefix,
                                                          std::uint64_t fileSize,
                                                          std::string& error)
{
    CIndexReader reader(prefix);
    // Tells a truncated file from a short prefix: with the whole file given, running out is an
    // error, otherwise it asks for more.
    const bool whole = prefix.size() == fileSize;
    // Past the bytes given: the index is cut short, or needs more of the file.
    const auto runsOut = [&](const std::string& what)
    {
        if (!whole)
            return EIndex::kNeedMore;
        error = what;
        return EIndex::kBad;
    };
    if (!reader.Has(8))
        return runsOut("not a resource file");
    if (!HasMagic(prefix))
    {
        error = "not a resource file";
        return EIndex::kBad;
    }
    // HasMagic looked at the prefix without moving the reader, so the magic is skipped here.
    reader.Read(4);
    if (reader.Read(2) != kFormatVersion)
    {
        error = "unknown resource file version";
        return EIndex::kBad;
    }
    const std::uint32_t count = reader.Read(2);
    std::set<std::pair<std::uint32_t, std::int16_t>> seen;
    for (std::uint32_t i = 0; i < count; ++i)
    {
        SEntry entry;
        // The fixed part before the name: 4 bytes of type, 2 of id and 1 of name length. After the
        // name come 8 more, offset and length.
        if (!reader.Has(7))
            return runsOut("index entry " + std::to_string(i) + " runs past the end");
        entry.fType = reader.Read(4);
        // Going through the unsigned 16-bit type keeps the bit pattern, so 0xFFFF becomes id -1.
        entry.fId = static_cast<std::int16_t>(static_cast<std::uint16_t>(reader.Read(2)));
        const std::size_t nameLength = reader.Read(1);
        if (!reader.Has(nameLength + 8))
            return runsOut("index entry " + std::to_string(i) + " runs past the end");
        entry.fName = reader.ReadText(nameLength);
        entry.fOffset = reader.Read(4);
        entry.fLength = reader.Read(4);
        // Compared by subtraction, since a 32-bit sum of offset and length could wrap. In a file
        // of 100 bytes, offset 90 leaves 10, so length 20 is refused. Empty data at offset 100
        // passes.
        if (entry.fOffset > fileSize || entry.fLength > fileSize - entry.fOffset)
        {
            error = "data of " + ResourceTypeToText(entry.fType) + " " + std::to_string(entry.fId) +
                    " lies outside the file";
            return EIndex::kBad;
        }
        if (!seen.insert({entry.fType, entry.fId}).second)
        {
            error = "resource " + ResourceTypeToText(entry.fType) + " " +
                    std::to_string(entry.fId) + " occurs twice";
            return EIndex::kBad;
        }
        fEntries.push_back(std::move(entry));
    }
    return EIndex::kDone;
}

const CResourceFileImage::SEntry* CResourceFileImage::Find(std::uint32_t type,
                                                           std::int16_t id) const
{
    const auto found =
        std::find_if(fEntries.begin(), fEntries.end(),
                     [&](const SEntry& entry) { return entry.fType == type && entry.fId == id; });
    // The pointer leads into fEntries, so it is valid no longer than the image.
    return found == fEntries.end() ? nullptr : &*found;
}

std::span<const std::uint8_t> CResourceFileImage::Data(const SEntry& entry) const
{
    if (fFile != nullptr)
        return {};
    return std::span<const std::uint8_t>(fBytes).subspan(entry.fOffset, entry.fLength);
}

std::optional<std::vector<std::uint8_t>> CResourceFileImage::Copy(const SEntry& entry)
{
    if (fFile == nullptr)
    {
        const auto data = Data(entry);
        return std::vector<std::uint8_t>(data.begin(), data.end());
    }
    // The buffer takes its size from the index, which was checked against the file's size at
    // opening. The file may have shrunk since, hence the possible failure below.
    std::vector<std::uint8_t> data(entry.fLength);
    if (fFile->Seek(entry.fOffset) != EFileResult::kOk ||
        fFile->Read(data.data(), data.size()) != EFileResult::kOk)
        return std::nullopt;
    return data;
}

// "ab" gives 0x61622020. The cast to an unsigned byte keeps characters above 0x7F from spreading
// their sign over the characters packed before them.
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
