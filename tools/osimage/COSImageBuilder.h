#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Builds operating-system images in the instrument's format: a 724-byte
// big-endian header (version, type 1, build, header checksum, section count,
// 16 section entries of 44 bytes) followed by the sections' stored bytes in
// the order they were added. Section bytes are a fixed pattern of their
// position in the image: byte p is (p * 7 + 3) mod 256. Checksums are the
// complements of plain byte sums (16-bit over header bytes 8..723, 32-bit
// over a section's stored bytes).
//
// Make() gives a valid image, or one with a single kind of corruption.
class COSImageBuilder
{
public:
    static constexpr std::size_t kHeaderSize = 724;

    enum class ECorruption
    {
        kNone,
        kWrongType,           // type byte 2 instead of 1
        kHeaderChecksum,      // the header checksum is off by one
        kNoCodeSection,       // the "CODE" section is named "DATA"
        kSectionChecksum,     // one byte inside the first section changed
        kNoSections,          // section count 0
        kTooManySections,     // section count 17
        kShorterThanHeader,   // the image is cut to 600 bytes
        kSectionOutsideImage, // the last section reaches one byte past the end
        kSectionOffsetWraps,  // the first section starts at 0xFFFFFF00 (offset + size wraps)
    };
    static const std::vector<ECorruption>& AllCorruptions();
    static std::string_view Name(ECorruption corruption);
    static std::optional<ECorruption> CorruptionNamed(std::string_view name);

    struct SSection
    {
        std::string fName;         // 4 characters (shorter names are padded with spaces)
        std::uint32_t fSize = 0;   // bytes of the section
        std::uint32_t fAddr = 0;   // load address
        std::uint32_t fStored = 0; // stored bytes when compressed, else 0
    };

    COSImageBuilder& Version(std::uint16_t version);
    COSImageBuilder& Build(std::uint16_t build);
    COSImageBuilder& Section(std::string name, std::uint32_t size, std::uint32_t addr);
    // A compressed section: `stored` bytes in the image stand for `size`.
    COSImageBuilder& CompressedSection(std::string name, std::uint32_t size, std::uint32_t addr,
                                       std::uint32_t stored);

    std::vector<std::uint8_t> Make(ECorruption corruption = ECorruption::kNone) const;

    // A valid image of exactly `length` bytes (at least 725): one "CODE"
    // section at 0x00010000 holding everything after the header.
    static std::vector<std::uint8_t> OfLength(std::uint32_t length, std::uint16_t version = 125,
                                              std::uint16_t build = 7,
                                              ECorruption corruption = ECorruption::kNone);

    // The worked example: version 125, build 7, one "CODE" section of 300
    // bytes at 0x00010000: 1,024 bytes.
    static std::vector<std::uint8_t> Worked1024();

    // Boot data for the updater's "BOOT" resource (the updater does not use
    // it): `length` bytes of the same pattern.
    static std::vector<std::uint8_t> BootData(std::uint32_t length = 256);

private:
    std::uint16_t fVersion = 125;
    std::uint16_t fBuild = 7;
    std::vector<SSection> fSections;
};
