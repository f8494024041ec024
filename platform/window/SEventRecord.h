#pragma once

#include "platform/Geometry/SPoint.h"
#include "platform/window/EEventKind.h"

#include <cstdint>

namespace NSPlatform
{

class CNativeWindow;

// What the window manager did to a window (events of kind kWindowChanged).
enum class EWindowChange : std::uint8_t
{
    kNone,
    kMoved,    // the user moved it; `ClientBounds()` holds the new place
    kResized,  // the user resized it; the size was held to the window's limits
               // and its surface already has the new size
    kCloseBox, // the user pressed the window manager's close button
    kFramed    // the window manager told a new frame around the same content
               // (`FrameWidths()`): the outer frame changed, the content not
};

// Modifier word of event records and of `CWindowSystem::CurrentKeyModifiers`.
constexpr std::uint16_t kActiveFlag = 0x0001; // activate events: 1 activate, 0 deactivate
constexpr std::uint16_t kCommandKey = 0x0100; // Ctrl
constexpr std::uint16_t kShiftKey = 0x0200;
constexpr std::uint16_t kCapsLockKey = 0x0400;
constexpr std::uint16_t kOptionKey = 0x0800;  // Alt
constexpr std::uint16_t kControlKey = 0x1000; // Super; also added to a right click
                                              // and to Ctrl+Tab (in place of command)

// Messages of operating-system events: the high byte 1 is suspend/resume;
// bit 0 set means resume.
constexpr std::uint32_t kSuspendMessage = 0x01000000;
constexpr std::uint32_t kResumeMessage = 0x01000001;
// High-level events: `message` is the event class, `highLevelID` the event.
constexpr std::uint32_t kCoreEventClass = 0x61657674; // 'aevt'
constexpr std::uint32_t kQuitEventID = 0x71756974;    // 'quit'
// Message of the key events the event loop makes from a modifier change.
constexpr std::uint32_t kModifierKeyMessage = 0xF000;

// One event as the framework reads it. Made once, at the edge, by the window
// system; a plain value.
//   `message`: key events: key code << 8 | character (Mac Roman); OS events:
//              see above; high-level: the event class; otherwise 0.
//   `when`:    ticks (1/60 s) of the current clock when the event was made.
//   `where`:   the mouse position in global coordinates.
//   `modifiers`: the modifier word at the event.
//   `unicode`: key events: the character typed, as a Unicode code point (the
//              one `message` carries in Mac Roman, or '?' where Mac Roman
//              has none); 0 for a key that types nothing.
//   `window`:  the window concerned (mouse events over a window, update,
//              activate, wheel, window changes), else null. Observed: the
//              window system removes queued events of a window that goes.
struct SEventRecord
{
    EEventKind what = EEventKind::kNull;
    std::uint32_t message = 0;
    std::uint32_t when = 0;
    SPoint where;
    std::uint16_t modifiers = 0;
    CNativeWindow* window = nullptr;
    std::int32_t wheelDelta = 0; // kMouseWheel: 120 per notch, positive away from the user
    SPoint motion;               // kMouseDrag: raw movement (v down, h right)
    EWindowChange windowChange = EWindowChange::kNone;
    std::uint32_t highLevelID = 0;
    char32_t unicode = 0;

    std::uint8_t KeyCode() const { return static_cast<std::uint8_t>(message >> 8); }
    std::uint8_t Character() const { return static_cast<std::uint8_t>(message); }
};

} // namespace NSPlatform
