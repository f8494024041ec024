#pragma once

#include "Vostrane/Core/support/IntTypes.h"

// Taking values apart into bytes, nibbles and bits and putting them together
// again. No state, no allocation, no failures.
namespace NSVostrane
{

u8 GetHiNybble(u8 b);
u8 GetLoNybble(u8 b);

// (hi << 4) | lo in 8 bits: hi's upper bits drop out; lo is not masked.
u8 NybblesToByte(u8 hi, u8 lo);

u16 GetLoWord(u32 v);
u16 GetHiWord(u32 v);
u32 WordsToLong(u16 hi, u16 lo);
u32 AssembleLong(u16 hi, u16 lo);

u8 GetLoByte(u16 w);
u8 GetHiByte(u16 w);

// Bits 0-7, 8-15, 16-23, 24-31.
u8 GetByte0(u32 v);
u8 GetByte8(u32 v);
u8 GetByte16(u32 v);
u8 GetByte24(u32 v);

u16 SwapWord(u16 w);
u32 SwapLong(u32 v);

// Exchange p[0], p[1] / reverse p[0..3] in place.
void SwapWordBytes(u8* p);
void SwapLongBytes(u8* p);

// Swaps the bytes of the first n words (none when n < 1).
void SwapWordArray(u16* a, s32 n);

// b3 is the most significant byte.
u32 BytesToLong(u8 b3, u8 b2, u8 b1, u8 b0);
u16 BytesToWord(u8 hi, u8 lo);
void LongToBytes(u32 v, u8* b3, u8* b2, u8* b1, u8* b0);
void WordToBytes(u16 w, u8* hi, u8* lo);

// (b >> 4) * 10 + (b & 15).
u8 BCDToNormal(u8 b);

// n zero bytes (none when n < 1).
void ClearByteArray(u8* p, u32 n);
void ClearBinary(u8* p, s32 n);

// The sum of the n bytes, modulo 2^32.
u32 Calc32BitChecksum(const u8* p, u32 n);

// 1 << (n mod 32).
u32 BitToValue(u8 n);

// Bit n (mod 32) of v is set.
bool IsBitSet(u32 v, u8 n);

// Bit i set when flags[i] is true, for i below n (and below 32).
u32 PackBits(const bool* flags, u16 n);

// flags[i] := bit i for i below n (false from bit 32 on); answers n.
u16 UnpackBits(u32 v, bool* flags, u16 n);

// The first argument is bit 7, the last bit 0.
u8 PackByte(bool b7, bool b6, bool b5, bool b4, bool b3, bool b2, bool b1, bool b0);

u8 CountBits(u32 v);

// Set bits among bits from..to inclusive (bit numbers taken mod 32).
u8 CountBitsInRange(u32 v, u8 from, u8 to);

// At most one bit is set (0 or a power of two).
bool IsBinary(u32 v);

// b occurs among the first n bytes.
bool FindByteOfTypeInArray(const u8* a, s32 n, u8 b);

} // namespace NSVostrane
