/*
 * Offers a click as a flag that lasts for one setup cycle at most; the first read clears it
 * sooner.
 */
#include "Vostrane/Core/controls/CCheckBoxView.h"

#include "Vostrane/Core/support/CScopeExit.h"

namespace NSVostrane
{

void CCheckBoxView::RequestChange()
{
    fRequestFlag = true;
    const CScopeExit clearRequest([this] { fRequestFlag = false; });
    ForceSetup();
}

bool CCheckBoxView::GetRequestedChange()
{
    const bool requested = fRequestFlag;
    fRequestFlag = false;
    return requested;
}

} // namespace NSVostrane
