/*
 * Saves the clip of the port that is current at construction and empties it; the destructor works
 * on that remembered port, even if another has become current since. Without a port nothing is
 * saved, and the destructor changes no clip.
 */
#include "Vostrane/Core/draw/CMacNullClip.h"

#include "Vostrane/Core/draw/CGraphicManager.h"
#include "platform/draw/CPort.h"

namespace NSVostrane
{

CMacNullClip::CMacNullClip()
{
    Init(CLocalRect());
}

void CMacNullClip::Init(CLocalRect)
{
    fPort = CGraphicManager::gGraphicMgr ? CGraphicManager::gGraphicMgr->MacGetSuperPort()
                                         : CMacSuperPort(NSPlatform::CPort::Current());
    NSPlatform::CPort* port = fPort.GetPort();
    if (!port)
        return;
    fSavedClip = std::make_unique<NSPlatform::CBandRegion>(port->Clip());
    port->SetClipRect(NSPlatform::SPixelRect{0, 0, 0, 0});
}

CMacNullClip::~CMacNullClip()
{
    if (fSavedClip && fPort.GetPort())
    {
        CGraphicManager::MakeCurrent(fPort);
        fPort.GetPort()->SetClip(*fSavedClip);
        fSavedClip.reset();
    }
    fPort = CMacSuperPort();
}

} // namespace NSVostrane
