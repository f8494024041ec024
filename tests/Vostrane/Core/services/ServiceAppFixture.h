/*
 * Gives each test a fresh application with the platform parts it needs around it. The clock,
 * window system and screen are installed before the application is created, and teardown removes
 * the application first and then what it ran on. The fixture owns these objects, so each is
 * uninstalled before it goes away.
 */
#pragma once

// A headless desktop, a test clock and an application in its running state
// that records what the open-document requests ask it to open.

#include "CPathScope.h"
#include "tests/support/CTempFolder.h"

#include "Vostrane/Core/app/CApplication.h"
#include "Vostrane/Core/files/CDirSpec.h"
#include "Vostrane/Core/support/Exceptions.h"
#include "Vostrane/Core/windows/CABCWindow.h"
#include "platform/clock/CHeadlessClock.h"
#include "platform/draw/CScreens.h"
#include "platform/process/CAppleEventQueue.h"
#include "platform/window/headless/CHeadlessWindowSystem.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace NSServicesTest
{

using namespace NSVostrane;

class CRecordingApplication : public CApplication
{
public:
    explicit CRecordingApplication(const CApplicationStartupInfo* info) : CApplication(info) {}

    // Sets the running state directly without entering the event loop, so a test decides when
    // events and idle work happen.
    void StartRunning()
    {
        Initialize();
        SetRunState(kRunningEventLoop);
    }
    void OpenDragNDropFile(const CFileSpec* file, const CUnknownFileType*,
                           const CFileCreator*) override
    {
        // A failed open throws before anything is recorded. With the counter at 1 just the next
        // file fails, and later ones are noted again.
        if (fFailuresToCome > 0)
        {
            --fFailuresToCome;
            throw XBase();
        }
        fOpened.push_back("file " + file->GetSpec().Path());
    }
    void OpenDragNDropDirectory(const CDirSpec* folder) override
    {
        fOpened.push_back("folder " + folder->GetPath());
    }
    void OpenDefaultDocument() override { fOpened.push_back("default"); }

    int fFailuresToCome = 0;
    std::vector<std::string> fOpened;
};

class ServiceAppFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The event queue is static, so it is emptied both before and after a test.
        NSPlatform::CAppleEventQueue::Clear();
        NSPlatform::CClock::Install(&fClock);
        fSystem = std::make_unique<NSPlatform::CHeadlessWindowSystem>(fClock);
        NSPlatform::CWindowSystem::Install(fSystem.get());
        NSPlatform::SScreenDevice main;
        main.bounds = NSPlatform::SPixelRect{0, 0, 1024, 768};
        main.isMain = true;
        NSPlatform::CScreens::SetDevices({main});
        CApplicationStartupInfo info("Services", CApplication::GetFileSpecForCurrentApplication());
        fApp = std::make_unique<CRecordingApplication>(&info);
        fApp->StartRunning();
    }

    void TearDown() override
    {
        // Windows are closed while the application and the window system still exist.
        CABCWindow::CloseAll();
        fApp.reset();
        NSPlatform::CAppleEventQueue::Clear();
        NSPlatform::CWindowSystem::Install(nullptr);
        fSystem.reset();
        NSPlatform::CClock::Install(nullptr);
    }

    // The window system is built on this clock, so the clock is declared first and destroyed after
    // it.
    NSPlatform::CHeadlessClock fClock;
    std::unique_ptr<NSPlatform::CHeadlessWindowSystem> fSystem;
    std::unique_ptr<CRecordingApplication> fApp;
    CTempFolder fFolder;
};

} // namespace NSServicesTest
