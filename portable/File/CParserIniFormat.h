#pragma once

#include <cstdint>
#include <istream>
#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

// Splits an ini text (section lines "[name]" and "key=value" lines) into
// named sections, each with its entries in file order. Lines before the
// first section belong to the section "[Junk]", which always exists. A
// second section of a name replaces the first one's entries; a line whose
// key or value is empty is dropped; no white space is trimmed. Lines are at
// most 256 characters: a longer line is cut there and its remainder read as
// the next line. The parser is read-only once built; its iterators refer
// into it and must not outlive it. The iterators also decode the numbers
// that ini patch files carry inside names and values: the decimal digits of
// the text read as one number (non-digits skipped, so "-7" gives 7 and
// "1.5" gives 15), 0 when there is none, 2,147,483,647 at most.
class CParserIniFormat
{
public:
    using TEntry = std::pair<std::string, std::string>;
    using TEntries = std::vector<TEntry>;
    using TSections = std::map<std::string, TEntries>;

    static constexpr std::size_t kMaxLineLength = 256;
    static const std::string gEmptyString;

    class CSectionIterator;
    class CKeyIterator;

    explicit CParserIniFormat(std::stringstream& stream);
    CParserIniFormat(const CParserIniFormat&) = delete;
    CParserIniFormat& operator=(const CParserIniFormat&) = delete;

    // The next line without its line end (CR LF, LF CR, CR CR and LF LF each
    // end one line, so a blank line between two CR LF ends is kept). False
    // once the stream has failed; a last line without a line end is
    // delivered, and one empty line may follow it.
    static bool GetLine(std::istream& stream, std::string& line);
    // Drops white space, leaving the first other character; true unless the
    // stream has failed.
    static bool EatWhite(std::istream& stream);
    static bool IsSection(const std::string& line);
    // The text between the first "[" and the last "]".
    static std::string StripSectionMarker(const std::string& line);
    // The text before the first "=", the whole line when there is none.
    static std::string GetKey(const std::string& line);
    // The text after the first "=", empty when there is none.
    static std::string GetValue(const std::string& line);
    static std::string RemoveDigit(const std::string& text);
    static std::string GetDigit(const std::string& text);
    // The digits of the text as a number, by the rule above.
    static std::int32_t DigitsAsNumber(const std::string& text);

    const TSections& GetSections() const { return fSections; }

private:
    void ParseStream(std::stringstream& stream);

    TSections fSections;
};

// The sections in name order (byte by byte).
class CParserIniFormat::CSectionIterator
{
public:
    explicit CSectionIterator(const CParserIniFormat& parser)
        : fParser(&parser), fIt(parser.fSections.begin())
    {
    }

    bool IsAtEnd() const { return fIt == fParser->fSections.end(); }
    CSectionIterator& operator++()
    {
        ++fIt;
        return *this;
    }
    // Only while not at the end.
    const std::string& GetSectionName() const { return fIt->first; }
    std::string GetStrippedSectionName() const { return RemoveDigit(fIt->first); }
    std::int32_t GetSectionValue() const { return DigitsAsNumber(fIt->first); }

private:
    friend class CKeyIterator;

    const CParserIniFormat* fParser;
    TSections::const_iterator fIt;
};

// The entries of one section in file order, or of no section: then it is at
// its end, texts are empty and numbers 0.
class CParserIniFormat::CKeyIterator
{
public:
    explicit CKeyIterator(const CSectionIterator& section);
    CKeyIterator(const CParserIniFormat& parser, const std::string& name);

    bool IsAtEnd() const { return fEntries == nullptr || fIndex >= fEntries->size(); }
    CKeyIterator& operator++()
    {
        ++fIndex;
        return *this;
    }
    const std::string& GetKeyName() const;
    const std::string& GetText() const;
    std::string GetStrippedKeyName() const { return RemoveDigit(GetKeyName()); }
    std::int32_t GetKeyNumber() const { return DigitsAsNumber(GetKeyName()); }
    bool HasKeyNumber() const { return !GetDigit(GetKeyName()).empty(); }
    std::int32_t GetValue() const { return DigitsAsNumber(GetText()); }

private:
    const TEntries* fEntries = nullptr;
    std::size_t fIndex = 0;
};
