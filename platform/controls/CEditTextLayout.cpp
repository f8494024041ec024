/*
 * Measures a text character by character, turns it into line starts, and answers caret questions
 * from those stored tables. Lay and LayName each rebuild the text, widths, inside marks and starts
 * together, and the queries only read them. A change of text, font or wrap width therefore needs a
 * new layout before any offset or x is looked up. fStarts holds at least the start 0, which lets
 * Line clamp a line number that is out of range.
 */
#include "platform/controls/CEditTextLayout.h"

#include "platform/draw/CNameText.h"

#include <algorithm>

namespace NSPlatform
{

namespace
{
constexpr char kReturn = '\r';
} // namespace

void CEditTextLayout::Lay(std::string_view text, int wrapWidth, const TCharWidth& charWidth)
{
    fText.assign(text);
    // Marks left by an earlier LayName would make IsInsideChar true for plain Mac Roman bytes.
    fInside.clear();
    const auto length = static_cast<std::int32_t>(text.size());
    fWidths.assign(text.size(), 0);
    for (std::int32_t i = 0; i < length; ++i)
        if (text[i] != kReturn)
            fWidths[i] = std::max(0, charWidth(static_cast<std::uint8_t>(text[i])));

    fStarts.assign(1, 0);
    std::int32_t lineStart = 0;
    std::int32_t lastBreak = -1; // the offset after the last space of the line
    int width = 0;
    for (std::int32_t i = 0; i < length; ++i)
    {
        const char c = text[i];
        if (c == kReturn)
        {
            lineStart = i + 1;
            fStarts.push_back(lineStart);
            lastBreak = -1;
            width = 0;
            continue;
        }
        if (c == ' ')
        {
            width += fWidths[i];
            lastBreak = i + 1;
            continue;
        }
        // The i > lineStart test lets a character wider than wrapWidth stay on its line instead of
        // leaving an empty one. With widths of 10 and wrapWidth 50, "ab cdef" overflows at 'e':
        // the new line starts at 3, after the space, and "cd" is counted again as 20.
        if (wrapWidth > 0 && width + fWidths[i] > wrapWidth && i > lineStart)
        {
            lineStart = lastBreak > lineStart ? lastBreak : i;
            fStarts.push_back(lineStart);
            lastBreak = -1;
            width = 0;
            for (std::int32_t k = lineStart; k < i; ++k)
                width += fWidths[k];
        }
        width += fWidths[i];
    }
}

void CEditTextLayout::LayName(std::string_view name, const TNameCharWidth& charWidth)
{
    fText.assign(name);
    // Bytes after a character's first keep width 0, so XOf and LineWidth can add byte by byte.
    fWidths.assign(name.size(), 0);
    fInside.assign(name.size(), false);
    fStarts.assign(1, 0);
    for (std::size_t at = 0; at < name.size();)
    {
        const std::size_t length = CNameText::CharLength(name, at);
        fWidths[at] = std::max(0, charWidth(name.substr(at, length)));
        for (std::size_t k = 1; k < length; ++k)
            fInside[at + k] = true;
        at += length;
    }
}

bool CEditTextLayout::IsInsideChar(std::int32_t offset) const
{
    return offset >= 0 && static_cast<std::size_t>(offset) < fInside.size() &&
           fInside[static_cast<std::size_t>(offset)];
}

int CEditTextLayout::Line(int line) const
{
    return std::clamp(line, 0, LineCount() - 1);
}

std::int32_t CEditTextLayout::NextStart(int line) const
{
    const int l = Line(line);
    return l + 1 < LineCount() ? fStarts[l + 1] : static_cast<std::int32_t>(fText.size());
}

std::int32_t CEditTextLayout::LineEnd(int line) const
{
    const int l = Line(line);
    const std::int32_t next = NextStart(l);
    if (l + 1 >= LineCount())
        return next;
    // A line broken inside a word ends in neither, so its end equals the next line's start.
    const char last = fText[next - 1];
    return last == kReturn || last == ' ' ? next - 1 : next;
}

int CEditTextLayout::LineOf(std::int32_t offset) const
{
    const auto it = std::upper_bound(fStarts.begin(), fStarts.end(), offset);
    return std::max(0, static_cast<int>(it - fStarts.begin()) - 1);
}

int CEditTextLayout::XOf(std::int32_t offset) const
{
    const int line = LineOf(offset);
    const std::int32_t end = std::min(offset, NextStart(line));
    int x = 0;
    for (std::int32_t i = fStarts[line]; i < end; ++i)
        x += fWidths[i];
    return x;
}

std::int32_t CEditTextLayout::OffsetAt(int line, int x) const
{
    const int l = Line(line);
    const std::int32_t end = LineEnd(l);
    int left = 0;
    for (std::int32_t i = fStarts[l]; i < end; ++i)
    {
        if (IsInsideChar(i))
            continue;
        const int w = fWidths[i];
        // The half is rounded up: for a width of 7, x from 0 to 3 lands before the character and 4
        // after it.
        if (x < left + (w + 1) / 2)
            return i;
        left += w;
    }
    return end;
}

int CEditTextLayout::LineWidth(int line) const
{
    const int l = Line(line);
    int x = 0;
    for (std::int32_t i = fStarts[l]; i < LineEnd(l); ++i)
        x += fWidths[i];
    return x;
}

} // namespace NSPlatform
