#pragma once

#include "Vostrane/Core/geometry/CGlobalRect.h"

#include <optional>

// Where document windows go on the desktop: inside the room the main
// screen's work area leaves them (the work area without the desktop's
// panels), below the main window's outer frame (its frame as the window
// manager draws it) while that window lies along the work area's top. A
// document window's frame is held in that room and never larger than it, so
// that no document window covers the menu bar and the toolbar of the main
// window. A main window the user moved away from the
// top leaves the whole work area. Frames are outer frames, in global
// coordinates.
namespace NSVostrane
{

class CDocumentPlacement
{
public:
    // The work area and the main window's outer frame (none: no main window
    // shown).
    CDocumentPlacement(const CGlobalRect& workArea, const std::optional<CGlobalRect>& mainFrame);
    // The placement on the application's desktop now: the main screen's work
    // area and the application's main window.
    static CDocumentPlacement Current();

    const CGlobalRect& Room() const { return fRoom; }
    const CGlobalRect& WorkArea() const { return fWorkArea; }
    // The frame cut to the room's size (its top-left kept) and then moved
    // into the room, as little as it takes.
    CGlobalRect Hold(const CGlobalRect& frame) const;

private:
    CGlobalRect fWorkArea;
    CGlobalRect fRoom;
};

} // namespace NSVostrane
