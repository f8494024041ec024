/*
 * Follows a mouse press on a control in a nested loop until the button comes up or something ends
 * it early. Track hands the click to the control's own TrackClick, and RunStandardLoop is the
 * ready-made loop: wait for the mouse, tell the control, hilite, run the action, run the pump.
 * After the action and after the pump the watch is consulted before the control is used again.
 */
#include "platform/controls/CControlTracker.h"

#include "platform/window/CNativeWindow.h"
#include "platform/window/CWindowSystem.h"

namespace NSPlatform
{

namespace
{

CControlTracker::Pump& InstalledPump()
{
    // A local static, so it exists at the first call whatever the order in which other globals are
    // set up.
    static CControlTracker::Pump pump;
    return pump;
}

SPoint ToLocal(const CControl& control, SPoint global)
{
    const SRect client = control.Window().ClientBounds();
    // SPoint takes v before h. With the client area at top 100, left 50, the global point v 130, h
    // 70 becomes v 30, h 20.
    return SPoint{static_cast<std::int16_t>(global.v - client.top),
                  static_cast<std::int16_t>(global.h - client.left)};
}

bool IsQuitRecord(const SEventRecord& r)
{
    return r.what == EEventKind::kHighLevel && r.message == kCoreEventClass &&
           r.highLevelID == kQuitEventID;
}

bool IsSuspendRecord(const SEventRecord& r)
{
    return r.what == EEventKind::kOperatingSystem && r.message == kSuspendMessage;
}

// A quit request or a suspend waits for the event loop: tracking ends.
bool IsInterrupted(CWindowSystem& system)
{
    SEventRecord r;
    return (system.EventAvail(EventMaskBit(EEventKind::kHighLevel), r) && IsQuitRecord(r)) ||
           (system.EventAvail(EventMaskBit(EEventKind::kOperatingSystem), r) && IsSuspendRecord(r));
}

// Still worth tracking: present, shown and active.
bool IsTrackable(const CControlWatch& watch)
{
    const CControl* c = watch.Get();
    return c && c->IsVisible() && c->IsActive();
}

// Tracking ends early: a control still there loses the pressed look (an
// inactive one keeps its inactive look).
ControlPart EndEarly(const CControlWatch& watch)
{
    CControl* c = watch.Get();
    if (c && c->IsActive())
        c->SetHilite(0);
    return kControlNoPart;
}

} // namespace

void CControlTracker::SetPump(Pump pump)
{
    InstalledPump() = std::move(pump);
}

void CControlTracker::RunPump()
{
    // A copy: the pump may install another one while it runs.
    const Pump pump = InstalledPump();
    if (pump)
        pump();
}

CControlTracker::EMouse CControlTracker::WaitForMouse(CWindowSystem& system, SPoint& global)
{
    // Asked before the mouse, so that a steady stream of drag records can't hold up a quit or a
    // suspend.
    if (IsInterrupted(system))
        return EMouse::kInterrupted;
    SEventRecord r;
    const std::uint16_t mask =
        EventMaskBit(EEventKind::kMouseUp) | EventMaskBit(EEventKind::kMouseDrag);
    if (system.WaitNextEvent(mask, 1, r))
    {
        global = r.where;
        return r.what == EEventKind::kMouseUp ? EMouse::kReleased : EMouse::kHeld;
    }
    // No record came within the tick. Asking for the button state ends the loop even if the
    // mouse-up never arrives here.
    global = system.MousePosition();
    return system.IsMouseButtonDown() ? EMouse::kHeld : EMouse::kReleased;
}

ControlPart CControlTracker::Track(CControl& control, SPoint local, const CControl::Action& action)
{
    return control.TrackClick(local, action ? action : control.GetAction());
}

ControlPart CControlTracker::RunStandardLoop(CControl& control, SPoint local,
                                             const CControl::Action& action)
{
    const CControlWatch watch = control.Watch();
    if (!IsTrackable(watch))
        return kControlNoPart;
    const ControlPart pressed = control.PartAt(local);
    if (pressed == kControlNoPart)
        return kControlNoPart;
    CWindowSystem& system = control.Window().System();
    const CClock& clock = system.Clock();

    control.TrackBegin(pressed, local);
    control.SetHilite(static_cast<std::uint8_t>(pressed));
    const bool repeats = control.AutoRepeats(pressed);
    // Counted from before the first action, so time spent in it uses up the delay. A press at tick
    // 100 repeats from tick 118.
    std::uint32_t nextRepeat = clock.Ticks() + kRepeatDelayTicks;
    if (action)
    {
        action(control, pressed);
        if (!IsTrackable(watch))
            return EndEarly(watch);
    }

    ControlPart result = kControlNoPart;
    for (;;)
    {
        SPoint global;
        const EMouse mouse = WaitForMouse(system, global);
        if (mouse == EMouse::kInterrupted)
        {
            // The control is told of a release outside, and result stays 0.
            control.TrackEnd(pressed, kControlNoPart, local);
            break;
        }
        local = ToLocal(control, global);
        const ControlPart current = control.TrackMove(pressed, local);
        if (mouse == EMouse::kReleased)
        {
            result = control.TrackEnd(pressed, current, local);
            break;
        }
        control.SetHilite(static_cast<std::uint8_t>(current));
        if (action)
        {
            // The signed difference keeps working when the tick counter wraps: with nextRepeat at
            // 0xFFFFFFFE and now at 2 it is 4, so the repeat is due, where a plain comparison
            // would say it is not.
            const std::uint32_t now = clock.Ticks();
            if (!repeats)
                action(control, current);
            else if (current == pressed && static_cast<std::int32_t>(now - nextRepeat) >= 0)
            {
                // Counted from now and not from the missed time, so a slow action is not followed
                // by a burst of repeats.
                nextRepeat = now + kRepeatIntervalTicks;
                action(control, current);
            }
            if (!IsTrackable(watch))
                return EndEarly(watch);
        }
        RunPump();
        if (!IsTrackable(watch))
            return EndEarly(watch);
    }
    control.SetHilite(0);
    return result;
}

} // namespace NSPlatform
