/*
 * Checks how a bracketed alert script is split into a kind, up to two texts and its button titles,
 * and how variables are defused and merged into it. Parse runs the parser and copies its results
 * into an SParsed, which the tests compare with expected values. No window or resource takes part,
 * so a failure here points at the parsing and not at the box. Malformed and overlong scripts are
 * expected to give a reduced result, not an error.
 */
#include "Vostrane/Core/alerts/CAlertScript.h"
#include "Vostrane/Core/alerts/CAlertStringVariable.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace NSVostrane;

namespace
{

// Holds its own copies of the texts, so they remain usable once the CAlertScript inside Parse is
// destroyed.
struct SParsed
{
    CAlertScript::EKind kind;
    std::string first;
    std::string second;
    std::vector<std::string> titles; // title 0 first
};

// Variable i of the list stands for the marker "^i".
SParsed Parse(const std::string& script, const std::vector<std::string>& variables = {})
{
    std::vector<CAlertStringVariable> vars(variables.size());
    for (std::size_t i = 0; i < variables.size(); ++i)
        vars[i].Assign(variables[i].c_str());
    // Without variables the count is 0 and the data pointer may be null, so the parser must go by
    // the count.
    const CAlertScript parsed(script.c_str(), vars.data(), static_cast<u16>(vars.size()));
    SParsed out{parsed.GetKind(), parsed.GetFirstText(), parsed.GetSecondText(), {}};
    for (u16 i = 0; i < parsed.GetButtonCount(); ++i)
        out.titles.push_back(parsed.GetButtonTitle(i));
    return out;
}

} // namespace

TEST(CAlertScript, Vectors)
{
    // The table pins the edges of the format. An unknown kind such as "[stop]" is dropped from the
    // text and gives kNoIcon, and an unclosed "[STO" leaves nothing at all. "[]" at the end is a
    // button with an empty title, which differs from having no button group, where the title list
    // is empty.
    const struct
    {
        const char* script;
        CAlertScript::EKind kind;
        const char* first;
        const char* second;
        std::vector<std::string> titles;
    } cases[] = {
        {"[STOP]Could not browse.[Abort]", CAlertScript::kStop, "Could not browse.", "", {"Abort"}},
        {"[WARN][Convert File]File will be converted to new format.[Cancel][OK]",
         CAlertScript::kCaution,
         "Convert File",
         "File will be converted to new format.",
         {"OK", "Cancel"}},
        {"[WARN]Are you sure you want to delete bank 3?[No][Yes]",
         CAlertScript::kCaution,
         "Are you sure you want to delete bank 3?",
         "",
         {"Yes", "No"}},
        {"[NOTE]Saved.", CAlertScript::kNote, "Saved.", "", {}},
        {"[NOTE]", CAlertScript::kNote, "", "", {}},
        {"[NONE]Plain[A][B][C]", CAlertScript::kNoIcon, "Plain", "", {"C", "B", "A"}},
        {"[stop]Lower case is no kind[OK]",
         CAlertScript::kNoIcon,
         "Lower case is no kind",
         "",
         {"OK"}},
        {"[STO", CAlertScript::kNoIcon, "", "", {}},
        {"", CAlertScript::kNoIcon, "", "", {}},
        {"[NOTE]Empty title[]", CAlertScript::kNote, "Empty title", "", {""}},
        // Carriage returns and line feeds are trimmed at the ends only.
        {"[NOTE]\r\nFirst\rSecond\n[OK]", CAlertScript::kNote, "First\rSecond", "", {"OK"}},
        {"[NOTE][\rHead\n]\rBody\r[OK]", CAlertScript::kNote, "Head", "Body", {"OK"}},
        // A headline without its "]" runs to the end.
        {"[WARN][Open", CAlertScript::kCaution, "Open", "", {}},
    };
    for (const auto& c : cases)
    {
        const SParsed p = Parse(c.script);
        EXPECT_EQ(p.kind, c.kind) << c.script;
        EXPECT_EQ(p.first, c.first) << c.script;
        EXPECT_EQ(p.second, c.second) << c.script;
        EXPECT_EQ(p.titles, c.titles) << c.script;
    }
}

