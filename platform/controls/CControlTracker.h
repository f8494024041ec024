#pragma once

#include "platform/Geometry/SPoint.h"
#include "platform/controls/CControl.h"

#include <cstdint>
#include <functional>

namespace NSPlatform
{

class CWindowSystem;

// Tracks a click on a control in a nested loop, until the mouse button is
// released, and answers the part it was released in.
//
// The loop reads mouse-drag and mouse-up records from the control's window
// system (other records stay queued), waiting at most one tick for each, so
// that it advances with the clock and never spins (on the headless desktop
// the waits move the test clock to the next scripted input). It hilites the
// pressed part while the mouse is over it, calls the action, and between
// passes runs the installed pump (the framework repaints its windows and
// drives idle there).
//
// Re-entrancy: the action and the pump may run idle, which may dispose of
// the control or close its window. After each such call the loop checks the
// control's watch; a control that is gone ends tracking with part 0 and is
// never touched again. A control made inactive or hidden meanwhile ends it
// the same way. A quit request or a suspend (the program losing the focus to
// another one; the mouse-up may then never come to us), both left queued for
// the event loop, end tracking as a release outside.
//
// Main thread only.
class CControlTracker
{
public:
    using Pump = std::function<void()>;

    // Auto-repeat of arrows and pages: the action runs at the press, again
    // after the delay and then once per interval while the mouse stays on
    // the pressed part.
    static constexpr std::uint32_t kRepeatDelayTicks = 18;
    static constexpr std::uint32_t kRepeatIntervalTicks = 3;

    // Installs the pump run between passes; an empty one runs nothing.
    static void SetPump(Pump pump);
    // Runs the installed pump, if any.
    static void RunPump();

    // Tracks a click at the window-local point on `control`, the mouse
    // button being down. `action` empty means the control's own action (none
    // when it has none). The action runs once per pass with the part under
    // the mouse (0 outside) — for auto-repeating parts only at the repeat
    // times and while the mouse is on the part. Returns the part released
    // in; 0 when released outside, when the press hit no part, when the
    // control is inactive or hidden, or when it went during tracking. The
    // control's value is written only by its kind.
    static ControlPart Track(CControl& control, SPoint local, const CControl::Action& action = {});

    // The standard loop, for kinds that extend the default tracking.
    static ControlPart RunStandardLoop(CControl& control, SPoint local,
                                       const CControl::Action& action);

    // One wait of a tracking loop, for kinds with a loop of their own (a
    // pop-up menu): up to one tick for a mouse-up or mouse-drag record.
    // `global` gets the mouse's position (desktop coordinates).
    enum class EMouse
    {
        kHeld,       // the button is still down
        kReleased,   // a mouse-up was taken, or the button is no longer down
        kInterrupted // a quit request or a suspend is queued (left for the event loop)
    };
    static EMouse WaitForMouse(CWindowSystem& system, SPoint& global);
};

} // namespace NSPlatform
