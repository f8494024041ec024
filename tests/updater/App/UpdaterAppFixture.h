#pragma once

// The updater program on a headless desktop: its real resource sources
// compiled with an image made by the fixture builder, the fake USB
// transport with the simulated instrument at its far end, and one clock for
// the program and the instrument. Each pass is one turn of the real event
// loop (events, idle), after which the instrument acts on the time that
// passed.

#include "Vostrane/Core/alerts/CAlertBox.h"
#include "Vostrane/Core/controls/CPushButtonView.h"
#include "Vostrane/Core/views/CStaticTextView.h"
#include "Vostrane/Core/windows/CABCWindow.h"
#include "messages/stream/CRC.h"
#include "platform/clock/CHeadlessClock.h"
#include "platform/draw/CPort.h"
#include "platform/draw/CScreens.h"
#include "platform/resources/CResourceManager.h"
#include "platform/usb/CFakeUsbService.h"
#include "platform/window/SInputEvent.h"
#include "platform/window/headless/CHeadlessWindowSystem.h"
#include "tests/sim/CSimInstrument.h"
#include "tests/support/BuildPaths.h"
#include "tests/support/CHeadlessDesktopTest.h"
#include "tools/osimage/COSImageBuilder.h"
#include "tools/rescomp/CResourceCompiler.h"
#include "updater/Portable/CBaseApp.h"
#include "updater/Portable/CMainWindow.h"
#include "updater/Portable/CUSBHandler.h"
#include "updater/Portable/UpdaterState.h"
#include "usb/CUSBManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace NSUpdaterAppTest
{

using namespace NSVostrane;

// The updater's application, started as Run starts it, but driven one loop
// pass at a time by the test.
class CTestUpdaterApp : public CBaseApp
{
public:
    explicit CTestUpdaterApp(const CApplicationStartupInfo* info) : CBaseApp(info) {}

    void StartRunning()
    {
        Initialize();
        SetRunState(kRunningEventLoop);
    }
    // Run's end: the loop has quit, the clean-up follows.
    void Finish() { CleanUp(); }

    void Idle() override
    {
        CBaseApp::Idle();
        if (fOnIdle)
            fOnIdle();
    }

    // Runs after each idle pass, modal loops included.
    std::function<void()> fOnIdle;
};

inline std::string Hex(const std::vector<std::uint8_t>& bytes)
{
    static const char kDigits[] = "0123456789ABCDEF";
    std::string text;
    for (const std::uint8_t b : bytes)
    {
        text += kDigits[b >> 4];
        text += kDigits[b & 15];
        text += ' ';
    }
    return text;
}

// The text a static text view will show.
inline std::string TextOf(const CStaticTextView& view)
{
    std::vector<char> text(CStaticTextView::kMaxStringLength + 1);
    view.GetString(text.data());
    return text.data();
}

inline std::string TitleOf(const CPushButtonView& button)
{
    char title[256] = {};
    button.GetTitle(title);
    return title;
}

class UpdaterAppFixture : public NSTestSupport::CHeadlessDesktopTest
{
protected:
    static constexpr std::uint32_t kPassLimit = 3000;

    void SetUp() override
    {
        // The simulated instrument checks the editor's framing with the
        // editor's table.
        CRC_Init();
        InstallDesktop(22);
        CUSBManager::InstallServiceMaker(
            [this](std::uint16_t, std::uint16_t) -> std::unique_ptr<NSPlatform::CUsbService>
            {
                if (!fUsbWorks)
                    return nullptr;
                auto service = std::make_unique<NSPlatform::CFakeUsbService>();
                fService = service.get();
                if (fAttachedAtStart)
                    fSim.PlugInto(*fService, false);
                return service;
            });
    }

    void TearDown() override
    {
        if (fApp)
        {
            CABCWindow::CloseAll();
            fApp.reset();
        }
        if (fResources != NSPlatform::CResourceManager::kNoFile)
            NSPlatform::CResourceManager::Close(fResources);
        if (NSPlatform::CResourceManager::IsOpen(fSavedResources))
            NSPlatform::CResourceManager::Use(fSavedResources);
        CUSBManager::InstallServiceMaker(nullptr);
        UninstallDesktop();
    }

    // The program's resource file: its own sources and the framework's, and
    // an image (none: the file holds neither image nor boot data).
    void UseResources(const std::vector<std::uint8_t>* image)
    {
        NSRescomp::CResourceCompiler compiler;
        for (const char* source :
             {"/resources/updater/application.rdef", "/resources/updater/window.rdef",
              "/resources/updater/texts.rdef", "/resources/framework/framework.rdef"})
            compiler.AddSourceFile(std::string(NSTestSupport::SourceDir()) + source);
        if (image != nullptr)
            compiler.AddSource("image.rdef", "ZVQ5 128 { bytes \"" + Hex(*image) +
                                                 "\" }\nBOOT 128 { bytes \"" +
                                                 Hex(COSImageBuilder::BootData()) + "\" }\n");
        fSavedResources = NSPlatform::CResourceManager::Current();
        fResources = NSPlatform::CResourceManager::OpenFromBytes(compiler.Bytes());
        NSPlatform::CResourceManager::Use(fResources);
    }

    // Starts the program with the image (none: no image resources).
    void Start(const std::vector<std::uint8_t>* image)
    {
        UseResources(image);
        CApplicationStartupInfo info(CBaseApp::kApplicationName,
                                     CApplication::GetFileSpecForCurrentApplication());
        fApp = std::make_unique<CTestUpdaterApp>(&info);
        fApp->StartRunning();
    }

    // The instrument runs its boot loader (mode 1) or an operating system.
    void SetInstrument(std::uint8_t mode, std::uint16_t osVersion = 130)
    {
        NSSim::SVersionRecord record;
        record.fMode = mode;
        record.fOsVersion = osVersion;
        fSim.SetVersionRecord(record);
    }

    void PlugIn() { fSim.PlugInto(*fService); }

    // One turn of the event loop, then the instrument's turn.
    void Pass()
    {
        fApp->DriveCompleteEventLoop();
        fSim.Run();
    }
    // Passes until the condition holds (checked before each pass); false
    // when it still does not after kPassLimit passes.
    bool RunUntil(const std::function<bool()>& condition)
    {
        for (std::uint32_t i = 0; i < kPassLimit; ++i)
        {
            if (condition())
                return true;
            Pass();
        }
        return condition();
    }
    bool RunUntilState(EUpdaterRunState state)
    {
        return RunUntil([state] { return GetUpdaterRunState() == state; });
    }
    // The instrument arrives and answers its identity.
    bool Connect()
    {
        PlugIn();
        return RunUntil([] { return gState == kURSUpdate || gState == kURSOS; });
    }

    CMainWindow& Window()
    {
        CMainWindow* window = fApp->GetMainWindow();
        if (window == nullptr)
            throw std::runtime_error("the updater's window is gone");
        return *window;
    }

    // A click of the left button on the middle of a view of the window, as
    // the desktop delivers it.
    void Click(const CView& view) { ClickAt(&Window(), view); }
    void ClickAt(const CABCWindow* window, const CView& view)
    {
        const CLocalRect r = view.GetRect();
        s16 x = 0;
        s16 y = 0;
        window->MacLocalToGlobal(static_cast<s16>((r.fLeft + r.fRight) / 2),
                                 static_cast<s16>((r.fTop + r.fBottom) / 2), &x, &y);
        NSPlatform::SInputEvent in;
        in.type = NSPlatform::SInputEvent::EType::kMouseButton;
        in.button = NSPlatform::kInputLeftButton;
        in.position = NSPlatform::SPoint{y, x};
        in.pressed = true;
        fSystem->Script(in);
        in.pressed = false;
        fSystem->Script(in);
    }

    // Every alert box that shows is answered with a click on its button
    // `button` (0 is the default, the script's last button); its first text
    // is recorded in fAlerts (without the spaces the box may end it with).
    void AnswerAlerts(int button)
    {
        fApp->fOnIdle = [this, button]
        {
            if (fAnswered != nullptr && !CABCWindow::IsWindow(fAnswered))
                fAnswered = nullptr;
            for (u16 i = 0; i < CABCWindow::CountWindows(); ++i)
            {
                auto* box = dynamic_cast<CAlertBox*>(CABCWindow::GetEnumWindow(i));
                if (box == nullptr)
                    continue;
                if (box == fAnswered)
                {
                    // A click that did not answer fails the test instead of
                    // hanging it in the alert's loop.
                    if (++fIdlesAfterAnswer > 1000)
                        box->MarkForClosing();
                    continue;
                }
                fAnswered = box;
                fIdlesAfterAnswer = 0;
                std::string text = TextOf(*box->GetText(0));
                text.erase(text.find_last_not_of(' ') + 1);
                fAlerts.push_back(text);
                ClickAt(box, *box->GetButton(button));
            }
        };
    }

    // The desktop's close button of the window.
    void CloseBox()
    {
        NSPlatform::SInputEvent in;
        in.type = NSPlatform::SInputEvent::EType::kCloseBox;
        in.window = Window().GetNative();
        fSystem->Script(in);
    }

    CSimClock fSimClock{fClock};
    CSimInstrument fSim{fSimClock};
    std::int16_t fSavedResources = NSPlatform::CResourceManager::kNoFile;
    std::int16_t fResources = NSPlatform::CResourceManager::kNoFile;
    NSPlatform::CFakeUsbService* fService = nullptr;
    // The first texts of the alerts answered, in order.
    std::vector<std::string> fAlerts;
    const CABCWindow* fAnswered = nullptr;
    int fIdlesAfterAnswer = 0;
    bool fUsbWorks = true;
    bool fAttachedAtStart = false;
    std::unique_ptr<CTestUpdaterApp> fApp;
};

} // namespace NSUpdaterAppTest
