/*
 * Builds a preview canvas whose own proxy is set to the window's port and reset before fProxy
 * points at it.
 */
#include "Vostrane/Core/filedialogs/CNavCanvas.h"

#include "Vostrane/Core/draw/CMacSuperPort.h"
#include "Vostrane/Core/windows/CABCWindow.h"

namespace NSVostrane
{

CNavCanvas::CNavCanvas(CABCWindow* window)
{
    fOwnProxy.SetSuperPort(CMacSuperPort(window->MacGetPort()));
    fOwnProxy.Reset();
    fProxy = &fOwnProxy;
}

} // namespace NSVostrane
