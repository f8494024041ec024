#pragma once

#include "Vostrane/Core/support/IntTypes.h"

#include <string>

// Lines of the system's own text, which end with a carriage return (CR).
namespace NSVostrane
{

// What IsPCOrMacString finds in a text.
constexpr s16 kTextWithoutLineEnds = 12;
constexpr s16 kTextWithLineFeeds = 13;   // Windows text
constexpr s16 kTextWithReturnsOnly = 14; // the system's own text

// 1 + the number of CR characters.
s16 CountTextLinesInString(const char* s);
s16 CountTextLinesInString(const std::string& s);

// Line n counted from 0: the text after the n-th CR up to the next CR or
// the end; empty when the text has no such line.
std::string GetLineNumber(const std::string& s, s16 n);
void GetLineNumber(const char* s, s16 n, char* out);

// Looks at the first n bytes of s: kTextWithLineFeeds when a line feed
// occurs, else kTextWithReturnsOnly when a CR occurs, else kTextWithoutLineEnds.
s16 IsPCOrMacString(const char* s, s32 n);
s16 IsPCOrMacString(const std::string& s);

} // namespace NSVostrane
