/*
 * Checks how CFileObject reads, writes and edits the line-based layout text, in which "<#Type:"
 * opens a block, "#>" closes it and "Key:value" lines stand between. Lookups take the index of a
 * block's start line and search from there, skipping nested blocks. CPropertyReader binds a file
 * and a start line and adds the quoted and single-character forms. Most tests build the text in
 * memory, and the last one goes through a file on disk.
 */
#include "portable/Panel/builders/CFileObject.h"
#include "portable/Panel/builders/CPropertyReader.h"
#include "tests/portable/Panel/layout/LayoutText.h"
#include "tests/support/BuildPaths.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>

namespace
{
// A key matches anywhere in a line, so "Width" finds "ImageWidth:20" before "Width:40". The order
// of the lines in a layout therefore matters when one key is part of another. The start line
// itself is not searched, or "Text" would match "<#ButtonText:".
TEST(CFileObject, FirstLineContainingTheKeyWins)
{
    CFileObject file = Layout(
        {"<#ButtonText:", "  ImageWidth:20", "  Width:40", "  Text Func:7", "  Text:\"Hi\"", "#>"});
    EXPECT_EQ(file.GetIntProperty("Width", 0, 0), 20);
    EXPECT_EQ(file.GetStrProperty("Image", "none", 0), "20");
    EXPECT_EQ(file.GetIntProperty("Text Func", -1, 0), 7);
    EXPECT_EQ(file.GetStrProperty("Text", "", 0), "7"); // "Text Func" stands first
    EXPECT_EQ(file.GetLineOfProperty("Missing", 0), -1);
}

TEST(CFileObject, IntegerValues)
{
    struct Case
    {
        std::string line;
        int value;
    };
    // Leading blanks and a sign are accepted and reading stops at the first character that is no
    // digit, so "7x" gives 7. Without a digit the default 2 is returned, the same as for a missing
    // key.
    Case const cases[] = {{"Height:7x", 7},  {"Height:", 2}, {"Height: -3", -3}, {"Height:+4", 4},
                          {"Height:abc", 2}, {"Other:9", 2}, {"Height:300", 300}};
    for (Case const& c : cases)
    {
        CFileObject file = Layout({"<#Module:", c.line, "#>"});
        EXPECT_EQ(file.GetIntProperty("Height", 2, 0), c.value) << c.line;
    }
}

TEST(CFileObject, BlocksAndNesting)
{
    CFileObject file = Layout({"<#Module:ignored", "  Name:\"Osc\"", "  <#Knob", "    Name:inner",
                               "    Width:5", "  #> Width:9", "  Tag:x", "#>", "Tag:after"});
    EXPECT_EQ(file.GetItemType(0), "Module");
    EXPECT_EQ(file.GetItemType(2), "Knob"); // no colon: the rest of the line
    EXPECT_EQ(file.GetStartOfNextScope(1), 2);
    EXPECT_EQ(file.GetStartOfNextScope(3), -1);
    EXPECT_EQ(file.GetStrProperty("Name", "", 0), "\"Osc\"");
    // The nested block's properties are not seen; its end line is examined at depth 0.
    EXPECT_EQ(file.GetIntProperty("Width", -1, 0), 9);
    EXPECT_EQ(file.GetStrProperty("Tag", "", 0), "x");
    // Starting at the nested block's own line makes its properties visible.
    EXPECT_EQ(file.GetIntProperty("Width", -1, 2), 5);
    // The enclosing block's end ends the nested block's lookup.
    EXPECT_EQ(file.GetLineOfProperty("Tag", 2), -1);
    // Without an end marker the search runs to the last line.
    CFileObject open = Layout({"<#Led:", "  GroupId:3"});
    EXPECT_EQ(open.GetIntProperty("GroupId", -1, 0), 3);
}

TEST(CFileObject, TextCharacterAndQuotedValues)
{
    CFileObject file = Layout({"<#Knob:", "  Type:Medium", "  Text:\"On\"", "  Mark:", "  Char:xyz",
                               "  One:\"", "  Two:\"\"", "  Spaced: a b ", "#>"});
    CPropertyReader reader(file, 0);
    // The first and last characters are cut off without checking that they are quotes.
    EXPECT_EQ(reader.GetQuotedProperty("Type", ""), "ediu"); // written without quotes
    EXPECT_EQ(reader.GetQuotedProperty("Text", ""), "On");
    EXPECT_EQ(reader.GetQuotedProperty("Mark", "dflt"), "dflt");
    EXPECT_EQ(reader.GetQuotedProperty("Missing", "Module"), "Module");
    // A lone quote is a value, though an empty one after cutting, so the default is not used; a
    // key with nothing after the colon does get it, as "Mark" shows.
    EXPECT_EQ(reader.GetQuotedProperty("One", "d"), "");
    EXPECT_EQ(reader.GetQuotedProperty("Two", "d"), "");
    EXPECT_EQ(reader.GetProperty("Spaced", "d"), " a b ");
    EXPECT_EQ(reader.GetProperty("Char", 'q'), 'x');
    // The character form treats an empty value differently from the quoted form: it gives a null
    // character, and the default is kept for a missing key.
    EXPECT_EQ(reader.GetProperty("Mark", 'q'), '\0');
    EXPECT_EQ(reader.GetProperty("Missing", 'q'), 'q');
}

// Lines are indented by two blanks for each open block, and an end marker is lined up with its
// start marker. The caller supplies the colon after the type and the quotes around a text.
TEST(CFileObject, WritingGivesTheCanonicalForm)
{
    CFileObject file;
    file.InsertStartMarkerLast("Module:");
    file.InsertPropertyLast("Name", "\"Osc\"");
    file.InsertStartMarkerLast("Knob:");
    file.InsertPropertyLast("CodeRef", 3);
    file.InsertEndMarkerLast();
    file.InsertEndMarkerLast();
    file.InsertEndMarkerLast(); // none open: no indent
    std::vector<std::string> const expected = {
        "<#Module:", "  Name:\"Osc\"", "  <#Knob:", "    CodeRef:3", "  #>", "#>", "#>"};
    EXPECT_EQ(file.Lines(), expected);
    EXPECT_EQ(file.GetIntProperty("CodeRef", -1, 2), 3);
    EXPECT_EQ(file.GetIndent(3), "    ");
}

TEST(CFileObject, SearchAndEditing)
{
    CFileObject file = Layout({"alpha", "f(x) {", "  a { b }", "}", "beta alpha"});
    int line = -1;
    EXPECT_TRUE(file.FindFirstLineWithString("alpha", 1, line));
    EXPECT_EQ(line, 4);
    EXPECT_TRUE(file.FindFirstLineWithStringNoCase("BETA", 0, line));
    EXPECT_EQ(line, 4);
    EXPECT_TRUE(file.FindLastLineWithString("alpha", 4, line));
    EXPECT_EQ(line, 0);
    EXPECT_FALSE(file.FindLastLineWithString("alpha", 0, line));
    EXPECT_TRUE(file.FindFunction(0, line));
    EXPECT_EQ(line, 1);
    int start = -1, end = -1;
    // The end is one past the line with the closing brace. The inner pair "{ b }" is counted, so
    // it does not end the block early.
    EXPECT_TRUE(file.FindCurlyBlock("f(x)", start, end));
    EXPECT_EQ(start, 1);
    EXPECT_EQ(end, 4);
    EXPECT_FALSE(file.FindCurlyBlock("missing", start, end));

    file.Replace("alpha", "gamma");
    EXPECT_EQ(file.Lines()[0], "gamma");
    EXPECT_EQ(file.Lines()[4], "beta gamma");
    // The new line goes in front of the last line, not after it.
    file.InsertLast("before last");
    EXPECT_EQ(file.Lines()[4], "before last");
    file.Delete(1, 3);
    EXPECT_EQ(file.GetLineCount(), 3);
    file.ReplaceLine(0, "first");
    CFileObject other;
    file.CopyBlock(0, 2, other, 0);
    EXPECT_EQ(other.Lines(), (std::vector<std::string>{"first", "before last"}));
    std::string text = "MiXed";
    CFileObject::UpperCase(text);
    EXPECT_EQ(text, "MIXED");
    CFileObject::LowerCase(text);
    EXPECT_EQ(text, "mixed");
    EXPECT_EQ(CFileObject::FirstPosAfterMarker("  <#Knob:"), 4);
    EXPECT_EQ(CFileObject::FirstPosAfterBlanks("   x"), 3);
    // The result is the index of the colon itself, which is also the length of the key.
    EXPECT_EQ(CFileObject::LastPosBeforeColon("key:value"), 3);
}

TEST(CFileObject, SavedTextReadsBackFromTheFile)
{
    CFileObject file = Layout({"<#Module:", "  Height:3", "#>"});
    std::string path = std::string(NSTestSupport::BinaryDir()) + "/cfileobject-save.txt";
    file.Save(path);
    CFileObject read(path);
    // Equal lists also mean that reading adds no empty line at the end.
    EXPECT_EQ(read.Lines(), file.Lines());
    EXPECT_EQ(read.GetFileName(), path);
    std::remove(path.c_str());
    // The file has just been removed, so opening a missing path gives an object without lines.
    EXPECT_EQ(CFileObject(path).GetLineCount(), 0);
}
} // namespace
