#pragma once

// Acts on a modal dialog of type TDialog from the idle passes of its modal
// loop, as a user would: at every pass while such a dialog is open (and not
// closing), fAct runs with it and the pass's number for that dialog (0 at
// the dialog's first pass); then the application's setup pass takes in what
// fAct requested. Every dialog met is counted in Opened(). A dialog still
// open after kMaxPasses passes is marked for closing, so that a test whose
// script does not end it fails instead of hanging.
//
// The driver takes the test application's idle hook for its lifetime and gives
// back the hook it found, which it calls first meanwhile. Main thread only.

#include "Vostrane/Core/app/CApplication.h"
#include "Vostrane/Core/windows/CABCWindow.h"
#include "tests/support/FindOpenWindow.h"

#include <functional>
#include <utility>

namespace NSTestSupport
{

template <class TDialog> class CModalDialogActor
{
public:
    static constexpr int kMaxPasses = 2000;

    // hook: the test application's idle hook (fOnIdle).
    CModalDialogActor(std::function<void()>& hook, std::function<void(TDialog&, int)> act)
        : fAct(std::move(act)), fHook(hook), fSavedHook(std::move(hook))
    {
        fHook = [this]
        {
            if (fSavedHook)
                fSavedHook();
            Drive();
        };
    }
    ~CModalDialogActor() { fHook = std::move(fSavedHook); }

    CModalDialogActor(CModalDialogActor const&) = delete;
    CModalDialogActor& operator=(CModalDialogActor const&) = delete;

    int Opened() const { return fOpened; }

private:
    void Drive()
    {
        TDialog* dialog = FindOpenWindow<TDialog>();
        if (dialog == nullptr)
        {
            fCurrent = nullptr;
            return;
        }
        if (dialog != fCurrent)
        {
            fCurrent = dialog;
            fPass = 0;
            ++fOpened;
        }
        if (fPass > kMaxPasses)
        {
            dialog->MarkForClosing();
            return;
        }
        fAct(*dialog, fPass++);
        NSVostrane::CApplication::Get()->ForceSetup();
    }

    std::function<void(TDialog&, int)> fAct;
    std::function<void()>& fHook;
    std::function<void()> fSavedHook;
    TDialog* fCurrent = nullptr;
    int fPass = 0;
    int fOpened = 0;
};

} // namespace NSTestSupport
