/*
 * Checks how CParserIniFormat splits a text into sections and entries. The parser takes in the
 * whole stream when it is made, a section iterator then walks the sections in name order, and a
 * key iterator made from it walks that section's entries in text order. Walk turns this into plain
 * lists for comparison, and the static line helpers are also called directly.
 */
#include "portable/File/CParserIniFormat.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace
{
using TEntries = CParserIniFormat::TEntries;
using TSectionList = std::vector<std::pair<std::string, TEntries>>;

// The sections and entries as the iterators walk them.
TSectionList Walk(const std::string& text)
{
    std::stringstream stream(text);
    const CParserIniFormat parser(stream);
    TSectionList walked;
    for (CParserIniFormat::CSectionIterator section(parser); !section.IsAtEnd(); ++section)
    {
        TEntries entries;
        for (CParserIniFormat::CKeyIterator key(section); !key.IsAtEnd(); ++key)
        {
            entries.emplace_back(key.GetKeyName(), key.GetText());
        }
        walked.emplace_back(section.GetSectionName(), entries);
    }
    return walked;
}

struct SParseCase
{
    const char* name;
    std::string text;
    TSectionList sections;
};
} // namespace

// Entries before the first section go to one named "[Junk]", brackets included, which exists even
// when empty. Names sort by bytes: "Module 10" comes before "Module 2" because '1' is less than
// '2', and '[' puts the junk section after capitals and before small letters.
TEST(IniParserTest, SectionsAndEntries)
{
    // A line needs a key, an equals sign and a value, or it is dropped; blanks around them are
    // kept. A lone "[" opens no section, so z=3 still lands in "a]b". In the long line "k=" and
    // 254 letters fill 256 characters, and "key=value" starts the next line.
    const SParseCase cases[] = {
        {"junk before the first section",
         "a=1\r\n[Header]\r\nName=x\r\n",
         {{"Header", {{"Name", "x"}}}, {"[Junk]", {{"a", "1"}}}}},
        {"junk always present", "[Header]\r\n", {{"Header", {}}, {"[Junk]", {}}}},
        {"name order, byte by byte",
         "[Module 2]\nP=1\n[Module 10]\nP=2\n[lower]\n[Header]\n",
         {{"Header", {}},
          {"Module 10", {{"P", "2"}}},
          {"Module 2", {{"P", "1"}}},
          {"[Junk]", {}},
          {"lower", {}}}},
        {"a second section of a name replaces the first",
         "[A]\r\nx=1\r\n[A]\r\ny=2\r\n",
         {{"A", {{"y", "2"}}}, {"[Junk]", {}}}},
        {"dropped lines and the first equals sign",
         "[A]\r\nCount\r\n=5\r\nName=\r\na=b=c\r\n k = v \r\n",
         {{"A", {{"a", "b=c"}, {" k ", " v "}}}, {"[Junk]", {}}}},
        {"section markers",
         "[]\r\nx=1\r\n[a]b]\r\ny=2\r\n[\r\nz=3\r\n",
         {{"", {{"x", "1"}}}, {"[Junk]", {}}, {"a]b", {{"y", "2"}, {"z", "3"}}}}},
        {"last line without a line end", "[A]\r\nName=x", {{"A", {{"Name", "x"}}}, {"[Junk]", {}}}},
        {"line ends CR, LF CR, CR CR and LF LF",
         "[A]\ra=1\n\rb=2\r\rc=3\n\nd=4",
         {{"A", {{"a", "1"}, {"b", "2"}, {"c", "3"}, {"d", "4"}}}, {"[Junk]", {}}}},
        {"a line over 256 characters goes on as the next line",
         "[A]\r\nk=" + std::string(254, 'v') + "key=value\r\n",
         {{"A", {{"k", std::string(254, 'v')}, {"key", "value"}}}, {"[Junk]", {}}}},
    };
    for (const SParseCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Walk(c.text), c.sections);
    }
}

TEST(IniParserTest, LinesAreDeliveredByTheirEnds)
{
    // CR LF and LF CR each count as one line end, so the second CR LF gives an empty line. The 300
    // letters come as 256 and 44, the last piece without a line end.
    std::stringstream stream("one\r\n\r\ntwo\n\r" + std::string(300, 'x'));
    std::vector<std::string> lines;
    std::string line;
    while (CParserIniFormat::GetLine(stream, line))
    {
        lines.push_back(line);
    }
    EXPECT_EQ(lines, (std::vector<std::string>{"one", "", "two", std::string(256, 'x'),
                                               std::string(44, 'x')}));
}

