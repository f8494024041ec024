/*
 * Tests how key presses and clicks become menu commands or are passed on as plain keys. Key events
 * go straight to the application's MacHandleNativeEvent, while clicks are queued on the headless
 * desktop and carried out by passes of the event loop. CMenuApplication records what arrives: each
 * command, each key and the number of menu set-ups, and the tests compare these records. The bar
 * must be enabled for a key to be looked up or a click to open a menu.
 */
#include "Vostrane/Core/app/CApplication.h"
#include "Vostrane/Core/app/CKeySpec.h"
#include "Vostrane/Core/menus/CMenu.h"
#include "Vostrane/Core/menus/CMenuBar.h"
#include "Vostrane/Core/windows/CABCWindow.h"
#include "Vostrane/Core/windows/CApplicationWindow.h"
#include "Vostrane/Core/windows/CDocumentWindow.h"
#include "platform/draw/CScreens.h"
#include "platform/menus/CMenuBarWindow.h"
#include "platform/menus/CMenuLayout.h"
#include "platform/window/SEventRecord.h"
#include "platform/window/SInputEvent.h"
#include "platform/window/headless/CHeadlessWindowSystem.h"
#include "tests/support/CHeadlessDesktopTest.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace NSVostrane;

namespace
{

constexpr TMenuCommandID kOpen = 101;
constexpr TMenuCommandID kQuit = 199;

// An application with a File menu (Open Ctrl+O, Quit Ctrl+Q) that enables
// Open at each set-up and records commands and keys.
class CMenuApplication : public CApplication
{
public:
    // An item gets its shortcut by reading its info, changing one field and writing it back, which
    // keeps the name and command from AppendItem. The bar is given pointers to menus, so fFile is
    // declared before fBar and outlives it.
    explicit CMenuApplication(const CApplicationStartupInfo* info) : CApplication(info)
    {
        fFile.AppendItem("Open", kOpen);
        fFile.AppendItem("Quit", kQuit);
        CMenuItemInfo item;
        for (u16 i = 0; i < 2; ++i)
        {
            fFile.GetItemInfo(i, &item);
            item.fShortCutKey = i == 0 ? 'O' : 'Q';
            fFile.SetItemInfo(i, &item);
        }
        fBar.AppendMenu(&fFile);
        fBar.Enable();
    }

    CMenuBar* GetMenuBar() override { return &fBar; }
    // Quit is left out on purpose here: its item has a shortcut but stays disabled after each
    // set-up, which the tests use as the counterpart to Open.
    void SetupMenus(CMenuBar* bar) override
    {
        ++fSetups;
        bar->SetMenuItemEnable(kOpen, true);
    }
    // The command is recorded before the base class handles it, so the record holds even those
    // that the base does nothing with.
    void HandleMenuSelection(CMenuBar* bar, TMenuCommandID command) override
    {
        fCommands.push_back(command);
        CApplication::HandleMenuSelection(bar, command);
    }
    // The key is copied into the list and the base class is not called, so the record is all that
    // becomes of it.
    void HandleKeyDownUp(const CKeySpec* key) override { fKeys.push_back(*key); }

    CMenu fFile{"File", 0, 0};
    CMenuBar fBar;
    int fSetups = 0;
    std::vector<TMenuCommandID> fCommands;
    std::vector<CKeySpec> fKeys;
};

class MenuKeys : public NSTestSupport::CHeadlessDesktopTest
{
protected:
    // No window is opened here, as keys reach the bar without one; tests that click in the bar
    // call OpenMainWindow first.
    void SetUp() override
    {
        InstallDesktop();
        CApplicationStartupInfo info("Test", CApplication::GetFileSpecForCurrentApplication());
        fApp = std::make_unique<CMenuApplication>(&info);
    }
    void TearDown() override
    {
        // The windows go before the application, since the main window shows the bar that the
        // application holds.
        CABCWindow::CloseAll();
        fApp.reset();
        UninstallDesktop();
    }

    // The menu bar shows in the main window.
    void OpenMainWindow() { CABCWindow::Adopt(std::make_unique<CApplicationWindow>())->Prime(); }

