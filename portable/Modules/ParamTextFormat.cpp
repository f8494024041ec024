/*
 * Turns numbers and list entries into short display texts. Number formatters pick a scale and a
 * precision by the size of the value and hand both to Print; list lookups go through Table to
 * Copy, which also ends in Print. Print and Append therefore hold the size limit and the
 * terminating NUL for the others. The one text written without them is Table's empty text.
 */
#include "portable/Modules/ParamTextFormat.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>

using ParamText::kTextBufferSize;

namespace ParamTextDetail
{
void Print(char* text, char const* format, ...)
{
    va_list args;
    va_start(args, format);
    std::vsnprintf(text, kTextBufferSize, format, args);
    va_end(args);
}

void Append(char* text, char const* format, ...)
{
    // The search stops at 14, so at least one byte always remains for the NUL. The buffer must
    // already hold a text: the new part starts at the first NUL found.
    std::size_t const used = ::strnlen(text, kTextBufferSize - 1);
    va_list args;
    va_start(args, format);
    std::vsnprintf(text + used, kTextBufferSize - used, format, args);
    va_end(args);
}

void Copy(char* text, char const* source)
{
    // Passing the source as an argument keeps a percent sign in it from being read as a
    // conversion.
    Print(text, "%s", source);
}
} // namespace ParamTextDetail

using ParamTextDetail::Copy;
using ParamTextDetail::Print;

void Table(char const* const* texts, int count, unsigned char value, char* text)
{
    // The value is unsigned, so this one test covers both ends; a value equal to count already
    // gives the empty text.
    if (value < count)
    {
        Copy(text, texts[value]);
    }
    else
    {
        text[0] = 0;
    }
}

void Table2(char const* text0, char const* text1, unsigned char value, char* text)
{
    char const* texts[] = {text0, text1};
    Table(texts, 2, value, text);
}

void Table3(char const* text0, char const* text1, char const* text2, unsigned char value,
            char* text)
{
    char const* texts[] = {text0, text1, text2};
    Table(texts, 3, value, text);
}

void IntToStr(long number, char* text, char const* suffix)
{
    Print(text, "%ld%s", number, suffix);
}

// The tests against 0.01 and 0.1 widen the value to double and compare with the
// double constants, so a single-precision 0.01 counts as below 0.01; the other
// tests compare in single precision. Products and quotients by 1000 are made in
// single precision and widened for printing.
void FloatToStrSci(float value, char* text, char const* unit)
{
    if (double(value) < 0.01)
    {
        // Zero and negative values also end up here; zero prints as 0.00m and the unit.
        Print(text, "%.2fm%s", double(value * 1000.0f), unit);
    }
    else if (double(value) < 0.1)
    {
        Print(text, "%.1fm%s", double(value * 1000.0f), unit);
    }
    else if (value < 1.0f)
    {
        Print(text, "%.0fm%s", double(value * 1000.0f), unit);
    }
    else if (value < 10.0f)
    {
        Print(text, "%.3f%s", double(value), unit);
    }
    else if (value < 100.0f)
    {
        Print(text, "%.2f%s", double(value), unit);
    }
    else if (value < 1000.0f)
    {
        Print(text, "%.1f%s", double(value), unit);
    }
    else if (value < 10000.0f)
    {
        // 1760 with the unit Hz prints as 1.76kHz.
        Print(text, "%.2fk%s", double(value / 1000.0f), unit);
    }
    else
    {
        Print(text, "%.1fk%s", double(value / 1000.0f), unit);
    }
}

void FloatToStrSci6(float value, char* text, char const* unit)
{
    if (double(value) < 0.01)
    {
        Print(text, "%.3fm%s", double(value * 1000.0f), unit);
    }
    else if (double(value) < 0.1)
    {
        Print(text, "%.2fm%s", double(value * 1000.0f), unit);
    }
    else if (value < 1.0f)
    {
        Print(text, "%.1fm%s", double(value * 1000.0f), unit);
    }
    else if (value < 10.0f)
    {
        Print(text, "%.4f%s", double(value), unit);
    }
    else if (value < 100.0f)
    {
        Print(text, "%.3f%s", double(value), unit);
    }
    else if (value < 1000.0f)
    {
        // One digit more than FloatToStrSci: 440 prints as 440.00 here and as 440.0 there.
        Print(text, "%.2f%s", double(value), unit);
    }
    else if (value < 10000.0f)
    {
        Print(text, "%.3fk%s", double(value / 1000.0f), unit);
    }
    else
    {
        // 5 Hz are added before dividing, in single precision.
        Print(text, "%.2fk%s", double((value + 5.0f) / 1000.0f), unit);
    }
}

void FloatToStrTime(float seconds, char* text, char const* /*unit*/)
{
    float const ms = seconds * 1000.0f;
    if (ms < 10.0f)
    {
        Print(text, "%.2fm", double(ms));
    }
    else if (ms < 100.0f)
    {
        Print(text, "%.1fm", double(ms));
    }
    else if (ms < 999.5f)
    {
        Print(text, "%.0fm", double(ms));
    }
    else if (ms < 10000.0f)
    {
        Print(text, "%.2fs", double(ms / 1000.0f));
    }
    else
    {
        // The 50 ms are half of the last digit shown and come on top of printf's own rounding:
        // 12.34 s becomes 12.39 and prints as 12.4s.
        Print(text, "%.1fs", double((ms + 50.0f) / 1000.0f));
    }
}

void FloatToStrTimeShort(float seconds, char* text, char const* /*unit*/)
{
    float const ms = seconds * 1000.0f;
    if (ms < 10.0f)
    {
        Print(text, "%.1fm", double(ms));
    }
    else if (ms < 999.5f)
    {
        Print(text, "%.0fm", double(ms));
    }
    else if (ms < 10000.0f)
    {
        Print(text, "%.1fs", double(ms / 1000.0f));
    }
    else
    {
        Print(text, "%.1fs", double((ms + 50.0f) / 1000.0f));
    }
}