TEST(IniParserTest, NumbersInKeysAndValues)
{
    std::stringstream stream(
        "[Module 12]\r\nIm12=-7\r\nP=1.5\r\nName=x\r\nBig9=99999999999999999999\r\n");
    const CParserIniFormat parser(stream);
    CParserIniFormat::CSectionIterator section(parser);
    EXPECT_EQ(section.GetStrippedSectionName(), "Module ");
    EXPECT_EQ(section.GetSectionValue(), 12);

    struct SKeyCase
    {
        std::string stripped;
        std::int32_t keyNumber;
        bool hasNumber;
        std::int32_t value;
    };
    // Numbers are made from the digits alone: -7 loses its sign and gives 7, 1.5 gives 15. A
    // number too large stops at the highest 32-bit value. HasKeyNumber tells a key without digits
    // from one numbered 0.
    const SKeyCase expected[] = {{"Im", 12, true, 7},
                                 {"P", 0, false, 15},
                                 {"Name", 0, false, 0},
                                 {"Big", 9, true, 2147483647}};
    CParserIniFormat::CKeyIterator key(section);
    for (const SKeyCase& c : expected)
    {
        SCOPED_TRACE(c.stripped);
        ASSERT_FALSE(key.IsAtEnd());
        EXPECT_EQ(key.GetStrippedKeyName(), c.stripped);
        EXPECT_EQ(key.GetKeyNumber(), c.keyNumber);
        EXPECT_EQ(key.HasKeyNumber(), c.hasNumber);
        EXPECT_EQ(key.GetValue(), c.value);
        ++key;
    }
    EXPECT_TRUE(key.IsAtEnd());
}

TEST(IniParserTest, IteratorsOverNoSection)
{
    std::stringstream stream("[A]\r\nx=1\r\n");
    const CParserIniFormat parser(stream);
    CParserIniFormat::CSectionIterator end(parser);
    // There are two sections, A and the junk section, so two steps reach the end.
    ++end;
    ++end;
    ASSERT_TRUE(end.IsAtEnd());
    for (const CParserIniFormat::CKeyIterator& key :
         {CParserIniFormat::CKeyIterator(end), CParserIniFormat::CKeyIterator(parser, "B")})
    {
        EXPECT_TRUE(key.IsAtEnd());
        // Comparing addresses shows that the getters return the shared empty string and not a
        // reference to a temporary.
        EXPECT_EQ(&key.GetKeyName(), &CParserIniFormat::gEmptyString);
        EXPECT_EQ(&key.GetText(), &CParserIniFormat::gEmptyString);
        EXPECT_EQ(key.GetStrippedKeyName(), "");
        EXPECT_EQ(key.GetKeyNumber(), 0);
        EXPECT_FALSE(key.HasKeyNumber());
        EXPECT_EQ(key.GetValue(), 0);
    }
    EXPECT_EQ(CParserIniFormat::CKeyIterator(parser, "A").GetText(), "1");
}

TEST(IniParserTest, HelpersOnSingleLines)
{
    EXPECT_TRUE(CParserIniFormat::IsSection("[x]"));
    EXPECT_FALSE(CParserIniFormat::IsSection("["));
    EXPECT_FALSE(CParserIniFormat::IsSection(""));
    EXPECT_EQ(CParserIniFormat::StripSectionMarker("[a]b]"), "a]b");
    EXPECT_EQ(CParserIniFormat::GetKey("Count"), "Count");
    EXPECT_EQ(CParserIniFormat::GetValue("Count"), "");
    EXPECT_EQ(CParserIniFormat::RemoveDigit("P12x3"), "Px");
    EXPECT_EQ(CParserIniFormat::GetDigit("P12x3"), "123");
    std::stringstream white(" \t\r\n\v\fx");
    EXPECT_TRUE(CParserIniFormat::EatWhite(white));
    // The first character that is not white space must still be in the stream.
    EXPECT_EQ(white.get(), 'x');
}
