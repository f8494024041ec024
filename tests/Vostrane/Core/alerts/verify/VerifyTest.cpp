// The failed internal check: the framework alert 10004 of the application's
// resource file (whatever file is current), answered through the desktop's
// input; the "Debug" answer and an alert that cannot be shown log and go on.
#include "Vostrane/Core/alerts/Verify.h"
#include "Vostrane/Core/alerts/CResourceAlert.h"
#include "Vostrane/Core/app/CApplication.h"
#include "Vostrane/Core/controls/CPushButtonView.h"
#include "Vostrane/Core/views/CStaticTextView.h"
#include "Vostrane/Core/windows/CABCWindow.h"
#include "platform/resources/CResourceFileWriter.h"
#include "platform/resources/CResourceManager.h"
#include "platform/window/SInputEvent.h"
#include "platform/window/headless/CHeadlessWindowSystem.h"
#include "tests/support/BuildPaths.h"
#include "tests/support/CHeadlessDesktopTest.h"
#include "tests/support/CRunningTestApplication.h"
#include "tests/support/CScriptedViewClick.h"
#include "tools/rescomp/CResourceCompiler.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

namespace
{

using namespace NSVostrane;
using NSPlatform::CResourceManager;

using CVerifyApplication = NSTestSupport::CRunningTestApplication;

// A running application over its own resource file (the framework's
// resources, or none), then another, empty, resource file made current, as
// code that reads a document's resources leaves it.
class VerifyTest : public NSTestSupport::CHeadlessDesktopTest
{
protected:
    void SetUp() override
    {
        InstallDesktop();
        fSaved = CResourceManager::Current();
    }
    void TearDown() override
    {
        CABCWindow::CloseAll();
        fApp.reset();
        CResourceManager::Close(fOther);
        CResourceManager::Close(fOwn);
        if (CResourceManager::IsOpen(fSaved))
            CResourceManager::Use(fSaved);
        UninstallDesktop();
    }

    void Start(bool withAlerts)
    {
        NSRescomp::CResourceCompiler compiler;
        if (withAlerts)
            compiler.AddSourceFile(std::string(NSTestSupport::SourceDir()) +
                                   "/resources/framework/framework.rdef");
        fOwn = CResourceManager::OpenFromBytes(compiler.Bytes());
        CResourceManager::Use(fOwn);
        fApp = NSTestSupport::CRunningTestApplication::Start<CVerifyApplication>("Verify");
        fOther = CResourceManager::OpenFromBytes(NSPlatform::CResourceFileWriter().Bytes());
        CResourceManager::Use(fOther);
    }

    // At the alert's first idle pass: keep its text, then click its button
    // `push` through the desktop's input.
    void AnswerWith(std::size_t push)
    {
        fApp->fOnIdle = [this, push]
        {
            CResourceAlert* box = nullptr;
            for (u16 i = 0; i < CABCWindow::CountWindows() && box == nullptr; ++i)
                box = dynamic_cast<CResourceAlert*>(CABCWindow::GetEnumWindow(i));
            if (box == nullptr || !fShownText.empty())
                return;
            char text[CStaticTextView::kMaxStringLength + 1] = {};
            box->GetText(0)->GetString(text);
            fShownText = text;
            NSTestSupport::CScriptedViewClick::Script(*fSystem, fClock, *box->GetButton(push));
        };
    }

    std::string Verify(const char* file, unsigned line)
    {
        testing::internal::CaptureStderr();
        _Verify(file, line);
        return testing::internal::GetCapturedStderr();
    }

    std::int16_t fSaved = CResourceManager::kNoFile;
    std::int16_t fOwn = CResourceManager::kNoFile;
    std::int16_t fOther = CResourceManager::kNoFile;
    std::unique_ptr<CVerifyApplication> fApp;
    std::string fShownText;
};

TEST_F(VerifyTest, TheAlertShowsTheFileAndLineFromTheApplicationsResources)
{
    Start(true);
    AnswerWith(0);
    EXPECT_EQ(Verify("CPatch.cpp", 42), "");
    EXPECT_EQ(fShownText, "Verify failed: CPatch.cpp, line 42");
    EXPECT_EQ(CResourceManager::Current(), fOther);
}

TEST_F(VerifyTest, TheDebuggerAnswerLogsAndGoesOn)
{
    Start(true);
    AnswerWith(1);
    EXPECT_EQ(Verify("CModule.cpp", 7), "Verify failed: CModule.cpp, line 7\n");
    EXPECT_EQ(fShownText, "Verify failed: CModule.cpp, line 7");
    EXPECT_EQ(CResourceManager::Current(), fOther);
}

TEST_F(VerifyTest, AnAlertThatCannotBeShownLogsAndNeverThrows)
{
    Start(false);
    std::string logged;
    EXPECT_NO_THROW(logged = Verify("CPanel.cpp", 100000));
    EXPECT_EQ(logged, "Verify failed: CPanel.cpp, line 100000\n");
    EXPECT_EQ(CResourceManager::Current(), fOther);
    EXPECT_EQ(CABCWindow::CountWindows(), 0);
}

} // namespace
