/*
 * Trims, pads, replaces, counts and compares strings byte by byte with the standard algorithms.
 * The editing functions change their argument in place, while the extracting, counting and
 * comparing ones leave it untouched. The functions that replace, remove or count by set share one
 * membership test, a linear search through the set. No state is kept between calls.
 */
#include "Vostrane/Core/support/StdStringHelpers.h"

#include <algorithm>
#include <cctype>

namespace NSVostrane
{

namespace
{
bool InSet(char c, const std::string& set)
{
    return set.find(c) != std::string::npos;
}
} // namespace

std::string ExtractUntil(const std::string& s, std::size_t pos, const std::string& set)
{
    // substr throws for a position beyond the end, so such a call is answered here with an empty
    // string.
    if (pos >= s.size())
    {
        return {};
    }
    // The search result counts from the start of s, hence stop - pos as the length: "ab,cd" with
    // pos 1 and set "," gives stop 2 and the text "b".
    const std::size_t stop = s.find_first_of(set, pos);
    return s.substr(pos, stop == std::string::npos ? std::string::npos : stop - pos);
}

void RemoveLeading(std::string& s, const std::string& set)
{
    const std::size_t first = s.find_first_not_of(set);
    s.erase(0, first == std::string::npos ? s.size() : first);
}

void RemoveTrailing(std::string& s, const std::string& set)
{
    const std::size_t last = s.find_last_not_of(set);
    // last + 1 turns the index of the last kept character into a length: "ab  " with a blank as
    // set has last 1 and is cut from index 2.
    s.erase(last == std::string::npos ? 0 : last + 1);
}

void PadLeft(std::string& s, std::size_t n, char c)
{
    // Besides leaving longer text alone, this test keeps the unsigned n - size() from wrapping
    // around.
    if (s.size() < n)
    {
        s.insert(0, n - s.size(), c);
    }
}

void PadRight(std::string& s, std::size_t n, char c)
{
    if (s.size() < n)
    {
        s.append(n - s.size(), c);
    }
}

void LimitStringSize(std::string& s, std::size_t n)
{
    if (s.size() > n)
    {
        s.resize(n);
    }
}

void MakeFixedSizeString(std::string& s, std::size_t n)
{
    s.resize(n, ' ');
}

void ReplaceCharsOf(std::string& s, const std::string& set, char c)
{
    std::replace_if(
        s.begin(), s.end(), [&](char x) { return InSet(x, set); }, c);
}

void ReplaceCharsNotOf(std::string& s, const std::string& set, char c)
{
    std::replace_if(
        s.begin(), s.end(), [&](char x) { return !InSet(x, set); }, c);
}

void RemoveCharsOf(std::string& s, const std::string& set)
{
    s.erase(std::remove_if(s.begin(), s.end(), [&](char x) { return InSet(x, set); }), s.end());
}

void RemoveDoubleSpaces(std::string& s)
{
    // Only a pair of blanks counts as equal, so the first blank of a run stays and other doubled
    // letters survive: "aa   b" becomes "aa b".
    s.erase(std::unique(s.begin(), s.end(), [](char a, char b) { return a == ' ' && b == ' '; }),
            s.end());
}

void RemoveUntilDigit(std::string& s)
{
    // '0' is missing from the list on purpose of the result: leading zeros go too, so "x007"
    // becomes "7" and "000" becomes "0".
    const std::size_t first = s.find_first_of("123456789");
    if (first == std::string::npos)
    {
        s.assign(1, '0');
        return;
    }
    s.erase(0, first);
}

void SpacesToZeros(std::string& s)
{
    std::replace(s.begin(), s.end(), ' ', '0');
}

void StringToUpperCase(std::string& s)
{
    for (char& c : s)
    {
        // toupper is defined only for unsigned char values and EOF; without the inner cast a
        // negative char would be outside its range.
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
}

void StringToLowerCase(std::string& s)
{
    for (char& c : s)
    {
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
}

std::size_t CountCharsOf(const std::string& s, const std::string& set)
{
    return static_cast<std::size_t>(
        std::count_if(s.begin(), s.end(), [&](char x) { return InSet(x, set); }));
}

int StringCompareIgnoreCase(const std::string& a, const std::string& b)
{
    const std::size_t common = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < common; ++i)
    {
        // As signed bytes, characters from 0x80 up are negative and sort before all ASCII
        // characters.
        const auto x = static_cast<signed char>(std::tolower(static_cast<unsigned char>(a[i])));
        const auto y = static_cast<signed char>(std::tolower(static_cast<unsigned char>(b[i])));
        if (x != y)
        {
            return x > y ? 1 : -1;
        }
    }
    if (a.size() == b.size())
    {
        return 0;
    }
    return a.size() > b.size() ? 1 : -1;
}

} // namespace NSVostrane
