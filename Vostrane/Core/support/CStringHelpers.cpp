/*
 * Edits, searches and compares zero-terminated byte strings directly in the caller's memory, with
 * no allocation and no state kept between calls. Two local helpers carry the edge cases:
 * BoundedLength turns a signed count or position into a length that stays inside the string, and
 * InSet decides membership in a character set. Functions that shorten or shift text measure first
 * and then move the rest together with its terminator. KeepNDigits finishes through
 * DeleteTrailing, and SpacesToZeros and LimitStringSize are thin forwards to more general
 * functions.
 */
#include "Vostrane/Core/support/CStringHelpers.h"

#include <cctype>
#include <cstring>

namespace NSVostrane
{

namespace
{
bool InSet(char c, const char* set)
{
    // strchr also finds the terminator of set, so 0 is excluded first. Loops such as the one in
    // DeleteLeading rely on this to stop at the end of the string.
    return c != 0 && std::strchr(set, c) != nullptr;
}

// Length of s, but at most limit (which may be negative: then 0).
std::size_t BoundedLength(const char* s, s32 limit)
{
    std::size_t n = 0;
    // Comparing as s64 keeps a negative limit negative, so the loop ends at once. The limit is
    // tested before s[n] is read, so no character at or beyond the limit is touched.
    while (static_cast<s64>(n) < limit && s[n] != 0)
    {
        ++n;
    }
    return n;
}
} // namespace

bool FindSubString(const char* s, const char* sub, s32* pos)
{
    *pos = 666;
    const char* found = std::strstr(s, sub);
    if (found == nullptr)
    {
        return false;
    }
    *pos = static_cast<s32>(found - s);
    return true;
}

bool GetCharPos(const char* s, char c, s32* pos)
{
    for (s32 i = 0; s[i] != 0; ++i)
    {
        if (s[i] == c)
        {
            *pos = i;
            return true;
        }
    }
    return false;
}

bool IsCharInString(char c, const char* s)
{
    return InSet(c, s);
}

void CopyChars(char* out, const char* s, s32 n)
{
    const std::size_t length = BoundedLength(s, n);
    std::memmove(out, s, length);
    out[length] = 0;
}

void ExtractSubString(const char* s, s32 from, s32 to, char* out)
{
    const std::size_t start = BoundedLength(s, from);
    // The count is taken from the clamped start: "abcdef" with from 2 and to 5 gives start 2,
    // length 3 and "cde". If to is not above start, the limit is zero or negative and the result
    // is empty.
    const std::size_t length = BoundedLength(s + start, to - static_cast<s32>(start));
    std::memmove(out, s + start, length);
    out[length] = 0;
}

void ExtractUntil(const char* s, char* out, const char* set)
{
    std::size_t i = 0;
    for (; s[i] != 0 && !InSet(s[i], set); ++i)
    {
        out[i] = s[i];
    }
    out[i] = 0;
}

void ExtractString(char* out, const char* s, s32 n)
{
    if (n < 0)
    {
        n = 0;
    }
    const std::size_t length = BoundedLength(s, n);
    std::memmove(out, s, length);
    // The + 1 covers out[n], so out needs n + 1 bytes: "abc" with n = 5 copies 3 bytes and zeroes
    // 3, at 3, 4 and 5.
    std::memset(out + length, 0, static_cast<std::size_t>(n) - length + 1);
}

void LimitStringSize(char* out, const char* s, s16 n)
{
    ExtractString(out, s, n);
}

void MakeFixedSizeString(char* out, const char* s, s16 n)
{
    const s32 size = n < 0 ? 0 : n;
    const std::size_t length = BoundedLength(s, size);
    std::memmove(out, s, length);
    std::memset(out + length, ' ', static_cast<std::size_t>(size) - length);
    out[size] = 0;
}

void DeleteFromString(char* s, s32 n)
{
    const std::size_t removed = BoundedLength(s, n);
    std::memmove(s, s + removed, std::strlen(s + removed) + 1);
}

void InsertIntoString(char* s, s32 pos, const char* ins)
{
    const std::size_t at = BoundedLength(s, pos);
    const std::size_t insLength = std::strlen(ins);
    // The tail, terminator included, must move before ins is written over its old place: "abcd"
    // with "XY" at 2 moves "cd" to 4, then gives "abXYcd". ins must not lie inside s, because this
    // move would alter it.
    std::memmove(s + at + insLength, s + at, std::strlen(s + at) + 1);
    std::memcpy(s + at, ins, insLength);
}

void DeleteLeading(char* s, const char* set)
{
    std::size_t start = 0;
    while (InSet(s[start], set))
    {
        ++start;
    }
    if (s[start] == 0)
    {
        return; // made only of set characters: stays as it is
    }
    std::memmove(s, s + start, std::strlen(s + start) + 1);
}

void DeleteTrailing(char* s, const char* set)
{
    std::size_t length = std::strlen(s);
    while (length > 0 && InSet(s[length - 1], set))
    {
        --length;
    }
    s[length] = 0;
}

s32 DeleteCharsInTemplate(char* s, const char* set)
{
    std::size_t kept = 0;
    for (std::size_t i = 0; s[i] != 0; ++i)
    {
        if (!InSet(s[i], set))
        {
            // kept never exceeds i, so the write cannot overtake the characters still to be read.
            s[kept++] = s[i];
        }
    }
    s[kept] = 0;
    return static_cast<s32>(kept);
}

void ConvertCharsInString(char* s, const char* set, char c)
{
    for (; *s != 0; ++s)
    {
        if (InSet(*s, set))
        {
            *s = c;
        }
    }
}

void ReplaceCharsNotInArray(char* s, const char* set, char c)
{
    for (; *s != 0; ++s)
    {
        if (!InSet(*s, set))
        {
            *s = c;
        }
    }
}

s16 CountCharsOfTemplate(const char* s, const char* set)
{
    u16 count = 0;
    for (; *s != 0; ++s)
    {
        if (InSet(*s, set))
        {
            ++count;
        }
    }
    return static_cast<s16>(count);
}

void SpacesToZeros(char* s)
{
    ConvertCharsInString(s, " ", '0');
}

void StringToUpperCase(char* s)
{
    for (; *s != 0; ++s)
    {
        *s = static_cast<char>(std::toupper(static_cast<unsigned char>(*s)));
    }
}

bool AreStringsEqual(const char* a, const char* b, s32 n)
{
    // A count of zero or less compares as equal; cast to size_t, a negative one would become a
    // huge limit.
    return n <= 0 || std::strncmp(a, b, static_cast<std::size_t>(n)) == 0;
}

bool AreLowerCaseStringsEqual(const char* a, const char* b)
{
    for (std::size_t i = 0;; ++i)
    {
        if (std::tolower(static_cast<unsigned char>(a[i])) !=
            std::tolower(static_cast<unsigned char>(b[i])))
        {
            return false;
        }
        // Both characters matched above, so a 0 here means that b ends at the same place.
        if (a[i] == 0)
        {
            return true;
        }
    }
}

s16 _CompareTwoIntStrings(const char* a, const char* b)
{
    return static_cast<s16>(std::strcmp(a, b));
}

void FillStringWithChar(char* s, char c, s32 n)
{
    const std::size_t count = n < 0 ? 0 : static_cast<std::size_t>(n);
    std::memset(s, c, count);
    s[count] = 0;
}

void PadStringToSize(char* s, s16 n, char c)
{
    for (s32 i = static_cast<s32>(std::strlen(s)); i < n; ++i)
    {
        s[i] = c;
    }
}

void RemoveDoubleSpaces(char* out, const char* s)
{
    while (*s == ' ')
    {
        ++s;
    }
    std::size_t o = 0;
    for (; *s != 0; ++s)
    {
        // Only the last blank of a run is copied, so a trailing run still leaves one blank.
        if (*s == ' ' && s[1] == ' ')
        {
            continue;
        }
        out[o++] = *s;
    }
}

void RemoveUntilDigit(char* s)
{
    std::size_t start = 0;
    while (s[start] != 0 && (s[start] < '1' || s[start] > '9'))
    {
        ++start;
    }
    if (s[start] == 0)
    {
        // This also runs for an empty s, so the buffer needs at least two bytes.
        s[0] = '0';
        s[1] = 0;
        return;
    }
    std::memmove(s, s + start, std::strlen(s + start) + 1);
}

void KeepNDigits(char* s, u8 n)
{
    std::size_t i = 0;
    while (s[i] == '0')
    {
        ++i;
    }
    bool pointPassed = false;
    for (;; ++i)
    {
        const char c = s[i];
        if (c >= '0' && c <= '9')
        {
            // Without this test the unsigned n would wrap from 0 to 255 on a further digit.
            if (n > 0)
            {
                --n;
            }
        }
        else if (c == '.')
        {
            pointPassed = true;
        }
        else
        {
            return;
        }
        // Tested after digits and the point alike. "12.3456" with n = 3 is cut to "12.3"; "1234.5"
        // with n = 2 runs out of digits at '2', walks on to the point, is cut to "1234." and then
        // loses the point.
        if (n == 0 && pointPassed)
        {
            s[i + 1] = 0;
            DeleteTrailing(s, "0.");
            return;
        }
    }
}

} // namespace NSVostrane
