#pragma once

// The real editor application on a headless desktop: the editor's resource
// file as built, a fake USB transport with no instrument, and a temporary
// preferences folder (XDG_CONFIG_HOME). Tests either start it and drive the
// loop passes themselves, or run it whole (Run) and act from its idle passes.

#include "Vostrane/Core/windows/CABCWindow.h"
#include "gui/app/CEditorApp.h"
#include "platform/usb/CFakeUsbService.h"
#include "portable/File/CPrefManager.h"
#include "tests/sim/CAlertAnswerer.h"
#include "tests/support/CEditorDesktopTest.h"
#include "tests/support/CSaveAlertAnswerer.h"
#include "tests/support/CScopedEnv.h"
#include "tests/support/CTempFolder.h"
#include "tests/support/CTestEditorApp.h"
#include "usb/CUSBManager.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace NSEditorAppTest
{

using NSTestSupport::CTestEditorApp;

class EditorAppFixture : public NSTestSupport::CEditorDesktopTest
{
protected:
    void SetUp() override
    {
        InstallDesktop(22);
        CUSBManager::InstallServiceMaker(
            [](std::uint16_t, std::uint16_t)
            { return std::make_unique<NSPlatform::CFakeUsbService>(); });
        NSVostrane::gDeferredAlertID = 0;
        fAnswerer.emplace(*fSystem, fClock, 0, CAlertAnswerer::EButtons::kLeftOut);
    }

    void TearDown() override
    {
        NSVostrane::CABCWindow::CloseAll();
        EndApp();
        if (fResources.RefNum() != NSPlatform::CResourceManager::kNoFile)
            fResources.Close();
        CUSBManager::InstallServiceMaker(nullptr);
        fAnswerer.reset();
        UninstallDesktop();
    }

    // A new application on Q5Edit.rsrc as built, or on a resource file of the
    // test's own (see EditorResources); not started. Each idle pass closes
    // the alerts it shows (recorded by fAnswerer), runs fOnPass, then answers
    // a patch window's save alert from fSaveAnswerer's script.
    CTestEditorApp& MakeApp()
    {
        OpenEditorResources();
        return NewApp();
    }
    CTestEditorApp& MakeApp(std::vector<std::uint8_t> resources)
    {
        fResources.Open(std::move(resources));
        return NewApp();
    }

    // The application goes, with what answers its alerts.
    void EndApp()
    {
        fSaveAnswerer.reset();
        fEditor.reset();
        fOnPass = nullptr;
    }

    // The application of MakeApp on the resource file just opened.
    CTestEditorApp& NewApp()
    {
        NSVostrane::CApplicationStartupInfo info(
            CEditorApp::kApplicationName,
            NSVostrane::CApplication::GetFileSpecForCurrentApplication());
        fEditor = std::make_unique<CTestEditorApp>(&info);
        fEditor->fOnIdle = [this]
        {
            fAnswerer->Pass();
            if (fOnPass)
                fOnPass();
        };
        fSaveAnswerer.emplace(fEditor->fOnIdle);
        return *fEditor;
    }

    // Loop passes until one idles (bounded: the idle interval is a few
    // passes of the headless clock at most).
    void IdlePass()
    {
        const int before = fEditor->fIdleCount;
        for (int i = 0; i < 100 && fEditor->fIdleCount == before; ++i)
            fEditor->DriveCompleteEventLoop();
        ASSERT_NE(fEditor->fIdleCount, before) << "no idle pass";
    }

    // The preferences file the editor wrote, if any.
    std::optional<std::filesystem::path> PreferencesFile() const
    {
        for (auto const& entry : std::filesystem::recursive_directory_iterator(fConfig.Path()))
            if (entry.path().filename() == CPrefManager::kFileName)
                return entry.path();
        return std::nullopt;
    }

    CTempFolder fConfig;
    NSTestSupport::CScopedEnv fConfigHome{"XDG_CONFIG_HOME", fConfig.Path()};
    CTempFolder fDocuments;
    std::optional<CAlertAnswerer> fAnswerer;
    std::function<void()> fOnPass;
    std::unique_ptr<CTestEditorApp> fEditor;
    std::optional<NSTestSupport::CSaveAlertAnswerer> fSaveAnswerer;
};

} // namespace NSEditorAppTest
