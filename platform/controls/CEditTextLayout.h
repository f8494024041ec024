#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace NSPlatform
{

// The lines of an edit text and the mapping between character offsets and
// positions on them. Offsets count Mac Roman bytes from 0 to the text's
// length (a caret lies between two characters); x is in pixels from the start
// of a line; widths come from the caller's measure of one character (the
// drawing font's advance, or a fixed width in tests).
//
// Lines break after every CR; when wrapping, also where a line would grow
// wider than the wrap width: after the last space that fits (spaces may hang
// past the edge), or between characters for a word wider than the line. A
// text ending in CR has an empty last line. A caret at the start of a wrapped
// line belongs to that line.
//
// A name (a file or folder name as the file system gives it, CNameText) is
// laid on one line by its characters: offsets still count bytes, but only
// those between two characters are places for the caret.
class CEditTextLayout
{
public:
    using TCharWidth = std::function<int(std::uint8_t)>;
    // The width of one character of a name, given its bytes.
    using TNameCharWidth = std::function<int(std::string_view)>;

    // Lays out `text`; wrapWidth <= 0 breaks only at CR.
    void Lay(std::string_view text, int wrapWidth, const TCharWidth& charWidth);
    // Lays out a name on one line.
    void LayName(std::string_view name, const TNameCharWidth& charWidth);
    // Whether the offset lies inside a character (never for Mac Roman text).
    bool IsInsideChar(std::int32_t offset) const;

    int LineCount() const { return static_cast<int>(fStarts.size()); }
    std::int32_t LineStart(int line) const { return fStarts[Line(line)]; }
    // The end of the line's characters: before its CR, and before the
    // space it wrapped after (so that a caret placed there stays on it).
    std::int32_t LineEnd(int line) const;
    // The line that holds a caret at `offset` (pinned to the text).
    int LineOf(std::int32_t offset) const;
    // The caret's x on its line.
    int XOf(std::int32_t offset) const;
    // The offset on `line` nearest to x (a character's right half puts the
    // caret after it).
    std::int32_t OffsetAt(int line, int x) const;
    // The width of the line's characters up to `LineEnd`.
    int LineWidth(int line) const;

private:
    int Line(int line) const;
    std::int32_t NextStart(int line) const;

    std::vector<int> fWidths; // per byte: a character's on its first; a CR has none
    std::vector<bool> fInside; // per byte of a name: not the first of its character
    std::vector<std::int32_t> fStarts{0};
    std::string fText;
};

} // namespace NSPlatform
