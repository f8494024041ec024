#pragma once

#include <cstdint>
#include <span>

// The instrument's version record: the data of a received message of kind 2,
// type byte 0x80 included, 64 bytes when whole. Multi-byte fields are
// big-endian. It is decoded only from the bytes that arrived: a record of
// fewer than kMinimumLength bytes leaves every field 0 (no family, so an
// unknown instrument), and a field that lies past the bytes that arrived
// reads as 0. Bytes past the 64 are not read.
struct SVersionMessage
{
    static constexpr std::size_t kLength = 64;
    // Type, family, variant, mode, word 4, OS version and protocol version.
    static constexpr std::size_t kMinimumLength = 10;
    // The family of the instruments this editor serves.
    static constexpr std::uint8_t kServedFamily = 10;

    std::uint8_t fType = 0;
    std::uint8_t fFamily = 0;
    std::uint8_t fVariant = 0;
    std::uint8_t fMode = 0;
    std::uint16_t fWord4 = 0;     // bytes 4..5
    std::uint16_t fOsVersion = 0; // bytes 6..7
    std::uint16_t fProtocol = 0;  // bytes 8..9
    std::uint32_t fDword26 = 0;   // bytes 26..29
    std::uint16_t fBuild = 0;     // bytes 32..33

    static SVersionMessage Decode(std::span<const unsigned char> bytes);
};
