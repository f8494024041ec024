#pragma once

#include "Vostrane/Core/support/IntTypes.h"

// Values in the byte orders of files and devices ("big": most significant
// byte first), texts in fixed fields, and values split into 7- and 4-bit
// groups. p points at caller-owned bytes large enough for what is written or
// read.
namespace NSVostrane
{

void Pack16BitUnsignedBig(u8* p, u16 v);
u16 Unpack16BitUnsignedBig(const u8* p);

// 3 bytes: the value's top byte is dropped.
void Pack24BitUnsignedBig(u8* p, u32 v);
u32 Unpack24BitUnsignedBig(const u8* p);

void Pack32BitUnsignedBig(u8* p, u32 v);
u32 Unpack32BitUnsignedBig(const u8* p);

void Pack16BitUnsignedLittle(u8* p, u16 v);
u16 Unpack16BitUnsignedLittle(const u8* p);

void Pack32BitUnsignedLittle(u8* p, u32 v);
u32 Unpack32BitUnsignedLittle(const u8* p);

// n bytes (bytes beyond the value's four carry zeros when encoding and drop
// out when decoding); encoding answers p + n.
u8* encodeBig(u32 v, s32 n, u8* p);
u32 decodeBig(s32 n, const u8* p);
u8* encodeLittle(u32 v, s32 n, u8* p);
u32 decodeLittle(s32 n, const u8* p);

// 1 or 0 / nonzero is true.
u8 PackBool(bool b);
bool UnpackBool(u8 b);

// Copies 4 characters; unpacking adds a terminating 0 (s holds 5 bytes).
void Pack4Chars(u8* p, const char* s);
void Unpack4Chars(const u8* p, char* s);

// Zeroes n + 1 bytes, copies at most n characters of s leaving out line
// feeds, and so always ends with a 0 at p[n].
void PackStringWithZero(u8* p, s32 n, const char* s);

// Copies until a 0 byte or n characters, then terminates (s holds n + 1 bytes).
void UnpackStringWithZero(const u8* p, s32 n, char* s);

// Copies exactly n bytes and terminates (s holds n + 1 bytes).
void UnpackFixedSizeStringNoZero(const u8* p, char* s, u16 n);

// The whole of s converted to the Windows character set and line ends into
// at most n characters of p, then a 0 (p holds n + 1 bytes).
void PackString(const char* s, u8* p, s32 n);

// The zero-terminated bytes of p converted back into at most n characters of
// s, then a 0 (s holds n + 1 bytes).
void UnpackString(char* s, const u8* p, s32 n);

// p[0..n-1] := v in 7-bit groups, most significant group first; answers p + n.
u8* big7split(u32 v, s32 n, u8* p);

// For each of the n bytes: *v := (*v << 7) | (byte & 127), starting from the
// caller's *v; answers p + n.
const u8* big7join(s32 n, const u8* p, u32* v);

// The same with 4-bit groups.
u8* big4split(u32 v, s32 n, u8* p);
const u8* big4join(s32 n, const u8* p, u32* v);

// Each of the n data bytes becomes two bytes, high nibble first; answers p + 2n.
u8* big4encode(u8* p, s32 n, const u8* data);

// Each pair (h, l) of p becomes the data byte (h << 4) | (l & 15), n data
// bytes in all; answers p + 2n.
const u8* big4decode(const u8* p, s32 n, u8* data);

// Each of the n input bytes becomes two, high nibble first / low nibble first.
void NibbleizeBigEndian(u8* out, const u8* in, s32 n);
void NibbleizeLittleEndian(u8* out, const u8* in, s32 n);

// n output bytes, each from a pair of input bytes: (h, l) / (l, h) becomes
// (h << 4) | l, l not masked.
void UnnibbleizeBigEndian(u8* out, const u8* in, s32 n);
void UnnibbleizeLittleEndian(u8* out, const u8* in, s32 n);

} // namespace NSVostrane
