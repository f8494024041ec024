#pragma once

#include "Vostrane/Core/app/CApplication.h"

#include <functional>
#include <memory>

namespace NSTestSupport
{

// An application for the framework's tests, put in its running state without
// a loop of its own: the test drives the loop passes. Each idle pass is
// counted and then runs the test's hook, if it gave one.
class CRunningTestApplication : public NSVostrane::CApplication
{
public:
    explicit CRunningTestApplication(const NSVostrane::CApplicationStartupInfo* info)
        : CApplication(info)
    {
    }

    // A new application of that class, named `name` and already running.
    template <class TApplication = CRunningTestApplication>
    static std::unique_ptr<TApplication> Start(const char* name)
    {
        NSVostrane::CApplicationStartupInfo info(
            name, NSVostrane::CApplication::GetFileSpecForCurrentApplication());
        auto application = std::make_unique<TApplication>(&info);
        application->StartRunning();
        return application;
    }

    void StartRunning()
    {
        Initialize();
        SetRunState(kRunningEventLoop);
    }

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

} // namespace NSTestSupport
