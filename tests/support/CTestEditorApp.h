#pragma once

#include "gui/app/CEditorApp.h"

#include <functional>

namespace NSTestSupport
{

// The editor's application with a hook on each idle pass. The pass is
// counted first, so that a pass whose deferred alert fails still counts.
class CTestEditorApp : public CEditorApp
{
public:
    using CEditorApp::CEditorApp;

    // Started and running, as Run leaves it before its first loop pass.
    void StartRunning()
    {
        Initialize();
        SetRunState(kRunningEventLoop);
    }

    void Idle() override
    {
        ++fIdleCount;
        CEditorApp::Idle();
        if (fOnIdle)
            fOnIdle();
    }

    int fIdleCount = 0;
    std::function<void()> fOnIdle;
};

} // namespace NSTestSupport
