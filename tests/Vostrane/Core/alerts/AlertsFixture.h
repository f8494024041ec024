#pragma once

// A headless desktop, a test clock, the framework's own resources (the alert
// box layout and the framework alerts) with a few alert strings, and a
// running application whose idle runs a step of the test, so that a test can
// look at a box and answer it from inside the modal loop.

#include "Vostrane/Core/app/CApplication.h"
#include "Vostrane/Core/menus/CMenuBar.h"
#include "Vostrane/Core/views/CView.h"
#include "Vostrane/Core/windows/CABCWindow.h"
#include "platform/window/CNativeWindow.h"
#include "platform/window/SInputEvent.h"
#include "tests/support/BuildPaths.h"
#include "tests/support/CHeadlessDesktopTest.h"
#include "tests/support/CRunningTestApplication.h"
#include "tests/support/CScriptedViewClick.h"
#include "tests/support/CTestResourceFile.h"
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

class CAlertsApplication : public NSTestSupport::CRunningTestApplication
{
public:
    explicit CAlertsApplication(const CApplicationStartupInfo* info) : CRunningTestApplication(info)
    {
    }
    CMenuBar* GetMenuBar() override { return fMenuBar; }

    // Observed; none unless a test gives one.
    CMenuBar* fMenuBar = nullptr;
};

class AlertsFixture : public NSTestSupport::CHeadlessDesktopTest
{
protected:
    void SetUp() override
    {
        InstallDesktop();

        NSRescomp::CResourceCompiler compiler;
        compiler.AddSourceFile(std::string(NSTestSupport::SourceDir()) +
                               "/resources/framework/framework.rdef");
        compiler.AddSource("strings.rdef", kAlertStrings);
        fResources.Open(compiler.Bytes());

        fApp = NSTestSupport::CRunningTestApplication::Start<CAlertsApplication>("Alerts");
    }

    void TearDown() override
    {
        CABCWindow::CloseAll();
        fApp.reset();
        fResources.Close();
        UninstallDesktop();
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
        NSTestSupport::CScriptedViewClick::Script(*fSystem, fClock, *view);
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

    NSTestSupport::CTestResourceFile fResources;
    std::unique_ptr<CAlertsApplication> fApp;
    bool fAnswered = false;
    int fIdlesAfterAnswer = 0;
};

} // namespace NSAlertsTest
