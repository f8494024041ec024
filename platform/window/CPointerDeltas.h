#pragma once

#include "platform/Geometry/SPoint.h"
#include "platform/draw/SPixelRect.h"

#include <optional>

namespace NSPlatform
{

// The movement of a pointer that a drag holds still (a knob, a slider, a
// number field), measured from the positions the desktop reports. X reports
// every pointing device as pointer positions: a mouse or a touchpad moves
// the pointer by steps, a tablet, a touch screen, a virtual machine's pointer
// or XTest put it where the device points. The difference of consecutive
// positions is the one measure both kinds give alike, so the same hand
// movement turns a knob by the same steps whatever the device.
//
// The pointer is hidden meanwhile and may wander; only where it would stop
// at the edge of its screen is it warped back to the grab point, so that a
// mouse can go on moving. Reports that were on their way before that warp
// arrive after it: they are left out until the pointer is seen at the warp
// target (or, for a device that points somewhere else at once, after
// `kMaxSkipped` reports), so no report is measured against the wrong start.
// Plain value type, no desktop calls: the caller performs the warps.
class CPointerDeltas
{
public:
    // Distance from the screen's edges, in pixels, at which the pointer is
    // warped back.
    static constexpr int kEdge = 2;
    // Reports left out at most after a warp.
    static constexpr int kMaxSkipped = 32;

    struct SStep
    {
        SPoint delta;                 // the movement since the last report
        std::optional<SPoint> warpTo; // warp the pointer here now
    };

    // The drag holds the pointer at `grab` (global) on the screen `screen`.
    // A grab point at the screen's edge warps to the screen's centre.
    void Start(SPoint grab, const SPixelRect& screen);
    // The pointer was reported at `at` (global).
    SStep Report(SPoint at);

private:
    SPixelRect fInner;
    SPoint fLast;
    SPoint fHome;
    std::optional<SPoint> fAwaited;
    int fSkipped = 0;
};

} // namespace NSPlatform
