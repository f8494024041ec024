// The program's main window: the menu bar strip at the top of its content,
// menus opened from it, the toolbar under the bar, the screen it leaves to
// the other windows, a program's own window as the main window, and closing
// it as the program's quit request.
#include "Vostrane/Core/app/CApplication.h"
#include "Vostrane/Core/draw/CGraphicManager.h"
#include "Vostrane/Core/menus/CMenu.h"
#include "Vostrane/Core/menus/CMenuBar.h"
#include "Vostrane/Core/views/CWindowRootGroupView.h"
#include "Vostrane/Core/windows/CApplicationToolbar.h"
#include "Vostrane/Core/windows/CApplicationWindow.h"
#include "Vostrane/Core/windows/CDocumentWindow.h"
#include "Vostrane/Core/windows/CScreenInfo.h"
#include "platform/draw/CScreens.h"
#include "platform/menus/CMenuBarWindow.h"
#include "platform/menus/CMenuLayout.h"
#include "platform/menus/CMenuPainter.h"
#include "platform/window/CNativeWindow.h"
#include "platform/window/headless/CHeadlessWindow.h"
#include "tests/support/CHeadlessDesktopTest.h"
#include "tests/support/CFileMenuTestApplication.h"
#include "tests/support/CRunningTestApplication.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

using namespace NSVostrane;

namespace
{

constexpr TMenuCommandID kOpen = NSTestSupport::CFileMenuTestApplication::kOpen;
constexpr TMenuCommandID kSave = NSTestSupport::CFileMenuTestApplication::kSave;
constexpr TMenuCommandID kClose = NSTestSupport::CFileMenuTestApplication::kClose;
// The fixture installs the desktop with this bar height, and the expected strip and content
// rectangles in the tests are worked out from it.
constexpr int kMenuBarHeight = 22;
// The desktop's panel across the top of the screen.
constexpr int kPanelHeight = 24;

// A program with a File menu (Open, Save) and a Close command that records
// its commands.
class CMainApplication : public NSTestSupport::CFileMenuTestApplication
{
public:
    explicit CMainApplication(const CApplicationStartupInfo* info)
        : CFileMenuTestApplication(info, true)
    {
    }
};

// A document with one view near its top-left; it may refuse to close.
class CDocument : public CDocumentWindow
{
public:
    // The window base is built before fView, so GetRootView() can already be called here. The
    // rectangle reads left, top, right, bottom: the view is 100 wide and 50 high.
    CDocument() : CDocumentWindow(kGrowZoomDocumentStyle, "Document"), fView(GetRootView())
    {
        *fView.GetRectPtr() = CLocalRect(10, 10, 110, 60);
    }

    bool IsCloseOK() override { return fCloseOK; }

    CView fView;
    // Set this before pumping a close event: false makes the document refuse, which holds up a
    // quit as well.
    bool fCloseOK = true;
};

// A point takes its vertical part first, then the horizontal one. The sums are ints, and braces
// allow no narrowing, so both halves need a cast. Odd sums round down on screen: 24 and 47 give
// 35.
NSPlatform::SPoint Centre(const NSPlatform::SPixelRect& r)
{
    return NSPlatform::SPoint{static_cast<std::int16_t>((r.top + r.bottom) / 2),
                              static_cast<std::int16_t>((r.left + r.right) / 2)};
}

CGlobalRect Frame(const CABCWindow* window)
{
    CGlobalRect frame;
    window->GetFrameRect(&frame);
    return frame;
}

CGlobalRect Client(const CABCWindow* window)
{
    CGlobalRect client;
    window->GetClientRect(&client);
    return client;
}

class MainWindowTest : public NSTestSupport::CHeadlessDesktopTest
{
protected:
    void SetUp() override
    {
        InstallDesktop(kMenuBarHeight);
        NSPlatform::SScreenDevice main;
        main.bounds = NSPlatform::SPixelRect{0, 0, 1024, 768};
        // The work area starts at 24 while the screen starts at 0, so a window placed at the top
        // of the screen instead of the work area fails the tests.
        main.workArea = NSPlatform::SPixelRect{0, kPanelHeight, 1024, 768};
        main.isMain = true;
        NSPlatform::CScreens::SetDevices({main});
        fApp = NSTestSupport::CRunningTestApplication::Start<CMainApplication>("Main Test");
    }

    void TearDown() override
    {
        // Undoes SetUp from the end: the windows close while the application still exists, and the
        // application goes before the desktop it was started on.
        CABCWindow::CloseAll();
        fApp.reset();
        UninstallDesktop();
    }

