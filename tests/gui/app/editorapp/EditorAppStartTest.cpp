// The editor's start: what it makes and shows, its failures, and the
// undoing of everything it made.
#include "tests/gui/app/editorapp/EditorAppFixture.h"

#include "Vostrane/Core/images/CABCBitmap.h"
#include "Vostrane/Core/menus/CMenu.h"
#include "Vostrane/Core/menus/CMenuBar.h"
#include "Vostrane/Core/menus/CMenuItemInfo.h"
#include "Vostrane/Core/resources/ResourceStrings.h"
#include "Vostrane/Core/windows/CApplicationWindow.h"
#include "Vostrane/Core/windows/CWindowToggler.h"
#include "gui/PatchWindow/CPatchBkgBitmap.h"
#include "gui/clipboard/CClipboard.h"
#include "gui/floaters/keyboard/CKeyboardFloater.h"
#include "gui/toolbar/CTBWindow.h"
#include "messages/CMoleculeFactory.h"
#include "platform/files/CFileTypeTable.h"
#include "platform/menus/CNativeMenu.h"
#include "portable/Modules/CModuleFactory.h"
#include "portable/Modules/CReplaceDataBase.h"
#include "portable/Patch/managers/CPatchManager.h"
#include "portable/Port/CPortManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace NSEditorAppTest
{
namespace
{

// Starts the editor on the fixture's scripted system and compares what the program can then look
// up with what a good start, a failed start or a finished run should leave. Most tests call
// StartRunning, which returns once the start is done; the last one calls Run, which also goes
// through the event loop and the closing. The singletons and the window list are global state, so
// the looping test ends its app, closes the windows and closes the resource file before the next
// case. The three static helpers turn the singletons and the menus into values that one
// expectation can compare.
class EditorAppStartTest : public EditorAppFixture
{
protected:
    // Whether every singleton of the editor exists (true) or none does
    // (false); a mix fails.
    static void ExpectSingletons(bool made)
    {
        // Every pointer is tested against the same flag, and EXPECT goes on after a mismatch, so a
        // mixed state reports each singleton that differs. A singleton without a line here is not
        // covered by the failure and quit tests.
        EXPECT_EQ(CMoleculeFactory::gFactory != nullptr, made);
        EXPECT_EQ(CModuleFactory::gFactory != nullptr, made);
        EXPECT_EQ(CPortManager::gManager != nullptr, made);
        EXPECT_EQ(CPatchManager::gManager != nullptr, made);
        EXPECT_EQ(CClipboard::gClipboard != nullptr, made);
        EXPECT_EQ(CPatchBkgBitmap::gPatchBkgBitmap != nullptr, made);
        EXPECT_EQ(CPrefManager::gPrefManager != nullptr, made);
        EXPECT_EQ(CReplaceDataBase::Get() != nullptr, made);
        EXPECT_EQ(CTBWindow::gToolbar != nullptr, made);
    }

    // The items of a menu: text and command.
    static std::vector<std::pair<std::string, NSVostrane::u32>> Items(NSVostrane::CMenu const& menu)
    {
        std::vector<std::pair<std::string, NSVostrane::u32>> items;
        // The text and the command are fetched by two calls with the same index, so each pair
        // belongs to one item and the pairs keep the menu's order; an empty menu gives an empty
        // list.
        for (NSVostrane::u16 i = 0; i < menu.CountItems(); ++i)
        {
            NSVostrane::CMenuItemInfo info;
            menu.GetItemInfo(i, &info);
            items.emplace_back(info.fName, menu.GetCommandID(i));
        }
        return items;
    }

    // The submenu hung on the File menu's item of that command.
    static NSVostrane::CMenu* SubMenuOf(NSVostrane::CMenu& file, NSVostrane::u32 command)
    {
        NSVostrane::CMenu* owner = nullptr;
        NSVostrane::u16 index = 0;
        // The index counts within the menu that the lookup reports as owner, so the submenu is
        // asked of that menu and not of the one passed in. An unknown command gives null, which
        // the callers assert against.
        if (!file.CommandIDToMenu(command, &owner, &index))
            return nullptr;
        return owner->GetSubMenu(index);
    }
};

TEST_F(EditorAppStartTest, StartMakesTheEditorsWorldAndNoDocumentWindow)
{
    // Preferences left by an earlier run: the start reads them.
    {
        // The inner scope destroys this manager before the app is made, so the entry can reach the
        // editor only through the saved file.
        CPrefManager earlier;
        earlier.AddRecentFileName("/songs/Earlier.vxp", 0, 0);
        ASSERT_TRUE(earlier.SaveFile());
    }
    CTestEditorApp& app = MakeApp();
    // Read before the start, so that the difference checked further down spans the whole time the
    // splash screen was up.
    const std::uint32_t startTick = fClock.Ticks();

    app.StartRunning();

    // The editor's own texts come through the string manager.
    char about[256] = {};
    // The length passed is 255 of the 256 zeroed bytes, so the text ends in a zero whether or not
    // the call counts the terminator.
    NSVostrane::GetMaxedResourceString(CEditorApp::kAboutTextID, about, sizeof about - 1);
    EXPECT_STREQ(about, "About Q5Edit...");
    // The framework's and the editor's document types, the editor's with
    // its creator.
    struct SType
    {
        const char* name;
        const char* type;
        const char* creator;
    };
    for (SType const& expected : {SType{"a.vxp", "VXP5", "ZARN"}, SType{"a.vxf", "VXF5", "ZARN"},
                                  SType{"a.vxpList", "VXPL", "ZARN"},
                                  SType{"a.zvp", "ZVPT", "ZARN"}, SType{"a.txt", "TEXT", ""}})
    {
        SCOPED_TRACE(expected.name);
        std::uint32_t type = 0;
        std::uint32_t creator = 0;
        ASSERT_TRUE(NSPlatform::CFileTypeTable::Lookup(expected.name, type, creator));
        EXPECT_EQ(type, NSVostrane::CFileCreator(expected.type).MacGet());
        EXPECT_EQ(creator, *expected.creator ? NSVostrane::CFileCreator(expected.creator).MacGet()
                                             : 0u);
    }
    ExpectSingletons(true);
    // Exactly one entry: the saved one was read, and the start added none of its own. The
    // assertion also guards the read of entry 0.
    ASSERT_EQ(CPrefManager::gPrefManager->GetNumberOfRecentFiles(), 1);
    EXPECT_EQ(CPrefManager::gPrefManager->GetRecentFileName(0, nullptr, nullptr),
              "/songs/Earlier.vxp");
    // The splash screen stayed its five seconds and is gone; the windows
    // are the main window that shows the menu bar, the main toolbar in it
    // and, restored last, the virtual keyboard, which preferences mark open
    // until a quit stores it closed; no document is open.
    EXPECT_GE(fClock.Ticks() - startTick, std::uint32_t(CEditorApp::kSplashMinimumTicks));
    // Asserted, because the expectations below read positions 0 to 2 of the window list.
    ASSERT_EQ(NSVostrane::CABCWindow::CountWindows(), 3);
    EXPECT_NE(dynamic_cast<NSVostrane::CApplicationWindow*>(app.GetMainWindow()), nullptr);
    EXPECT_EQ(NSVostrane::CABCWindow::GetEnumWindow(0), app.GetMainWindow());
    ASSERT_NE(CTBWindow::gToolbar, nullptr);
    EXPECT_EQ(NSVostrane::CABCWindow::GetEnumWindow(1), CTBWindow::gToolbar);
    // Checked for null first, since comparing two null pointers below would pass.
    ASSERT_NE(NSVostrane::CWindowToggler<CKeyboardFloater>::GetFloater(), nullptr);
    EXPECT_EQ(NSVostrane::CABCWindow::GetEnumWindow(2),
              NSVostrane::CWindowToggler<CKeyboardFloater>::GetFloater());
    EXPECT_EQ(app.GetToolbar(), CTBWindow::gToolbar);
    EXPECT_EQ(CPatchManager::gManager->GetNumberOfPatches(), 0);
    EXPECT_EQ(app.GetCloseMenuCommandID(), 102u);
    EXPECT_EQ(app.GetSelectAllMenuCommandID(), 206u);
}

TEST_F(EditorAppStartTest, TheMenuBarHoldsTheEditorsMenusWithSlotAndRecentSubmenus)
{
    CTestEditorApp& app = MakeApp();
    app.StartRunning();

    NSVostrane::CMenuBar* bar = app.GetMenuBar();
    ASSERT_NE(bar, nullptr);
    EXPECT_TRUE(bar->IsEnabled());
    std::vector<std::string> titles;
    for (NSVostrane::CMenu* menu : bar->GetMenuList())
    {
        // The title is taken from the native menu behind the framework's one, so the check reaches
        // what the platform holds.
        titles.push_back(menu->MacGetMenuHandle()->Title());
    }
    EXPECT_EQ(titles, (std::vector<std::string>{"Q5Edit", "File", "Edit", "Patch", "Performance",
                                                "Synth", "Options", "Tools", "Window", "Help"}));
    NSVostrane::CMenu& file = *app.GetFileMenu();
    struct SSubMenu
    {
        NSVostrane::u32 item;
        NSVostrane::u32 firstCommand;
    };
    // Each submenu takes four commands in a row: item 110 has 121 to 124, item 107 has 125 to 128
    // and item 113 has 129 to 132, so the ranges adjoin without overlapping.
    for (SSubMenu const& sub : {SSubMenu{110, 121}, SSubMenu{107, 125}, SSubMenu{113, 129}})
    {
        SCOPED_TRACE(sub.item);
        NSVostrane::CMenu* slots = SubMenuOf(file, sub.item);
        ASSERT_NE(slots, nullptr);
        EXPECT_EQ(Items(*slots), (std::vector<std::pair<std::string, NSVostrane::u32>>{
                                     {"Slot A", sub.firstCommand},
                                     {"Slot B", sub.firstCommand + 1},
                                     {"Slot C", sub.firstCommand + 2},
                                     {"Slot D", sub.firstCommand + 3}}));
    }
    NSVostrane::CMenu* recent = SubMenuOf(file, 111);
    ASSERT_NE(recent, nullptr);
    EXPECT_EQ(recent, app.GetRecentFilesMenu());
    // This test saves no recent file before the start, so the submenu exists but holds nothing.
    EXPECT_EQ(recent->CountItems(), 0);
}

TEST_F(EditorAppStartTest, AnOwnBitmapIsReadFromItsResourceOnceThenComesFromTheCache)
{
    CTestEditorApp& app = MakeApp();
    app.StartRunning();
    const NSVostrane::TBitmapID splash(CEditorApp::kSplashBitmapID, 1);

    NSVostrane::CABCBitmap* first = app.GetBitmap(nullptr, splash);
    ASSERT_NE(first, nullptr);
    EXPECT_GT(first->GetWidth(), 0);
    // Without a resource file, only the cache can answer.
    fResources.Close();
    // Comparing the pointers shows that the same object is handed out again, not an equal copy.
    EXPECT_EQ(app.GetBitmap(nullptr, splash), first);
}

TEST_F(EditorAppStartTest, AStartThatFailsLeavesNothingMadeAndPassesTheFailureOn)
{
    struct SCase
    {
        const char* name;
        std::vector<NSTestSupport::SResource> removed;
        bool usbFails;
    };
    const SCase cases[] = {
        {"no splash picture", {{"VMTB", 317, ""}}, false},
        {"no knob strip", {{"CBMP", 200, ""}}, false},
        // After the menus, the main window and the first singletons.
        {"no USB service", {}, true},
    };
    for (SCase const& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Installed before the start; the maker throws when it is called, not here, so the failure
        // arises inside StartRunning.
        if (c.usbFails)
            CUSBManager::InstallServiceMaker(
                [](std::uint16_t, std::uint16_t) -> std::unique_ptr<NSPlatform::CUsbService>
                { throw std::runtime_error("no USB"); });
        CTestEditorApp& app = MakeApp(EditorResources({}, c.removed));

        EXPECT_ANY_THROW(app.StartRunning());
        // The app is ended before the singletons are examined, so the check covers what the failed
        // start and the app's own ending leave together.
        EndApp();

        ExpectSingletons(false);
        NSVostrane::CABCWindow::CloseAll();
        EXPECT_EQ(NSVostrane::CABCWindow::CountWindows(), 0);
        fResources.Close();
    }
}

TEST_F(EditorAppStartTest, ARunEndedByAQuitUndoesEverythingItMade)
{
    CTestEditorApp& app = MakeApp();
    // The quit is asked for from a pass of the event loop, so Run has completed its start by then
    // and goes on to the regular closing.
    fOnPass = [&app] { app.RequestQuit(); };

    app.Run();
    EndApp();

    ExpectSingletons(false);
    // Counted without a CloseAll before it, unlike after a failed start: the run itself has to
    // have closed its windows.
    EXPECT_EQ(NSVostrane::CABCWindow::CountWindows(), 0);
}

} // namespace
} // namespace NSEditorAppTest
