/*
 * Forwards a setup request to the application object, or does nothing when none exists.
 */
#include "Vostrane/Core/CControlView.h"

#include "Vostrane/Core/CApplication.h"

namespace NSVostrane
{

void CControlView::ForceSetup()
{
    if (CApplication* app = CApplication::Get())
        app->ForceSetup();
}

} // namespace NSVostrane
