/*
 * Sets up a headless desktop and a running application for each test, and offers application,
 * window and view doubles that record the calls reaching them. Tests script input through Input or
 * Click, let the event loop handle it with Pump, and then read the recorded lists. Nothing
 * scripted is seen by a window or view before a loop pass has run. Flags on the doubles choose how
 * they answer, such as refusing to close or throwing in an idle pass. TearDown takes windows,
 * application and desktop down in that order.
 */
#pragma once

// A headless desktop, a test clock and an application in its running state,
// for the tests of the application, windows and views.

#include "Vostrane/Core/app/CApplication.h"
#include "Vostrane/Core/files/CMacDiskMountInfo.h"
#include "Vostrane/Core/support/Exceptions.h"
#include "Vostrane/Core/views/CGroupView.h"
#include "Vostrane/Core/views/CWindowRootGroupView.h"
#include "Vostrane/Core/windows/CABCWindow.h"
#include "Vostrane/Core/windows/CDocumentWindow.h"
#include "platform/draw/CScreens.h"
#include "platform/window/headless/CHeadlessWindow.h"
#include "platform/window/headless/CHeadlessWindowSystem.h"
#include "tests/support/CHeadlessDesktopTest.h"
#include "tests/support/CRunningTestApplication.h"
#include "tests/support/OpenTestWindow.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace NSAppTest
{

using namespace NSVostrane;

// Records keys and disk mounts that get as far as the application, so a test can tell whether a
// window or view took them first.
class CTestApplication : public NSTestSupport::CRunningTestApplication
{
public:
    explicit CTestApplication(const CApplicationStartupInfo* info) : CRunningTestApplication(info)
    {
    }

    void Idle() override
    {
        // The base goes first, so its idle work is done and the pass is counted even when the
        // throw follows.
        CRunningTestApplication::Idle();
        if (fThrowInIdle)
            throw XBase();
    }
    // The key is copied, because the list outlives the call that passes the pointer.
    void HandleKeyDownUp(const CKeySpec* key) override { fKeys.push_back(*key); }
    bool SaveAllPriorToCloseAll() override { return fSaveAll; }
    void MacHandleDiskMount(const CMacDiskMountInfo* info) override
    {
        fDiskMounts.push_back(*info);
    }

    bool fThrowInIdle = false;
    // False stands for a save step that the user cancelled, which stops a quit before the windows
    // are asked.
    bool fSaveAll = true;
    std::vector<CKeySpec> fKeys;
    std::vector<CMacDiskMountInfo> fDiskMounts;
};

// A document window that records what reaches it.
class CTestWindow : public CDocumentWindow
{
public:
    explicit CTestWindow(const char* title = "Test",
                         EStyle style = CDocumentWindow::kGrowZoomDocumentStyle)
        : CDocumentWindow(style, title)
    {
    }

    bool IsCloseOK() override
    {
        // Counted before the answer is given, so a refusal counts as having been asked too.
        ++fCloseAsked;
        return fCloseOK;
    }
    void Click(const CClickSpec& spec) override
    {
        // Recorded before the base handles the click, so the entry is there whatever the base does
        // with it.
        fClicks.push_back(spec);
        CDocumentWindow::Click(spec);
    }
    void DoContextMenu(const CLocalPoint& point) override
    {
        fContextMenus.push_back(point);
        CDocumentWindow::DoContextMenu(point);
    }
    // The key is not handed on to the base, so a key recorded here does not also turn up in the
    // application's list.
    void HandleKeyDownUp(const CKeySpec* key) override { fKeys.push_back(*key); }

    bool fCloseOK = true;
    int fCloseAsked = 0;
    std::vector<CClickSpec> fClicks;
    std::vector<CLocalPoint> fContextMenus;
    std::vector<CKeySpec> fKeys;
};

// A view that records the calls it gets; its colour is drawn by the tests
// that paint.
class CRecordingView : public CView
{
public:
    // The log belongs to the test and may be shared by several views, with the name telling their
    // entries apart. It must outlive the view; null turns recording off.
    CRecordingView(CGroupView* parent, CLocalRect rect, std::string name,
                   std::vector<std::string>* log)
        : CView(parent), fName(std::move(name)), fLog(log)
    {
        *GetRectPtr() = rect;
    }

    void Click(const CClickSpec& spec) override
    {
        // The base runs first, so entries made while it handles the click come before "click" in
        // the log.
        CView::Click(spec);
        Record("click");
    }
    void Drop(const CDropSpec&) override { Record("drop"); }
    void Release() override { Record("release"); }
    void DoMouseWheel(u16, s16 delta, const CLocalPoint&) override
    {
        Record("wheel " + std::to_string(delta));
    }
    void HandleKeyDownUp(const CKeySpec*) override { Record("key"); }
    void HandleChangeRequests() override { Record("requests"); }
    void SetupState() override { Record("setup"); }
    void UpdateGraphics() override { Record("graphics"); }
    void Idle() override { Record("idle"); }
    void CaptureLost() override { Record("lost"); }
    void HandleFocusRecieved() override { Record("focus"); }
    void HandleFocusLost() override { Record("unfocus"); }

    void Record(const std::string& what)
    {
        // An entry is the view's name, a space and the call, such as "v wheel 120", which is what
        // tests search for.
        if (fLog != nullptr)
            fLog->push_back(fName + " " + what);
    }

    std::string fName;
    std::vector<std::string>* fLog;
};

class AppFixture : public NSTestSupport::CHeadlessDesktopTest
{
protected:
    void SetUp() override
    {
        InstallDesktop(22);
        fApp = NSTestSupport::CRunningTestApplication::Start<CTestApplication>("Test");
    }

    void TearDown() override
    {
        // Windows go while the application still exists, and the application goes before the
        // desktop it runs on.
        CABCWindow::CloseAll();
        fApp.reset();
        UninstallDesktop();
    }

    // Scripts input at the current time, or at a tick to come.
    void Input(const NSPlatform::SInputEvent& in, std::optional<std::uint32_t> tick = std::nullopt)
    {
        fSystem->Script(in, tick);
    }

    // Scripts a press and a release at the same point and the same tick. The coordinates count
    // from the corner of the window's client area.
    void Click(NSPlatform::CNativeWindow* window, int x, int y, std::uint8_t mods = 0,
               std::uint8_t button = NSPlatform::kInputLeftButton,
               std::optional<std::uint32_t> tick = std::nullopt)
    {
        const NSPlatform::SRect b = window->ClientBounds();
        NSPlatform::SInputEvent in;
        in.type = NSPlatform::SInputEvent::EType::kMouseButton;
        in.pressed = true;
        in.button = button;
        in.modifiers = mods;
        // A point takes the vertical value first. With client bounds starting at left 100 and top
        // 200, a click at x 20, y 30 becomes 230, 120.
        in.position = NSPlatform::SPoint{static_cast<std::int16_t>(b.top + y),
                                         static_cast<std::int16_t>(b.left + x)};
        Input(in, tick);
        in.pressed = false;
        Input(in, tick);
    }

    // Runs loop passes until no scripted input and no event is left (at most
    // `passes`).
    void Pump(int passes = 20)
    {
        // The number of passes is fixed: all of them run even if nothing is left to handle.
        for (int i = 0; i < passes; ++i)
            fApp->DriveCompleteEventLoop();
    }

    // The window belongs to the window list: the closing pass (or TearDown)
    // deletes it.
    CTestWindow* OpenWindow(const char* title = "Test", s16 left = 100, s16 top = 100,
                            s16 width = 300, s16 height = 200)
    {
        return NSTestSupport::OpenTestWindow(std::make_unique<CTestWindow>(title), left, top, width,
                                             height);
    }

    // A test may reset this early to build an application of its own; the reset in TearDown then
    // does nothing.
    std::unique_ptr<CTestApplication> fApp;
};

} // namespace NSAppTest
