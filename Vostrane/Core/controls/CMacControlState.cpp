/*
 * Switches drawing to a view's window port for the life of the object and undoes it in reverse
 * order. The constructor notes the current port before replacing it; with no window or port,
 * fActive stays false and the destructor does nothing.
 */
#include "Vostrane/Core/controls/CMacControlState.h"

#include "Vostrane/Core/controls/CNativeControlView.h"
#include "Vostrane/Core/draw/CGraphicManager.h"
#include "Vostrane/Core/windows/CABCWindow.h"
#include "platform/draw/CPort.h"

namespace NSVostrane
{

CMacControlState::CMacControlState(const CNativeControlView* view)
{
    CABCWindow* window = view->GetMotherWindow();
    NSPlatform::CPort* port = window != nullptr ? window->MacGetPort() : nullptr;
    if (port == nullptr)
        return;
    if (CGraphicManager::gGraphicMgr != nullptr)
        fPreviousPort = CGraphicManager::gGraphicMgr->MacGetSuperPort();
    else
        fPreviousPort = CMacSuperPort(NSPlatform::CPort::Current());
    CGraphicManager::MakeCurrent(CMacSuperPort(port));
    // Saved before the back colour is set, so that restoring the state undoes the colour too.
    fPortState = CMacGrafPortState::GetState();
    const CRGBColor back = view->GetBackgroundColor();
    port->SetBackColor(back.MacGetRGBColor());
    fActive = true;
}

CMacControlState::~CMacControlState()
{
    if (!fActive)
        return;
    // The port's state goes back while its own port is still current; only then is the previous
    // port chosen.
    fPortState.SetState(fPortState);
    CGraphicManager::MakeCurrent(fPreviousPort);
}

} // namespace NSVostrane
