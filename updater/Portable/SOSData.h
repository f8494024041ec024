#pragma once

#include "Vostrane/Core/support/IntTypes.h"

#include <array>
#include <cstddef>

// The header of an operating-system image, in host order. In the image it is
// 724 bytes, big-endian: version (u16), type (u8, must be 1), pad (u8), build
// (u16), header checksum (u16), 11 reserved bytes, the section count (u8, 1 to
// 16) and 16 section entries of 44 bytes. SwapAndCheckOSdata decodes it from
// the raw bytes field by field.

// One section entry (44 bytes in the image: name, then six u32 and 16
// reserved bytes).
struct SSectData
{
    std::array<char, 4> mName{};    // "CODE" holds the program
    NSVostrane::u32 mOffs = 0;      // where the section's bytes start in the image
    NSVostrane::u32 mSize = 0;      // number of bytes
    NSVostrane::u32 mAddr = 0;      // load address; for "CODE" the start address
    NSVostrane::u32 mChks = 0;      // complement of the byte sum over mSize bytes
    NSVostrane::u32 mComprSize = 0; // stored bytes of a compressed section, else 0
    NSVostrane::u32 mComprChks = 0; // complement of the byte sum over the stored bytes
};

struct SOSData
{
    static constexpr std::size_t kHeaderSize = 724;
    static constexpr std::size_t kSectionEntrySize = 44;
    static constexpr std::size_t kSectionTableOffset = 20;
    static constexpr std::size_t kMaxSections = 16;
    // The header checksum covers the bytes from this offset to the header's end.
    static constexpr std::size_t kChecksumStart = 8;

    NSVostrane::u16 mVersion = 0; // v / 100 major, v % 100 minor; odd: has a build
    NSVostrane::u8 mType = 0;
    NSVostrane::u16 mBuild = 0;
    NSVostrane::u16 mChks = 0; // complement of the 16-bit byte sum of bytes 8..723
    NSVostrane::u8 mSectCnt = 0;
    std::array<SSectData, kMaxSections> mSect{};
};
