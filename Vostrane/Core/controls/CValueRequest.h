#pragma once

#include "Vostrane/Core/controls/CControlView.h"
#include "Vostrane/Core/support/CScopeExit.h"
#include "Vostrane/Core/support/IntTypes.h"

// The one-shot value request a control offers its owner (the pattern of
// CControlView): it stands for the length of a setup cycle and is read at
// most once.
namespace NSVostrane
{

class CValueRequest
{
public:
    // Nothing when the value equals the pending request, or `current` when
    // none is pending. Else the request stands while runSetup runs and is
    // withdrawn afterwards, read or not, also when runSetup throws.
    template <class F> void Offer(s16 value, s16 current, F runSetup)
    {
        if (value == (fPending ? fValue : current))
            return;
        fPending = true;
        fValue = value;
        const CScopeExit withdraw([this] { Withdraw(); });
        runSetup();
    }

    // With a request pending: withdraws it, hands out its value and answers
    // true; else false, and *value is left as it is.
    bool Take(s16* value)
    {
        if (!fPending)
            return false;
        *value = fValue;
        Withdraw();
        return true;
    }

private:
    void Withdraw()
    {
        fValue = CControlView::kNoRequestValue;
        fPending = false;
    }

    s16 fValue = CControlView::kNoRequestValue;
    bool fPending = false;
};

} // namespace NSVostrane
