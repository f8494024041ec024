#include "Vostrane/Core/menus/CMenuScript.h"

#include <gtest/gtest.h>

#include <string>

using namespace NSVostrane;

namespace
{

using SItem = CMenuScript::SItem;

SItem Plain(const std::string& text, u32 command = 0, u32 help = 0, char key = 0, char nav = 0)
{
    SItem item;
    item.fText = text;
    item.fCommandID = command;
    item.fHelpID = help;
    item.fShortCutKey = key;
    item.fNavigationKey = nav;
    return item;
}

SItem Divider()
{
    SItem item;
    item.fDivider = true;
    item.fDisabled = false;
    item.fText = "-";
    return item;
}

void ExpectItem(const SItem& got, const SItem& want, const std::string& where)
{
    EXPECT_EQ(got.fDivider, want.fDivider) << where;
    EXPECT_EQ(got.fDisabled, want.fDisabled) << where;
    EXPECT_EQ(got.fText, want.fText) << where;
    EXPECT_EQ(got.fCommandID, want.fCommandID) << where;
    EXPECT_EQ(got.fHelpID, want.fHelpID) << where;
    EXPECT_EQ(got.fShortCutKey, want.fShortCutKey) << where;
    EXPECT_EQ(got.fNavigationKey, want.fNavigationKey) << where;
}

} // namespace

TEST(CMenuScript, Vectors)
{
    const struct
    {
        const char* script;
        const char* title;
        u32 help;
        char nav;
        std::vector<SItem> items;
    } cases[] = {
        {"File;Open=101#O;-;Quit=199?12#Q",
         "File",
         0,
         0,
         {Plain("Open", 101, 0, 'O'), Divider(), Plain("Quit", 199, 12, 'Q')}},
        // Menu help id and navigation key; spaces before a title stay.
        {"  Edit?77~E;  Undo=1", "  Edit", 77, 'E', {Plain("Undo", 1)}},
        // Marks in any order; the first occurrence of each counts.
        {"M;Go~g?5=3#G=9", "M", 0, 0, {Plain("Go", 3, 5, 'G', 'g')}},
        // '=' without a digit: command 0, the shortcut still read.
        {"File;Open=#O", "File", 0, 0, {Plain("Open", 0, 0, 'O')}},
        // Numbers skip blanks and commas and take signs.
        {"M;A= ,42;B=-1", "M", 0, 0, {Plain("A", 42), Plain("B", 0xFFFFFFFFu)}},
        // "-" with marks is still a divider; "-x" is a named item.
        {"M;-=5#X;-x=6", "M", 0, 0, {Divider(), Plain("-x", 6)}},
        // A ';' at the end gives one more, empty item; empty parts are items.
        {"M;A;", "M", 0, 0, {Plain("A"), Plain("")}},
        {"M;;B", "M", 0, 0, {Plain(""), Plain("B")}},
        // A mark at the end of its part gives 0.
        {"M;A#", "M", 0, 0, {Plain("A")}},
        {"Title only", "Title only", 0, 0, {}},
        {"", "", 0, 0, {}},
    };
    for (const auto& c : cases)
    {
        const CMenuScript script(c.script);
        EXPECT_EQ(script.GetTitle(), c.title) << c.script;
        EXPECT_EQ(script.GetHelpID(), c.help) << c.script;
        EXPECT_EQ(script.GetNavigationKey(), c.nav) << c.script;
        ASSERT_EQ(script.GetItems().size(), c.items.size()) << c.script;
        for (std::size_t i = 0; i < c.items.size(); ++i)
            ExpectItem(script.GetItems()[i], c.items[i],
                       std::string(c.script) + " item " + std::to_string(i));
    }
}

TEST(CMenuScript, TextsAreBounded)
{
    const std::string longText(70, 'a');
    const CMenuScript script(("M;" + longText + "=4").c_str());
    ASSERT_EQ(script.GetItems().size(), 1u);
    EXPECT_EQ(script.GetItems()[0].fText, std::string(64, 'a'));
    EXPECT_EQ(script.GetItems()[0].fCommandID, 4u);

    // Only the first 3000 characters are read.
    std::string huge = "M ";
    while (huge.size() < 2998)
        huge += ";A";
    huge += ";B;C";
    const CMenuScript cut(huge.c_str());
    EXPECT_EQ(cut.GetItems().back().fText, "B");

    EXPECT_TRUE(CMenuScript(nullptr).GetItems().empty());
}
