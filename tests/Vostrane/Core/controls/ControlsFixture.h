#pragma once

// A headless desktop, a test clock, an application in its running state and
// one document window, for the tests of the framework's standard controls.

#include "Vostrane/Core/app/CApplication.h"
#include "Vostrane/Core/views/CSolidColorGroupView.h"
#include "Vostrane/Core/views/CWindowRootGroupView.h"
#include "Vostrane/Core/windows/CABCWindow.h"
#include "Vostrane/Core/windows/CDocumentWindow.h"
#include "platform/draw/CScreens.h"
#include "platform/draw/CSurface.h"
#include "platform/window/CNativeWindow.h"
#include "platform/window/headless/CHeadlessWindowSystem.h"
#include "tests/support/CHeadlessDesktopTest.h"
#include "tests/support/CRunningTestApplication.h"
#include "tests/support/OpenTestWindow.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>

namespace NSControlsTest
{

using namespace NSVostrane;

using CTestApplication = NSTestSupport::CRunningTestApplication;

class CTestWindow : public CDocumentWindow
{
public:
    explicit CTestWindow(const char* title = "Test")
        : CDocumentWindow(CDocumentWindow::kGrowZoomDocumentStyle, title)
    {
    }
    ~CTestWindow() override
    {
        if (fDeleted != nullptr)
            *fDeleted = true;
    }
    bool* fDeleted = nullptr;
};

class ControlsFixture : public NSTestSupport::CHeadlessDesktopTest
{
protected:
    void SetUp() override
    {
        InstallDesktop(22);
        fApp = NSTestSupport::CRunningTestApplication::Start<CTestApplication>("Test");
        fWindow = OpenWindow();
        fBackdrop = NSTestSupport::MakeWhiteBackdrop(*fWindow, 320, 240);
        Pump(3);
    }

    void TearDown() override
    {
        fApp->fOnIdle = nullptr;
        if (CABCWindow::IsWindow(fWindow))
            fBackdrop.reset();
        CABCWindow::CloseAll();
        fApp.reset();
        UninstallDesktop();
    }

    // The window belongs to the window list: the closing pass (or TearDown)
    // deletes it.
    CTestWindow* OpenWindow(const char* title = "Test", s16 left = 100, s16 top = 100,
                            s16 width = 320, s16 height = 240)
    {
        return NSTestSupport::OpenTestWindow(std::make_unique<CTestWindow>(title), left, top, width,
                                             height);
    }

    // A white group filling the window: the parent of the views under test.
    CGroupView* Root() const { return fBackdrop.get(); }

    // Loop passes: events, drawing and idle.
    void Pump(int passes = 10)
    {
        for (int i = 0; i < passes; ++i)
            fApp->DriveCompleteEventLoop();
    }

    // The update pass of the setup cycle, then the window drawn.
    void Update()
    {
        fApp->ForceInvalidate();
        fWindow->ForcePaint();
    }

    NSPlatform::SColor Pixel(int x, int y) const
    {
        return fWindow->GetNative()->Surface().GetPixel(x, y);
    }
    static NSPlatform::SColor Of(const CRGBColor& c)
    {
        NSPlatform::CSurface one(1, 1, 32);
        one.SetPixel(0, 0, c.MacGetRGBColor());
        return one.GetPixel(0, 0);
    }
    bool IsPending(int x, int y) const
    {
        return fWindow->GetNative()->UpdateRegion().ContainsPoint(x, y);
    }
    void ClearPending()
    {
        fWindow->GetNative()->Validate(
            NSPlatform::CBandRegion(fWindow->GetNative()->Surface().Bounds()));
    }

    std::unique_ptr<CTestApplication> fApp;
    CTestWindow* fWindow = nullptr;
    std::unique_ptr<CSolidColorGroupView> fBackdrop;
};

} // namespace NSControlsTest
