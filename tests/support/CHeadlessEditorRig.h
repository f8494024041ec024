#pragma once

// The editor as far as benchmarks need it, without a test framework: a
// headless clock and desktop with one main screen, the built Q5Edit.rsrc
// open, the editor's test application running and the knob bitmaps loaded.
// Everything is undone in reverse order by the destructor, so a benchmark's
// own objects (declared after the rig) go first.

#include "platform/clock/CHeadlessClock.h"
#include "platform/draw/CScreens.h"
#include "platform/window/headless/CHeadlessWindowSystem.h"
#include "portable/Panel/parts/KnobGUI.h"
#include "tests/support/BuiltResourceFile.h"
#include "tests/support/CEditorTestApplication.h"
#include "tests/support/CTestResourceFile.h"

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <utility>
#include <vector>

namespace NSTestSupport
{

class CHeadlessEditorRig
{
public:
    CHeadlessEditorRig(int screenWidth, int screenHeight) : fSystem(fClock)
    {
        NSPlatform::CClock::Install(&fClock);
        NSPlatform::CWindowSystem::Install(&fSystem);
        fSavedScreens = NSPlatform::CScreens::Devices();
        NSPlatform::SScreenDevice main;
        main.bounds = NSPlatform::SPixelRect{0, 0, screenWidth, screenHeight};
        main.isMain = true;
        NSPlatform::CScreens::SetDevices({main});
        fResources.OpenPath(BuiltResourceFilePath());
        if (fResources.RefNum() == NSPlatform::CResourceManager::kNoFile)
            throw std::runtime_error("Q5Edit.rsrc is built with the benchmark");
        fApp = CRunningTestApplication::Start<CEditorTestApplication>("Bench");
        KnobGUI::InitBitmaps();
    }

    ~CHeadlessEditorRig()
    {
        KnobGUI::DisposeBitmaps();
        fApp.reset();
        fResources.Close();
        NSPlatform::CScreens::SetDevices(fSavedScreens);
        NSPlatform::CWindowSystem::Install(nullptr);
        NSPlatform::CClock::Install(nullptr);
    }

    CHeadlessEditorRig(CHeadlessEditorRig const&) = delete;
    CHeadlessEditorRig& operator=(CHeadlessEditorRig const&) = delete;

    CEditorTestApplication& Application() { return *fApp; }
    // The program's clock, installed.
    NSPlatform::CHeadlessClock& Clock() { return fClock; }

private:
    NSPlatform::CHeadlessClock fClock;
    NSPlatform::CHeadlessWindowSystem fSystem;
    std::vector<NSPlatform::SScreenDevice> fSavedScreens;
    CTestResourceFile fResources;
    std::unique_ptr<CEditorTestApplication> fApp;
};

} // namespace NSTestSupport
