/*
 * Checks CMenuRegistry, which finds menus by id in a bar list and a hierarchical list and searches
 * them for command keys. The lists hold plain pointers while the tests own the menus. They are
 * also shared by the whole process, so each test that fills them removes its ids again.
 */
#include "platform/menus/CMenuRegistry.h"
#include "platform/menus/CNativeMenu.h"

#include <gtest/gtest.h>

#include <memory>

using namespace NSPlatform;

namespace
{
std::unique_ptr<CNativeMenu> Menu(std::int16_t id, std::initializer_list<const char*> items)
{
    auto menu = std::make_unique<CNativeMenu>(id, "Menu");
    for (const char* text : items)
        menu->AppendItem(text);
    return menu;
}
} // namespace

TEST(MenuRegistry, BarAndHierarchicalListsFindMenusById)
{
    auto file = Menu(300, {});
    auto edit = Menu(301, {});
    auto popup = Menu(302, {});
    auto view = Menu(303, {});
    CMenuRegistry::InsertInBar(file.get());
    CMenuRegistry::InsertInBar(edit.get());
    // The second argument is the id to insert before, which makes the bar File, View, Edit.
    CMenuRegistry::InsertInBar(view.get(), 301); // before Edit
    CMenuRegistry::InsertHierarchical(popup.get());
    ASSERT_EQ(CMenuRegistry::BarMenus().size(), 3u);
    EXPECT_EQ(CMenuRegistry::BarMenus()[1], view.get());
    EXPECT_EQ(CMenuRegistry::Find(302), popup.get());
    EXPECT_TRUE(CMenuRegistry::IsInBar(301));
    EXPECT_FALSE(CMenuRegistry::IsInBar(302));

    // A second menu of a taken id goes in neither list.
    auto twin = Menu(301, {});
    CMenuRegistry::InsertHierarchical(twin.get());
    EXPECT_EQ(CMenuRegistry::Find(301), edit.get());

    // Only a change of the seed is checked, not its new value, so nothing here relies on how it
    // counts.
    const std::uint32_t seed = CMenuRegistry::BarSeed();
    CMenuRegistry::Remove(301);
    EXPECT_NE(CMenuRegistry::BarSeed(), seed);
    EXPECT_EQ(CMenuRegistry::Find(301), nullptr);
    EXPECT_TRUE(CMenuRegistry::IsAlive(edit.get())) << "removing from the lists keeps the menu";

    // The address is kept to ask about a menu that no longer exists; IsAlive must answer without
    // reading through it.
    CNativeMenu* gone = file.get();
    file.reset();
    EXPECT_FALSE(CMenuRegistry::IsAlive(gone));
    // Destroying a menu also takes it out of the lists, with no call to Remove. Of the three bar
    // menus only View is left.
    EXPECT_EQ(CMenuRegistry::Find(300), nullptr);
    ASSERT_EQ(CMenuRegistry::BarMenus().size(), 1u);
    CMenuRegistry::Remove(303);
    CMenuRegistry::Remove(302);
    EXPECT_TRUE(CMenuRegistry::BarMenus().empty());
}

class CommandKeys : public ::testing::Test
{
protected:
    void SetUp() override
    {
        fFile = Menu(310, {"New", "Open", "-", "Quit"});
        fFile->SetItemCommandKey(1, 'N');
        fFile->SetItemCommandKey(2, 'O');
        // The separator counts as item 3, so Quit is item 4.
        fFile->SetItemCommandKey(4, 'Q');
        fEdit = Menu(311, {"Undo", "More", "Cut"});
        fEdit->SetItemCommandKey(1, 'Z');
        fEdit->SetItemCommandKey(3, 'X');
        fEdit->SetItemSubmenu(2, 312);
        fMore = Menu(312, {"Find", "Other new"});
        fMore->SetItemCommandKey(1, 'F');
        fMore->SetItemCommandKey(2, 'N'); // File's New comes first
        fDisabled = Menu(313, {"Print"});
        fDisabled->SetItemCommandKey(1, 'P');
        fDisabled->SetEnabled(false);
        // This menu goes in neither list, so its key must not be found, and TearDown has no id 314
        // to remove.
        fElsewhere = Menu(314, {"Hidden"});
        fElsewhere->SetItemCommandKey(1, 'H');
        CMenuRegistry::InsertInBar(fFile.get());
        CMenuRegistry::InsertInBar(fEdit.get());
        CMenuRegistry::InsertInBar(fDisabled.get());
        CMenuRegistry::InsertHierarchical(fMore.get());
    }
    void TearDown() override
    {
        for (std::int16_t id : {310, 311, 312, 313})
            CMenuRegistry::Remove(id);
    }

    std::unique_ptr<CNativeMenu> fFile, fEdit, fMore, fDisabled, fElsewhere;
};

// The search goes depth first: a sub-menu is searched where its item stands. In Edit that means
// 'Z', then More's 'F' and 'N', then 'X' at item 3, so the search has to come back from the
// sub-menu and go on.
TEST_F(CommandKeys, FindTheFirstEnabledItemInBarOrderAndSubMenus)
{
    struct SCase
    {
        const char* name;
        std::uint8_t key;
        SMenuChoice expected;
    };
    const SCase cases[] = {
        {"upper case", 'O', {310, 2}},
        {"lower case matches too", 'o', {310, 2}},
        {"first match in bar order", 'N', {310, 1}},
        {"in a sub-menu of a bar menu", 'f', {312, 1}},
        {"after the sub-menu", 'X', {311, 3}},
        {"a disabled menu", 'P', {}},
        {"a menu outside the bar", 'H', {}},
        {"no item has it", 'K', {}},
        {"key 0", 0, {}},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(CMenuRegistry::FindCommandKey(c.key), c.expected);
    }
}

TEST_F(CommandKeys, DisabledItemsAndDisabledSubMenuItemsAreSkipped)
{
    // With File's New disabled the search goes on to the next holder of 'N', item 2 of More.
    fFile->SetItemEnabled(1, false);
    EXPECT_EQ(CMenuRegistry::FindCommandKey('N'), (SMenuChoice{312, 2}));
    // This disables Edit's "More" item, not the menu 312 behind it. Its items stay enabled but can
    // no longer be reached, so both their keys are lost.
    fEdit->SetItemEnabled(2, false);
    EXPECT_TRUE(CMenuRegistry::FindCommandKey('N').IsNone());
    EXPECT_TRUE(CMenuRegistry::FindCommandKey('F').IsNone());
}

TEST_F(CommandKeys, AMenuThatOpensItselfIsSearchedOnce)
{
    fMore->SetItemSubmenu(1, 311); // More -> Edit -> More ...
    // An absent key is what tests the loop: the search must go through every menu, and would
    // circle between 311 and 312 if it did not remember where it had been.
    EXPECT_TRUE(CMenuRegistry::FindCommandKey('K').IsNone());
    EXPECT_EQ(CMenuRegistry::FindCommandKey('n'), (SMenuChoice{310, 1}));
}

TEST(MenuChoice, PacksTheMenuIdInTheHighWord)
{
    // 130 is 0x82, which shifted up 16 bits and joined with item 3 gives 0x00820003.
    EXPECT_EQ((SMenuChoice{130, 3}.Packed()), 0x00820003);
    EXPECT_EQ(SMenuChoice{}.Packed(), 0);
    EXPECT_TRUE(SMenuChoice{}.IsNone());
}
