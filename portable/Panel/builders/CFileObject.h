#pragma once

#include "Vostrane/Core/support/IntTypes.h"

#include <string>
#include <vector>

namespace NSVostrane
{
class CMemoryMedia;
}

// A line-based text document: the lines of a panel layout description (or of
// a text file), with the block and property lookups the panel builder reads
// layouts with, and search and editing operations. Line numbers count from 0.
// Copyable by value (every line is copied).
//
// Layout text: a line containing "<#" opens a block, one containing "#>"
// closes it; the block's kind is the text between "<#" and the first colon of
// its start line; a property is a line "key:value" at the block's own level.
// Column positions (of "<#", of the first colon) are held in 8 bits, so
// everything a lookup looks for must stand within the first 256 characters
// of its line.
class CFileObject
{
public:
    // The lines of a layout resource (see ReadLine); the file name becomes
    // "ResourceFile". The media stays the caller's; throws what it throws.
    explicit CFileObject(NSVostrane::CMemoryMedia& media);
    // The lines of a text file, each ended by a line feed, of up to 1023
    // characters; no lines when the file cannot be opened.
    explicit CFileObject(std::string const& path);
    CFileObject() = default;

    std::vector<std::string> const& Lines() const { return fLines; }
    std::string const& GetFileName() const { return fFileName; }
    int GetLineCount() const { return static_cast<int>(fLines.size()); }

    // --- Block and property lookups ---
    // The first start marker at or after `from`, or -1.
    int GetStartOfNextScope(int from) const;
    bool IsStartMarker(int line) const;
    bool IsEndMarker(int line) const;
    // The kind of the block that starts at `line`.
    std::string GetItemType(int line) const;
    // The first line after `startLine` at the block's own level that contains
    // the key anywhere (a key that is part of a longer key or of a value is
    // found there too); -1 when the block ends first.
    int GetLineOfProperty(std::string const& key, int startLine) const;
    // The text after the first colon of the key's line; the default when the
    // key is missing or the text is empty.
    std::string GetStrProperty(std::string const& key, std::string const& defaultValue,
                               int startLine) const;
    // The decimal integer the value begins with (blanks skipped, optional
    // sign); the default when the key is missing or nothing parses.
    int GetIntProperty(std::string const& key, int defaultValue, int startLine) const;
    // The character right after the first colon (0 when the colon ends the
    // line); the default when the key is missing.
    char GetCharProperty(std::string const& key, char defaultValue, int startLine) const;

    // --- Text-document operations ---
    // Every line followed by a line feed; nothing when the file cannot be opened.
    void Save(std::string const& path) const;
    void Save() const { Save(fFileName); }
    void Print() const {}
    bool FindFirstLineWithString(std::string const& text, int from, int& line) const;
    bool FindFirstLineWithStringNoCase(std::string const& text, int from, int& line) const;
    // The last line before `before` that contains the text.
    bool FindLastLineWithString(std::string const& text, int before, int& line) const;
    // The first line at or after `from` with both "(" and ")".
    bool FindFunction(int from, int& line) const;
    // start: the first line with the text; end: the line after the one where
    // the count of "{" less "}" from there returns to 0 after a "{".
    bool FindCurlyBlock(std::string const& text, int& start, int& end) const;
    bool ReachedMarker(int line) const;
    static void UpperCase(std::string& text);
    static void LowerCase(std::string& text);
    // 8-bit positions: after "<#", of the first non-blank, of the first colon.
    static NSVostrane::u8 FirstPosAfterMarker(std::string const& text);
    static NSVostrane::u8 FirstPosAfterBlanks(std::string const& text);
    static NSVostrane::u8 LastPosBeforeColon(std::string const& text);
    // The blanks that begin the line.
    std::string GetIndent(int line) const;
    // Inserts before the line; InsertLast inserts before the last line (at the
    // end of an empty text).
    void Insert(std::string const& text, int line);
    void InsertLast(std::string const& text);
    void ReplaceLine(int line, std::string const& text);
    void Delete(int first, int count);
    void CopyBlock(int first, int count, CFileObject& other, int at) const;
    // In every line that contains `from`, its first occurrence becomes `to`.
    void Replace(std::string const& from, std::string const& to);
    // Appends after two blanks for each block open at the end of the text.
    void InsertLastWithIndent(std::string const& text);
    void InsertStartMarkerLast(std::string const& text);
    // "#>" one level less indented than the innermost open block.
    void InsertEndMarkerLast();
    void InsertPropertyLast(std::string const& key, std::string const& value);
    void InsertPropertyLast(std::string const& key, int value);

private:
    bool Valid(int line) const { return line >= 0 && line < GetLineCount(); }
    int OpenBlocksAtEnd() const;

    std::vector<std::string> fLines;
    std::string fFileName;
};
