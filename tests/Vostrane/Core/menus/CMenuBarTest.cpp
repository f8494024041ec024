/*
 * Drives a menu bar over a small tree of menus and checks that the item records, the platform
 * menus and the bar's answers agree. A bar is given the File menu and reaches the sub-menu through
 * it, both when it turns a platform choice into a command and when it changes items by command ID.
 * Each test builds its own menus before the bar, so the bar is destroyed first.
 */
#include "Vostrane/Core/menus/CMenuBar.h"
#include "Vostrane/Core/menus/CMenu.h"
#include "Vostrane/Core/menus/CMenuItemInfo.h"
#include "platform/menus/CMenuRegistry.h"
#include "platform/menus/CNativeMenu.h"

#include <gtest/gtest.h>

#include <memory>

using namespace NSVostrane;

namespace
{

// A menu with an enabled item (command 10), a disabled one (command 11) and a
// sub-menu item whose sub-menu holds command 20.
struct SMenus
{
    SMenus()
    {
        file.AppendItem("Open", 10);
        CMenuItemInfo disabled;
        disabled.SetName("Close");
        disabled.fCommandID = 11;
        disabled.fDisabledFlag = true;
        file.AppendItem(&disabled);
        file.AppendItem("More", 0);
        // Index 2 is the third item, "More": records count from 0.
        file.SetSubMenu(2, &sub);
        sub.AppendItem("Deep", 20);
    }

    CMenu file{"File", 0, 0};
    CMenu sub{"Sub", 0, 0};
};

// Packs a choice as the platform reports it, menu ID in the high 16 bits and item number in the
// low 16. Menu 128 with item 1 gives 0x00800001. Items count from 1 here, so item 0 chooses
// nothing.
s32 Choice(const CMenu& menu, u16 item)
{
    return static_cast<s32>((static_cast<u32>(menu.MacGetMenuID()) << 16) | item);
}

} // namespace

TEST(CMenuBar, EnablingNestsFromADisabledStart)
{
    SMenus menus;
    CMenuBar bar;
    bar.AppendMenu(&menus.file);
    EXPECT_FALSE(bar.IsEnabled());
    EXPECT_FALSE(menus.file.MacGetMenuHandle()->IsEnabled());

    bar.Enable();
    EXPECT_TRUE(bar.IsEnabled());
    EXPECT_TRUE(menus.file.MacGetMenuHandle()->IsEnabled());

    // The count goes 0, 1, 2 with the two calls to Disable, then back to 1 with the first Enable,
    // so the bar stays disabled until the second one brings it to 0.
    bar.Disable();
    bar.Disable();
    bar.Enable();
    EXPECT_FALSE(bar.IsEnabled());
    EXPECT_FALSE(menus.file.MacGetMenuHandle()->IsEnabled());
    bar.Enable();
    EXPECT_TRUE(bar.IsEnabled());
    EXPECT_TRUE(menus.file.MacGetMenuHandle()->IsEnabled());
    EXPECT_EQ(bar.GetDisableCount(), 0);
}

TEST(CMenuBar, AppendedMenusMoveToTheBarInOrder)
{
    SMenus menus;
    CMenu edit("Edit", 0, 0);
    CMenuBar bar;
    bar.AppendMenu(&menus.file);
    bar.AppendMenu(&edit);
    EXPECT_TRUE(menus.file.IsOnMenuBar());
    EXPECT_FALSE(menus.sub.IsOnMenuBar());
    const auto& barMenus = NSPlatform::CMenuRegistry::BarMenus();
    // Only the last two entries are compared, so menus already in the shared registry do no harm.
    ASSERT_GE(barMenus.size(), 2u);
    EXPECT_EQ(barMenus[barMenus.size() - 2], menus.file.MacGetMenuHandle());
    EXPECT_EQ(barMenus.back(), edit.MacGetMenuHandle());
    // The Apple menu is the first one in the bar's list, so removing File moves the role on to
    // Edit.
    EXPECT_EQ(bar.MacGetAppleMenu(), &menus.file);
    bar.RemoveMenuFromList(&menus.file);
    EXPECT_EQ(bar.MacGetAppleMenu(), &edit);
}

TEST(CMenuBar, ChoicesBecomeCommandsOnlyForEnabledItems)
{
    SMenus menus;
    CMenuBar bar;
    bar.AppendMenu(&menus.file);
    bar.Enable();
    const struct
    {
        s32 choice;
        TMenuCommandID command;
    } cases[] = {
        {Choice(menus.file, 1), 10},
        {Choice(menus.file, 2), 0}, // disabled item: command 0
        {Choice(menus.sub, 1), 20}, // found below the bar's menu
        {Choice(menus.file, 0), 0},
        {Choice(menus.file, 9), 0}, // no such item
        {0x00000001, 0},            // menu id 0: nothing chosen
        {static_cast<s32>(0x7FFF0001), 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(bar.MacMenuToCommandID(c.choice), c.command) << std::hex << c.choice;

    // The record decides, even when the platform item was left enabled.
    CMenuItemInfo info;
    menus.file.GetItemInfo(0, &info);
    info.fDisabledFlag = true;
    menus.file.SetItemInfo(0, &info);
    // Platform item 1 is record 0, "Open". Enabling it after SetItemInfo makes the two disagree,
    // which shows which one the bar goes by.
    menus.file.MacGetMenuHandle()->SetItemEnabled(1, true);
    EXPECT_EQ(bar.MacMenuToCommandID(Choice(menus.file, 1)), 0u);
}

TEST(CMenuBar, OperationsByCommandID)
{
    SMenus menus;
    CMenuBar bar;
    bar.AppendMenu(&menus.file);

    bar.SetMenuItemEnable(11, true);
    CMenuItemInfo info;
    menus.file.GetItemInfo(1, &info);
    EXPECT_FALSE(info.fDisabledFlag);

    // The first flag is for enabling and the second for the check mark, so "Deep" ends up disabled
    // and checked.
    bar.SetMenuItem(20, false, true);
    menus.sub.GetItemInfo(0, &info);
    EXPECT_TRUE(info.fDisabledFlag);
    EXPECT_TRUE(info.fCheckedFlag);

    bar.SetMenuItemName(10, std::string(70, 'n').c_str());
    menus.file.GetItemInfo(0, &info);
    EXPECT_EQ(std::string(info.fName), std::string(64, 'n'));

    // Unknown ids do nothing.
    bar.SetMenuItemEnable(99, true);
    bar.SetMenuItemName(99, "x");
    CMenu source("Source", 0, 0);
    source.AppendItem("Extra", 30);
    EXPECT_FALSE(bar.InsertMenuContents(99, &source, true));
    // The copy goes in after the item with command 10, which is at index 0, so "Extra" is read
    // back at index 1. The last argument marks it for automatic deletion.
    EXPECT_TRUE(bar.InsertMenuContents(10, &source, true));
    menus.file.GetItemInfo(1, &info);
    EXPECT_EQ(info.fCommandID, 30u);
    EXPECT_TRUE(info.fAutoDeleteFlag);

    bar.ResetAllMenuItems();
    EXPECT_EQ(menus.file.CountItems(), 3); // the auto-deleted copy is gone
    menus.file.GetItemInfo(0, &info);
    EXPECT_TRUE(info.fDisabledFlag);
}
