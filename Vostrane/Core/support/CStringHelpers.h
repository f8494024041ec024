#pragma once

#include "Vostrane/Core/support/IntTypes.h"

// Searching, copying and trimming zero-terminated strings. s and out are
// zero-terminated strings in buffers that the caller makes large enough for
// the result; a "set" is a string whose characters form a set. Reads never
// go past a source string's terminator: a count or position beyond the end
// of a source stops at its end.
namespace NSVostrane
{

// *pos := 666, then the first position of sub in s, answering true; false
// when sub does not occur. An empty sub is found at 0.
bool FindSubString(const char* s, const char* sub, s32* pos);

// The first position of c in s; false (pos untouched) when absent.
bool GetCharPos(const char* s, char c, s32* pos);

// c occurs among the characters of s (the terminator not counted).
bool IsCharInString(char c, const char* s);

// At most n characters of s, then a 0.
void CopyChars(char* out, const char* s, s32 n);

// The characters at from..to-1 (those that exist), then a 0.
void ExtractSubString(const char* s, s32 from, s32 to, char* out);

// The characters of s before the first one in set (all of s when none), then a 0.
void ExtractUntil(const char* s, char* out, const char* set);

// n bytes written (the characters of s, zeros behind a shorter s), then out[n] := 0.
void LimitStringSize(char* out, const char* s, s16 n);
void ExtractString(char* out, const char* s, s32 n);

// At most n characters of s, blanks behind them up to n, then out[n] := 0.
void MakeFixedSizeString(char* out, const char* s, s16 n);

// Removes the first n characters (all of them when s is shorter).
void DeleteFromString(char* s, s32 n);

// Inserts ins before position pos (at the end when pos is beyond it).
void InsertIntoString(char* s, s32 pos, const char* ins);

// Removes the characters of set at the start; a string made only of them stays unchanged.
void DeleteLeading(char* s, const char* set);

// Removes the characters of set at the end (all of them when every character is in set).
void DeleteTrailing(char* s, const char* set);

// Removes every character of set; answers the new length.
s32 DeleteCharsInTemplate(char* s, const char* set);

// Every character of set becomes c.
void ConvertCharsInString(char* s, const char* set, char c);

// Every character not in set becomes c.
void ReplaceCharsNotInArray(char* s, const char* set, char c);

// The number of characters of s that lie in set.
s16 CountCharsOfTemplate(const char* s, const char* set);

// Every blank becomes '0'.
void SpacesToZeros(char* s);

// Each character through toupper.
void StringToUpperCase(char* s);

// The first n characters are equal (comparison ends at a common terminator).
bool AreStringsEqual(const char* a, const char* b, s32 n);

// a and b are equal ignoring letter case, compared up to and including a's terminator.
bool AreLowerCaseStringsEqual(const char* a, const char* b);

// strcmp(a, b) cut to 16 bits.
s16 _CompareTwoIntStrings(const char* a, const char* b);

// n copies of c, then a 0.
void FillStringWithChar(char* s, char c, s32 n);

// Appends c until the length is n. Writes no terminator: the caller's buffer
// must be zero behind the string.
void PadStringToSize(char* s, s16 n, char c);

// Copies s without its leading blanks and with each run of blanks shortened
// to one. Writes no terminator: the caller's buffer must be zero behind.
void RemoveDoubleSpaces(char* out, const char* s);

// Removes everything before the first digit 1 to 9 (a '0' does not stop it);
// an empty result becomes "0".
void RemoveUntilDigit(char* s);

// Keeps n significant digits of a decimal text: past the leading zeros each
// digit uses up one of n; once none is left and the point has been passed,
// the text is cut behind the current character and trailing '0' and '.'
// characters go. A character that is neither digit nor point (the
// terminator included) ends the walk without change.
void KeepNDigits(char* s, u8 n);

} // namespace NSVostrane