    CApplicationWindow* OpenMainWindow()
    {
        // Adopt takes the ownership and hands back a plain pointer. A test must not delete the
        // window, and must not follow the pointer once the window has been closed or taken back.
        CApplicationWindow* window = CABCWindow::Adopt(std::make_unique<CApplicationWindow>());
        window->Prime();
        return window;
    }

    CDocument* OpenDocument(s16 left, s16 top)
    {
        CDocument* document = CABCWindow::Adopt(std::make_unique<CDocument>());
        // A frame is 300 by 200: left 200 and top 300 give 200, 300, 500, 500. Adding an int to an
        // s16 yields an int, hence the casts.
        const CGlobalRect frame(left, top, static_cast<s16>(left + 300),
                                static_cast<s16>(top + 200));
        document->PrimeAtPos(&frame);
        return document;
    }

    // The bar has a window only while there is a main window, and this follows the pointer
    // unchecked. Open or set a main window before calling it.
    NSPlatform::CMenuBarWindow& Bar() const { return *fApp->fBar.MacGetBarWindow(); }

    // Scripts one left button event, a press or, with pressed false, a release. The caller still
    // has to Pump for the program to handle it. The tick, when given, goes to Script with the
    // event.
    void Press(NSPlatform::SPoint where, bool pressed, std::optional<std::uint32_t> tick = {})
    {
        NSPlatform::SInputEvent in;
        in.type = NSPlatform::SInputEvent::EType::kMouseButton;
        in.button = NSPlatform::kInputLeftButton;
        in.pressed = pressed;
        in.position = where;
        fSystem->Script(in, tick);
    }

    void Pump(int passes = 5)
    {
        for (int i = 0; i < passes; ++i)
            fApp->DriveCompleteEventLoop();
    }

    std::unique_ptr<CMainApplication> fApp;
};

} // namespace

TEST_F(MainWindowTest, IsAnOrdinaryWindowAtTheTopOfTheWorkAreaWithTheMenuBarAtTheTopOfItsContent)
{
    CApplicationWindow* main = OpenMainWindow();
    EXPECT_EQ(fApp->GetMainWindow(), main);
    const NSPlatform::CNativeWindow* native = main->GetNative();
    EXPECT_EQ(native->Kind(), NSPlatform::EWindowKind::kDocument);
    EXPECT_FALSE(native->IsFloating());
    EXPECT_TRUE(native->HasCloseBox());
    EXPECT_TRUE(native->IsResizable());
    // The test names no title itself: this is the name SetUp started the application with.
    EXPECT_EQ(native->Title(), "Main Test");
    // The bottom edge is compared with itself, so this checks the left, top and right edges only.
    // The height is checked through the client rectangle in the next line.
    EXPECT_TRUE(Frame(main).IsEqual(CGlobalRect(0, kPanelHeight, 1024, Frame(main).fBottom)));
    EXPECT_EQ(Client(main).GetHeight(), kMenuBarHeight) << "the content is the menu bar";

    // The strip covers the top of the content, across it; its titles lie in
    // it, from its left.
    const CGlobalRect client = Client(main);
    const NSPlatform::SRect strip = Bar().Window().ClientBounds();
    EXPECT_EQ(Bar().Window().Host(), native);
    EXPECT_EQ(strip, (NSPlatform::SRect{client.fTop, client.fLeft,
                                        static_cast<std::int16_t>(client.fTop + kMenuBarHeight),
                                        client.fRight}));
    const NSPlatform::SPixelRect title = Bar().TitleRects().at(0);
    EXPECT_EQ(title.top, client.fTop);
    EXPECT_EQ(title.left, client.fLeft + NSPlatform::CMenuBarWindow::kFirstTitleLeft -
                              NSPlatform::CMenuBarWindow::kTitlePadding);

    // What the window shows: the bar's background at its top right, the
    // title's ink at its left.
    Pump(1);
    // The cast holds because the fixture's desktop is headless. Pixels count from the corner of
    // the content, not of the screen, so the loop below subtracts client.fLeft from the title's
    // edges.
    const auto& shown = static_cast<const NSPlatform::CHeadlessWindow*>(native)->Presented();
    EXPECT_EQ(shown.GetPixel(shown.Width() - 5, 5), NSPlatform::CMenuPainter::BackColor());
    int ink = 0;
    for (int y = 0; y < kMenuBarHeight - 1; ++y)
        for (int x = title.left - client.fLeft; x < title.right - client.fLeft; ++x)
            ink += shown.GetPixel(x, y).red < 0x4000 ? 1 : 0;
    // Counts dark pixels in the title's rectangle without comparing shapes, so the test does not
    // hang on the exact look of the font.
    EXPECT_GT(ink, 10);
}

