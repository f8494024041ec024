// Where document windows go: inside the work area, below the main window's
// outer frame (the window manager's frame extents included), never larger
// than the room that leaves, on desktops of several work areas and frames.
#include "Vostrane/Core/app/CApplication.h"
#include "Vostrane/Core/windows/CApplicationToolbar.h"
#include "Vostrane/Core/windows/CApplicationWindow.h"
#include "Vostrane/Core/windows/CDocumentPlacement.h"
#include "Vostrane/Core/windows/CDocumentWindow.h"
#include "platform/draw/CScreens.h"
#include "platform/window/CNativeWindow.h"
#include "platform/window/headless/CHeadlessWindowSystem.h"
#include "tests/support/CHeadlessDesktopTest.h"
#include "tests/support/CRunningTestApplication.h"

#include <gtest/gtest.h>

#include <cctype>
#include <memory>
#include <string>

using namespace NSVostrane;
using NSPlatform::SFrameWidths;
using NSPlatform::SPixelRect;
using NSPlatform::SRect;

namespace
{

constexpr int kMenuBarHeight = 22;

bool Overlap(const SRect& a, const SRect& b)
{
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

bool Inside(const SRect& r, const SPixelRect& area)
{
    return r.left >= area.left && r.top >= area.top && r.right <= area.right &&
           r.bottom <= area.bottom;
}

class WindowPlacementTest : public NSTestSupport::CHeadlessDesktopTest
{
protected:
    void SetUp() override { InstallDesktop(kMenuBarHeight); }

    void TearDown() override
    {
        CABCWindow::CloseAll();
        fApp.reset();
        UninstallDesktop();
    }

    // A desktop of one screen with that work area, and windows framed so.
    void Desktop(const SPixelRect& bounds, const SPixelRect& work, SFrameWidths frame)
    {
        fSystem->SetFrameWidths(NSPlatform::EWindowKind::kDocument, frame);
        NSPlatform::SScreenDevice main;
        main.bounds = bounds;
        main.workArea = work;
        main.isMain = true;
        NSPlatform::CScreens::SetDevices({main});
        fApp = NSTestSupport::CRunningTestApplication::Start("Placement Test");
    }

    CApplicationWindow* OpenMainWindow(s16 toolbarHeight)
    {
        CApplicationWindow* window = CABCWindow::Adopt(std::make_unique<CApplicationWindow>());
        window->Prime();
        if (toolbarHeight > 0)
            fApp->SetToolbar(std::make_unique<CApplicationToolbar>(toolbarHeight));
        return window;
    }

    CDocumentWindow* OpenDocument(const CGlobalRect& wanted)
    {
        CDocumentWindow* document = CABCWindow::Adopt(
            std::make_unique<CDocumentWindow>(CDocumentWindow::kGrowZoomDocumentStyle, "Document"));
        const CGlobalRect held = CDocumentPlacement::Current().Hold(wanted);
        document->PrimeAtPos(&held);
        return document;
    }

    void Pump(int passes = 5)
    {
        for (int i = 0; i < passes; ++i)
            fApp->DriveCompleteEventLoop();
    }

    std::unique_ptr<NSTestSupport::CRunningTestApplication> fApp;
};

} // namespace

TEST_F(WindowPlacementTest, DocumentFramesStayInTheWorkAreaBelowTheMainWindowsOuterFrame)
{
    struct SCase
    {
        const char* name;
        SPixelRect bounds;
        SPixelRect work;
        SFrameWidths frame;
        s16 toolbar;
        CGlobalRect wanted; // a document's frame: left, top, right, bottom
        bool fits;          // the wanted frame lies in the room as it is
    };
    const SCase cases[] = {
        {"no panel, the frame of the headless desktop",
         {0, 0, 1024, 768},
         {0, 0, 1024, 768},
         {1, 22, 1, 1},
         0,
         CGlobalRect(2, 2, 604, 675),
         false},
        {"a top panel, a toolbar, thick frames",
         {0, 0, 1024, 768},
         {0, 24, 1024, 768},
         {4, 30, 4, 4},
         40,
         CGlobalRect(0, 0, 700, 900),
         false},
        {"no window manager: no frames",
         {0, 0, 1280, 600},
         {60, 0, 1280, 600},
         {},
         0,
         CGlobalRect(100, 10, 900, 1200),
         false},
        {"a bottom panel",
         {0, 0, 1024, 768},
         {0, 0, 1024, 720},
         {2, 28, 2, 2},
         30,
         CGlobalRect(50, 100, 650, 800),
         false},
        {"wider than the work area",
         {0, 0, 800, 600},
         {0, 0, 800, 600},
         {1, 22, 1, 1},
         0,
         CGlobalRect(-50, 300, 1200, 500),
         false},
        {"a frame that fits stays",
         {0, 0, 1920, 1080},
         {0, 24, 1920, 1080},
         {2, 28, 2, 2},
         40,
         CGlobalRect(300, 400, 900, 900),
         true},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        Desktop(c.bounds, c.work, c.frame);
        const CApplicationWindow* main = OpenMainWindow(c.toolbar);
        CGlobalRect client;
        main->GetClientRect(&client);
        EXPECT_EQ(client.GetHeight(), fApp->GetMainWindowBand()) << "as tall as its strips";
        const SRect mainFrame = main->GetNative()->FrameBounds();
        EXPECT_EQ(mainFrame.top, c.work.top);

        const CDocumentWindow* document = OpenDocument(c.wanted);
        const SRect frame = document->GetNative()->FrameBounds();
        EXPECT_FALSE(Overlap(frame, mainFrame));
        EXPECT_TRUE(Inside(frame, c.work));
        EXPECT_GE(frame.top, mainFrame.bottom);
        if (c.fits)
            EXPECT_EQ(frame, c.wanted.MacGetRect());
        else
            EXPECT_TRUE(frame.bottom == c.work.bottom || frame.right == c.work.right ||
                        frame.left == c.work.left || frame.top == mainFrame.bottom)
                << "moved or cut just as far as the room asks";

        CABCWindow::CloseAll();
        fApp.reset();
    }
}

TEST_F(WindowPlacementTest, AFrameTheWindowManagerTellsLateStillKeepsDocumentsBelowTheMainWindow)
{
    // The window manager tells its frames only once it shows the windows.
    Desktop({0, 0, 1024, 768}, {0, 24, 1024, 768}, {});
    CApplicationWindow* main = OpenMainWindow(40);
    CDocumentWindow* document = OpenDocument(CGlobalRect(100, 0, 700, 600));
    document->Show();
    ASSERT_EQ(main->GetNative()->FrameBounds().bottom, document->GetNative()->FrameBounds().top);

    // It frames both and puts their frames where their contents were asked
    // for: the main window's at the top of the work area.
    fSystem->SetFrameWidths(NSPlatform::EWindowKind::kDocument, SFrameWidths{3, 26, 3, 3});
    const SRect mainClient = main->GetNative()->ClientBounds();
    const SRect documentClient = document->GetNative()->ClientBounds();
    NSPlatform::SInputEvent moved;
    moved.type = NSPlatform::SInputEvent::EType::kMoved;
    moved.window = main->GetNative();
    moved.position = NSPlatform::SPoint{static_cast<std::int16_t>(mainClient.top + 26),
                                        static_cast<std::int16_t>(mainClient.left + 3)};
    fSystem->Script(moved);
    moved.window = document->GetNative();
    moved.position = NSPlatform::SPoint{static_cast<std::int16_t>(documentClient.top + 26),
                                        static_cast<std::int16_t>(documentClient.left + 3)};
    fSystem->Script(moved);
    Pump(10);

    const SRect mainFrame = main->GetNative()->FrameBounds();
    const SRect frame = document->GetNative()->FrameBounds();
    EXPECT_EQ(mainFrame.top, 24);
    EXPECT_FALSE(Overlap(frame, mainFrame));
    EXPECT_GE(frame.top, mainFrame.bottom);
    CGlobalRect stored;
    main->GetFrameRect(&stored);
    EXPECT_EQ(stored.MacGetRect(), mainFrame) << "the frame as the window manager told it";
}

namespace
{

// An application whose start serves the open-application request with one
// document window placed as File > Open places documents: the wanted frame
// held in the room of CDocumentPlacement, kept until the window manager has
// framed the window.
class CStartDocumentApplication : public NSTestSupport::CRunningTestApplication
{
public:
    using CRunningTestApplication::CRunningTestApplication;

