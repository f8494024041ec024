// The menu bar from the keys alone: F10 opens the first menu, the arrows move
// through its items and from menu to menu (into and out of a sub-menu),
// Return chooses, Escape closes. Keys are scripted on the headless desktop
// as the desktop delivers them and run through the application's loop.
#include "Vostrane/Core/app/CApplication.h"
#include "Vostrane/Core/app/CKeySpec.h"
#include "Vostrane/Core/menus/CMenu.h"
#include "Vostrane/Core/menus/CMenuBar.h"
#include "Vostrane/Core/menus/CMenuItemInfo.h"
#include "Vostrane/Core/windows/CABCWindow.h"
#include "Vostrane/Core/windows/CApplicationWindow.h"
#include "platform/menus/CMenuBarWindow.h"
#include "platform/window/SInputEvent.h"
#include "platform/window/headless/CHeadlessWindowSystem.h"
#include "tests/support/CHeadlessDesktopTest.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

using namespace NSVostrane;

namespace
{

// Commands of the test's menus.
constexpr TMenuCommandID kOpen = 101;
constexpr TMenuCommandID kQuit = 102;
constexpr TMenuCommandID kUndo = 201; // never enabled
constexpr TMenuCommandID kCut = 202;
constexpr TMenuCommandID kCopy = 203;
constexpr TMenuCommandID kTools = 301; // opens the sub-menu
constexpr TMenuCommandID kZoom = 302;
constexpr TMenuCommandID kAlpha = 311;
constexpr TMenuCommandID kBeta = 312;
constexpr TMenuCommandID kAbout = 401;

// File: Open, Quit. Edit: Undo (disabled), a divider, Cut, Copy. Window:
// Tools (a sub-menu: Alpha, Beta), Zoom. Help: About. Every command but Undo
// is enabled at each set-up; chosen commands and keys are recorded.
class CKeyMenusApplication : public CApplication
{
public:
    explicit CKeyMenusApplication(const CApplicationStartupInfo* info) : CApplication(info)
    {
        fFile.AppendItem("Open", kOpen);
        fFile.AppendItem("Quit", kQuit);
        fEdit.AppendItem("Undo", kUndo);
        CMenuItemInfo divider;
        divider.fItemType = CMenuItemInfo::kTypeDivider;
        fEdit.AppendItem(&divider);
        fEdit.AppendItem("Cut", kCut);
        fEdit.AppendItem("Copy", kCopy);
        fToolsMenu.AppendItem("Alpha", kAlpha);
        fToolsMenu.AppendItem("Beta", kBeta);
        fWindow.AppendItem("Tools", kTools);
        fWindow.SetSubMenu(0, &fToolsMenu);
        fWindow.AppendItem("Zoom", kZoom);
        fHelp.AppendItem("About", kAbout);
        for (CMenu* menu : {&fFile, &fEdit, &fWindow, &fHelp})
            fBar.AppendMenu(menu);
        fBar.Enable();
    }

    CMenuBar* GetMenuBar() override { return &fBar; }
    void SetupMenus(CMenuBar* bar) override
    {
        for (TMenuCommandID id : {kOpen, kQuit, kCut, kCopy, kTools, kZoom, kAlpha, kBeta, kAbout})
            bar->SetMenuItemEnable(id, true);
    }
    void HandleMenuSelection(CMenuBar* bar, TMenuCommandID command) override
    {
        fCommands.push_back(command);
        CApplication::HandleMenuSelection(bar, command);
    }
    void HandleKeyDownUp(const CKeySpec* key) override
    {
        if (key->fState == CKeySpec::kDown)
            ++fKeys;
    }

