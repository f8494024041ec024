/*
 * Picks the port for one drawing, saves its state on construction and restores it on destruction.
 */
#include "platform/controls/CControlPort.h"

#include "platform/draw/CThemeColors.h"
#include "platform/window/CNativeWindow.h"

namespace NSPlatform
{

CControlPort::CControlPort(CNativeWindow& window) : fWindow(window)
{
    CPort* current = CPort::Current();
    if (current && current->Surface() == &window.Surface())
        fPort = current;
    else
    {
        fOwn.emplace(&window.Surface());
        fOwn->SetClipRect(SPixelRect::Wide());
        fOwn->SetBackColor(CThemeColors::BrushColor(1, 32));
        fPort = &*fOwn;
    }
    fSaved = fPort->State();
}

CControlPort::~CControlPort()
{
    fPort->SetState(fSaved);
}

void CControlPort::MarkDrawn(const SPixelRect& local)
{
    // Subtracting the origin turns local into surface coordinates (30 with origin 10 becomes 20);
    // the intersection leaves out what the port could not draw.
    CBandRegion area(local.Offset(-fPort->OriginX(), -fPort->OriginY()));
    area.Intersect(fPort->DrawableArea());
    fWindow.MarkDrawn(area);
}

} // namespace NSPlatform
