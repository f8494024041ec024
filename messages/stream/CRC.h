#pragma once

#include <array>
#include <cstdint>

// CRC-16 of USB frames, system-exclusive framing and documents: polynomial
// 0x1021, most significant bit first, no reflection, no final XOR (with start
// value 0 this is the CRC-16 known as XMODEM); and plain byte sums.
//
// The table is filled once by CRC_Init on the main thread at start-up, before
// any receive task exists, and is only read afterwards (from every thread).
// Until then every entry is 0 and every CRC comes out as its start value.

namespace NSEditorCrc
{
// Entry i: the remainder of byte i shifted into the top of a 16-bit register.
// Kept in its own namespace: the updater has a table of its own.
extern std::array<unsigned short, 256> gCrc16;
} // namespace NSEditorCrc

void CRC_Init();
// length >= 0; returns init for an empty run.
unsigned short CRC_Get16(const unsigned char* data, int length, unsigned short init);
// Rebuilds the table and checks the CRC of "1234" against 0xD789.
bool CRC_UnitTest();

// `init` plus the sum of the bytes, modulo 2^8, 2^16 and 2^32.
unsigned char ChkSum_Get8(const unsigned char* data, unsigned int length, unsigned char init);
unsigned short ChkSum_Get16(const unsigned char* data, unsigned int length, unsigned short init);
std::uint32_t ChkSum_Get32(const unsigned char* data, unsigned int length, std::uint32_t init);
