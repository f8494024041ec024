#pragma once

// A headless desktop, a test clock, an application in its running state and
// one document window, for the tests of the framework's standard controls.

#include "Vostrane/Core/CABCWindow.h"
#include "Vostrane/Core/CApplication.h"
#include "Vostrane/Core/CDocumentWindow.h"
#include "Vostrane/Core/CSolidColorGroupView.h"
#include "Vostrane/Core/CWindowRootGroupView.h"
#include "platform/clock/CHeadlessClock.h"
#include "platform/draw/CScreens.h"
#include "platform/draw/CSurface.h"
#include "platform/window/CNativeWindow.h"
#include "platform/window/headless/CHeadlessWindowSystem.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>

namespace NSControlsTest
{

using namespace NSVostrane;

class CTestApplication : public CApplication
{
public:
    explicit CTestApplication(const CApplicationStartupInfo* info) : CApplication(info) {}

    void StartRunning()
    {
        Initialize();
        SetRunState(kRunningEventLoop);
    }
    // Runs the test's hook once per idle pass.
    void Idle() override
    {
        CApplication::Idle();
        ++fIdleCount;
        if (fOnIdle)
            fOnIdle();
    }

    int fIdleCount = 0;
    std::function<void()> fOnIdle;
};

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

class ControlsFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        NSPlatform::CClock::Install(&fClock);
        fSystem = std::make_unique<NSPlatform::CHeadlessWindowSystem>(fClock);
        NSPlatform::CWindowSystem::Install(fSystem.get());
        NSPlatform::SScreenDevice main;
        main.bounds = NSPlatform::SPixelRect{0, 0, 1024, 768};
        main.isMain = true;
        NSPlatform::CScreens::SetDevices({main});
        NSPlatform::CScreens::SetMenuBarHeight(22);
        CApplicationStartupInfo info("Test", CApplication::GetFileSpecForCurrentApplication());
        fApp = std::make_unique<CTestApplication>(&info);
        fApp->StartRunning();
        fWindow = OpenWindow();
        fBackdrop = std::make_unique<CSolidColorGroupView>(fWindow->GetRootView());
        fBackdrop->SetBackgroundColor(CRGBColor::kWhite);
        const CLocalRect all(0, 0, 320, 240);
        fBackdrop->Position(&all);
        Pump(3);
    }

    void TearDown() override
    {
        fApp->fOnIdle = nullptr;
        if (CABCWindow::IsWindow(fWindow))
            fBackdrop.reset();
        CABCWindow::CloseAll();
        fApp.reset();
        NSPlatform::CWindowSystem::Install(nullptr);
        fSystem.reset();
        NSPlatform::CClock::Install(nullptr);
    }

    // The window belongs to the window list: the closing pass (or TearDown)
    // deletes it.
    CTestWindow* OpenWindow(const char* title = "Test", s16 left = 100, s16 top = 100,
                            s16 width = 320, s16 height = 240)
    {
        CTestWindow* window = std::make_unique<CTestWindow>(title).release();
        CGlobalRect client(left, top, static_cast<s16>(left + width),
                           static_cast<s16>(top + height));
        CGlobalRect frame;
        window->ClientToFrame(&client, &frame);
        window->PrimeAtPos(&frame);
        return window;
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

    NSPlatform::CHeadlessClock fClock;
    std::unique_ptr<NSPlatform::CHeadlessWindowSystem> fSystem;
    std::unique_ptr<CTestApplication> fApp;
    CTestWindow* fWindow = nullptr;
    std::unique_ptr<CSolidColorGroupView> fBackdrop;
};

} // namespace NSControlsTest
