#pragma once

#include "portable/Port/COutputMessage.h"
#include "portable/Port/SysexCodec.h"

#include <cstdint>
#include <vector>

// What the system-exclusive tests share: byte strings, outgoing messages,
// and the checksum computed independently of the product's table.
namespace NSSysexTest
{
using TBytes = std::vector<std::uint8_t>;

inline constexpr std::uint8_t kId = SysexCodec::kMidiDrovak;

// CRC-16, polynomial 0x1021, most significant bit first, start value 0,
// computed bit by bit.
inline std::uint16_t BitwiseCrc16(const TBytes& bytes)
{
    std::uint16_t crc = 0;
    for (const std::uint8_t byte : bytes)
    {
        crc = static_cast<std::uint16_t>(crc ^ byte << 8);
        for (int bit = 0; bit < 8; ++bit)
            crc = static_cast<std::uint16_t>((crc & 0x8000) != 0 ? crc << 1 ^ 0x1021 : crc << 1);
    }
    return crc;
}

// The head and data followed by their checksum bytes and the end byte.
inline TBytes WithCheckSum(TBytes bytes)
{
    const std::uint16_t crc = BitwiseCrc16(bytes);
    bytes.push_back(static_cast<std::uint8_t>(crc >> 7 & 0x7F));
    bytes.push_back(static_cast<std::uint8_t>(crc & 0x7F));
    bytes.push_back(0xF7);
    return bytes;
}

// The head and data followed by the end byte.
inline TBytes Ended(TBytes bytes)
{
    bytes.push_back(0xF7);
    return bytes;
}

// An outgoing message of the data with the given header fields.
inline COutputMessage Message(TOutputMessageHeader header, const TBytes& data)
{
    header.fSize = static_cast<std::uint32_t>(12 + data.size());
    return COutputMessage(header, data.empty() ? nullptr : data.data());
}

inline COutputMessage VersionRequest()
{
    TOutputMessageHeader header;
    header.fKind = TOutputMessageHeader::kKindVersionRequest;
    return Message(header, {});
}

// The message as PackSysex writes it.
inline TBytes Packed(const COutputMessage& message, std::uint8_t major = 0, std::uint8_t minor = 0)
{
    TBytes bytes(SysexCodec::GetSysexLength(message));
    bytes.resize(SysexCodec::PackSysex(message, major, minor, bytes));
    return bytes;
}
} // namespace NSSysexTest