// A name with brackets formatted into the message stays in the message: only
// the groups at the very end are buttons, at most three of them.
TEST(CAlertScript, NameWithBracketStaysInTheMessage)
{
    // Once "[OK]" is taken off, the first message ends in a quote and a full stop, so "[old]" is
    // not at the end and stays text. Of four groups, "[4]", "[3]" and "[2]" become titles 0 to 2,
    // and "[1]" is left in the message.
    const struct
    {
        const char* script;
        const char* first;
        std::vector<std::string> titles;
    } cases[] = {
        {"[STOP]Could not open \"Bass [old].vxp\".[OK]",
         "Could not open \"Bass [old].vxp\".",
         {"OK"}},
        {"[WARN]Delete \"a[b[c[d[e\"?[No][Yes]", "Delete \"a[b[c[d[e\"?", {"Yes", "No"}},
        {"[STOP]Name [x", "Name [x", {}},
        {"[STOP]Four groups[1][2][3][4]", "Four groups[1]", {"4", "3", "2"}},
    };
    for (const auto& c : cases)
    {
        const SParsed p = Parse(c.script);
        EXPECT_EQ(p.first, c.first) << c.script;
        EXPECT_EQ(p.titles, c.titles) << c.script;
    }
}

TEST(CAlertScript, LongTextsAreBounded)
{
    const std::string title(300, 'T');
    const std::string message(600, 'm');
    // The whole script is 6 + 2 + 302 = 310 characters, below the script's own limit, so only the
    // limit of 255 on a title takes effect.
    const SParsed longTitle = Parse("[NOTE]Hi[" + title + "]");
    ASSERT_EQ(longTitle.titles.size(), 1u);
    EXPECT_EQ(longTitle.titles[0], std::string(255, 'T'));

    // The script is cut to 511 characters: the buttons past it are lost, the
    // message is cut to 510.
    const SParsed longMessage = Parse("[NOTE]" + message + "[OK]");
    // Of the 511 characters kept, "[NOTE]" takes 6, which leaves 505 for the message.
    EXPECT_EQ(longMessage.first, std::string(505, 'm'));
    EXPECT_TRUE(longMessage.titles.empty());
}

TEST(CAlertScript, VariablesReplaceTheFirstMarkerOnly)
{
    // Both variables hold a mark of the script's own syntax: "A[1]" goes in as "A(1)" and "7^" as
    // "7~". Only the first "^0" is replaced.
    const SParsed p = Parse("[NOTE]Slot ^0 and ^0, bank ^1.[OK]", {"A[1]", "7^"});
    EXPECT_EQ(p.first, "Slot A(1) and ^0, bank 7~.");
    ASSERT_EQ(p.titles.size(), 1u);
    EXPECT_EQ(p.titles[0], "OK");

    // A variable cannot add a button: its brackets become parentheses.
    const SParsed q = Parse("[NOTE]Name: ^0", {"x[Yes]"});
    EXPECT_EQ(q.first, "Name: x(Yes)");
    EXPECT_TRUE(q.titles.empty());

    // A variable without its marker is left out; markers of variables not
    // counted stay.
    EXPECT_EQ(Parse("[NOTE]No marker, ^1 stays", {"zero"}).first, "No marker, ^1 stays");
}

TEST(CAlertScript, MergedVariablesStayWithinTheWorkBuffer)
{
    // The script has 6 + 480 + 8 + 4 = 498 characters and fits by itself. Each variable puts 64
    // characters in place of a marker of 2, so a full merge would need 498 + 4 * 62 = 746. The
    // result is cut at 511, which again leaves 505 for the text and loses the button.
    std::string script = "[NOTE]" + std::string(480, 'x') + "^0^1^2^3[OK]";
    const std::vector<std::string> vars(4, std::string(64, 'v'));
    const SParsed p = Parse(script, vars);
    EXPECT_EQ(p.first.size(), 505u);
    EXPECT_TRUE(p.titles.empty());
}

TEST(CAlertStringVariable, CopiesAtMost64CharactersAndDefusesMarks)
{
    CAlertStringVariable v;
    EXPECT_STREQ(v.GetText(), "");
    // The temporary string is gone after this statement, so the next check also relies on the
    // variable keeping its own copy.
    v.Assign(std::string(70, 'a').c_str());
    EXPECT_EQ(std::string(v.GetText()), std::string(64, 'a'));
    // A shorter text must replace the 64 characters entirely, with nothing of them left behind it.
    v.Assign("[a]^b");
    EXPECT_STREQ(v.GetText(), "(a)~b");
    // Null is accepted and clears the text.
    v.Assign(nullptr);
    EXPECT_STREQ(v.GetText(), "");
}
