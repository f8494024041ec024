#pragma once

#include "portable/Port/MidiManufacturerId.h"
#include "portable/Port/TInputMessageHeader.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

class COutputMessage;

// The synth messages as MIDI system-exclusive (SysEx) messages: packing an
// outgoing message, checking and converting an incoming one. Pure functions
// of their arguments; callable from any thread.
//
// An outgoing message:
//   0      0xF0
//   1      the maker's id (kMidiDrovak)
//   2      0x40 | slot | begin 0x04 | end 0x08 | checksum 0x10 | packed 0x20
//   3      0x06
//   4      the session byte: 0x40 | molecule count for a void session, else
//          the session number
//   5 ..   the data, 7-bit packed when flagged
//   then   for every message but a real-time one, the checksum: CRC-16 (start
//          value 0) over the bytes from the 0xF0 to the data's end, sent as
//          (crc >> 7) & 0x7F and crc & 0x7F
//   last   0xF7
// A version request is 0xF0, the id, 0, 0x06, kMesVersionRequest, the two
// version bytes, 0xF7.
//
// Every byte between the 0xF0 and the 0xF7 is a MIDI data byte (bit 7
// clear): data with a byte of bit 7 set are always sent packed, and the
// version bytes and the molecule count are kept to their low bits.
namespace SysexCodec
{
inline constexpr std::uint8_t kMidiSysex = 0xF0;
inline constexpr std::uint8_t kMidiEofSysex = 0xF7;
inline constexpr std::uint8_t kMidiDrovak = kQ5MidiManufacturerId;
inline constexpr std::uint8_t kMidiVelorixId = 0x06;

// Byte 2.
inline constexpr std::uint8_t kSysexChannelMask = 0x03;
inline constexpr std::uint8_t kSysexBubbleBeginFlag = 0x04;
inline constexpr std::uint8_t kSysexBubbleEndFlag = 0x08;   // outgoing
inline constexpr std::uint8_t kSysexBufferEmptyFlag = 0x08; // incoming: taken as the response flag
inline constexpr std::uint8_t kSysexCheckSumFlag = 0x10;
inline constexpr std::uint8_t kSysex8To7Flag = 0x20;
inline constexpr std::uint8_t kSysexNewSyntaxFlag = 0x40;
// Byte 4.
inline constexpr std::uint8_t kSysexVoidSessionFlag = 0x40;
inline constexpr std::uint8_t kSysexCountMask = 0x3F;
inline constexpr std::uint8_t kMesVersionRequest = 0x00;
inline constexpr std::uint8_t kMesVersionInfo = 0x01;

// Byte 5 of an unpacked blink message.
inline constexpr std::uint8_t kMesBlinkDualBit = 0x39;
inline constexpr std::uint8_t kMesBlinkMultiBit = 0x3A;

// 0xF0, id, flags, 0x06, session.
inline constexpr std::size_t kHeadLength = 5;
inline constexpr std::size_t kCheckSumLength = 2;
// The shortest whole message: its head and its 0xF7.
inline constexpr std::size_t kMinimumLength = kHeadLength + 1;
inline constexpr std::size_t kVersionRequestLength = 8;
// A version reply carries 11 or 12 data bytes; 11 are padded with a zero.
inline constexpr std::size_t kVersionDataShort = 11;
inline constexpr std::size_t kVersionDataLength = 12;

// 7 data bytes travel as 8 SysEx bytes; a last short group is padded with
// zero bits: ceil(8n / 7).
std::size_t GetPackedSysexSize(std::size_t n);
// n packed bytes give n - n / 8 bytes (the last one padded with zero bits
// when n is not a multiple of 8).
std::size_t GetUnpackedSysexSize(std::size_t n);

// The bit string of data, most significant bit first, cut into groups of 7
// bits, each written as a byte with bit 7 clear. Returns the bytes written
// (GetPackedSysexSize); XMStreamOverflow before writing anything when out
// is shorter.
std::size_t Convert8To7(std::span<const std::uint8_t> data, std::span<std::uint8_t> out);
// The reverse: the low 7 bits of each packed byte joined and cut into
// bytes. Returns GetUnpackedSysexSize(packed.size()); XMStreamOverflow
// before writing anything when out is shorter.
std::size_t Convert7To8(std::span<const std::uint8_t> packed, std::span<std::uint8_t> out);

// The length of the message PackSysex writes for this message.
std::size_t GetSysexLength(const COutputMessage& message);
// Writes the message as one SysEx message into out and returns its length.
// versionMajor and versionMinor go into a version request only.
// XMStreamOverflow, before anything is written, when out is shorter than
// GetSysexLength.
std::size_t PackSysex(const COutputMessage& message, std::uint8_t versionMajor,
                      std::uint8_t versionMinor, std::span<std::uint8_t> out);

// The predicates below read a whole received message, 0xF0 to 0xF7, of any
// length: a byte they need that is not there makes them false.
// Length above 4, byte 1 the maker's id, byte 3 0x06, byte 2 bit 6.
bool IsVelorixSysex(std::span<const std::uint8_t> sysex);
// The maker's id and 0x06, byte 2 zero, byte 4 kMesVersionInfo, and 11 or
// 12 data bytes between the head and the 0xF7.
bool IsVersionSysex(std::span<const std::uint8_t> sysex);
// A Velorix message of unpacked data whose first byte is a blink command.
bool IsBlinkSysex(std::span<const std::uint8_t> sysex);
// A whole Velorix message (0xF0 first, 0xF7 last) whose head, and with the
// checksum flag its two checksum bytes, fit; without the flag, true.
// With it, the checksum bytes must be (crc >> 7) & 0x7F and crc & 0x7F of
// the CRC-16 over the bytes before them.
bool IsMIDICheckSumOK(std::span<const std::uint8_t> sysex);

// The header of a whole message that is a Velorix message or a version
// reply: slot byte 2 & 3, session byte 4, response bit 3 of byte 2, kind 1
// (blink), 2 (version reply) or 0, size 12 + the unpacked data size (12 for
// a version reply). None for any other message, or one too short for its
// head and checksum.
std::optional<TInputMessageHeader> GetHeaderFromSysex(std::span<const std::uint8_t> sysex);
// The data of such a message (bytes 5 up to the checksum or the 0xF7),
// unpacked when byte 2 says so, into out; a short version reply padded to
// 12 bytes. The number of bytes written, or none (nothing written) when the
// message is not one GetHeaderFromSysex takes or out is too short.
std::optional<std::size_t> UnpackSysex(std::span<const std::uint8_t> sysex,
                                       std::span<std::uint8_t> out);
// A whole received message as the receive queue takes it: its 12-byte
// TInputMessageHeader followed by its data, written into staging. Returns
// the block's length, or 0 (the message dropped) for a foreign or damaged
// message, a wrong checksum, or a block longer than staging.
std::size_t ConvertSysex(std::span<const std::uint8_t> sysex, std::span<std::uint8_t> staging);
} // namespace SysexCodec
