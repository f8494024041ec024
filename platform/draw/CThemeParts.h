#pragma once

#include "platform/draw/CPort.h"

namespace NSPlatform
{

// The standard parts of our appearance theme, drawn by us into a port in its
// local coordinates. Each leaves the port's drawing settings as it found them
// and draws clipped like every raster operation.
class CThemeParts
{
public:
    enum class EAlertIcon
    {
        kStop,
        kNote,
        kCaution
    };
    // The small icons of the desktop's files and volumes.
    enum class ESystemIcon
    {
        kVolume,
        kFolder,
        kPatchDocument,
        kPerformanceDocument,
        kOtherFile
    };

    // The primary group frame: a one-pixel grey line just inside rect, with
    // a white line inside it (lighter greys when inactive).
    static void DrawPrimaryGroup(CPort& port, const SPixelRect& rect, bool active);
    // The list-box frame: a one-pixel grey line just outside rect.
    static void DrawListBoxFrame(CPort& port, const SPixelRect& rect, bool active);
    // The focus ring: two pixels in the highlight's darker blue, lying from 3
    // to 2 pixels outside rect; off erases those pixels with the back colour.
    static void DrawFocusRing(CPort& port, const SPixelRect& rect, bool on);
    // A list header cell: light grey face, a darker bottom line and a
    // separator on its right edge.
    static void DrawListHeaderCell(CPort& port, const SPixelRect& rect, bool active);
    // One of the alert icons, drawn scaled into rect; its background stays.
    static void DrawAlertIcon(CPort& port, const SPixelRect& rect, EAlertIcon icon);
    // One of the small icons, 16 x 16 from rect's top-left corner and cut to
    // rect; its background stays. Selected, every colour is darkened to half.
    static void DrawSystemIcon(CPort& port, const SPixelRect& rect, ESystemIcon icon,
                               bool selected);
};

} // namespace NSPlatform
