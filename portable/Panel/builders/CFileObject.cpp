/*
 * Holds a text as a list of lines and answers block and property queries by scanning those lines
 * on each call, with no parsed tree behind them. A caller finds a start line with
 * GetStartOfNextScope, then hands that line number to GetItemType and to the typed property
 * getters, which share the search in GetLineOfProperty. Line numbers are plain indexes, so
 * inserting or deleting lines shifts the numbers a caller holds for later ones. The appending
 * methods work out their indent from the blocks still open, so a block is written in order: start
 * marker, contents, end marker.
 */
#include "portable/Panel/builders/CFileObject.h"

#include "Vostrane/Core/files/CMemoryMedia.h"
#include "portable/Panel/builders/ReadLine.h"

#include <cstdlib>
#include <fstream>

using NSVostrane::u8;

namespace
{
bool Contains(std::string const& line, char const* text)
{
    return line.find(text) != std::string::npos;
}

// The position of the first colon, or the line's length when it has none.
std::size_t ColonPosition(std::string const& line)
{
    std::size_t colon = line.find(':');
    // Returning the length puts colon + 1 past the end, so the property getters treat a line
    // without a colon as one without a value.
    if (colon == std::string::npos)
        return line.size();
    return static_cast<u8>(colon);
}
} // namespace

CFileObject::CFileObject(NSVostrane::CMemoryMedia& media) : fFileName("ResourceFile")
{
    std::string line;
    while (ReadLine(media, line))
        fLines.push_back(line);
}

CFileObject::CFileObject(std::string const& path) : fFileName(path)
{
    // Binary mode leaves line ends untranslated: a carriage return before the line feed stays in
    // the stored line.
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return;
    std::string line;
    while (std::getline(in, line))
    {
        // The excess of an overlong line is dropped, not carried over into a next line, so line
        // numbers still match the file.
        if (line.size() > 1023)
            line.resize(1023);
        fLines.push_back(line);
    }
}

int CFileObject::GetStartOfNextScope(int from) const
{
    for (int line = from < 0 ? 0 : from; line < GetLineCount(); ++line)
        if (IsStartMarker(line))
            return line;
    return -1;
}

bool CFileObject::IsStartMarker(int line) const
{
    return Valid(line) && Contains(fLines[line], "<#");
}

bool CFileObject::IsEndMarker(int line) const
{
    return Valid(line) && Contains(fLines[line], "#>");
}

// For "  <#Knob:" the marker is at 2, the kind starts at 4 and the colon is at 8, which gives
// "Knob". Without a colon the kind runs to the end of the line.
std::string CFileObject::GetItemType(int line) const
{
    if (!Valid(line))
        return {};
    std::string const& text = fLines[line];
    std::size_t start = FirstPosAfterMarker(text);
    if (start > text.size())
        return {};
    std::size_t colon = ColonPosition(text);
    // A colon that stands before the marker leaves no kind to cut out, and the subtraction below
    // would wrap around.
    if (colon < start)
        return {};
    return text.substr(start, colon - start);
}

int CFileObject::GetLineOfProperty(std::string const& key, int startLine) const
{
    int depth = 0;
    for (int line = startLine + 1; line < GetLineCount(); ++line)
    {
        if (line < 0)
            continue;
        if (IsStartMarker(line))
            ++depth;
        if (IsEndMarker(line))
            --depth;
        if (depth < 0)
            return -1;
        // The depth is already updated for this line, so a nested block's start line is not
        // matched, while a block opened and closed on one line is searched as part of the outer
        // level.
        if (depth == 0 && fLines[line].find(key) != std::string::npos)
            return line;
    }
    return -1;
}

std::string CFileObject::GetStrProperty(std::string const& key, std::string const& defaultValue,
                                        int startLine) const
{
    int line = GetLineOfProperty(key, startLine);
    if (line < 0)
        return defaultValue;
    std::string const& text = fLines[line];
    std::size_t colon = ColonPosition(text);
    if (colon + 1 >= text.size())
        return defaultValue;
    return text.substr(colon + 1);
}

