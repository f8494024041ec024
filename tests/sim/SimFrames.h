#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

// The instrument's view of the USB framing: frames the host writes, and the
// messages and interrupt packets the instrument sends back.
namespace NSSim
{
// One frame written by the host to the bulk-out pipe.
struct SHostFrame
{
    bool fWellFormed = false; // length bytes agree with the frame, type known
    bool fCrcOk = false;
    bool fVersionRequest = false;
    std::uint8_t fFlags = 0;   // byte 3: slot bits, real-time, bubble begin/end
    std::uint8_t fSession = 0; // byte 4
    std::vector<std::uint8_t> fData;

    std::uint8_t Slot() const { return fFlags & 0x07; }
    bool IsRealtime() const { return (fFlags & 0x10) != 0; }
};

SHostFrame DecodeHostFrame(std::span<const std::uint8_t> frame);

// A message from the instrument: head bytes, data, CRC-16 over all of them.
std::vector<std::uint8_t> MakeMessage(std::uint8_t type, std::uint8_t slotAndFlags,
                                      std::uint8_t session, std::span<const std::uint8_t> data);

// The instrument's 64-byte version record as a message (record + CRC).
inline constexpr std::size_t kVersionRecordLength = 64;
struct SVersionRecord
{
    std::uint8_t fFamily = 10;
    std::uint8_t fVariant = 0;
    std::uint8_t fMode = 0;
    std::uint16_t fWord4 = 0;
    std::uint16_t fOsVersion = 130;
    std::uint16_t fProtocol = 18;
    std::uint32_t fDword26 = 0;
    std::uint16_t fBuild = 7;
};
// recordLength: the number of record bytes sent (a cut record is shorter
// than 64; bytes past the 64 are 0).
std::vector<std::uint8_t> MakeVersionMessage(const SVersionRecord& record,
                                             std::size_t recordLength = kVersionRecordLength);

// Interrupt packets announcing or carrying a message of length L.
using TPacket = std::array<std::uint8_t, 16>;
TPacket PacketInline2(std::span<const std::uint8_t> message); // type 2, L <= 15
TPacket PacketInline0(std::span<const std::uint8_t> message); // type 0, L <= 13
TPacket PacketBulk(std::uint16_t length);                     // type 1: read L from bulk-in
TPacket PacketEmpty();                                        // type 3
} // namespace NSSim