    void Key(NSPlatform::EEventKind kind, char c, u16 modifiers)
    {
        NSPlatform::SEventRecord event;
        event.what = kind;
        // The character goes into the low byte of the message; the cast to an unsigned type keeps
        // a negative char from filling the upper bits.
        event.message = static_cast<u8>(c);
        event.modifiers = modifiers;
        fApp->MacHandleNativeEvent(&event);
    }

    std::unique_ptr<CMenuApplication> fApp;
};

} // namespace

TEST_F(MenuKeys, OnlyTheCommandKeyWithoutOptionAndShiftGoesThroughTheBar)
{
    using NSPlatform::EEventKind;
    using NSPlatform::kCommandKey;
    using NSPlatform::kOptionKey;
    using NSPlatform::kShiftKey;
    // The two cases that give a command show that letter case does not matter and that a repeated
    // key counts like a first press. In each of the others one thing differs: an extra modifier,
    // no modifier, a release, a letter without an item, or a disabled item.
    const struct
    {
        EEventKind kind;
        char c;
        u16 modifiers;
        bool command;
    } cases[] = {
        {EEventKind::kKeyDown, 'o', kCommandKey, true},
        {EEventKind::kAutoKey, 'O', kCommandKey, true},
        {EEventKind::kKeyDown, 'o', kCommandKey | kShiftKey, false},
        {EEventKind::kKeyDown, 'o', kCommandKey | kOptionKey, false},
        {EEventKind::kKeyDown, 'o', 0, false},
        {EEventKind::kKeyUp, 'o', kCommandKey, false},
        {EEventKind::kKeyDown, 'x', kCommandKey, false}, // no item carries it
        {EEventKind::kKeyDown, 'q', kCommandKey, false}, // its item stays disabled
    };
    for (const auto& c : cases)
    {
        // Both records are emptied for each case, so a result cannot come from the case before.
        fApp->fCommands.clear();
        fApp->fKeys.clear();
        Key(c.kind, c.c, c.modifiers);
        // An event takes exactly one of two ways: it ends as a command and is not seen as a key,
        // or it arrives once as a key and gives no command.
        if (c.command)
        {
            EXPECT_EQ(fApp->fCommands, std::vector<TMenuCommandID>{kOpen}) << c.c << c.modifiers;
            EXPECT_TRUE(fApp->fKeys.empty()) << c.c << c.modifiers;
        }
        else
        {
            EXPECT_TRUE(fApp->fCommands.empty()) << c.c << c.modifiers;
            EXPECT_EQ(fApp->fKeys.size(), 1u) << c.c << c.modifiers;
        }
    }
}

TEST_F(MenuKeys, ADisabledBarPassesCommandKeysOnAsKeys)
{
    fApp->fBar.Disable();
    Key(NSPlatform::EEventKind::kKeyDown, 'o', NSPlatform::kCommandKey);
    EXPECT_TRUE(fApp->fCommands.empty());
    EXPECT_EQ(fApp->fKeys.size(), 1u);
    // A disabled bar is not even set up: the key is passed on before any lookup.
    EXPECT_EQ(fApp->fSetups, 0);
}

TEST_F(MenuKeys, EachLookupStartsFromAResetBar)
{
    // A command enabled once stays enabled only when the set-up enables it
    // again: Quit was enabled by hand, and the reset before the lookup
    // disables it.
    fApp->fBar.SetMenuItemEnable(kQuit, true);
    Key(NSPlatform::EEventKind::kKeyDown, 'q', NSPlatform::kCommandKey);
    EXPECT_TRUE(fApp->fCommands.empty());
    // One set-up shows that the lookup did take place and that Quit was refused by its state, not
    // because the bar was skipped.
    EXPECT_EQ(fApp->fSetups, 1);
}

