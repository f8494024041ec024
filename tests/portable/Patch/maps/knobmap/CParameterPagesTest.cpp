/*
 * Checks that the focus on five rows of three pages moves by flat index or by row and column
 * alone, and that a value out of range leaves it where it was.
 */
#include "portable/Patch/maps/CParameterPages.h"
#include "gui/hints/CHintInterface.h"

#include <gtest/gtest.h>

#include <type_traits>

// Canvases are never deleted through their hint interface.
static_assert(std::is_abstract_v<CHintInterface>);
// Holds as long as the destructor is not accessible from outside.
static_assert(!std::is_destructible_v<CHintInterface>);

TEST(CParameterPages, FocusesAPageByItsFlatIndex)
{
    CParameterPages pages;
    EXPECT_EQ(pages.GetFocusedParameterRow(), 0);
    EXPECT_EQ(pages.GetFocusedParameterColumn(), 0);

    struct
    {
        unsigned index;
        unsigned row;
        unsigned column;
    } const cases[] = {{14, 4, 2}, {15, 4, 2}, {4, 1, 1}, {0, 0, 0}, {200, 0, 0}, {5, 1, 2}};
    // Order matters, as the cases share one object: 14 gives row 14 / 3 = 4 and column 14 % 3 = 2,
    // 15 keeps that, and 200 keeps the 0, 0 set before it.
    for (auto const& c : cases)
    {
        pages.SetFocusedParameterPage(c.index);
        EXPECT_EQ(pages.GetFocusedParameterRow(), c.row) << c.index;
        EXPECT_EQ(pages.GetFocusedParameterColumn(), c.column) << c.index;
    }
}

TEST(CParameterPages, SetsRowAndColumnAloneWithinTheirRanges)
{
    CParameterPages pages;
    pages.SetFocusedParameterRow(3);
    pages.SetFocusedParameterColumn(2);
    EXPECT_EQ(pages.GetFocusedParameterRow(), 3);
    EXPECT_EQ(pages.GetFocusedParameterColumn(), 2);
    pages.SetFocusedParameterRow(5);
    pages.SetFocusedParameterColumn(3);
    EXPECT_EQ(pages.GetFocusedParameterRow(), 3);
    EXPECT_EQ(pages.GetFocusedParameterColumn(), 2);
}
