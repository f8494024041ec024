// The handler inside a running application: every change of its state or
// status sets the windows up again, and the wait after an arrival lets the
// event loop run.

#include "tests/updater/Portable/UpdaterHarness.h"

#include "Vostrane/Core/app/CApplication.h"
#include "Vostrane/Core/windows/CABCWindow.h"
#include "Vostrane/Core/windows/CDocumentWindow.h"
#include "platform/draw/CScreens.h"
#include "platform/window/headless/CHeadlessWindowSystem.h"

using namespace NSUpdaterTest;
using namespace NSVostrane;

namespace
{
// Reaches the running state inside its constructor, so the test can go on driving the handler
// itself.
class CRunningApplication : public CApplication
{
public:
    explicit CRunningApplication(const CApplicationStartupInfo* info) : CApplication(info)
    {
        Initialize();
        SetRunState(kRunningEventLoop);
    }
};

// Records the status and run state it finds at each set-up.
class CStateWindow : public CDocumentWindow
{
public:
    // Takes the address of the handler pointer, not the handler, because the window is made before
    // Start creates one. The pointed-to variable must outlive the window.
    explicit CStateWindow(const CUSBHandler* const* handler)
        : CDocumentWindow(kGrowZoomDocumentStyle, "Updater"), fHandler(handler)
    {
    }
    void SetupState() override
    {
        CDocumentWindow::SetupState();
        // Nothing is recorded until the test fills in the handler pointer. An entry is the run
        // state's number, a space and the status text, such as "8 Loading".
        if (*fHandler != nullptr)
            fSeen.push_back(std::to_string(GetUpdaterRunState()) + " " + (*fHandler)->GetStatus());
    }
    const CUSBHandler* const* fHandler;
    std::vector<std::string> fSeen;
};
} // namespace

TEST(CUSBHandlerInApplication, EveryChangeSetsTheWindowsUpAgain)
{
    CUpdaterHarness h;
    // The window system runs on the harness's clock, so the harness is declared first and
    // destroyed last.
    NSPlatform::CHeadlessWindowSystem system(h.fPlatformClock);
    NSPlatform::CWindowSystem::Install(&system);
    NSPlatform::SScreenDevice main;
    main.bounds = NSPlatform::SPixelRect{0, 0, 1024, 768};
    main.isMain = true;
    NSPlatform::CScreens::SetDevices({main});
    NSPlatform::CScreens::SetMenuBarHeight(22);
    {
        CApplicationStartupInfo info("Q5Update", CApplication::GetFileSpecForCurrentApplication());
        CRunningApplication application(&info);
        const CUSBHandler* observed = nullptr;
        auto* window = CABCWindow::Adopt(std::make_unique<CStateWindow>(&observed));
        CGlobalRect frame(100, 100, 400, 300);
        window->PrimeAtPos(&frame);

        h.SetInstrument(1);
        const std::vector<std::uint8_t> image = COSImageBuilder::Worked1024();
        h.Start(&image);
        // Set only after Start, so the list covers what happens from the connection on.
        observed = h.fHandler.get();
        window->fSeen.clear();
        ASSERT_TRUE(h.Connect());
        h.fHandler->UpdatePressed();
        ASSERT_TRUE(h.RunUntilState(kURSFinish));

        // Looks for an exact entry anywhere in the list, since repeats and other set-ups may lie
        // between the expected ones.
        const auto seen = [&](const std::string& entry) {
            return std::find(window->fSeen.begin(), window->fSeen.end(), entry) !=
                   window->fSeen.end();
        };
        EXPECT_TRUE(seen("1 Found Zarn Velorix Q5"));
        EXPECT_TRUE(seen("2 Zarn Velorix Q5, OS version 1.30 "));
        // Same text as the entry before but another state number, so a set-up must also have
        // happened in this later state. The space at the end belongs to the status: an error
        // suffix would follow it.
        EXPECT_TRUE(seen("6 Zarn Velorix Q5, OS version 1.30 "));
        EXPECT_EQ(window->fSeen.back(), "8 Loading");

        // The handler goes first, then the windows, while the application and the window system
        // still exist.
        h.fHandler.reset();
        CABCWindow::CloseAll();
    }
    // Uninstalled before the local window system is destroyed, so no pointer to it stays behind.
    NSPlatform::CWindowSystem::Install(nullptr);
}
