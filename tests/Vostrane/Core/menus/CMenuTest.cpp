/*
 * Checks a menu's item records together with the platform menu that shows them. Changes made
 * through a menu are read back from the record and from the platform item, so a change that
 * reaches only one of them is caught. Sub-menus form trees, which are searched by command ID or
 * menu ID and reset as a whole, even when a menu opens itself. Menu IDs and the menu list are
 * shared by the whole program, so the first test needs every earlier menu to be gone.
 */
#include "Vostrane/Core/menus/CMenu.h"
#include "Vostrane/Core/support/Exceptions.h"
#include "Vostrane/Core/support/ToolboxHelpers.h"
#include "platform/menus/CMenuRegistry.h"
#include "platform/menus/CNativeMenu.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

using namespace NSVostrane;
using NSPlatform::CMenuRegistry;
using NSPlatform::kMenuCheckMark;

namespace
{
// Fields not set here keep the defaults of CMenuItemInfo, so each test changes only what it is
// about.
CMenuItemInfo Item(const char* name, TMenuCommandID command, char key = 0)
{
    CMenuItemInfo info;
    info.SetName(name);
    info.fCommandID = command;
    info.fShortCutKey = key;
    return info;
}

// Records count from 0 and platform items from 1, so record 3 is shown by platform item 4.
const NSPlatform::SMenuItem& Shown(const CMenu& menu, u16 index)
{
    return menu.MacGetMenuHandle()->Item(static_cast<u16>(index + 1));
}
} // namespace

TEST(Menu, IdsAreTheLowestFreeFrom128AndMenusAreListedAndRegistered)
{
    // Held by pointer so that the middle menu can be destroyed on its own later.
    auto a = std::make_unique<CMenu>();
    auto b = std::make_unique<CMenu>("Edit", 7, 'E');
    auto c = std::make_unique<CMenu>();
    EXPECT_EQ(a->MacGetMenuID(), 128);
    EXPECT_EQ(b->MacGetMenuID(), 129);
    EXPECT_EQ(c->MacGetMenuID(), 130);
    EXPECT_EQ(a->MacGetMenuHandle()->Title(), "Dummy menu name");
    EXPECT_EQ(b->MacGetMenuHandle()->Title(), "Edit");
    EXPECT_EQ(b->GetContextHelpID(), 7u);
    EXPECT_EQ(b->GetNavigationKey(), 'E');
    EXPECT_FALSE(b->IsOnMenuBar());
    EXPECT_EQ(CMenuRegistry::Find(129), b->MacGetMenuHandle()) << "usable as a pop-up at once";
    ASSERT_EQ(CMenu::GetMenuList().size(), 3u);
    EXPECT_EQ(CMenu::GetMenuList()[1], b.get());

    // Destroying the menu frees 129 in the registry and in the list. The next menu takes that gap
    // and not 131, although 130 is still in use.
    b.reset();
    EXPECT_EQ(CMenuRegistry::Find(129), nullptr);
    EXPECT_EQ(CMenu::GetMenuList().size(), 2u);
    EXPECT_EQ(CMenu::MacFindUnusedMenuID(), 129);
    auto d = std::make_unique<CMenu>();
    EXPECT_EQ(d->MacGetMenuID(), 129);
}