    CMenu fFile{"File", 0, 0};
    CMenu fEdit{"Edit", 0, 0};
    CMenu fToolsMenu{"Tools", 0, 0};
    CMenu fWindow{"Window", 0, 0};
    CMenu fHelp{"Help", 0, 0};
    CMenuBar fBar;
    std::vector<TMenuCommandID> fCommands;
    int fKeys = 0;
};

// USB HID usage ids of the keys.
enum EKey : std::uint16_t
{
    kReturn = 40,
    kEscape = 41,
    kF10 = 67,
    kRight = 79,
    kLeft = 80,
    kDown = 81,
    kUp = 82
};

class MenuKeysTest : public NSTestSupport::CHeadlessDesktopTest
{
protected:
    void SetUp() override
    {
        InstallDesktop();
        CApplicationStartupInfo info("Test", CApplication::GetFileSpecForCurrentApplication());
        fApp = std::make_unique<CKeyMenusApplication>(&info);
        // The menu bar shows in the main window.
        CABCWindow::Adopt(std::make_unique<CApplicationWindow>())->Prime();
        ASSERT_NE(fApp->fBar.MacGetBarWindow(), nullptr);
    }
    void TearDown() override
    {
        CABCWindow::CloseAll();
        fApp.reset();
        UninstallDesktop();
    }

    // Types the keys a few ticks apart, the first one now (the loop of the
    // headless desktop does not wait when it has work), and runs the loop
    // until they are in: the menus' own loop waits a tick at a time.
    void Type(std::vector<EKey> const& keys)
    {
        std::uint32_t tick = fClock.Ticks();
        for (EKey key : keys)
        {
            NSPlatform::SInputEvent in;
            in.type = NSPlatform::SInputEvent::EType::kKey;
            in.key = key;
            in.pressed = true;
            fSystem->Script(in, tick);
            in.pressed = false;
            fSystem->Script(in, tick + 1);
            tick += 3;
        }
        for (int pass = 0; pass < 20 && (fSystem->HasScriptedInput() || pass < 3); ++pass)
            fApp->DriveCompleteEventLoop();
    }

    std::unique_ptr<CKeyMenusApplication> fApp;
};

} // namespace

TEST_F(MenuKeysTest, F10AndTheArrowsReachAnItemOfEachMenu)
{
    const struct
    {
        const char* name;
        std::vector<EKey> keys;
        std::vector<TMenuCommandID> chosen;
    } cases[] = {
        // The first item is hilited as the menu opens.
        {"File, first item", {kF10, kReturn}, {kOpen}},
        {"File, Down", {kF10, kDown, kReturn}, {kQuit}},
        {"File, Up wraps to the last", {kF10, kUp, kReturn}, {kQuit}},
        // The disabled Undo and the divider are passed over.
        {"Edit", {kF10, kRight, kReturn}, {kCut}},
        {"Edit, Down", {kF10, kRight, kDown, kReturn}, {kCopy}},
        {"Edit, Down wraps past Undo", {kF10, kRight, kDown, kDown, kReturn}, {kCut}},
        // Right opens a sub-menu, Left closes it again.
        {"Window, sub-menu", {kF10, kRight, kRight, kRight, kDown, kReturn}, {kBeta}},
        {"Window, out of the sub-menu", {kF10, kRight, kRight, kRight, kLeft, kDown, kReturn}, {kZoom}},
        // Right where nothing opens steps to the next menu.
        {"Help", {kF10, kRight, kRight, kDown, kRight, kReturn}, {kAbout}},
        // Left from the first menu wraps to the last.
        {"Help, from the left", {kF10, kLeft, kReturn}, {kAbout}},
        {"Escape closes", {kF10, kDown, kEscape}, {}},
    };
    for (auto const& c : cases)
    {
        SCOPED_TRACE(c.name);
        fApp->fCommands.clear();
        fApp->fKeys = 0;
        Type(c.keys);
        EXPECT_EQ(fApp->fCommands, c.chosen);
        // The keys were the menus': none reached the windows.
        EXPECT_EQ(fApp->fKeys, 0);
        EXPECT_FALSE(fApp->fBar.MacGetBarWindow()->IsTracking());
    }
}

TEST_F(MenuKeysTest, F10IsAKeyWhileTheBarIsDisabled)
{
    fApp->fBar.Disable();
    Type({kF10});
    EXPECT_TRUE(fApp->fCommands.empty());
    EXPECT_EQ(fApp->fKeys, 1);
}