TEST_F(MenuKeys, WindowListCommandsSelectWindows)
{
    auto* first = CABCWindow::Adopt(
        std::make_unique<CDocumentWindow>(CDocumentWindow::kDocumentStyle, "First"));
    auto* second = CABCWindow::Adopt(
        std::make_unique<CDocumentWindow>(CDocumentWindow::kDocumentStyle, "Second"));
    first->Prime();
    second->Prime();
    // The window list follows this order, so the first command id stands for window 0 and the next
    // one for window 1.
    ASSERT_EQ(CABCWindow::GetEnumWindow(0), first);
    // The second window is chosen first, so that each of the two commands has to change the
    // selection.
    fApp->fBar.HandleMenuSelection(CMenuBar::kFirstWindowListCommandID + 1);
    EXPECT_EQ(CABCWindow::GetSelected(), second);
    fApp->fBar.HandleMenuSelection(CMenuBar::kFirstWindowListCommandID);
    EXPECT_EQ(CABCWindow::GetSelected(), first);
    // Past the window list, past the hundredth window, other ids: ignored.
    for (TMenuCommandID id : {CMenuBar::kFirstWindowListCommandID + 2,
                              CMenuBar::kLastWindowListCommandID + 1, TMenuCommandID{5}})
    {
        fApp->fBar.HandleMenuSelection(id);
        EXPECT_EQ(CABCWindow::GetSelected(), first);
    }
}

namespace
{

NSPlatform::SInputEvent Button(bool pressed, NSPlatform::SPoint where)
{
    NSPlatform::SInputEvent in;
    in.type = NSPlatform::SInputEvent::EType::kMouseButton;
    in.button = NSPlatform::kInputLeftButton;
    in.pressed = pressed;
    in.position = where;
    return in;
}

NSPlatform::SPoint Centre(const NSPlatform::SPixelRect& r)
{
    return NSPlatform::SPoint{static_cast<std::int16_t>((r.top + r.bottom) / 2),
                              static_cast<std::int16_t>((r.left + r.right) / 2)};
}

} // namespace

// The press on the title leads to one set-up before the menu opens, and the chosen command to
// another before it is dispatched, hence the count of 2. Both fall within the five passes of the
// loop.
TEST_F(MenuKeys, AChoiceInTheBarIsDispatchedAfterASecondSetUp)
{
    OpenMainWindow();
    NSPlatform::CMenuBarWindow* barWindow = fApp->fBar.MacGetBarWindow();
    ASSERT_NE(barWindow, nullptr);
    // The title's rectangle is global, and the menu hangs from its lower edge; shifting the layout
    // by these two values gives the point of Open on the screen.
    const NSPlatform::SPixelRect title = barWindow->TitleRects().at(0);
    const NSPlatform::CMenuLayout layout(*fApp->fFile.MacGetMenuHandle());
    const NSPlatform::SPoint open =
        Centre(layout.ItemRect(1).Offset(title.left, title.bottom - layout.ItemRect(0).top));

    fSystem->Script(Button(true, Centre(title)));
    NSPlatform::SInputEvent motion;
    motion.type = NSPlatform::SInputEvent::EType::kMouseMotion;
    motion.position = open;
    // The move and the release are queued ahead with later ticks, because the tracking that takes
    // them runs inside a single loop pass and the test cannot step in.
    fSystem->Script(motion, fClock.Ticks() + 10);
    fSystem->Script(Button(false, open), fClock.Ticks() + 50);
    for (int i = 0; i < 5; ++i)
        fApp->DriveCompleteEventLoop();

    EXPECT_EQ(fApp->fCommands, std::vector<TMenuCommandID>{kOpen});
    EXPECT_EQ(fApp->fSetups, 2);
    EXPECT_EQ(barWindow->HilitedMenu(), 0) << "the next pass takes the hilite off";
}

TEST_F(MenuKeys, AClickInADisabledBarDoesNothing)
{
    OpenMainWindow();
    fApp->fBar.Disable();
    // The bar's window and its titles are still there while the bar is disabled, so the click does
    // land on the File title. No set-up follows, which shows that the menu was not opened.
    const NSPlatform::SPixelRect title = fApp->fBar.MacGetBarWindow()->TitleRects().at(0);
    fSystem->Script(Button(true, Centre(title)));
    fSystem->Script(Button(false, Centre(title)), fClock.Ticks() + 5);
    for (int i = 0; i < 5; ++i)
        fApp->DriveCompleteEventLoop();
    EXPECT_TRUE(fApp->fCommands.empty());
    EXPECT_EQ(fApp->fSetups, 0);
}
