#pragma once

// A headless desktop with a menu bar of 22 pixels on a 1024 x 768 main
// screen, a test clock and an application in its running state, with
// helpers to open documents, dialogs and floating windows and to script
// the user's input.

#include "Vostrane/Core/app/CApplication.h"
#include "Vostrane/Core/app/CKeySpec.h"
#include "Vostrane/Core/views/CGroupView.h"
#include "Vostrane/Core/views/CWindowRootGroupView.h"
#include "Vostrane/Core/windows/CABCWindow.h"
#include "Vostrane/Core/windows/CDocumentWindow.h"
#include "Vostrane/Core/windows/CFloaterWindow.h"
#include "platform/draw/CScreens.h"
#include "platform/window/CNativeWindow.h"
#include "platform/window/headless/CHeadlessWindowSystem.h"
#include "tests/support/CHeadlessDesktopTest.h"
#include "tests/support/CRunningTestApplication.h"
#include "tests/support/OpenTestWindow.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

// Rectangles compared and printed by the expectations of these tests.
namespace NSVostrane
{
inline bool operator==(const CGlobalRect& a, const CGlobalRect& b)
{
    return a.IsEqual(b);
}
inline void PrintTo(const CGlobalRect& r, std::ostream* os)
{
    *os << "(" << r.fLeft << ", " << r.fTop << ", " << r.fRight << ", " << r.fBottom << ")";
}
} // namespace NSVostrane

namespace NSFloatersTest
{

using namespace NSVostrane;

constexpr s16 kMenuBarHeight = 22;
constexpr u32 kCloseCommand = 0x636C6F73;

class CTestApplication : public CApplication
{
public:
    explicit CTestApplication(const CApplicationStartupInfo* info) : CApplication(info)
    {
        SetCloseMenuCommandID(kCloseCommand);
    }

    void StartRunning()
    {
        Initialize();
        SetRunState(kRunningEventLoop);
    }
    void HandleKeyDownUp(const CKeySpec*) override { ++fKeys; }

    int fKeys = 0;
};

// A view that may take the keyboard focus and counts what reaches it.
class CFocusView : public CView
{
public:
    CFocusView(CGroupView* parent, CLocalRect rect) : CView(parent)
    {
        *GetRectPtr() = rect;
        SetCanHaveFocus(true);
    }

    void HandleKeyDownUp(const CKeySpec*) override { ++fKeys; }
    void HandleFocusLost() override { ++fFocusLost; }

    int fKeys = 0;
    int fFocusLost = 0;
};

// A floating window with one focusable view across its top-left 100 x 50.
class CTestFloater : public CFloaterWindow
{
public:
    explicit CTestFloater(const char* title = "Palette", bool resizable = false)
        : CFloaterWindow(title, resizable), fView(GetRootView(), CLocalRect(0, 0, 100, 50))
    {
    }

    CFocusView fView;
};

// A document window with one focusable view across its top-left 100 x 50.
class CTestDocument : public CDocumentWindow
{
public:
    explicit CTestDocument(const char* title = "Document")
        : CDocumentWindow(CDocumentWindow::kGrowZoomDocumentStyle, title),
          fView(GetRootView(), CLocalRect(0, 0, 100, 50))
    {
    }

    void GetMinMaxSize(s16* minWidth, s16* minHeight, s16* maxWidth, s16* maxHeight) override
    {
        CDocumentWindow::GetMinMaxSize(minWidth, minHeight, maxWidth, maxHeight);
        *minHeight = fMinHeight;
    }

    CFocusView fView;
    s16 fMinHeight = 60;
};

class FloatersFixture : public NSTestSupport::CHeadlessDesktopTest
{
protected:
    void SetUp() override
    {
        InstallDesktop(kMenuBarHeight);
        fApp = NSTestSupport::CRunningTestApplication::Start<CTestApplication>("Test");
    }

    void TearDown() override
    {
        CABCWindow::CloseAll();
        fApp.reset();
        UninstallDesktop();
    }

    // Shows the window with its client rectangle at (left, top), width x
    // height. The window list owns it.
    template <class TWindow>
    TWindow* Show(TWindow* window, s16 left, s16 top, s16 width, s16 height)
    {
        return NSTestSupport::ShowWithContentAt(window, left, top, width, height);
    }

    CTestDocument* OpenDocument(s16 left = 100, s16 top = 200, s16 width = 300, s16 height = 200)
    {
        return Show(CABCWindow::Adopt(std::make_unique<CTestDocument>()), left, top, width, height);
    }

    CTestFloater* OpenFloater(s16 left = 600, s16 top = 300, s16 width = 200, s16 height = 150)
    {
        return Show(CABCWindow::Adopt(std::make_unique<CTestFloater>()), left, top, width, height);
    }

    static CGlobalRect Frame(const CABCWindow* window)
    {
        CGlobalRect frame;
        window->GetFrameRect(&frame);
        return frame;
    }

    // A click at a point of the window's content, handled by the event loop.
    void Click(const CABCWindow* window, int x, int y)
    {
        const NSPlatform::SRect b = window->GetNative()->ClientBounds();
        NSPlatform::SInputEvent in;
        in.type = NSPlatform::SInputEvent::EType::kMouseButton;
        in.pressed = true;
        in.button = NSPlatform::kInputLeftButton;
        in.position = NSPlatform::SPoint{static_cast<std::int16_t>(b.top + y),
                                         static_cast<std::int16_t>(b.left + x)};
        fSystem->Script(in);
        in.pressed = false;
        fSystem->Script(in);
        Pump();
    }

public:
    // The window manager moves the window's content to (left, top).
    void Drag(const CABCWindow* window, s16 left, s16 top)
    {
        NSPlatform::SInputEvent in;
        in.type = NSPlatform::SInputEvent::EType::kMoved;
        in.window = window->GetNative();
        in.position = NSPlatform::SPoint{top, left};
        fSystem->Script(in);
        Pump();
    }

    // The A key typed.
    void Type()
    {
        NSPlatform::SInputEvent in;
        in.type = NSPlatform::SInputEvent::EType::kKey;
        in.pressed = true;
        in.key = 4;
        in.text = "a";
        fSystem->Script(in);
        in.pressed = false;
        in.text.clear();
        fSystem->Script(in);
        Pump();
    }

protected:
    void Pump(int passes = 10)
    {
        for (int i = 0; i < passes; ++i)
            fApp->DriveCompleteEventLoop();
    }

    std::unique_ptr<CTestApplication> fApp;
};

} // namespace NSFloatersTest
