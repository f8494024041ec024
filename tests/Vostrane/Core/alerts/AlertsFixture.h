#pragma once

// A headless desktop, a test clock, the framework's own resources (the alert
// box layout and the framework alerts) with a few alert strings, and a
// running application whose idle runs a step of the test, so that a test can
// look at a box and answer it from inside the modal loop.

#include "Vostrane/Core/CABCWindow.h"
#include "Vostrane/Core/CApplication.h"
#include "Vostrane/Core/CMenuBar.h"
#include "Vostrane/Core/CView.h"
#include "platform/clock/CHeadlessClock.h"
#include "platform/draw/CPort.h"
#include "platform/draw/CScreens.h"
#include "platform/resources/CResourceManager.h"
#include "platform/window/CNativeWindow.h"
#include "platform/window/SInputEvent.h"
#include "platform/window/headless/CHeadlessWindowSystem.h"
#include "tools/rescomp/CResourceCompiler.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace NSAlertsTest
{

using namespace NSVostrane;

// Alert strings of resource 300: text ids 500300001 and up.
inline const char* kAlertStrings = R"(VALR 300 {
    1 "[WARN][Convert File]File will be converted to new format.[Cancel][OK]"
    2 "[STOP]Could not open ^0 (^0).[OK]"
})";

constexpr std::uint16_t kReturnUsage = 40;
constexpr std::uint16_t kEscapeUsage = 41;

class CAlertsApplication : public CApplication
{
public:
    explicit CAlertsApplication(const CApplicationStartupInfo* info) : CApplication(info) {}
    void StartRunning()
    {
        Initialize();
        SetRunState(kRunningEventLoop);
    }
    void Idle() override
    {
        CApplication::Idle();
        if (fOnIdle)
            fOnIdle();
    }
    CMenuBar* GetMenuBar() override { return fMenuBar; }

    std::function<void()> fOnIdle;
    // Observed; none unless a test gives one.
    CMenuBar* fMenuBar = nullptr;
};

class AlertsFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        NSPlatform::CClock::Install(&fClock);
        fSystem = std::make_unique<NSPlatform::CHeadlessWindowSystem>(fClock);
        NSPlatform::CWindowSystem::Install(fSystem.get());
        fSavedScreens = NSPlatform::CScreens::Devices();
        NSPlatform::SScreenDevice main;
        main.bounds = NSPlatform::SPixelRect{0, 0, 1024, 768};
        main.isMain = true;
        NSPlatform::CScreens::SetDevices({main});

        NSRescomp::CResourceCompiler compiler;
        compiler.AddSourceFile(std::string(Q5_SOURCE_DIR) + "/resources/framework/framework.rdef");
        compiler.AddSource("strings.rdef", kAlertStrings);
        fSavedResources = NSPlatform::CResourceManager::Current();
        fResources = NSPlatform::CResourceManager::OpenFromBytes(compiler.Bytes());
        NSPlatform::CResourceManager::Use(fResources);

        CApplicationStartupInfo info("Alerts", CApplication::GetFileSpecForCurrentApplication());
        fApp = std::make_unique<CAlertsApplication>(&info);
        fApp->StartRunning();
    }

    void TearDown() override
    {
        CABCWindow::CloseAll();
        fApp.reset();
        NSPlatform::CPort::SetCurrent(nullptr);
        NSPlatform::CResourceManager::Close(fResources);
        if (NSPlatform::CResourceManager::IsOpen(fSavedResources))
            NSPlatform::CResourceManager::Use(fSavedResources);
        NSPlatform::CScreens::SetDevices(fSavedScreens);
        NSPlatform::CWindowSystem::Install(nullptr);
        fSystem.reset();
        NSPlatform::CClock::Install(nullptr);
    }

    // The first window of that class on the window list, or null.
    template <class T> static T* Find()
    {
        for (u16 i = 0; i < CABCWindow::CountWindows(); ++i)
        {
            if (auto* window = dynamic_cast<T*>(CABCWindow::GetEnumWindow(i)))
                return window;
        }
        return nullptr;
    }

    // At the first idle pass that finds a T on the window list: look at it,
    // then let `answer` script the user's answer. A box still there after
    // many passes is closed without an answer, so that a broken answer fails
    // the test instead of hanging it.
    template <class T> void AtFirstIdle(std::function<void(T*)> answer)
    {
        fApp->fOnIdle = [this, answer]
        {
            T* box = Find<T>();
            if (box == nullptr)
                return;
            if (fAnswered)
            {
                if (++fIdlesAfterAnswer > 1000)
                    box->MarkForClosing();
                return;
            }
            fAnswered = true;
            answer(box);
        };
    }

    // A click (press and release) in the middle of the view, through the
    // desktop's input.
    void ClickView(const CView* view)
    {
        const CLocalRect r = view->GetRect();
        s16 h = 0, v = 0;
        view->GetMotherWindow()->MacLocalToGlobal(static_cast<s16>((r.fLeft + r.fRight) / 2),
                                                  static_cast<s16>((r.fTop + r.fBottom) / 2), &h,
                                                  &v);
        NSPlatform::SInputEvent in;
        in.type = NSPlatform::SInputEvent::EType::kMouseButton;
        in.button = NSPlatform::kInputLeftButton;
        in.pressed = true;
        in.position = NSPlatform::SPoint{v, h};
        fSystem->Script(in);
        in.pressed = false;
        fSystem->Script(in, fClock.Ticks() + 2);
    }

    // A key press and its release, `delay` ticks from now.
    void TypeKey(std::uint16_t usage, std::uint32_t delay = 0)
    {
        NSPlatform::SInputEvent in;
        in.type = NSPlatform::SInputEvent::EType::kKey;
        in.pressed = true;
        in.key = usage;
        fSystem->Script(in, fClock.Ticks() + delay);
        in.pressed = false;
        fSystem->Script(in, fClock.Ticks() + delay + 1);
    }

    NSPlatform::CHeadlessClock fClock;
    std::unique_ptr<NSPlatform::CHeadlessWindowSystem> fSystem;
    std::vector<NSPlatform::SScreenDevice> fSavedScreens;
    std::int16_t fSavedResources = NSPlatform::CResourceManager::kNoFile;
    std::int16_t fResources = NSPlatform::CResourceManager::kNoFile;
    std::unique_ptr<CAlertsApplication> fApp;
    bool fAnswered = false;
    int fIdlesAfterAnswer = 0;
};

} // namespace NSAlertsTest
