/*
 * Keeps a port's colour and font in step with remembered values, so that asking again for the same
 * one costs no port call. The latch methods compare, remember and then set the port; Reset sets it
 * without comparing. Changes made directly on the port go unnoticed by the latches.
 */
#include "Vostrane/Core/draw/CCanvasAttributeProxy.h"

#include "Vostrane/Core/draw/CABCCanvas.h"
#include "Vostrane/Core/draw/CGraphicManager.h"
#include "platform/draw/CFontTable.h"
#include "platform/draw/CPort.h"
#include "platform/draw/CText.h"
#include "platform/draw/XDrawError.h"

namespace NSVostrane
{

// A placeholder font, so that the first real request differs from it and reaches the port.
CCanvasAttributeProxy::CCanvasAttributeProxy() : fMacCurrentFontSpec("xxx", 66) {}

void CCanvasAttributeProxy::MakePortCurrent() const
{
    CGraphicManager::MakeCurrent(fMacSuperPort);
}

void CCanvasAttributeProxy::MacLatchForeColor(const CRGBColor& colour)
{
    if (colour.IsEqual(fMacCurrentForeColor))
        return;
    fMacCurrentForeColor = colour;
    MacSetGrafPortForeColor(colour);
}

void CCanvasAttributeProxy::MacSetGrafPortForeColor(const CRGBColor& colour)
{
    MakePortCurrent();
    if (NSPlatform::CPort* port = fMacSuperPort.GetPort())
        port->SetForeColor(NSPlatform::SColor{colour.fRed, colour.fGreen, colour.fBlue});
}

void CCanvasAttributeProxy::MacLatchFont(const CFontSpec& spec)
{
    if (spec.IsEqual(fMacCurrentFontSpec))
        return;
    fMacCurrentFontSpec = spec;
    MacSetGrafPortFont(spec);
}

void CCanvasAttributeProxy::MacSetGrafPortFont(const CFontSpec& spec)
{
    MakePortCurrent();
    NSPlatform::CPort* port = fMacSuperPort.GetPort();
    if (!port)
        return;
    port->SetFont(NSPlatform::CFontTable::NumberForName(spec.fName));
    port->SetTextSize(spec.fSize);
    port->SetFace(spec.GetStyle());
    try
    {
        // The metrics are read from the port, so font, size and face must all be set before this
        // call.
        const NSPlatform::SFontMetrics m = NSPlatform::CText::Metrics(*port);
        fMacFontInfo = SFontInfo{static_cast<s16>(m.ascent), static_cast<s16>(m.descent),
                                 static_cast<s16>(m.widMax), static_cast<s16>(m.leading)};
    }
    catch (const NSPlatform::XDrawError&)
    {
        // A font file that cannot be read: the font has no metrics and draws nothing.
        fMacFontInfo = SFontInfo{};
    }
}

void CCanvasAttributeProxy::Reset()
{
    MakePortCurrent();
    if (NSPlatform::CPort* port = fMacSuperPort.GetPort())
    {
        port->SetPenMode(NSPlatform::EPenMode::kCopy);
        port->SetTextMode(NSPlatform::ETextMode::kOr);
    }
    // Assigned directly and not through the latches, which would skip the port whenever the
    // remembered value already matched, even if the port itself held something else.
    fMacCurrentForeColor = CRGBColor::kBlack;
    MacSetGrafPortForeColor(CRGBColor::kBlack);
    fMacCurrentFontSpec = CABCCanvas::GetDefaultFontSpec();
    MacSetGrafPortFont(fMacCurrentFontSpec);
}

} // namespace NSVostrane
