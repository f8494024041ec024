#pragma once

#include "platform/files/CPosixFile.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

// The bytes of one resource file, checked and indexed. The layout, all
// integers big-endian:
//
//   offset 0   4   magic "Q5RS"
//          4   2   format version, 1
//          6   2   n, the number of resources
//          8       n index entries, each:
//                    4  type (four characters, the first most significant)
//                    2  id (signed)
//                    1  name length L (0 for an unnamed resource)
//                    L  name
//                    4  offset of the data from the start of the file
//                    4  length of the data
//                  then the data of the resources.
//
// Every entry's data must lie inside the file, and a type and id occur once.
//
// An image parsed from bytes holds them all; an image read from a file holds
// the index only and reads an entry's data from the file each time it is
// asked for, so that a large file of pictures costs memory only for what the
// program uses.
namespace NSPlatform
{

class CResourceFileImage
{
public:
    struct SEntry
    {
        std::uint32_t fType = 0;
        std::int16_t fId = 0;
        std::string fName;
        std::uint32_t fOffset = 0;
        std::uint32_t fLength = 0;
    };

    static constexpr std::uint32_t kMagic = 0x51355253; // "Q5RS"
    static constexpr std::uint16_t kFormatVersion = 1;

    // The checked image, or null with a reason in error.
    static std::unique_ptr<CResourceFileImage> Parse(std::vector<std::uint8_t> bytes,
                                                     std::string& error);
    // The checked index of an open file, which the image keeps open; null
    // with a reason in error.
    static std::unique_ptr<CResourceFileImage> ParseFile(std::unique_ptr<CPosixFile> file,
                                                         std::string& error);
    // True when the bytes begin with the magic.
    static bool HasMagic(std::span<const std::uint8_t> bytes);

    const SEntry* Find(std::uint32_t type, std::int16_t id) const;
    // The entry's data in an image parsed from bytes. A file's image holds
    // none in memory and answers an empty span: read it with Copy.
    std::span<const std::uint8_t> Data(const SEntry& entry) const;
    // A copy of the entry's data, from memory or from the file; nothing when
    // the file no longer holds it (it was cut short or failed to read since
    // it was opened).
    std::optional<std::vector<std::uint8_t>> Copy(const SEntry& entry);
    const std::vector<SEntry>& Entries() const { return fEntries; }

private:
    enum class EIndex
    {
        kDone,
        kBad,
        // The index runs past the bytes given but not past the file.
        kNeedMore
    };

    CResourceFileImage() = default;
    // Reads the index from the first bytes of a file of fileSize bytes.
    EIndex ParseIndex(std::span<const std::uint8_t> prefix, std::uint64_t fileSize,
                      std::string& error);

    std::vector<std::uint8_t> fBytes;
    // Set when the data stays in the file.
    std::unique_ptr<CPosixFile> fFile;
    std::vector<SEntry> fEntries;
};

// Packs the first four characters of a text into a type code, the first
// character most significant; a shorter text is filled up with blanks.
std::uint32_t ResourceTypeFromText(const std::string& text);
// The four characters of a type code.
std::string ResourceTypeToText(std::uint32_t type);

} // namespace NSPlatform
