/*
 * Counts, extracts and classifies the lines of a text by scanning for CR and LF. The C string and
 * std::string overloads both hand a string_view to the same private helpers, so their results
 * agree. The helpers copy nothing; a line is copied only when it is handed to the caller.
 */
#include "Vostrane/Core/support/TextLineHelpers.h"

#include <algorithm>
#include <cstring>
#include <string_view>

namespace NSVostrane
{

namespace
{
constexpr char kCR = '\r';
constexpr char kLF = '\n';

s16 CountLines(std::string_view text)
{
    // Empty text counts as one line, and a CR at the end opens one more: "a\rb\r" gives 3.
    return static_cast<s16>(1 + std::count(text.begin(), text.end(), kCR));
}

std::string_view Line(std::string_view text, s16 n)
{
    if (n < 0)
    {
        return {};
    }
    std::size_t start = 0;
    for (s16 i = 0; i < n; ++i)
    {
        const std::size_t cr = text.find(kCR, start);
        if (cr == std::string_view::npos)
        {
            return {};
        }
        // After n rounds start lies just behind the n-th CR: for "a\rb" and n = 1 it is 2, the
        // "b".
        start = cr + 1;
    }
    const std::size_t end = text.find(kCR, start);
    return text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
}

s16 LineEnds(std::string_view text)
{
    // LF must be tested first, since Windows text holds CR as well.
    if (text.find(kLF) != std::string_view::npos)
    {
        return kTextWithLineFeeds;
    }
    if (text.find(kCR) != std::string_view::npos)
    {
        return kTextWithReturnsOnly;
    }
    return kTextWithoutLineEnds;
}
} // namespace

s16 CountTextLinesInString(const char* s)
{
    return CountLines(s);
}

s16 CountTextLinesInString(const std::string& s)
{
    return CountLines(s);
}

std::string GetLineNumber(const std::string& s, s16 n)
{
    return std::string(Line(s, n));
}

void GetLineNumber(const char* s, s16 n, char* out)
{
    const std::string_view line = Line(s, n);
    // memmove allows out to overlap s. The buffer needs room for the line and its terminating 0.
    if (!line.empty())
    {
        std::memmove(out, line.data(), line.size());
    }
    out[line.size()] = 0;
}

s16 IsPCOrMacString(const char* s, s32 n)
{
    // A negative count is read as 0, which yields kTextWithoutLineEnds.
    return LineEnds(std::string_view(s, n < 0 ? 0 : static_cast<std::size_t>(n)));
}

s16 IsPCOrMacString(const std::string& s)
{
    return LineEnds(s);
}

} // namespace NSVostrane
