/*
 * Builds a canvas on a window's port through its own proxy, which gets the port before Reset.
 */
#include "Vostrane/Core/CNavCanvas.h"

#include "Vostrane/Core/CABCWindow.h"
#include "Vostrane/Core/CMacSuperPort.h"

namespace NSVostrane
{

CNavCanvas::CNavCanvas(CABCWindow* window)
{
    fOwnProxy.SetSuperPort(CMacSuperPort(window->MacGetPort()));
    fOwnProxy.Reset();
    fProxy = &fOwnProxy;
}

} // namespace NSVostrane