TEST(Menu, RecordsAreShownOnThePlatformItems)
{
    CMenu menu("M", 0, 0);
    CMenuItemInfo open = Item("Open", 101, 'O');
    CMenuItemInfo divider;
    divider.fItemType = CMenuItemInfo::kTypeDivider;
    // A divider shows "-" whatever its name, as the check on item 1 confirms.
    divider.SetName("ignored");
    CMenuItemInfo dash = Item("-x", 102);
    CMenuItemInfo quit = Item("Quit", 199, 'Q');
    quit.fDisabledFlag = true;
    quit.fCheckedFlag = true;
    menu.AppendItem(&open);
    menu.AppendItem(&divider);
    menu.AppendItem(&dash);
    menu.AppendItem(&quit);
    ASSERT_EQ(menu.CountItems(), 4);

    EXPECT_EQ(Shown(menu, 0).text, "Open");
    EXPECT_EQ(Shown(menu, 0).commandKey, 'O');
    EXPECT_TRUE(Shown(menu, 0).enabled);
    EXPECT_TRUE(Shown(menu, 1).IsSeparator());
    EXPECT_EQ(Shown(menu, 1).text, "-");
    EXPECT_FALSE(Shown(menu, 2).IsSeparator()) << "a name starting with '-' is no divider";
    // A zero byte in front keeps the platform from taking the name for a separator. The length 3
    // is needed, since a string built from the bare literal would stop at that byte and be empty.
    EXPECT_EQ(Shown(menu, 2).text, std::string("\0-x", 3));
    EXPECT_FALSE(Shown(menu, 3).enabled);
    EXPECT_EQ(Shown(menu, 3).mark, kMenuCheckMark);

    CMenuItemInfo read;
    menu.GetItemInfo(3, &read);
    EXPECT_STREQ(read.fName, "Quit");
    EXPECT_EQ(read.fCommandID, 199u);

    read.SetName("Exit");
    read.fDisabledFlag = false;
    // Edits to the copy count only once SetItemInfo hands it back; it then updates the platform
    // item as well.
    menu.SetItemInfo(3, &read);
    EXPECT_EQ(Shown(menu, 3).text, "Exit");
    EXPECT_TRUE(Shown(menu, 3).enabled);

    menu.SetCommandID(0, 555);
    EXPECT_EQ(menu.GetCommandID(0), 555u);
}

TEST(Menu, AppendedTextsAreEnabledPlainItemsCutTo64Characters)
{
    CMenu menu;
    const std::string longName(70, 'a');
    menu.AppendItem(longName.c_str(), 5);
    // With three arguments the help ID comes before the command: 9 is the help ID and 6 the
    // command.
    menu.AppendItem("Help", 9, 6);
    CMenuItemInfo info;
    menu.GetItemInfo(0, &info);
    EXPECT_EQ(std::string(info.fName), std::string(64, 'a'));
    EXPECT_EQ(info.fItemType, CMenuItemInfo::kTypeString);
    EXPECT_FALSE(info.fDisabledFlag);
    menu.GetItemInfo(1, &info);
    EXPECT_EQ(info.fHelpID, 9u);
    EXPECT_EQ(info.fCommandID, 6u);
}

TEST(Menu, InsertingPutsTheRecordBeforeTheItemAtTheIndex)
{
    CMenu menu;
    menu.AppendItem("A", 1);
    menu.AppendItem("C", 3);
    const CMenuItemInfo b = Item("B", 2);
    // Inserting at 1 gives A B C. Index 3 then equals the count, so the next call puts B at the
    // end, giving A B C B. Index 9 lies beyond the count of 4 and throws.
    menu.InsertItem(1, &b);
    menu.InsertItem(3, &b); // the count appends
    ASSERT_EQ(menu.CountItems(), 4);
    for (u16 i = 0; i < 4; ++i)
        EXPECT_EQ(Shown(menu, i).text, std::string(1, "ABCB"[i]));
    EXPECT_THROW(menu.InsertItem(9, &b), XBase);
}

TEST(Menu, IndexesThatNameNoItemThrow)
{
    CMenu menu;
    menu.AppendItem("A", 1);
    CMenuItemInfo info;
    // With one item, index 1 is the first that names nothing. Unlike InsertItem, these calls do
    // not accept the count as an index.
    EXPECT_THROW(menu.GetItemInfo(1, &info), XBase);
    EXPECT_THROW(menu.SetItemInfo(1, &info), XBase);
    EXPECT_THROW(menu.EnableItem(1, true), XBase);
    EXPECT_THROW(menu.CheckItem(5, true), XBase);
    EXPECT_THROW(menu.DeleteItem(1), XBase);
    EXPECT_THROW(menu.GetCommandID(1), XBase);
    EXPECT_THROW(menu.GetSubMenu(1), XBase);
    // The refused calls have left the menu as it was.
    EXPECT_EQ(menu.CountItems(), 1);
}

