/*
 * Hands a control's call for a setup cycle to CApplication.
 */
#include "Vostrane/Core/controls/CControlView.h"

#include "Vostrane/Core/app/CApplication.h"

namespace NSVostrane
{

void CControlView::ForceSetup()
{
    CApplication::ForceSetupIfRunning();
}

} // namespace NSVostrane
