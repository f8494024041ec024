/*
 * Translates between raw bytes and the framing of the USB link, in both directions.
 * DecodeHostFrame takes apart what the host wrote; MakeMessage and MakeVersionMessage build what
 * the instrument sends, and the packet functions then carry such a message inline or announce its
 * length. Multi-byte values are stored high byte first, and every CRC goes through one helper with
 * start value 0, so reading and writing agree.
 */
#include "tests/sim/SimFrames.h"

#include "messages/stream/CRC.h"

#include <algorithm>
#include <stdexcept>

namespace NSSim
{
namespace
{
std::uint16_t Crc(std::span<const std::uint8_t> bytes)
{
    return CRC_Get16(bytes.data(), static_cast<int>(bytes.size()), 0);
}

// Overwrites two bytes that must already exist, so callers resize first. 0x1234 is stored as 0x12,
// 0x34.
void PutU16(std::vector<std::uint8_t>& out, std::size_t at, std::uint16_t v)
{
    out[at] = static_cast<std::uint8_t>(v >> 8);
    out[at + 1] = static_cast<std::uint8_t>(v);
}
} // namespace

SHostFrame DecodeHostFrame(std::span<const std::uint8_t> frame)
{
    SHostFrame decoded;
    // Five bytes are the least possible: two of length, one of type, two of CRC. Anything shorter,
    // or with a wrong length word, comes back with every flag false.
    if (frame.size() < 5)
        return decoded;
    const std::size_t length = std::size_t{frame[0]} << 8 | frame[1];
    if (length != frame.size())
        return decoded;
    const std::uint16_t crc =
        static_cast<std::uint16_t>(frame[length - 2] << 8 | frame[length - 1]);
    // The CRC covers neither the length word nor itself: in a 20-byte frame it runs over bytes 2
    // to 17. A mismatch does not stop the decoding, so callers have to look at fCrcOk as well as
    // fWellFormed.
    decoded.fCrcOk = Crc(frame.subspan(2, length - 4)) == crc;
    if (frame[2] == 0x80 && length == 5)
    {
        decoded.fWellFormed = true;
        decoded.fVersionRequest = true;
        return decoded;
    }
    // A data frame of exactly 7 bytes is valid and has empty data.
    if (frame[2] != 0x01 || length < 7)
        return decoded;
    decoded.fWellFormed = true;
    decoded.fFlags = frame[3];
    decoded.fSession = frame[4];
    decoded.fData.assign(frame.begin() + 5,
                         frame.begin() + static_cast<std::ptrdiff_t>(length - 2));
    return decoded;
}

std::vector<std::uint8_t> MakeMessage(std::uint8_t type, std::uint8_t slotAndFlags,
                                      std::uint8_t session, std::span<const std::uint8_t> data)
{
    std::vector<std::uint8_t> message = {type, slotAndFlags, session};
    message.reserve(message.size() + data.size() + 2);
    message.insert(message.end(), data.begin(), data.end());
    // Computed before the message grows by two bytes, so that the CRC does not include its own
    // place.
    const std::uint16_t crc = Crc(message);
    message.resize(message.size() + 2);
    PutU16(message, message.size() - 2, crc);
    return message;
}

std::vector<std::uint8_t> MakeVersionMessage(const SVersionRecord& record, std::size_t recordLength)
{
    // At least the full 64 bytes are allocated, so the fixed offsets below stay in range even for
    // a cut record. With recordLength 20 the later fields are written and then dropped, the CRC
    // covers 20 bytes and the message has 22.
    std::vector<std::uint8_t> message(std::max(recordLength, kVersionRecordLength), 0);
    message[0] = 0x80;
    message[1] = record.fFamily;
    message[2] = record.fVariant;
    message[3] = record.fMode;
    PutU16(message, 4, record.fWord4);
    PutU16(message, 6, record.fOsVersion);
    PutU16(message, 8, record.fProtocol);
    PutU16(message, 26, static_cast<std::uint16_t>(record.fDword26 >> 16));
    PutU16(message, 28, static_cast<std::uint16_t>(record.fDword26));
    PutU16(message, 32, record.fBuild);
    message.resize(recordLength);
    const std::uint16_t crc = Crc(message);
    message.resize(recordLength + 2);
    PutU16(message, recordLength, crc);
    return message;
}

TPacket PacketInline2(std::span<const std::uint8_t> message)
{
    if (message.size() > 15)
        throw std::invalid_argument("a type-2 packet carries at most 15 bytes");
    TPacket packet{};
    // The length sits in the high four bits and the type in the low four: 5 bytes give 0x52.
    // Fifteen is the most that both these bits and the rest of the packet can hold.
    packet[0] = static_cast<std::uint8_t>(message.size() << 4 | 2);
    std::copy(message.begin(), message.end(), packet.begin() + 1);
    return packet;
}

TPacket PacketInline0(std::span<const std::uint8_t> message)
{
    if (message.size() > 13)
        throw std::invalid_argument("a type-0 packet carries at most 13 bytes");
    // Byte 0 stays zero from the initialisation and is the type. The length takes two more bytes,
    // which leaves 13 of the 16.
    TPacket packet{};
    packet[1] = static_cast<std::uint8_t>(message.size() >> 8);
    packet[2] = static_cast<std::uint8_t>(message.size());
    std::copy(message.begin(), message.end(), packet.begin() + 3);
    return packet;
}

// Carries only the length, so the message itself has to be supplied on the bulk pipe: 300 is sent
// as 0x01, 0x2C.
TPacket PacketBulk(std::uint16_t length)
{
    TPacket packet{};
    packet[0] = 1;
    packet[1] = static_cast<std::uint8_t>(length >> 8);
    packet[2] = static_cast<std::uint8_t>(length);
    return packet;
}

TPacket PacketEmpty()
{
    TPacket packet{};
    packet[0] = 3;
    return packet;
}
} // namespace NSSim
