#pragma once

#include <cstddef>
#include <string>

// Trimming, padding, replacing and comparing standard strings. A "set" is a
// string whose characters form a set.
namespace NSVostrane
{

// The characters from pos up to the first character of set at or after pos,
// or to the end (empty when pos is beyond the end).
std::string ExtractUntil(const std::string& s, std::size_t pos, const std::string& set);

// Remove the characters of set at the start / at the end (all of them when
// every character is in set).
void RemoveLeading(std::string& s, const std::string& set);
void RemoveTrailing(std::string& s, const std::string& set);

// Insert c at the front / append c until the length is n.
void PadLeft(std::string& s, std::size_t n, char c);
void PadRight(std::string& s, std::size_t n, char c);

// Cuts to n characters.
void LimitStringSize(std::string& s, std::size_t n);

// Cuts to n characters, then appends blanks up to n.
void MakeFixedSizeString(std::string& s, std::size_t n);

// Characters in / not in set become c.
void ReplaceCharsOf(std::string& s, const std::string& set, char c);
void ReplaceCharsNotOf(std::string& s, const std::string& set, char c);

// Removes the characters in set.
void RemoveCharsOf(std::string& s, const std::string& set);

// Shortens each run of blanks to one blank (a blank at the start stays).
void RemoveDoubleSpaces(std::string& s);

// Removes everything before the first of "123456789"; an empty result becomes "0".
void RemoveUntilDigit(std::string& s);

// Blanks become '0'.
void SpacesToZeros(std::string& s);

// Each character through toupper / tolower.
void StringToUpperCase(std::string& s);
void StringToLowerCase(std::string& s);

// The number of characters of s in set.
std::size_t CountCharsOf(const std::string& s, const std::string& set);

// Compares the characters after tolower as signed bytes: at the first
// difference 1 when a's is greater, else -1; when one is a prefix of the
// other, 0 for equal lengths, 1 when a is longer, else -1.
int StringCompareIgnoreCase(const std::string& a, const std::string& b);

} // namespace NSVostrane
