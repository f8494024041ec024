#pragma once

#include "Vostrane/Core/draw/CFontSpec.h"
#include "Vostrane/Core/draw/CMacSuperPort.h"
#include "Vostrane/Core/draw/CRGBColor.h"
#include "Vostrane/Core/support/IntTypes.h"

namespace NSVostrane
{

// The drawing state of a canvas: the port it draws into and the font and fore
// colour last applied to that port, so that a drawing call reaches the port
// only when a value really changes. Whoever draws into the port by other
// means calls Reset afterwards. Main thread only.
class CCanvasAttributeProxy
{
public:
    // Integer metrics of the current font, in pixels.
    struct SFontInfo
    {
        s16 ascent = 0;
        s16 descent = 0;
        s16 widMax = 0;
        s16 leading = 0;
    };

    // No port, the font "xxx" at 66 plain, black, zero metrics.
    CCanvasAttributeProxy();

    void SetSuperPort(const CMacSuperPort& port) { fMacSuperPort = port; }
    const CMacSuperPort& GetSuperPort() const { return fMacSuperPort; }
    const CFontSpec& GetCurrentFontSpec() const { return fMacCurrentFontSpec; }
    const CRGBColor& GetCurrentForeColor() const { return fMacCurrentForeColor; }
    const SFontInfo& GetFontInfo() const { return fMacFontInfo; }

    // Applies the colour only when it differs from the cached one.
    void MacLatchForeColor(const CRGBColor& colour);
    // Makes the port current and sets its fore colour.
    void MacSetGrafPortForeColor(const CRGBColor& colour);
    // Applies the font only when it differs from the cached one.
    void MacLatchFont(const CFontSpec& spec);
    // Makes the port current, sets its font (by name; an unknown name gets the
    // system font), size and style, and reads the metrics.
    void MacSetGrafPortFont(const CFontSpec& spec);
    // Makes the port current; pen mode copy, text mode or, black fore colour
    // (port and cache), and the default font.
    void Reset();
    // Makes the proxy's port current through the graphic manager's cache.
    void MakePortCurrent() const;

private:
    CMacSuperPort fMacSuperPort;
    CFontSpec fMacCurrentFontSpec;
    CRGBColor fMacCurrentForeColor;
    SFontInfo fMacFontInfo;
};

} // namespace NSVostrane
