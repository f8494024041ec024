#pragma once

// Formatting helpers shared by every parameter text function.
//
// Contract of all text output: the text is a NUL-terminated string of bytes of
// the synth's character set (Mac OS Roman; 0xB1 is the plus-minus sign),
// written from the start of a caller's buffer of at least
// ParamText::kTextBufferSize bytes. No helper writes more than that many bytes,
// the NUL included; a text that would be longer is cut. Texts of values inside
// a parameter's range are at most 14 characters long and are never cut.
// Pure functions: no state, no allocation, callable from any thread.

#include <cstddef>

namespace ParamText
{
// Size of the buffer every text function writes into (14 characters and NUL).
inline constexpr std::size_t kTextBufferSize = 15;
} // namespace ParamText

// Copies texts[value] when value < count, else writes the empty text.
void Table(char const* const* texts, int count, unsigned char value, char* text);
// Value 0 gives text0, 1 gives text1, any other value the empty text.
void Table2(char const* text0, char const* text1, unsigned char value, char* text);
// Values 0, 1 and 2 give text0, text1 and text2, any other value the empty text.
void Table3(char const* text0, char const* text1, char const* text2, unsigned char value,
            char* text);
// The number in decimal followed by suffix.
void IntToStr(long number, char* text, char const* suffix);
// A value in a base unit (seconds, hertz) with a metric prefix: three
// significant digits (Sci) or four (Sci6); unit follows the prefix letter.
void FloatToStrSci(float value, char* text, char const* unit);
void FloatToStrSci6(float value, char* text, char const* unit);
// A time in seconds shown as milliseconds ("m") below one second, else seconds
// ("s"). The unit argument is accepted and not used: the formats carry theirs.
void FloatToStrTime(float seconds, char* text, char const* unit);
void FloatToStrTimeShort(float seconds, char* text, char const* unit);

namespace ParamTextDetail
{
// Bounded printf into a text buffer of ParamText::kTextBufferSize bytes.
void Print(char* text, char const* format, ...) __attribute__((format(printf, 2, 3)));
// Bounded printf appended to the text already in the buffer.
void Append(char* text, char const* format, ...) __attribute__((format(printf, 2, 3)));
// Bounded copy of a NUL-terminated source text.
void Copy(char* text, char const* source);
} // namespace ParamTextDetail
