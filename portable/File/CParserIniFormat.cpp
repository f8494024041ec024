/*
 * Turns an ini text into a map from section name to entries. The constructor runs the whole parse:
 * lines are pulled from the stream one at a time, a section line closes the section being
 * gathered, and other lines are split at their first equals sign. The key iterators then walk the
 * stored entries through a pointer into the map, and numbers are decoded from the stored text on
 * demand.
 */
#include "portable/File/CParserIniFormat.h"

#include <algorithm>
#include <limits>

namespace
{
const char kJunkSection[] = "[Junk]";

bool IsLineEnd(int c)
{
    return c == '\r' || c == '\n';
}

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}
} // namespace

const std::string CParserIniFormat::gEmptyString;

CParserIniFormat::CParserIniFormat(std::stringstream& stream)
{
    ParseStream(stream);
}

bool CParserIniFormat::GetLine(std::istream& stream, std::string& line)
{
    if (stream.fail())
    {
        return false;
    }
    line.clear();
    // A line of exactly 256 characters stops before its line end, which the next call then
    // delivers as an empty line.
    while (line.size() < kMaxLineLength)
    {
        const int c = stream.get();
        // Running out of text sets the fail state, yet what was gathered is still delivered; the
        // check at the top ends the next call.
        if (!stream)
        {
            break;
        }
        if (IsLineEnd(c))
        {
            const int next = stream.get();
            if (stream && !IsLineEnd(next))
            {
                stream.unget();
            }
            break;
        }
        line.push_back(static_cast<char>(c));
    }
    return !stream.bad();
}

bool CParserIniFormat::EatWhite(std::istream& stream)
{
    stream >> std::ws;
    return !stream.fail();
}

bool CParserIniFormat::IsSection(const std::string& line)
{
    return !line.empty() && line.front() == '[' && line.back() == ']';
}

std::string CParserIniFormat::StripSectionMarker(const std::string& line)
{
    const std::size_t open = line.find('[');
    const std::size_t close = line.rfind(']');
    if (open == std::string::npos || close == std::string::npos || close <= open)
    {
        return std::string();
    }
    return line.substr(open + 1, close - open - 1);
}

std::string CParserIniFormat::GetKey(const std::string& line)
{
    return line.substr(0, line.find('='));
}

std::string CParserIniFormat::GetValue(const std::string& line)
{
    const std::size_t equals = line.find('=');
    return equals == std::string::npos ? std::string() : line.substr(equals + 1);
}

std::string CParserIniFormat::RemoveDigit(const std::string& text)
{
    std::string kept;
    for (const char c : text)
    {
        if (!IsDigit(c))
        {
            kept.push_back(c);
        }
    }
    return kept;
}

std::string CParserIniFormat::GetDigit(const std::string& text)
{
    std::string kept;
    for (const char c : text)
    {
        if (IsDigit(c))
        {
            kept.push_back(c);
        }
    }
    return kept;
}

std::int32_t CParserIniFormat::DigitsAsNumber(const std::string& text)
{
    constexpr std::int64_t kMax = std::numeric_limits<std::int32_t>::max();
    std::int64_t number = 0;
    for (const char c : text)
    {
        if (IsDigit(c))
        {
            // Clamping at each digit keeps the product well inside 64 bits however long the text
            // is: "2147483648" reaches 214748364, then 2147483648, and is cut to 2147483647, where
            // further digits leave it.
            number = std::min(number * 10 + (c - '0'), kMax);
        }
    }
    return static_cast<std::int32_t>(number);
}

void CParserIniFormat::ParseStream(std::stringstream& stream)
{
    std::string name = kJunkSection;
    TEntries entries;
    std::string line;
    while (GetLine(stream, line))
    {
        if (IsSection(line))
        {
            // A section is stored when the next one begins, so the last one needs the store after
            // the loop. The first store always goes to the junk name, which keeps its brackets,
            // while a section line "[Junk]" is stripped to "Junk" and stays separate.
            fSections[name] = std::move(entries);
            entries.clear();
            name = StripSectionMarker(line);
            continue;
        }
        std::string key = GetKey(line);
        std::string value = GetValue(line);
        // "a=b=c" is kept as key "a" with value "b=c"; a line without an equals sign has no value
        // and is dropped here.
        if (!key.empty() && !value.empty())
        {
            entries.emplace_back(std::move(key), std::move(value));
        }
    }
    fSections[name] = std::move(entries);
}

CParserIniFormat::CKeyIterator::CKeyIterator(const CSectionIterator& section)
{
    // The end position must not be dereferenced; leaving the pointer null makes this iterator
    // start at its end.
    if (!section.IsAtEnd())
    {
        fEntries = &section.fIt->second;
    }
}

CParserIniFormat::CKeyIterator::CKeyIterator(const CParserIniFormat& parser,
                                             const std::string& name)
{
    const auto found = parser.fSections.find(name);
    if (found != parser.fSections.end())
    {
        fEntries = &found->second;
    }
}

const std::string& CParserIniFormat::CKeyIterator::GetKeyName() const
{
    // The shared static string lets the end case return a reference that outlives the call.
    return IsAtEnd() ? gEmptyString : (*fEntries)[fIndex].first;
}

const std::string& CParserIniFormat::CKeyIterator::GetText() const
{
    return IsAtEnd() ? gEmptyString : (*fEntries)[fIndex].second;
}
