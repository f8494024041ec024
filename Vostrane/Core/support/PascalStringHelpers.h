#pragma once

#include "Vostrane/Core/support/IntTypes.h"

#include <string>

// Length-prefixed strings (byte 0 holds the length, at most 255 characters
// follow) and four-character codes. Buffers belong to the caller, who makes
// them large enough: 256 bytes for a length-prefixed string, 5 for a code.
namespace NSVostrane
{

// Copies the p[0] characters into s and terminates it.
void PascalToC(const u8* p, char* s);

// Length byte, then the characters of s. A text longer than 255 characters
// is cut to 255 so that the length byte always tells the truth.
void CToPascal(const char* s, u8* p);
void StringToPascal(const std::string& s, u8* p);

std::string PascalToString(const u8* p);

// p[0] + 1 rounded up to an even number of bytes.
u16 GetPascalStringMemSize(const u8* p);

// Copies src[0] + 1 bytes.
void CopyPascalString(u8* dst, const u8* src);

// The first four characters of s as a big-endian value; characters missing
// behind a shorter text count as 0.
u32 PackStringToLong(const char* s);

// The four bytes of v, most significant first, then a terminating 0 (s holds 5 bytes).
void ExpandLongToString(u32 v, char* s);

} // namespace NSVostrane