TEST(Menu, EnableAndCheckReachRecordAndPlatformItemCheckOnlyPlainItems)
{
    CMenu menu;
    menu.AppendItem("A", 1);
    CMenuItemInfo divider;
    divider.fItemType = CMenuItemInfo::kTypeDivider;
    menu.AppendItem(&divider);
    CMenu sub;
    menu.AppendItem("Sub", 3);
    menu.SetSubMenu(2, &sub);

    menu.EnableItem(0, false);
    menu.CheckItem(0, true);
    // Checking a divider or a sub-menu item is ignored without an exception, because the index
    // itself is valid.
    menu.CheckItem(1, true);
    menu.CheckItem(2, true);
    CMenuItemInfo info;
    menu.GetItemInfo(0, &info);
    EXPECT_TRUE(info.fDisabledFlag);
    EXPECT_TRUE(info.fCheckedFlag);
    EXPECT_FALSE(Shown(menu, 0).enabled);
    EXPECT_EQ(Shown(menu, 0).mark, kMenuCheckMark);
    menu.GetItemInfo(1, &info);
    EXPECT_FALSE(info.fCheckedFlag) << "dividers are left as they are";
    menu.GetItemInfo(2, &info);
    EXPECT_FALSE(info.fCheckedFlag) << "sub-menu items are left as they are";
    // The platform item refers to its sub-menu by menu ID, and the ignored check has not disturbed
    // that link.
    EXPECT_EQ(Shown(menu, 2).submenuId, static_cast<s16>(sub.MacGetMenuID()));

    menu.UncheckAllItems();
    EXPECT_EQ(Shown(menu, 0).mark, 0);
}

// Commands 3 and 7 each occur twice in the tree, so the item a search returns shows the order in
// which it walks.
class MenuTree : public ::testing::Test
{
protected:
    // top: A(1) Sub1(10) C(3) Sub2(20)
    // sub1: X(7) Y(3)        sub2: Z(7)
    void SetUp() override
    {
        fTop.AppendItem("A", 1);
        fTop.AppendItem("Sub1", 10);
        fTop.AppendItem("C", 3);
        fTop.AppendItem("Sub2", 20);
        fSub1.AppendItem("X", 7);
        fSub1.AppendItem("Y", 3);
        fSub2.AppendItem("Z", 7);
        fTop.SetSubMenu(1, &fSub1);
        fTop.SetSubMenu(3, &fSub2);
    }
    // Members are destroyed in reverse order, so the sub-menus go while fTop still has items that
    // open them; a menu being destroyed is taken off such items.
    CMenu fTop, fSub1, fSub2;
};

TEST_F(MenuTree, CommandIdsAreFoundDepthFirstEachSubMenuWhereItsItemStands)
{
    struct SCase
    {
        TMenuCommandID id;
        CMenu* menu;
        u16 index;
    };
    // Command 3 is found at "Y" and not at "C", because the walk enters Sub1 before it moves on to
    // the next item of the top menu. Command 7 is found at "X" for the same reason, ahead of "Z"
    // in Sub2.
    const SCase cases[] = {
        {1, &fTop, 0}, {10, &fTop, 1}, {7, &fSub1, 0}, {3, &fSub1, 1}, {20, &fTop, 3},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.id);
        CMenu* menu = nullptr;
        u16 index = 0;
        ASSERT_TRUE(fTop.CommandIDToMenu(c.id, &menu, &index));
        EXPECT_EQ(menu, c.menu);
        EXPECT_EQ(index, c.index);
    }
    // Null result pointers are passed only for an ID that is not found.
    EXPECT_FALSE(fTop.CommandIDToMenu(99, nullptr, nullptr));

    fTop.SetMenuItemEnable(7, false);
    fTop.SetMenuItemCheck(3, true);
    fTop.SetMenuItemEnable(99, false); // nobody: nothing
    CMenuItemInfo info;
    fSub1.GetItemInfo(0, &info);
    EXPECT_TRUE(info.fDisabledFlag);
    fSub2.GetItemInfo(0, &info);
    EXPECT_FALSE(info.fDisabledFlag) << "only the first item carrying the id";
    fSub1.GetItemInfo(1, &info);
    EXPECT_TRUE(info.fCheckedFlag);
    fTop.GetItemInfo(2, &info);
    EXPECT_FALSE(info.fCheckedFlag);
}