TEST_F(MainWindowTest, AClickOnATitleOpensItsMenuBelowItAndAChoiceReachesTheHandler)
{
    CApplicationWindow* main = OpenMainWindow();
    CDocument* document = OpenDocument(200, 300);
    document->Select();
    Pump();
    // Noted before the click, so the end of the test can show that opening the menu and choosing
    // from it left the focus where it was.
    const NSPlatform::CNativeWindow* focused = fSystem->FocusedWindow();
    const NSPlatform::SPixelRect title = Bar().TitleRects().at(0);
    const NSPlatform::CMenuLayout layout(*fApp->fFile.MacGetMenuHandle());
    // The layout has its own origin. Moving it down by title.bottom less the top of item 0 puts
    // that top exactly on the title's bottom edge, and title.left lines the menu up with its
    // title.
    const NSPlatform::SPoint save =
        Centre(layout.ItemRect(2).Offset(title.left, title.bottom - layout.ItemRect(0).top));
    Press(Centre(title), true);
    NSPlatform::SInputEvent motion;
    motion.type = NSPlatform::SInputEvent::EType::kMouseMotion;
    motion.position = save;
    // The later ticks keep the gesture in order: press, drag 10 ticks on, release at 50. The
    // pointer is thus over the item before the button goes up. The whole gesture is scripted
    // before Pump runs.
    fSystem->Script(motion, fClock.Ticks() + 10);
    Press(save, false, fClock.Ticks() + 50);
    Pump();

    // The release chose the item at its place in the menu opened right below
    // the title.
    EXPECT_EQ(fApp->fCommands, std::vector<TMenuCommandID>{kSave});
    EXPECT_EQ(CABCWindow::GetSelected(), document) << "the menus take no focus";
    EXPECT_EQ(fSystem->FocusedWindow(), focused);
    EXPECT_NE(CABCWindow::GetSelected(), main);
}

TEST_F(MainWindowTest, TheWindowTheUserWorksInKeepsTheMenusWhileTheMainWindowHasTheFocus)
{
    CApplicationWindow* main = OpenMainWindow();
    CDocument* document = OpenDocument(200, 300);
    document->Select();
    NSPlatform::SInputEvent focus;
    focus.type = NSPlatform::SInputEvent::EType::kFocusGained;
    focus.window = main->GetNative();
    fSystem->Script(focus);
    Pump(10);
    // The two layers disagree on purpose: the window system has the main window in front, while
    // CABCWindow still counts the document as selected.
    EXPECT_EQ(fSystem->FrontNonFloatingWindow(), main->GetNative());
    EXPECT_EQ(CABCWindow::GetNonFloatingSelected(), document);
    EXPECT_EQ(CABCWindow::GetSelected(), document);
}

TEST_F(MainWindowTest, TheToolbarIsLaidOutUnderTheBarInsideTheMainWindow)
{
    CApplicationWindow* main = OpenMainWindow();
    fApp->SetToolbar(std::make_unique<CApplicationToolbar>(40));
    const CApplicationToolbar* toolbar = fApp->GetToolbar();
    const CGlobalRect client = Client(main);
    EXPECT_EQ(toolbar->GetNative()->Host(), main->GetNative());
    // The toolbar starts on the last row of the bar, so the two overlap by one row. With a bar of
    // 22 and a toolbar of 40 the band is 22 - 1 + 40 = 61, not 62.
    EXPECT_TRUE(Client(toolbar).IsEqual(
        CGlobalRect(client.fLeft, static_cast<s16>(client.fTop + kMenuBarHeight - 1), client.fRight,
                    static_cast<s16>(client.fTop + kMenuBarHeight - 1 + 40))));
    EXPECT_EQ(client.GetHeight(), kMenuBarHeight - 1 + 40) << "the content is bar and toolbar";
    EXPECT_EQ(fApp->GetMainWindowBand(), kMenuBarHeight - 1 + 40);

    // The window narrows: both strips follow.
    CGlobalRect narrower = Frame(main);
    narrower.fRight = static_cast<s16>(narrower.fRight - 200);
    main->Position(&narrower);
    Pump(10);
    EXPECT_EQ(Bar().Window().ClientBounds().right, Client(main).fRight);
    EXPECT_EQ(Client(toolbar).fRight, Client(main).fRight);
    // The toolbar's inner rectangle has to follow too, not just its place on the screen, or its
    // contents would be laid out for the old width.
    EXPECT_EQ(toolbar->GetInnerRect().GetWidth(), Client(main).GetWidth());

    // Null takes the toolbar away, and the content shrinks from 61 rows back to the bar's 22. The
    // toolbar pointer is not used after this.
    fApp->SetToolbar(nullptr);
    EXPECT_EQ(Client(main).GetHeight(), kMenuBarHeight);
}

