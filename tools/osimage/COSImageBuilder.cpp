/*
 * Lays out an instrument image in memory, byte by byte, and can then damage it in one chosen way.
 * The chained setters only record values; Make() does the work: it sizes the buffer, writes the
 * section bytes and their entries, applies the damage that the header checksum must cover, seals
 * the header, and applies the rest. OfLength() and Worked1024() are shortcuts through that same
 * path. The table in Names() ties each corruption to its text and feeds the three lookup
 * functions.
 */
#include "tools/osimage/COSImageBuilder.h"

#include <stdexcept>
#include <utility>

namespace
{
constexpr std::size_t kEntrySize = 44;
// The table ends where the sections begin: 20 + 16 * 44 = 724, which is kHeaderSize. Changing one
// of these constants means changing the others.
constexpr std::size_t kTableOffset = 20;
constexpr std::size_t kMaxSections = 16;

void Put16(std::vector<std::uint8_t>& out, std::size_t at, std::uint32_t v)
{
    out.at(at) = static_cast<std::uint8_t>(v >> 8);
    out.at(at + 1) = static_cast<std::uint8_t>(v);
}

// Writes the high half first; Put16 keeps only the low 16 bits of what it gets, so v needs no
// mask.
void Put32(std::vector<std::uint8_t>& out, std::size_t at, std::uint32_t v)
{
    Put16(out, at, v >> 16);
    Put16(out, at + 2, v);
}

std::uint8_t PatternByte(std::size_t position)
{
    return static_cast<std::uint8_t>(position * 7 + 3);
}

// Sums bytes 8 to 723 only, so the version, type, build and the checksum itself at 6 stay outside
// it. Any later change to the count or an entry makes the checksum stale.
void SealHeader(std::vector<std::uint8_t>& image)
{
    std::uint16_t sum = 0;
    for (std::size_t i = 8; i < COSImageBuilder::kHeaderSize; ++i)
        sum = static_cast<std::uint16_t>(sum + image[i]);
    Put16(image, 6, static_cast<std::uint16_t>(~sum));
}

std::size_t EntryAt(std::size_t index)
{
    return kTableOffset + index * kEntrySize;
}

// A corruption missing from this table is left out of AllCorruptions() and gets "?" from Name().
// The order here is the order AllCorruptions() returns.
const std::vector<std::pair<COSImageBuilder::ECorruption, std::string_view>>& Names()
{
    using E = COSImageBuilder::ECorruption;
    static const std::vector<std::pair<E, std::string_view>> names = {
        {E::kNone, "none"},
        {E::kWrongType, "wrong-type"},
        {E::kHeaderChecksum, "header-checksum"},
        {E::kNoCodeSection, "no-code-section"},
        {E::kSectionChecksum, "section-checksum"},
        {E::kNoSections, "no-sections"},
        {E::kTooManySections, "too-many-sections"},
        {E::kShorterThanHeader, "shorter-than-header"},
        {E::kSectionOutsideImage, "section-outside-image"},
        {E::kSectionOffsetWraps, "section-offset-wraps"},
    };
    return names;
}
} // namespace

const std::vector<COSImageBuilder::ECorruption>& COSImageBuilder::AllCorruptions()
{
    static const std::vector<ECorruption> all = []
    {
        std::vector<ECorruption> list;
        for (const auto& [corruption, name] : Names())
            if (corruption != ECorruption::kNone)
                list.push_back(corruption);
        return list;
    }();
    return all;
}

std::string_view COSImageBuilder::Name(ECorruption corruption)
{
    for (const auto& [each, name] : Names())
        if (each == corruption)
            return name;
    return "?";
}

// The match is exact, including case. "none" yields kNone, while an unknown name yields no value,
// so callers can tell the two apart.
std::optional<COSImageBuilder::ECorruption> COSImageBuilder::CorruptionNamed(std::string_view name)
{
    for (const auto& [each, text] : Names())
        if (text == name)
            return each;
    return std::nullopt;
}

COSImageBuilder& COSImageBuilder::Version(std::uint16_t version)
{
    fVersion = version;
    return *this;
}

COSImageBuilder& COSImageBuilder::Build(std::uint16_t build)
{
    fBuild = build;
    return *this;
}

COSImageBuilder& COSImageBuilder::Section(std::string name, std::uint32_t size, std::uint32_t addr)
{
    fSections.push_back({std::move(name), size, addr, 0});
    return *this;
}

COSImageBuilder& COSImageBuilder::CompressedSection(std::string name, std::uint32_t size,
                                                    std::uint32_t addr, std::uint32_t stored)
{
    // Zero in fStored marks an uncompressed section, so a stored size of 0 would make Make() write
    // `size` plain bytes instead.
    if (stored == 0)
        throw std::invalid_argument("a compressed section stores at least one byte");
    fSections.push_back({std::move(name), size, addr, stored});
    return *this;
}