TEST_F(MenuTree, MenuIdsAreFoundInSubMenusOfEnabledItems)
{
    CMenu* found = nullptr;
    EXPECT_TRUE(fTop.MacFindMenuFromMenuID(fTop.MacGetMenuID(), &found));
    EXPECT_EQ(found, &fTop);
    EXPECT_TRUE(fTop.MacFindMenuFromMenuID(fSub2.MacGetMenuID(), &found));
    EXPECT_EQ(found, &fSub2);
    EXPECT_FALSE(fTop.MacFindMenuFromMenuID(0, &found));
    // Index 3 is the item that opens fSub2. Once it is disabled, the search by menu ID no longer
    // goes through it.
    fTop.EnableItem(3, false);
    EXPECT_FALSE(fTop.MacFindMenuFromMenuID(fSub2.MacGetMenuID(), &found));
    EXPECT_EQ(fTop.GetSubMenu(1), &fSub1);
    EXPECT_EQ(fTop.GetSubMenu(0), nullptr);
}

TEST_F(MenuTree, ResetDisablesAndUnchecksEverythingAndDropsAutoDeleteItems)
{
    CMenuItemInfo window = Item("Window", 0x800000C9);
    window.fAutoDeleteFlag = true;
    window.fCheckedFlag = true;
    // The extra items bring the top menu to 5 and Sub1 to 3; the reset must bring them back to 4
    // and 2. "X" is checked as well, so that there is a mark to clear on an item that stays.
    fTop.AppendItem(&window);
    fSub1.AppendItem(&window);
    fSub1.CheckItem(0, true);
    fTop.ResetAllItems();
    ASSERT_EQ(fTop.CountItems(), 4);
    ASSERT_EQ(fSub1.CountItems(), 2);
    for (CMenu* menu : {&fTop, &fSub1, &fSub2})
    {
        for (u16 i = 0; i < menu->CountItems(); ++i)
        {
            CMenuItemInfo info;
            menu->GetItemInfo(i, &info);
            EXPECT_TRUE(info.fDisabledFlag);
            EXPECT_FALSE(info.fCheckedFlag);
            EXPECT_FALSE(Shown(*menu, i).enabled);
            EXPECT_EQ(Shown(*menu, i).mark, 0);
        }
    }
}

TEST_F(MenuTree, AMenuThatOpensItselfIsWalkedOnce)
{
    // The top menu opens Sub2, which now opens the top menu again. A search for an absent ID has
    // to visit the whole tree, so it ends only if a menu already visited is not entered again.
    fSub2.AppendItem("Back", 30);
    fSub2.SetSubMenu(1, &fTop);
    EXPECT_FALSE(fTop.CommandIDToMenu(99, nullptr, nullptr));
    fTop.ResetAllItems();
    CMenu* found = nullptr;
    // The reset has disabled all items, and the search by menu ID passes only through enabled
    // ones. Both links must be enabled again, or the search would never reach the loop.
    fTop.EnableItem(3, true);
    fSub2.EnableItem(1, true);
    EXPECT_FALSE(fTop.MacFindMenuFromMenuID(9999, &found));
}

TEST_F(MenuTree, ASubMenuThatGoesIsTakenOffItsItems)
{
    {
        // Lives only in this block, so it is destroyed while fSub2 still has an item that opens
        // it.
        CMenu temporary;
        temporary.AppendItem("T", 1);
        fSub2.AppendItem("More", 40);
        fSub2.SetSubMenu(1, &temporary);
        EXPECT_NE(Shown(fSub2, 1).submenuId, 0);
    }
    // Both sides of the link must be cleared, the record's pointer and the platform item's menu
    // ID, or the item would still lead to the destroyed menu.
    EXPECT_EQ(fSub2.GetSubMenu(1), nullptr);
    EXPECT_EQ(Shown(fSub2, 1).submenuId, 0);
}

