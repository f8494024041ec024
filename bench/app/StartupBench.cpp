// The editor's start on a headless desktop with a fake USB transport and an
// empty preferences folder: from making the application to the end of its
// first idle pass. The splash screen's five seconds pass on the headless
// clock, which the framework's wait advances by itself, so they cost no
// time here. Goal: 200 ms, the median of 20 starts (the first start of the
// process also reads the fonts and resources from disk).

#include "Vostrane/Core/app/CApplicationStartupInfo.h"
#include "Vostrane/Core/windows/CABCWindow.h"
#include "gui/app/CEditorApp.h"
#include "platform/clock/CHeadlessClock.h"
#include "platform/draw/CScreens.h"
#include "platform/usb/CFakeUsbService.h"
#include "platform/window/headless/CHeadlessWindowSystem.h"
#include "tests/support/BuiltResourceFile.h"
#include "tests/support/CScopedEnv.h"
#include "tests/support/CTempFolder.h"
#include "tests/support/CTestEditorApp.h"
#include "tests/support/CTestResourceFile.h"
#include "usb/CUSBManager.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <stdexcept>
#include <vector>

namespace
{

void BM_StartToFirstIdle(benchmark::State& state)
{
    std::vector<std::uint8_t> resources = NSTestSupport::ReadBuiltResourceFile();
    if (resources.empty())
        throw std::runtime_error("Q5Edit.rsrc is built with the benchmark");
    CTempFolder config;
    NSTestSupport::CScopedEnv configHome("XDG_CONFIG_HOME", config.Path());
    CUSBManager::InstallServiceMaker([](std::uint16_t, std::uint16_t)
                                     { return std::make_unique<NSPlatform::CFakeUsbService>(); });
    const std::vector<NSPlatform::SScreenDevice> savedScreens = NSPlatform::CScreens::Devices();
    NSPlatform::SScreenDevice main;
    main.bounds = NSPlatform::SPixelRect{0, 0, 1920, 1080};
    main.isMain = true;
    NSPlatform::CScreens::SetDevices({main});

    for (auto _ : state)
    {
        NSPlatform::CHeadlessClock clock;
        NSPlatform::CHeadlessWindowSystem system(clock);
        NSPlatform::CClock::Install(&clock);
        NSPlatform::CWindowSystem::Install(&system);
        NSTestSupport::CTestResourceFile file;
        file.Open(resources);

        const auto start = std::chrono::steady_clock::now();
        NSVostrane::CApplicationStartupInfo info(
            CEditorApp::kApplicationName,
            NSVostrane::CApplication::GetFileSpecForCurrentApplication());
        auto app = std::make_unique<NSTestSupport::CTestEditorApp>(&info);
        app->StartRunning();
        for (int pass = 0; pass < 100 && app->fIdleCount == 0; ++pass)
            app->DriveCompleteEventLoop();
        const auto end = std::chrono::steady_clock::now();
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
        if (app->fIdleCount == 0)
            state.SkipWithError("no idle pass");

        NSVostrane::CABCWindow::CloseAll();
        app.reset();
        file.Close();
        NSPlatform::CWindowSystem::Install(nullptr);
        NSPlatform::CClock::Install(nullptr);
    }

    NSPlatform::CScreens::SetDevices(savedScreens);
    CUSBManager::InstallServiceMaker(nullptr);
    state.counters["goal_ms"] = 200;
}
BENCHMARK(BM_StartToFirstIdle)
    ->UseManualTime()
    ->Iterations(1)
    ->Repetitions(20)
    ->Unit(benchmark::kMillisecond);

} // namespace
