#pragma once

#include "Vostrane/Core/app/CApplication.h"
#include "Vostrane/Core/support/CScopeExit.h"

// The request idiom of a view that offers a value to its owner: Request
// holds the value while it runs the application's setup pass, in which the
// owner's change-request pass takes it (Take, true once); afterwards, taken
// or not, the request is forgotten, also when the pass fails. Main thread
// only.
template <class T> class TplSetupRequest
{
public:
    // `none`: what the request holds while none is pending.
    explicit TplSetupRequest(T none = T{}) : fNone(none), fValue(none) {}

    void Request(T value)
    {
        fValue = value;
        fPending = true;
        const NSVostrane::CScopeExit forget(
            [this]
            {
                fPending = false;
                fValue = fNone;
            });
        NSVostrane::CApplication::ForceSetupIfRunning();
    }

    bool Take(T& value)
    {
        if (!fPending)
            return false;
        fPending = false;
        value = fValue;
        fValue = fNone;
        return true;
    }

private:
    T fNone;
    T fValue;
    bool fPending = false;
};
