/*
 * Tests that a CMenu given only a number builds itself from a text script in a resource, and that
 * it fails without a trace when there is none. CMenuScripts supplies the surroundings: it makes a
 * resource file in memory, makes it current and sets up the application and string manager, and
 * its destructor takes all of this down. It has to be a named object that outlives the menu's
 * construction.
 */
#include "Vostrane/Core/app/CApplication.h"
#include "Vostrane/Core/app/CLowLevelApplication.h"
#include "Vostrane/Core/menus/CMenu.h"
#include "Vostrane/Core/resources/CStringManager.h"
#include "Vostrane/Core/support/Exceptions.h"
#include "platform/menus/CNativeMenu.h"
#include "platform/resources/CResourceFileImage.h"
#include "platform/resources/CResourceFileWriter.h"
#include "platform/resources/CResourceManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

using namespace NSVostrane;

namespace
{

// A resource file holding "VMNU" 128 with the given entry bytes, current for
// the scope, with an application and a string manager over it.
class CMenuScripts
{
public:
    explicit CMenuScripts(const std::string& entries)
    {
        NSPlatform::CResourceFileWriter writer;
        EXPECT_TRUE(writer.Add(NSPlatform::ResourceTypeFromText("VMNU"), 128, "",
                               std::vector<std::uint8_t>(entries.begin(), entries.end())));
        // The file that was current is remembered before the new one takes its place, so the
        // destructor can return to it.
        fSaved = NSPlatform::CResourceManager::Current();
        fRefNum = NSPlatform::CResourceManager::OpenFromBytes(writer.Bytes());
        NSPlatform::CResourceManager::Use(fRefNum);
        fApplication = std::make_unique<CLowLevelApplication>(
            "Test", CApplication::GetFileSpecForCurrentApplication());
        CStringManager::gStringMgr = std::make_unique<CStringManager>();
    }
    ~CMenuScripts()
    {
        // Taken down in reverse order, with the resource file closed last. The earlier file is
        // made current again only if it is open, which also covers the case that there was none.
        CStringManager::gStringMgr.reset();
        fApplication.reset();
        NSPlatform::CResourceManager::Close(fRefNum);
        if (NSPlatform::CResourceManager::IsOpen(fSaved))
            NSPlatform::CResourceManager::Use(fSaved);
    }

private:
    std::int16_t fSaved = NSPlatform::CResourceManager::kNoFile;
    std::int16_t fRefNum = NSPlatform::CResourceManager::kNoFile;
    std::unique_ptr<CLowLevelApplication> fApplication;
};

} // namespace

TEST(ScriptMenu, IsBuiltFromItsMenuScript)
{
    // The text reads as title "File" with help id 5 and navigation key F, then three items split
    // by semicolons: "=" gives the command, "#" the shortcut, "?" the help id, and a lone "-" is a
    // divider.
    const CMenuScripts scripts("1{File?5~F;Open=101#O;-;Quit=199?12#Q}\r");
    // The digits 128 and 001 in the number match the resource and the entry that starts with 1.
    CMenu menu(600128001L);
    EXPECT_EQ(menu.MacGetMenuHandle()->Title(), "File");
    EXPECT_EQ(menu.GetContextHelpID(), 5u);
    EXPECT_EQ(menu.GetNavigationKey(), 'F');
    ASSERT_EQ(menu.CountItems(), 3);

    CMenuItemInfo info;
    menu.GetItemInfo(0, &info);
    EXPECT_EQ(info.fItemType, CMenuItemInfo::kTypeString);
    EXPECT_STREQ(info.fName, "Open");
    EXPECT_TRUE(info.fDisabledFlag);
    EXPECT_EQ(info.fCommandID, 101u);
    EXPECT_EQ(info.fShortCutKey, 'O');
    // Item 1 of the native menu is item 0 here; a scripted command starts out disabled in both.
    EXPECT_FALSE(menu.MacGetMenuHandle()->Item(1).enabled);

    menu.GetItemInfo(1, &info);
    EXPECT_EQ(info.fItemType, CMenuItemInfo::kTypeDivider);
    EXPECT_FALSE(info.fDisabledFlag);

    menu.GetItemInfo(2, &info);
    EXPECT_EQ(info.fCommandID, 199u);
    EXPECT_EQ(info.fHelpID, 12u);
    EXPECT_EQ(info.fShortCutKey, 'Q');
}

TEST(ScriptMenu, AMissingScriptFailsAndLeavesNoMenu)
{
    const CMenuScripts scripts("1{File}\r");
    const std::size_t before = CMenu::GetMenuList().size();
    // Resource 129 is not in the file. C++ runs no destructor for an object whose constructor
    // throws, so the constructor itself must leave the menu list as it was.
    EXPECT_THROW(CMenu(600129001L), XNotFound);
    EXPECT_EQ(CMenu::GetMenuList().size(), before);
}