TEST_F(MainWindowTest, DocumentWindowsArePlacedBelowTheMainWindowWhileItLiesAlongTheTop)
{
    CApplicationWindow* main = OpenMainWindow();
    EXPECT_EQ(CGraphicManager::GetScreenInfo(0).fUsableRect.fTop, Frame(main).fBottom);
    CDocument* document = CABCWindow::Adopt(std::make_unique<CDocument>());
    // This document is adopted but never primed; it is only asked where it would go. The answer
    // leaves a gap of 2 below the main window's frame.
    EXPECT_EQ(document->SuggestStackedPositionFrame(300, 200).fTop, Frame(main).fBottom + 2);

    // Moved under the main window by the user, it comes back below it.
    CDocument* moved = OpenDocument(300, 400);
    NSPlatform::SInputEvent drag;
    drag.type = NSPlatform::SInputEvent::EType::kMoved;
    drag.window = moved->GetNative();
    // The position is that of the content, vertical part first. With the content's top at the main
    // window's bottom edge, the document's title bar would lie under the main window.
    drag.position = NSPlatform::SPoint{static_cast<std::int16_t>(Frame(main).fBottom), 300};
    fSystem->Script(drag);
    Pump(10);
    EXPECT_EQ(Frame(moved).fTop, Frame(main).fBottom + 2);

    // Moved away from the top, the main window leaves the whole work area.
    drag.window = main->GetNative();
    // The event is reused with a new window and place: top 400, left 100. Usable space then starts
    // at the panel's edge, 24, again.
    drag.position = NSPlatform::SPoint{400, 100};
    fSystem->Script(drag);
    Pump(10);
    EXPECT_EQ(CGraphicManager::GetScreenInfo(0).fUsableRect.fTop, kPanelHeight);
}

TEST_F(MainWindowTest, ClosingTheMainWindowAsksToQuitThroughTheQuitSequence)
{
    CApplicationWindow* main = OpenMainWindow();
    CDocument* document = OpenDocument(200, 300);
    document->fCloseOK = false;
    NSPlatform::SInputEvent close;
    close.type = NSPlatform::SInputEvent::EType::kCloseBox;
    close.window = main->GetNative();
    fSystem->Script(close);
    Pump(10);
    EXPECT_EQ(fApp->GetRunState(), CApplication::kRunningEventLoop) << "the document refused";
    // One refusal keeps both windows, so the main window is not closed ahead of the documents'
    // answers.
    EXPECT_TRUE(CABCWindow::IsWindow(main));
    EXPECT_TRUE(CABCWindow::IsWindow(document));

    document->fCloseOK = true;
    fSystem->Script(close);
    Pump(10);
    EXPECT_EQ(fApp->GetRunState(), CApplication::kQuitting);
    // The document is gone by now. IsWindow is given the pointer only to look it up; nothing may
    // be read through it.
    EXPECT_FALSE(CABCWindow::IsWindow(document));
    EXPECT_TRUE(CABCWindow::IsWindow(main)) << "Run deletes it after CleanUp";
}

TEST_F(MainWindowTest, AProgramsOwnWindowAsTheMainWindowKeepsItsViewsBelowTheStrips)
{
    CDocument* document = OpenDocument(200, 300);
    const CGlobalRect before = Client(document);
    fApp->SetMainWindow(document);
    EXPECT_TRUE(document->fView.GetRect().IsEqual(
        CLocalRect(10, 10 + kMenuBarHeight, 110, 60 + kMenuBarHeight)));
    EXPECT_EQ(document->GetInnerRect().fTop, kMenuBarHeight);
    const CGlobalRect after = Client(document);
    // The content keeps its top and grows downward by 22, the same distance the view moved, so the
    // room below the strip stays as large as before.
    EXPECT_TRUE(after.IsEqual(CGlobalRect(before.fLeft, before.fTop, before.fRight,
                                          static_cast<s16>(before.fBottom + kMenuBarHeight))));
    EXPECT_EQ(Bar().Window().Host(), document->GetNative());

    fApp->SetToolbar(std::make_unique<CApplicationToolbar>(30));
    // A toolbar of 30 adds only 29 because it shares a row with the bar: the view's top goes from
    // 10 to 32 and then to 61.
    EXPECT_EQ(document->fView.GetRect().fTop, 10 + kMenuBarHeight + 29);

    // The window going takes the bar's strip with it.
    CABCWindow::Take(document).reset();
    // The application must drop its pointer when the window is destroyed from outside. From here
    // on Bar() would follow a null pointer.
    EXPECT_EQ(fApp->GetMainWindow(), nullptr);
    EXPECT_EQ(fApp->fBar.MacGetBarWindow(), nullptr);
}