    void OpenDefaultDocument() override
    {
        fDocument = CABCWindow::Adopt(
            std::make_unique<CDocumentWindow>(CDocumentWindow::kGrowZoomDocumentStyle, "Document"));
        const CGlobalRect held = CDocumentPlacement::Current().Hold(fWanted);
        fDocument->PositionKeepingFrame(&held);
        fDocument->Prime();
    }

    CGlobalRect fWanted;
    CDocumentWindow* fDocument = nullptr;
};

struct SStartCase
{
    const char* name;
    SPixelRect work;
    SFrameWidths frame;
    bool lateFraming; // the window manager tells a frame only after it shows the window
    s16 toolbar;
    CGlobalRect wanted;
};

class StartWithDocumentTest : public NSTestSupport::CHeadlessDesktopTest,
                              public testing::WithParamInterface<SStartCase>
{
protected:
    void SetUp() override { InstallDesktop(kMenuBarHeight); }

    void TearDown() override
    {
        CABCWindow::CloseAll();
        fApp.reset();
        UninstallDesktop();
    }

    std::unique_ptr<CStartDocumentApplication> fApp;
};

void PrintTo(const SStartCase& c, std::ostream* os)
{
    *os << c.name;
}

std::string StartCaseName(const testing::TestParamInfo<SStartCase>& info)
{
    std::string name;
    for (const char* c = info.param.name; *c != '\0'; ++c)
        name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
    return name;
}

} // namespace

// The program starts with a document named on its command line: the main
// window and its toolbar come first, and the document window is placed below
// the main window's outer frame, where File > Open places the same document
// later, even when the window manager tells the main window's frame only
// after it has shown it.
TEST_P(StartWithDocumentTest, TheDocumentIsPlacedBelowTheMainWindowOnceThatIsOnScreen)
{
    const SStartCase& c = GetParam();
    fSystem->SetLateFraming(c.lateFraming);
    fSystem->SetFrameWidths(NSPlatform::EWindowKind::kDocument, c.frame);
    NSPlatform::SScreenDevice screen;
    screen.bounds = {0, 0, 1600, 1000};
    screen.workArea = c.work;
    screen.isMain = true;
    NSPlatform::CScreens::SetDevices({screen});
    fApp = NSTestSupport::CRunningTestApplication::Start<CStartDocumentApplication>("Start Test");
    fApp->fWanted = c.wanted;

    // The start: the main window with its toolbar, shown; the request of the
    // command line waits in the queue for the event loop.
    CApplicationWindow* main = CABCWindow::Adopt(std::make_unique<CApplicationWindow>());
    main->Prime();
    if (c.toolbar > 0)
        fApp->SetToolbar(std::make_unique<CApplicationToolbar>(c.toolbar));
    fApp->AddOpenDocumentRequestNone();
    for (int i = 0; i < 50 && fApp->fDocument == nullptr; ++i)
        fApp->DriveCompleteEventLoop();
    ASSERT_NE(fApp->fDocument, nullptr) << "the document opened";
    for (int i = 0; i < 10; ++i)
        fApp->DriveCompleteEventLoop();
    ASSERT_FALSE(main->GetNative()->IsAwaitingFrame());
    ASSERT_FALSE(fApp->fDocument->GetNative()->IsAwaitingFrame());

    const SRect mainFrame = main->GetNative()->FrameBounds();
    const SRect frame = fApp->fDocument->GetNative()->FrameBounds();
    EXPECT_EQ(mainFrame.top, c.work.top) << "the main window along the work area's top";
    EXPECT_FALSE(Overlap(frame, mainFrame)) << "the main window and its toolbar stay visible";
    EXPECT_GE(frame.top, mainFrame.bottom);
    EXPECT_TRUE(Inside(frame, c.work));
    // File > Open, now that the main window is on screen, places it so.
    EXPECT_EQ(frame, CDocumentPlacement::Current().Hold(c.wanted).MacGetRect());
}

INSTANTIATE_TEST_SUITE_P(Starts, StartWithDocumentTest,
                         testing::Values(SStartCase{"a window manager that frames late",
                                                    {0, 0, 1600, 1000},
                                                    {1, 25, 1, 1},
                                                    true,
                                                    96,
                                                    CGlobalRect(0, 0, 1600, 1000)},
                                         SStartCase{"a late window manager and a top panel",
                                                    {0, 24, 1600, 1000},
                                                    {2, 28, 2, 2},
                                                    true,
                                                    40,
                                                    CGlobalRect(100, 30, 900, 700)},
                                         SStartCase{"a window manager that frames at once",
                                                    {0, 0, 1600, 1000},
                                                    {1, 22, 1, 1},
                                                    false,
                                                    96,
                                                    CGlobalRect(0, 0, 1600, 1000)},
                                         SStartCase{"no window manager",
                                                    {0, 0, 1600, 1000},
                                                    {},
                                                    true,
                                                    96,
                                                    CGlobalRect(0, 0, 1600, 1000)}),
                         StartCaseName);
