// The application menu (About item, divider record, its own reset) and the
// Help menu (the program's items from a script, its own reset), on a bar.
#include "Vostrane/Core/app/CApplication.h"
#include "Vostrane/Core/app/CLowLevelApplication.h"
#include "Vostrane/Core/menus/CMacAppleMenu.h"
#include "Vostrane/Core/menus/CMacHelpMenu.h"
#include "Vostrane/Core/menus/CMenuBar.h"
#include "Vostrane/Core/resources/CStringManager.h"
#include "Vostrane/Core/support/Exceptions.h"
#include "platform/menus/CMenuRegistry.h"
#include "platform/menus/CNativeMenu.h"
#include "platform/resources/CResourceFileImage.h"
#include "platform/resources/CResourceFileWriter.h"
#include "platform/resources/CResourceManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

using namespace NSVostrane;

namespace
{

// An ID reads in decimal as one digit of kind, five of resource number and three of entry, so
// 400128015 is entry 15 of resource 128.
constexpr long kAboutText = 400128015;
constexpr long kLongAboutText = 400128016;
constexpr unsigned long kAboutCommand = 400;
// Entry 12 of "VMNU" 128, the script that SetUp writes.
constexpr long kHelpScript = 600128012;
// Resources the file does not hold.
constexpr long kMissingScript = 600129012;
constexpr long kMissingText = 400129015;

// Strings "VSTR" 128 and menu scripts "VMNU" 128 as the current resource
// file, with an application named "Updater" and a string manager over it.
class SpecialMenus : public ::testing::Test
{
protected:
    // The string manager is made last, when the resource file it reads from is already open and
    // current.
    void SetUp() override
    {
        // Entry 16 has 70 letters, more than an item name holds, so that the cut can be tested.
        const std::string strings = "15{About Updater...}\r16{" + std::string(70, 'a') + "}\r";
        // The part before the first semicolon is a title, which the Help menu passes over. Each
        // later part is an item: a name with its command number after the equals sign, or a lone
        // hyphen for a divider.
        const std::string scripts = "12{Ignored title;Updater Help=500#H;-;Web Site=501}\r";
        NSPlatform::CResourceFileWriter writer;
        EXPECT_TRUE(writer.Add(NSPlatform::ResourceTypeFromText("VSTR"), 128, "",
                               std::vector<std::uint8_t>(strings.begin(), strings.end())));
        EXPECT_TRUE(writer.Add(NSPlatform::ResourceTypeFromText("VMNU"), 128, "",
                               std::vector<std::uint8_t>(scripts.begin(), scripts.end())));
        // Noted before the new file is opened, so that TearDown can go back to it.
        fSaved = NSPlatform::CResourceManager::Current();
        fRefNum = NSPlatform::CResourceManager::OpenFromBytes(writer.Bytes());
        NSPlatform::CResourceManager::Use(fRefNum);
        fApplication = std::make_unique<CLowLevelApplication>(
            "Updater", CApplication::GetFileSpecForCurrentApplication());
        CStringManager::gStringMgr = std::make_unique<CStringManager>();
    }
    // Undoes SetUp in reverse order, so the resource file is closed only after the string manager
    // and the application are gone.
    void TearDown() override
    {
        CStringManager::gStringMgr.reset();
        fApplication.reset();
        NSPlatform::CResourceManager::Close(fRefNum);
        // With no current file before the test, fSaved is kNoFile and there is nothing to go back
        // to.
        if (NSPlatform::CResourceManager::IsOpen(fSaved))
            NSPlatform::CResourceManager::Use(fSaved);
    }

    // Records count from 0 and platform items from 1, so record 0 is platform item 1.
    static CMenuItemInfo Record(const CMenu& menu, u16 index)
    {
        CMenuItemInfo info;
        menu.GetItemInfo(index, &info);
        return info;
    }
    // Packs a menu choice with the menu ID in the high 16 bits and the item, counted from 1, in
    // the low 16. Menu 128 and item 1 give 0x00800001. The shift is done unsigned, so a high ID
    // bit never moves into a sign bit.
    static s32 Choice(const CMenu& menu, u16 item)
    {
        return static_cast<s32>((static_cast<u32>(menu.MacGetMenuID()) << 16) | item);
    }

