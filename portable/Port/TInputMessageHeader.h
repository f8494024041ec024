#pragma once

#include <cstdint>
#include <span>

// The header of a received message, built on the receive task and stored in
// front of the message's data in the receive ring as 12 bytes: size (u32,
// big-endian), slot, session, response, kind (one byte each), reserved (u32).
// It is never laid over bytes: Write and Read give that form.
struct TInputMessageHeader
{
    static constexpr std::uint32_t kHeaderSize = 12;

    // fSession
    static constexpr std::uint8_t kVoidSessionBit = 0x40;
    static constexpr std::uint8_t kSessionNumberMask = 0x3F;
    // fKind
    static constexpr std::uint8_t kKindOther = 0;
    static constexpr std::uint8_t kKindBlink = 1;
    static constexpr std::uint8_t kKindVersion = 2;
    static constexpr std::uint8_t kKindRelease = 3;

    std::uint32_t fSize = kHeaderSize; // 12 + number of data bytes
    std::uint8_t fSlot = 0;            // bits 0..2 of the message's byte 1; 0 for a version record
    std::uint8_t fSession = 0;         // the message's byte 2: bit 6 void, bits 0..5 number
    std::uint8_t fResponse = 0;        // 1: the message answers a request
    std::uint8_t fKind = kKindOther;
    std::uint32_t fReserved = 0;

    void Write(std::span<unsigned char, kHeaderSize> out) const;
    static TInputMessageHeader Read(std::span<const unsigned char, kHeaderSize> in);
};
