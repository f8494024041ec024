#pragma once

// Drives a dialog of type TDialog from the idle passes of its own modal loop
// (or, for a dialog that does not block, of the application's loop), as a
// user would: each step runs at a pass where the dialog is
// open, no alert is in front of it and the clicks of the step before have
// all been taken in; a step usually scripts a click (Click). The alerts
// shown meanwhile go to the answerer given, whose Pass runs first at every
// pass. fOnGone runs at the first pass after the dialog went. A dialog still
// open many passes after its last step is closed (TryClosing) and
// fClosedByDriver set, so that a failing test ends instead of hanging.
//
// The driver takes the application's idle hook for its lifetime and gives
// back the hook it found: let one driver go before making the next. Main
// thread only.

#include "Vostrane/Core/alerts/CAlertBox.h"
#include "Vostrane/Core/views/CView.h"
#include "Vostrane/Core/windows/CABCWindow.h"
#include "platform/clock/CHeadlessClock.h"
#include "platform/window/headless/CHeadlessWindowSystem.h"
#include "tests/sim/CAlertAnswerer.h"
#include "tests/support/CRunningTestApplication.h"
#include "tests/support/CScriptedViewClick.h"
#include "tests/support/FindOpenWindow.h"

#include <cstddef>
#include <functional>
#include <utility>
#include <vector>

namespace NSTestSupport
{

template <class TDialog> class CModalDialogDriver
{
public:
    using TStep = std::function<void(TDialog&)>;

    CModalDialogDriver(CRunningTestApplication& app, NSPlatform::CHeadlessWindowSystem& system,
                       NSPlatform::CHeadlessClock const& clock, std::vector<TStep> steps,
                       CAlertAnswerer* alerts = nullptr)
        : fSteps(std::move(steps)), fSystem(system), fClock(clock), fAlerts(alerts),
          fHook(app.fOnIdle), fSavedHook(std::move(app.fOnIdle))
    {
        fHook = [this] { Pass(); };
    }
    ~CModalDialogDriver() { fHook = std::move(fSavedHook); }

    CModalDialogDriver(CModalDialogDriver const&) = delete;
    CModalDialogDriver& operator=(CModalDialogDriver const&) = delete;

    // A left click in the middle of the view, as the next input.
    void Click(NSVostrane::CView const& view) { CScriptedViewClick::Script(fSystem, fClock, view); }

    std::function<void()> fOnGone;
    // Dialogs of the type seen open, and whether the driver had to close one.
    int fOpened = 0;
    bool fClosedByDriver = false;

private:
    static constexpr int kMaxPassesAfterSteps = 200;

    void Pass()
    {
        if (fSavedHook)
            fSavedHook();
        if (fAlerts != nullptr)
            fAlerts->Pass();
        TDialog* dialog = FindOpenWindow<TDialog>();
        if (dialog == nullptr)
        {
            if (fOpen && fOnGone)
                fOnGone();
            fOpen = false;
            return;
        }
        if (!fOpen)
        {
            fOpen = true;
            ++fOpened;
        }
        if (FindOpenWindow<NSVostrane::CAlertBox>() != nullptr || fSystem.HasScriptedInput())
            return;
        if (fNext < fSteps.size())
        {
            fSteps[fNext++](*dialog);
            fPassesAfterSteps = 0;
            return;
        }
        if (++fPassesAfterSteps > kMaxPassesAfterSteps)
        {
            fClosedByDriver = true;
            dialog->TryClosing();
        }
    }

    std::vector<TStep> fSteps;
    NSPlatform::CHeadlessWindowSystem& fSystem;
    NSPlatform::CHeadlessClock const& fClock;
    CAlertAnswerer* fAlerts;
    std::function<void()>& fHook;
    std::function<void()> fSavedHook;
    std::size_t fNext = 0;
    int fPassesAfterSteps = 0;
    bool fOpen = false;
};

} // namespace NSTestSupport
