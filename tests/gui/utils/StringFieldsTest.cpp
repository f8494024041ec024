/*
 * Checks that splitting a text at separators and joining the fields again keeps empty fields, and
 * that asking for a field past the end gives an empty text.
 */
#include "gui/StringFields.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

TEST(StringFields, ExplodeKeepsEmptyFieldsAndImplodeJoinsThemBack)
{
    struct
    {
        std::string text;
        std::vector<std::string> fields;
    } const cases[] = {
        {"a,,b", {"a", "", "b"}},
        {"a,b,", {"a", "b", ""}},
        {",", {"", ""}},
        {"one", {"one"}},
        {"", {}},
    };
    // An empty text gives no fields at all, not one empty field; the join must still give the
    // empty text back.
    for (auto const& c : cases)
    {
        EXPECT_EQ(explode(c.text, ","), c.fields) << c.text;
        EXPECT_EQ(implode(c.fields, ","), c.text) << c.text;
    }
}

TEST(StringFields, SplitsAtAnyOfTheSeparators)
{
    std::vector<std::string> const fields{"x", "y", "", "z"};
    // Each separator character splits by itself, so the two newlines enclose an empty field.
    EXPECT_EQ(explode("x y\n\nz", " \n"), fields);
    EXPECT_EQ(implode(fields, " - "), "x - y -  - z");
    EXPECT_EQ(implode({}, ","), "");
}

TEST(StringFields, GetNthStringIsEmptyPastTheLastField)
{
    struct
    {
        std::size_t n;
        std::string text;
        std::string field;
    } const cases[] = {
        {0, "a,b", "a"}, {1, "a,b", "b"},  {3, "a,b", ""}, {2, "a,b", ""},
        {1, "a,,c", ""}, {2, "a,,c", "c"}, {0, "", ""},
    };
    for (auto const& c : cases)
        EXPECT_EQ(GetNthString(c.n, c.text, ","), c.field) << c.n << " of " << c.text;
}
