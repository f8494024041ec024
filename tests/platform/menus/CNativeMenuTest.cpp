/*
 * Checks the numbered item list of a native menu: how insertions and deletions renumber items,
 * which item numbers are refused, which items can be chosen, and when the menu's seed moves. Item
 * numbers start at one, and a seed that stays the same is how the tests tell that a call changed
 * nothing. Each test builds its own menu, so no state passes between them.
 */
#include "platform/menus/CNativeMenu.h"
#include "platform/menus/CMenuRegistry.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

using namespace NSPlatform;

TEST(NativeMenu, ItemsAreNumberedFromOneAndInsertedAfterANumber)
{
    CNativeMenu menu(200, "File");
    menu.AppendItem("Open");
    menu.AppendItem("Close");
    // With Open and Close present, inserting after 0 gives New, Open, Close. Inserting after 2
    // then puts Recent between Open and Close, and 99 exceeds the four items, so Quit goes last.
    menu.InsertItem(0, "New");    // at the top
    menu.InsertItem(2, "Recent"); // after Open
    menu.InsertItem(99, "Quit");  // past the end: appended
    ASSERT_EQ(menu.CountItems(), 5);
    const char* expected[] = {"New", "Open", "Recent", "Close", "Quit"};
    for (std::uint16_t n = 1; n <= 5; ++n)
        EXPECT_EQ(menu.Item(n).text, expected[n - 1]);
    menu.DeleteItem(3);
    EXPECT_EQ(menu.Item(3).text, "Close");
    menu.DeleteAllItems();
    EXPECT_EQ(menu.CountItems(), 0);
}

TEST(NativeMenu, NumbersThatNameNoItemChangeNothing)
{
    CNativeMenu menu(201, "Edit");
    menu.AppendItem("Undo");
    // Read after the append, so that only the calls below could move it.
    const std::uint32_t seed = menu.Seed();
    menu.SetItemText(0, "x");
    menu.SetItemEnabled(2, false);
    menu.SetItemMark(7, kMenuCheckMark);
    menu.DeleteItem(2);
    EXPECT_EQ(menu.Seed(), seed);
    EXPECT_EQ(menu.CountItems(), 1);
    EXPECT_THROW(menu.Item(0), std::out_of_range);
    EXPECT_THROW(menu.Item(2), std::out_of_range);
    EXPECT_FALSE(menu.IsChoosable(0));
    EXPECT_FALSE(menu.IsChoosable(2));
}

TEST(NativeMenu, IdZeroIsRefused)
{
    EXPECT_THROW(CNativeMenu(0, "none"), std::invalid_argument);
}

TEST(NativeMenu, OnlyEnabledPlainItemsOfAnEnabledMenuAreChoosable)
{
    struct SCase
    {
        std::string text;
        bool itemEnabled;
        bool menuEnabled;
        std::int16_t submenu;
        bool choosable;
    };
    // The first row meets every condition, and each refused row breaks just one. The text "-x"
    // shows that a leading hyphen is enough to rule an item out.
    const SCase cases[] = {
        {"Plain", true, true, 0, true},
        {"Disabled", false, true, 0, false},
        {"In a disabled menu", true, false, 0, false},
        {"-", true, true, 0, false},
        {"-x", true, true, 0, false},
        {std::string("\0-x", 3), true, true, 0, true}, // a leading zero: shown as "-x"
        {"Opens a sub-menu", true, true, 300, false},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.text);
        CNativeMenu menu(202, "M");
        menu.AppendItem(c.text);
        menu.SetItemEnabled(1, c.itemEnabled);
        menu.SetEnabled(c.menuEnabled);
        menu.SetItemSubmenu(1, c.submenu);
        EXPECT_EQ(menu.IsChoosable(1), c.choosable);
    }
}

TEST(NativeMenu, EveryChangeMovesTheSeed)
{
    CNativeMenu menu(203, "M");
    menu.AppendItem("a");
    std::uint32_t seed = menu.Seed();
    // Compares with the last seed and then keeps the new one, so each expectation judges only the
    // calls made since the previous check.
    auto changed = [&]
    {
        const bool moved = menu.Seed() != seed;
        seed = menu.Seed();
        return moved;
    };
    menu.SetTitle("N");
    EXPECT_TRUE(changed());
    menu.SetItemMark(1, kMenuCheckMark);
    EXPECT_TRUE(changed());
    menu.SetItemCommandKey(1, 'A');
    EXPECT_TRUE(changed());
    menu.SetItemStyle(1, 1);
    EXPECT_TRUE(changed());
    menu.SetItemEnabled(1, false);
    EXPECT_TRUE(changed());
    menu.SetEnabled(false);
    EXPECT_TRUE(changed());
    menu.SetItemEnabled(1, false); // no change
    EXPECT_FALSE(changed());
}
