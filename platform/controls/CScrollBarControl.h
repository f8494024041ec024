#pragma once

#include "platform/controls/CControl.h"
#include "platform/controls/CScrollBarGeometry.h"

#include <memory>
#include <optional>

namespace NSPlatform
{

// A scroll bar (definitions kScrollBarProc 384 and kLiveScrollBarProc 386),
// horizontal or vertical by its shape, with 32-bit values, a proportional
// thumb (`SetViewSize`), arrows (parts 20 and 21), page areas (22 and 23) and
// the thumb (129); the parts lie as `CScrollBarGeometry` places them.
//
// Tracking: arrows and page areas repeat their action while held (the
// tracker's delay and interval) and never change the value themselves: the
// owner moves it. Dragging the thumb of a live bar (386, which reports
// kControlSupportsLiveFeedback) sets the value as the thumb follows the
// mouse, and the action runs on every pass with part 129 wherever the mouse
// is; the bar answers 129 at the release. The thumb of a 384 bar moves
// alone while dragged and the value is set once, at the release. A bar whose
// range is empty, or that is inactive, shows no thumb and grey arrows, and
// has no part to click.
class CScrollBarControl : public CControl
{
public:
    static std::unique_ptr<CControl> Make(CControlList& owner, const SControlSpec& spec);

    CScrollBarControl(CControlList& owner, const SControlSpec& spec);

    // Where the parts lie now.
    CScrollBarGeometry Geometry() const;

protected:
    void DrawControl(CPort& port) override;
    ControlPart PartAt(SPoint local) const override;
    bool AutoRepeats(ControlPart part) const override;
    void TrackBegin(ControlPart part, SPoint local) override;
    ControlPart TrackMove(ControlPart pressed, SPoint local) override;
    ControlPart TrackEnd(ControlPart pressed, ControlPart current, SPoint local) override;

private:
    bool IsLive() const { return (Features() & kControlSupportsLiveFeedback) != 0; }
    void DrawArrow(CPort& port, const SPixelRect& rect, ControlPart part, bool enabled) const;

    // While the thumb is dragged: the mouse's distance from the thumb's start.
    int fGrab = 0;
    // While the thumb of a non-live bar is dragged: where it is drawn.
    std::optional<int> fDraggedStart;
};

} // namespace NSPlatform