std::vector<std::uint8_t> COSImageBuilder::Make(ECorruption corruption) const
{
    if (fSections.empty() || fSections.size() > kMaxSections)
        throw std::invalid_argument("an image has 1 to 16 sections");
    std::size_t length = kHeaderSize;
    // Only stored bytes take room: a section of 1,000 bytes compressed to 200 adds 200.
    for (const SSection& section : fSections)
        length += section.fStored != 0 ? section.fStored : section.fSize;

    std::vector<std::uint8_t> image(length, 0);
    Put16(image, 0, fVersion);
    image[2] = 1;
    Put16(image, 4, fBuild);
    image[19] = static_cast<std::uint8_t>(fSections.size());

    std::size_t offset = kHeaderSize;
    for (std::size_t i = 0; i < fSections.size(); ++i)
    {
        const SSection& section = fSections[i];
        const std::size_t entry = EntryAt(i);
        std::string name = section.fName;
        // Pads a short name with spaces and cuts a longer one to its first four characters.
        name.resize(4, ' ');
        for (std::size_t c = 0; c < 4; ++c)
            image[entry + c] = static_cast<std::uint8_t>(name[c]);
        const std::uint32_t stored = section.fStored != 0 ? section.fStored : section.fSize;
        std::uint32_t sum = 0;
        // The pattern follows the position in the whole image, not in the section: the first
        // section byte, at 724, is 724 * 7 + 3 = 5071, stored as 207.
        for (std::size_t p = offset; p < offset + stored; ++p)
        {
            image[p] = PatternByte(p);
            sum += image[p];
        }
        Put32(image, entry + 4, static_cast<std::uint32_t>(offset));
        Put32(image, entry + 8, section.fSize);
        Put32(image, entry + 12, section.fAddr);
        // A compressed section has its stored size at 20 and its checksum at 24, leaving 16 zero;
        // a plain one has its checksum at 16 and leaves 20 and 24 zero.
        if (section.fStored != 0)
        {
            Put32(image, entry + 20, section.fStored);
            Put32(image, entry + 24, ~sum);
        }
        else
        {
            Put32(image, entry + 16, ~sum);
        }
        offset += stored;
    }

    const std::size_t last = EntryAt(fSections.size() - 1);
    // Changes to the count and the entries come before SealHeader(), so the header checksum still
    // matches and does not hide the intended fault behind a second one.
    switch (corruption)
    {
    case ECorruption::kNone:
    case ECorruption::kWrongType:
    case ECorruption::kHeaderChecksum:
    case ECorruption::kSectionChecksum:
    case ECorruption::kShorterThanHeader:
        break;
    case ECorruption::kNoCodeSection:
        for (std::size_t i = 0; i < fSections.size(); ++i)
            if (fSections[i].fName == "CODE")
                for (std::size_t c = 0; c < 4; ++c)
                    image[EntryAt(i) + c] = static_cast<std::uint8_t>("DATA"[c]);
        break;
    case ECorruption::kNoSections:
        image[19] = 0;
        break;
    case ECorruption::kTooManySections:
        image[19] = static_cast<std::uint8_t>(kMaxSections + 1);
        break;
    case ECorruption::kSectionOutsideImage:
    {
        // One byte more than the image holds; the checksum still counts the
        // section's real bytes.
        const bool compressed = fSections.back().fStored != 0;
        // Raises the size that governs the bytes in the image: the stored size if compressed, else
        // the plain size. With one section of 300 bytes, 301 makes it end at 1025 in an image of
        // 1024.
        const std::size_t field = last + (compressed ? 20 : 8);
        const std::uint32_t size = static_cast<std::uint32_t>(image[field]) << 24 |
                                   static_cast<std::uint32_t>(image[field + 1]) << 16 |
                                   static_cast<std::uint32_t>(image[field + 2]) << 8 |
                                   image[field + 3];
        Put32(image, field, size + 1);
        break;
    }
    case ECorruption::kSectionOffsetWraps:
        // With a size of 300, offset plus size wraps in 32 bits to 44, which looks like a position
        // inside the image.
        Put32(image, EntryAt(0) + 4, 0xFFFFFF00u);
        break;
    }
    SealHeader(image);

    // These changes follow the seal: the checksum flip would otherwise be overwritten, and sealing
    // reads all 724 header bytes, so the cut to 600 has to wait.
    switch (corruption)
    {
    case ECorruption::kWrongType:
        image[2] = 2;
        break;
    case ECorruption::kHeaderChecksum:
        image[7] ^= 1;
        break;
    case ECorruption::kSectionChecksum:
        // Changes the middle byte of the first section, after its sum was stored. For 300 bytes
        // that is position 724 + 150 = 874.
        image[kHeaderSize + (fSections.front().fStored != 0 ? fSections.front().fStored
                                                            : fSections.front().fSize) /
                                2] ^= 0x40;
        break;
    case ECorruption::kShorterThanHeader:
        image.resize(600);
        break;
    case ECorruption::kNone:
    case ECorruption::kNoCodeSection:
    case ECorruption::kNoSections:
    case ECorruption::kTooManySections:
    case ECorruption::kSectionOutsideImage:
    case ECorruption::kSectionOffsetWraps:
        break;
    }
    return image;
}

std::vector<std::uint8_t> COSImageBuilder::OfLength(std::uint32_t length, std::uint16_t version,
                                                    std::uint16_t build, ECorruption corruption)
{
    // Checked before the subtraction below, which would give an empty section at 724 and wrap to a
    // huge size for less.
    if (length <= kHeaderSize)
        throw std::invalid_argument("an image holds more than its header");
    return COSImageBuilder()
        .Version(version)
        .Build(build)
        .Section("CODE", static_cast<std::uint32_t>(length - kHeaderSize), 0x00010000)
        .Make(corruption);
}

std::vector<std::uint8_t> COSImageBuilder::Worked1024()
{
    return OfLength(1024, 125, 7);
}

// Positions count from 0 here, as there is no header in front, so the data starts with 3, 10, 17.
std::vector<std::uint8_t> COSImageBuilder::BootData(std::uint32_t length)
{
    std::vector<std::uint8_t> data(length);
    for (std::size_t p = 0; p < data.size(); ++p)
        data[p] = PatternByte(p);
    return data;
}
