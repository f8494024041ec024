#pragma once

#include "Vostrane/Core/support/IntTypes.h"

#include <string>

// Conversion between the system's own 8-bit character set (Mac Roman, CR
// line ends) and the Windows one (ISO 8859-1, CR LF line ends). Bytes below
// 128 never change; a character without a counterpart becomes '?'.
namespace NSVostrane
{

// Indexed by character - 128.
extern const u8 gMacToWindowsCharArray[128];
extern const u8 gWindowsToMacCharArray[128];

// Every byte of 128 and above through the table of the direction.
void ConvertMacToWinString(char* s);
void ConvertMacToWinString(std::string& s);
void ConvertWinToMacString(char* s);
void ConvertWinToMacString(std::string& s);

// Copies at most sMax characters of s (stopping at its terminator) into at
// most outMax characters of out, writing each CR as CR LF when both fit and
// dropping the CR otherwise; terminates (out holds outMax + 1 bytes), then
// converts the characters.
void SuperConvertMacToWinString(char* out, const char* s, s32 outMax, s32 sMax);

// The same copy with every line feed dropped, then converts the characters.
void SuperConvertWinToMacString(char* out, const char* s, s32 outMax, s32 sMax);

// The same without limits.
std::string SuperConvertMacToWinString(const std::string& s);
std::string SuperConvertWinToMacString(const std::string& s);

} // namespace NSVostrane
