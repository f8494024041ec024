#pragma once

#include "Vostrane/Core/support/IntTypes.h"

#include <string>

// Numbers to and from text, and bytes as hexadecimal text. Integers are
// 32-bit; text beyond that range wraps modulo 2^32. out buffers belong to
// the caller, who makes them large enough.
namespace NSVostrane
{

// Uppercase hexadecimal digits.
extern const char gHexCharArray[17];

// Skips blanks and commas, then any number of '+' and '-' (each '-' flips
// the sign); then at least one decimal digit is required (else false). *v :=
// the value with its sign, *end := the index behind the digits; true.
bool StringToLong(const char* s, s32* v, s32* end);
bool StringToLong(const char* s, s32* v);

// p := the first character that is not a blank or comma (false when none);
// it must be a digit or a sign, and the first character at or after p that
// is not a sign must exist and be a digit. v := the signed value read from
// p (each '-' flips the sign), end := the index behind the digits; true.
bool StringToLong(const std::string& s, s32& v, u32& end);
bool StringToLong(const std::string& s, s32& v);

// i, d := 0; the text before the first '.' (all of it when there is none)
// gives i when it is not empty; a point at the end or none answers true;
// otherwise the text behind the point gives d. False when a part does not parse.
bool ExtractIntAndDecimal(const std::string& s, s32& i, s32& d);

// i, d := 0; the text before the first '.' or ',' gives i; then the text
// behind the first '.' gives d and decides the answer; false when s has no '.'.
bool ExtractIntAndDecimal(const char* s, s32* i, s32* d);

// v with the given number of decimals ("%.*f").
std::string ToString(double v, int decimals);

// n uppercase hexadecimal digits of v, most significant first, then a 0.
void ValueToHexString(u32 v, char* out, u16 n);

// The last n of the (at least n) uppercase hexadecimal digits of v.
std::string ValueToHexString(u32 v, u16 n);

// Two uppercase hexadecimal digits per byte and a blank after every group
// bytes (no blanks for a group of 0), then a 0.
void DataToHexString(char* out, const u8* data, u8 group, u16 n);
std::string DataToHexString(const u8* data, u8 group, u16 n);

// Each byte: 0 becomes a blank, a printable byte itself, any other 0xE0; then a 0.
void BinToString(const u8* data, char* out, s16 n);
std::string BinToString(const u8* data, s16 n);

} // namespace NSVostrane