TEST(Menu, DeletionsByIndexAndByCommandRange)
{
    CMenu menu;
    for (TMenuCommandID id : {1u, 5u, 10u, 11u, 12u, 13u, 0xFFFFFFFFu})
        menu.AppendItem("x", id);
    menu.DeleteItemRange(11, 2); // 11 and 12
    ASSERT_EQ(menu.CountItems(), 5);
    EXPECT_EQ(menu.GetCommandID(2), 10u);
    EXPECT_EQ(menu.GetCommandID(3), 13u);
    // first + count passes 2^32: only the last id lies in the range, not 1.
    menu.DeleteItemRange(0xFFFFFFFE, 5);
    // What is left is 1, 5, 10 and 13. An end wrapped round to 32 bits would be 3, below the start
    // of the range.
    ASSERT_EQ(menu.CountItems(), 4);
    EXPECT_EQ(menu.GetCommandID(0), 1u);
    EXPECT_EQ(menu.GetCommandID(3), 13u);
    // Removes command 1 and leaves 5, 10 and 13, and the platform menu must follow with 3 items.
    menu.DeleteItem(0);
    EXPECT_EQ(menu.GetCommandID(0), 5u);
    EXPECT_EQ(menu.MacGetMenuHandle()->CountItems(), 3);
    menu.DeleteAllItems();
    EXPECT_EQ(menu.CountItems(), 0);
}

TEST(Menu, ContentsAreCopiedFromAnotherMenu)
{
    CMenu source("S", 4, 'S');
    source.AppendItem("One", 1);
    source.AppendItem("Two", 2);
    CMenu target;
    target.AppendItem("Keep", 9);
    // The copies go in from index 1 in their own order, giving Keep, One, Two. Being marked for
    // automatic deletion, they go again with the next call and leave Keep.
    target.InsertMenuContents(1, &source, true);
    ASSERT_EQ(target.CountItems(), 3);
    EXPECT_EQ(Shown(target, 2).text, "Two");
    target.DeleteAllAutoDeleteItems();
    EXPECT_EQ(target.CountItems(), 1);

    // One item becomes two: the copying stops at the items that were there at the start and does
    // not go on to copy its own additions.
    target.InsertMenuContents(0, &target, false); // from itself
    EXPECT_EQ(target.CountItems(), 2);

    // Copy replaces the contents, so the count is 2 and not 4. It also brings over the help ID and
    // the navigation key, which InsertMenuContents is not asked for here.
    target.Copy(&source);
    EXPECT_EQ(target.CountItems(), 2);
    EXPECT_EQ(target.GetCommandID(0), 1u);
    EXPECT_EQ(target.GetContextHelpID(), 4u);
    EXPECT_EQ(target.GetNavigationKey(), 'S');
}

TEST(Menu, LimitItemStringKeeps64CharactersAndShortensLongerOnes)
{
    struct SCase
    {
        std::size_t length;
        std::string expected;
    };
    // At 65 characters the text is cut to 61 and three dots are added, which makes 64 again. Text
    // appended to a menu is cut at 64 without dots.
    const SCase cases[] = {
        {0, ""},
        {64, std::string(64, 'w')},
        {65, std::string(61, 'w') + "..."},
        {70, std::string(61, 'w') + "..."},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.length);
        // Room for 64 characters and the terminating zero.
        char out[65];
        CMenu::LimitItemString(std::string(c.length, 'w').c_str(), out);
        EXPECT_EQ(std::string(out), c.expected);
    }
}

TEST(Menu, DisposeTwiceIsHarmless)
{
    CMenu menu;
    menu.AppendItem("A", 1);
    // Taken before disposal, so that the registry can be asked about the same ID afterwards.
    const s16 id = static_cast<s16>(menu.MacGetMenuID());
    menu.Dispose();
    menu.Dispose();
    EXPECT_EQ(menu.CountItems(), 0);
    EXPECT_EQ(CMenuRegistry::Find(id), nullptr);
}

TEST(ToolboxMenuHelper, EnablesAnItemOrTheWholeMenu)
{
    NSPlatform::CNativeMenu menu(700, "M");
    menu.AppendItem("A");
    MacSetMenuItemEnable(&menu, 1, false);
    EXPECT_FALSE(menu.Item(1).enabled);
    // Item 0 stands for the menu itself; items proper start at 1.
    MacSetMenuItemEnable(&menu, 0, false);
    EXPECT_FALSE(menu.IsEnabled());
    MacSetMenuItemEnable(&menu, 0, true);
    MacSetMenuItemEnable(&menu, 1, true);
    // The menu has one item, so number 2 must be ignored, as must a null menu on the next line.
    MacSetMenuItemEnable(&menu, 2, true); // no such item
    MacSetMenuItemEnable(nullptr, 1, true);
    EXPECT_TRUE(menu.IsEnabled());
    EXPECT_TRUE(menu.Item(1).enabled);
}
