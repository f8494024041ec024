#pragma once

#include <cstdint>

// The header of an outgoing message, filled by the bubble port and by the
// version request. The frame codec reads it through COutputMessage; it is
// never laid over bytes.
struct TOutputMessageHeader
{
    static constexpr std::uint32_t kHeaderSize = 12;

    // fSession
    static constexpr std::uint8_t kVoidSessionBit = 0x40;
    static constexpr std::uint8_t kSessionNumberMask = 0x3F;
    // fFlags
    static constexpr std::uint8_t kBubbleBeginFlag = 0x01;
    static constexpr std::uint8_t kBubbleEndFlag = 0x02;
    // fKind
    static constexpr std::uint8_t kKindOrdinary = 0x00;
    static constexpr std::uint8_t kKindVersionRequest = 0x02;
    static constexpr std::uint8_t kKindRequest = 0x10;
    static constexpr std::uint8_t kKindRealtime = 0x20;

    std::uint32_t fSize = kHeaderSize; // 12 + number of data bytes
    std::uint8_t fSlot = 4;            // slot 0..3, 4 = no slot
    std::uint8_t fSession = 0;         // bit 6: void session; bits 0..5: session number
    std::uint8_t fFlags = 0;           // bit 0: first of a bubble; bit 1: last of a bubble
    std::uint8_t fKind = kKindOrdinary;
    std::uint16_t fMoleculeCount = 0; // filled for a void session only; its low byte counts
    std::uint16_t f8to7 = 0;          // 1: a molecule asked for 8-to-7 bit conversion
};
