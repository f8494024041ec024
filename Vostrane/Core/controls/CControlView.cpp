#include "Vostrane/Core/controls/CControlView.h"

#include "Vostrane/Core/app/CApplication.h"

namespace NSVostrane
{

void CControlView::ForceSetup()
{
    if (CApplication* app = CApplication::Get())
        app->ForceSetup();
}

} // namespace NSVostrane