int CFileObject::GetIntProperty(std::string const& key, int defaultValue, int startLine) const
{
    // An empty default lets one test cover both a missing key and an empty value.
    std::string value = GetStrProperty(key, std::string(), startLine);
    if (value.empty())
        return defaultValue;
    char const* begin = value.c_str();
    char* end = nullptr;
    long number = std::strtol(begin, &end, 10);
    // strtol leaves end at the beginning when it finds no digits; trailing text is accepted, so
    // "12px" gives 12.
    if (end == begin)
        return defaultValue;
    return static_cast<int>(number);
}

char CFileObject::GetCharProperty(std::string const& key, char defaultValue, int startLine) const
{
    int line = GetLineOfProperty(key, startLine);
    if (line < 0)
        return defaultValue;
    std::string const& text = fLines[line];
    std::size_t colon = ColonPosition(text);
    // A line with no colon also ends here with 0, not with the default.
    return colon + 1 < text.size() ? text[colon + 1] : '\0';
}

void CFileObject::Save(std::string const& path) const
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out)
        return;
    for (std::string const& line : fLines)
        out << line << '\n';
}

bool CFileObject::FindFirstLineWithString(std::string const& text, int from, int& line) const
{
    for (int i = from < 0 ? 0 : from; i < GetLineCount(); ++i)
        if (fLines[i].find(text) != std::string::npos)
        {
            line = i;
            return true;
        }
    return false;
}

bool CFileObject::FindFirstLineWithStringNoCase(std::string const& text, int from, int& line) const
{
    // Works on upper-case copies, so the stored lines keep their case.
    std::string wanted = text;
    UpperCase(wanted);
    for (int i = from < 0 ? 0 : from; i < GetLineCount(); ++i)
    {
        std::string candidate = fLines[i];
        UpperCase(candidate);
        if (candidate.find(wanted) != std::string::npos)
        {
            line = i;
            return true;
        }
    }
    return false;
}

bool CFileObject::FindLastLineWithString(std::string const& text, int before, int& line) const
{
    // Limiting the start to the line count lets a caller pass any large number to search the whole
    // text from its end.
    for (int i = (before > GetLineCount() ? GetLineCount() : before) - 1; i >= 0; --i)
        if (fLines[i].find(text) != std::string::npos)
        {
            line = i;
            return true;
        }
    return false;
}

bool CFileObject::FindFunction(int from, int& line) const
{
    for (int i = from < 0 ? 0 : from; i < GetLineCount(); ++i)
        if (Contains(fLines[i], "(") && Contains(fLines[i], ")"))
        {
            line = i;
            return true;
        }
    return false;
}

bool CFileObject::FindCurlyBlock(std::string const& text, int& start, int& end) const
{
    int first = 0;
    if (!FindFirstLineWithString(text, 0, first))
        return false;
    int count = 0;
    bool opened = false;
    for (int i = first; i < GetLineCount(); ++i)
    {
        for (char c : fLines[i])
        {
            if (c == '{')
            {
                ++count;
                opened = true;
            }
            else if (c == '}')
                --count;
        }
        // Tested after a whole line, so "} else {" does not end the block. Without the opened
        // flag, a first line with no brace would end it at once.
        if (opened && count == 0)
        {
            start = first;
            end = i + 1;
            return true;
        }
    }
    return false;
}

bool CFileObject::ReachedMarker(int line) const
{
    return IsStartMarker(line) || IsEndMarker(line);
}

// Changes only the letters a to z, whatever the locale; other bytes stay as they are.
void CFileObject::UpperCase(std::string& text)
{
    for (char& c : text)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
}

void CFileObject::LowerCase(std::string& text)
{
    for (char& c : text)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
}

u8 CFileObject::FirstPosAfterMarker(std::string const& text)
{
    std::size_t marker = text.find("<#");
    return static_cast<u8>(marker == std::string::npos ? 0 : marker + 2);
}