    std::int16_t fSaved = NSPlatform::CResourceManager::kNoFile;
    std::int16_t fRefNum = NSPlatform::CResourceManager::kNoFile;
    std::unique_ptr<CLowLevelApplication> fApplication;
};

// CountItems gives 1 although records 0 and 1 both exist, because it counts platform items and the
// divider has none. Record 2 is the first index past the end, and asking for it throws.
TEST_F(SpecialMenus, TheApplicationMenuHoldsTheAboutItemAndADividerRecord)
{
    CMacAppleMenu apple(kAboutText, kAboutCommand);
    const NSPlatform::CNativeMenu* native = apple.MacGetMenuHandle();
    EXPECT_EQ(native->Title(), "Updater");
    EXPECT_EQ(apple.GetContextHelpID(), 0u);
    EXPECT_EQ(apple.GetNavigationKey(), 0);
    // One platform item; the divider is a record only.
    ASSERT_EQ(apple.CountItems(), 1);
    EXPECT_EQ(native->Item(1).text, "About Updater...");
    EXPECT_TRUE(native->Item(1).enabled);
    const CMenuItemInfo about = Record(apple, 0);
    EXPECT_EQ(about.fItemType, CMenuItemInfo::kTypeString);
    EXPECT_EQ(about.fCommandID, kAboutCommand);
    EXPECT_FALSE(about.fDisabledFlag);
    EXPECT_EQ(Record(apple, 1).fItemType, CMenuItemInfo::kTypeDivider);
    EXPECT_THROW(Record(apple, 2), XBase);

    // The 70 letters of entry 16 are cut to the 64 that a record's name keeps.
    CMacAppleMenu longer(kLongAboutText, kAboutCommand);
    EXPECT_EQ(std::string(Record(longer, 0).fName), std::string(64, 'a'));
}

TEST_F(SpecialMenus, TheAboutItemIsDisabledByEachResetAndChosenWhenEnabled)
{
    CMacAppleMenu apple(kAboutText, kAboutCommand);
    CMenuBar bar;
    bar.AppendMenu(&apple);
    bar.Enable();
    EXPECT_EQ(bar.MacGetAppleMenu(), &apple);

    // In a plain menu a reset deletes an item with this flag. Here it has to survive, which shows
    // that the application menu resets in its own way.
    CMenuItemInfo autoDeleted;
    autoDeleted.SetName("Kept");
    autoDeleted.fAutoDeleteFlag = true;
    autoDeleted.fCheckedFlag = true;
    // Index 1 puts the item between the About item and the divider, whose record moves from 1 to
    // 2.
    apple.InsertItem(1, &autoDeleted);

    bar.ResetAllMenuItems();
    EXPECT_TRUE(Record(apple, 0).fDisabledFlag);
    EXPECT_FALSE(apple.MacGetMenuHandle()->Item(1).enabled);
    // A disabled item answers with command 0, which stands for no command.
    EXPECT_EQ(bar.MacMenuToCommandID(Choice(apple, 1)), 0u);
    // The reset removes nothing and leaves the check marks.
    ASSERT_EQ(apple.CountItems(), 2);
    EXPECT_TRUE(Record(apple, 1).fCheckedFlag);
    EXPECT_EQ(Record(apple, 2).fItemType, CMenuItemInfo::kTypeDivider);
    EXPECT_FALSE(Record(apple, 2).fDisabledFlag);

    // The bar finds the item by its command, so the caller needs neither the menu nor the index.
    bar.SetMenuItemEnable(kAboutCommand, true);
    EXPECT_EQ(bar.MacMenuToCommandID(Choice(apple, 1)), kAboutCommand);
}

TEST_F(SpecialMenus, TheHelpMenuTakesTheScriptsItemsAndGoesOnTheBarWhereAppended)
{
    CMacHelpMenu help(kHelpScript);
    EXPECT_EQ(help.MacGetMenuHandle()->Title(), "Help");
    EXPECT_EQ(help.CountSystemItems(), 0);
    EXPECT_FALSE(help.IsOnMenuBar());
    // The script's divider is a real platform item here, unlike the application menu's, so it
    // counts: two named items and one divider make 3.
    ASSERT_EQ(help.CountItems(), 3);
    EXPECT_EQ(help.MacGetMenuHandle()->Item(1).text, "Updater Help");
    EXPECT_EQ(Record(help, 0).fCommandID, 500u);
    EXPECT_EQ(Record(help, 1).fItemType, CMenuItemInfo::kTypeDivider);
    EXPECT_EQ(Record(help, 2).fCommandID, 501u);

    CMacAppleMenu apple(kAboutText, kAboutCommand);
    CMenu file("File", 0, 0);
    CMenuBar bar;
    bar.AppendMenu(&apple);
    bar.AppendMenu(&file);
    bar.AppendMenu(&help);
    bar.Enable();
    EXPECT_TRUE(help.IsOnMenuBar());
    EXPECT_EQ(NSPlatform::CMenuRegistry::BarMenus().back(), help.MacGetMenuHandle());

    // Enabled first, so that the 0 after the reset can only come from the reset. Platform item 3
    // is record 2, the one with command 501.
    bar.SetMenuItemEnable(501, true);
    EXPECT_EQ(bar.MacMenuToCommandID(Choice(help, 3)), 501u);
    help.CheckItem(2, true);
    bar.ResetAllMenuItems();
    EXPECT_EQ(bar.MacMenuToCommandID(Choice(help, 3)), 0u);
    EXPECT_TRUE(Record(help, 2).fDisabledFlag);
    EXPECT_TRUE(Record(help, 2).fCheckedFlag);
    EXPECT_EQ(help.CountItems(), 3);

    // Without a script the menu is still valid, with its title and no items.
    CMacHelpMenu bare;
    EXPECT_EQ(bare.CountItems(), 0);
    EXPECT_EQ(bare.MacGetMenuHandle()->Title(), "Help");
}

// Only resource 128 exists, so both IDs, which name resource 129, fail inside the constructor. The
// list of menus must then be as long as before, since an entry left in it would point to an object
// that was never completed.
TEST_F(SpecialMenus, MissingTextsFailAndLeaveNoMenu)
{
    const std::size_t before = CMenu::GetMenuList().size();
    EXPECT_THROW(CMacHelpMenu help(kMissingScript), XBase);
    EXPECT_THROW(CMacAppleMenu apple(kMissingText, kAboutCommand), XBase);
    EXPECT_EQ(CMenu::GetMenuList().size(), before);
}

} // namespace
