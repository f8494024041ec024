#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

// Routines for system-exclusive patch dumps.

// Packs 7-bit data bytes into 8-bit bytes: every group of eight input bytes
// gives seven output bytes (the eighth input byte only supplies low bits),
// the missing byte after the last input byte counting as 0. Writes at most
// `capacity` bytes. Returns the number of bytes written less one, 0 when
// none was written.
unsigned short Convert7To8(const unsigned char* input, unsigned short count, unsigned char* output,
                           std::size_t capacity);

constexpr std::size_t kPatchDumpHeaderSize = 36;
using TPatchDumpHeader = std::array<unsigned char, kPatchDumpHeaderSize>;

// Fills the header: byte 0 `third`, byte 1 `first`, byte 2 `second`, bytes
// 3 to 18 the first 16 characters of the name and zeros, bytes 19 to 34
// zero, byte 35 the sum of bytes 0 to 34 modulo 256. Returns 36.
std::size_t BuildPatchDumpHeader(TPatchDumpHeader& header, std::string_view name,
                                 unsigned char first, unsigned char second, unsigned char third);

// Reads a header built by BuildPatchDumpHeader: `first` from byte 1,
// `third` from byte 0, the name from the non-zero bytes of bytes 3 to 18 in
// order. Byte 2 and the sum are not read. Returns 36.
std::size_t ReadPatchDumpHeader(const TPatchDumpHeader& header, std::string& name,
                                unsigned char& first, unsigned char& third);