u8 CFileObject::FirstPosAfterBlanks(std::string const& text)
{
    std::size_t first = text.find_first_not_of(' ');
    return static_cast<u8>(first == std::string::npos ? text.size() : first);
}

u8 CFileObject::LastPosBeforeColon(std::string const& text)
{
    return static_cast<u8>(ColonPosition(text));
}

std::string CFileObject::GetIndent(int line) const
{
    if (!Valid(line))
        return {};
    std::string const& text = fLines[line];
    // A line of nothing but blanks is returned whole. Only spaces count, so a tab ends the indent.
    return text.substr(0, text.find_first_not_of(' ') == std::string::npos
                              ? text.size()
                              : text.find_first_not_of(' '));
}

void CFileObject::Insert(std::string const& text, int line)
{
    if (line < 0)
        line = 0;
    // A line number equal to the count is allowed and appends.
    if (line > GetLineCount())
        line = GetLineCount();
    fLines.insert(fLines.begin() + line, text);
}

void CFileObject::InsertLast(std::string const& text)
{
    // With three lines the text goes in at index 2 and the old last line moves to 3, so a closing
    // marker there stays last.
    Insert(text, fLines.empty() ? 0 : GetLineCount() - 1);
}

void CFileObject::ReplaceLine(int line, std::string const& text)
{
    if (Valid(line))
        fLines[line] = text;
}

void CFileObject::Delete(int first, int count)
{
    if (first < 0 || count <= 0 || first >= GetLineCount())
        return;
    int last = first + count > GetLineCount() ? GetLineCount() : first + count;
    fLines.erase(fLines.begin() + first, fLines.begin() + last);
}

void CFileObject::CopyBlock(int first, int count, CFileObject& other, int at) const
{
    if (first < 0 || count <= 0 || first >= GetLineCount())
        return;
    int last = first + count > GetLineCount() ? GetLineCount() : first + count;
    if (at < 0)
        at = 0;
    if (at > other.GetLineCount())
        at = other.GetLineCount();
    other.fLines.insert(other.fLines.begin() + at, fLines.begin() + first, fLines.begin() + last);
}

void CFileObject::Replace(std::string const& from, std::string const& to)
{
    // An empty search text is found at position 0 of every line, so without this check `to` would
    // be put in front of them all.
    if (from.empty())
        return;
    for (std::string& line : fLines)
    {
        std::size_t at = line.find(from);
        if (at != std::string::npos)
            line.replace(at, from.size(), to);
    }
}

int CFileObject::OpenBlocksAtEnd() const
{
    int open = 0;
    for (std::string const& line : fLines)
    {
        // Opening is counted before closing, so a line with both markers changes nothing. A
        // closing marker with no open block is ignored, which keeps the count, and the indent made
        // from it, from going negative.
        if (Contains(line, "<#"))
            ++open;
        if (Contains(line, "#>") && open > 0)
            --open;
    }
    return open;
}

void CFileObject::InsertLastWithIndent(std::string const& text)
{
    fLines.push_back(std::string(static_cast<std::size_t>(2 * OpenBlocksAtEnd()), ' ') + text);
}

void CFileObject::InsertStartMarkerLast(std::string const& text)
{
    // The indent is worked out before the line is added, so the marker stands at the outer level
    // and the lines after it go two blanks deeper.
    InsertLastWithIndent("<#" + text);
}

void CFileObject::InsertEndMarkerLast()
{
    // The block being closed still counts as open here, hence one less: with two open, the marker
    // gets two blanks and lines up with its start line.
    int open = OpenBlocksAtEnd();
    fLines.push_back(std::string(static_cast<std::size_t>(open > 0 ? 2 * (open - 1) : 0), ' ') +
                     "#>");
}

void CFileObject::InsertPropertyLast(std::string const& key, std::string const& value)
{
    // No blank follows the colon, because GetStrProperty would return it as part of the value.
    InsertLastWithIndent(key + ":" + value);
}

void CFileObject::InsertPropertyLast(std::string const& key, int value)
{
    InsertPropertyLast(key, std::to_string(value));
}
