#include "Vostrane/Core/draw/CCanvasToWindowLink.h"

#include "Vostrane/Core/draw/CCanvasAttributeProxy.h"
#include "Vostrane/Core/draw/CGraphicManager.h"
#include "Vostrane/Core/images/CABCBitmap.h"
#include "Vostrane/Core/windows/CABCWindow.h"
#include "platform/draw/CPort.h"

namespace NSVostrane
{

CCanvasToWindowLink::CCanvasToWindowLink(CABCWindow* window)
    : fWindow(window), fPrevious(window->GetCanvasToWindowLink())
{
    fOwnProxy = std::make_unique<CCanvasAttributeProxy>();
    fProxy = fOwnProxy.get();
    NSPlatform::CPort* port = fWindow->MacGetPort();
    const CMacSuperPort superPort(port);
    fProxy->SetSuperPort(superPort);
    // Every drawing pass starts from the reset state on a white background.
    fProxy->Reset();
    CGraphicManager::MakeCurrent(superPort);
    if (port != nullptr)
        port->SetBackColor(NSPlatform::SColor{0xFFFF, 0xFFFF, 0xFFFF});
    // Last: a link whose construction failed (memory) is freed without its
    // destructor, and the window must not be left pointing at it.
    fWindow->SetCanvasToWindowLink(this);
}

CCanvasToWindowLink::CCanvasToWindowLink(CABCWindow* window, CABCBitmap* bitmap)
    : fWindow(window), fOffscreenBitmap(bitmap), fProxy(bitmap->GetProxy()),
      fPrevious(window->GetCanvasToWindowLink())
{
    fWindow->SetCanvasToWindowLink(this);
}

CCanvasToWindowLink::~CCanvasToWindowLink()
{
    Dispose();
}

CCanvasToWindowLink* CCanvasToWindowLink::Attach()
{
    ++fRefCount;
    return this;
}

void CCanvasToWindowLink::Detach()
{
    if (fRefCount == 0)
        return;
    if (--fRefCount > 0)
        return;
    Dispose();
    // Frees this link: nothing of it may be touched afterwards.
    fWindow->ReleaseLink(this);
}

void CCanvasToWindowLink::Dispose()
{
    if (fDisposed)
        return;
    fDisposed = true;
    fOwnProxy.reset();
    if (fWindow->GetCanvasToWindowLink() == this)
        fWindow->SetCanvasToWindowLink(fPrevious);
}

NSPlatform::CPort* CCanvasToWindowLink::GetPort() const
{
    return fOffscreenBitmap != nullptr ? fOffscreenBitmap->MacGetPort() : fWindow->MacGetPort();
}

} // namespace NSVostrane
