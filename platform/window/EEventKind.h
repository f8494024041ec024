#pragma once

#include <cstdint>

namespace NSPlatform
{

// The kind of an event record. The values are those the framework's
// dispatcher switches on; kinds 12 to 14 are this platform's own (they stand
// for what separate window-manager and mouse handlers reported elsewhere) and
// the dispatcher of the event loop routes them to their handlers.
enum class EEventKind : std::uint16_t
{
    kNull = 0,
    kMouseDown = 1,
    kMouseUp = 2,
    kKeyDown = 3,
    kKeyUp = 4,
    kAutoKey = 5,
    kUpdate = 6,
    kDisk = 7, // a volume was mounted: `message` is 0 << 16 | its drive number
    kActivate = 8,
    kMouseWheel = 12,    // `wheelDelta` in 120ths of a notch, over `window`
    kMouseDrag = 13,     // `motion`: raw movement while a button is held or
                         // relative motion is on
    kWindowChanged = 14, // `windowChange` says what the window manager did
    kOperatingSystem = 15,
    kHighLevel = 23,
};

// The bit of an event mask that lets a kind through: 1 << kind for the kinds
// below 16; high-level events use bit 10. 0xFFFF takes every kind; 0xFBFF
// every kind but high-level events.
constexpr std::uint16_t EventMaskBit(EEventKind kind)
{
    return kind == EEventKind::kHighLevel ? std::uint16_t(0x0400)
                                          : std::uint16_t(1u << static_cast<unsigned>(kind));
}

constexpr std::uint16_t kEveryEventMask = 0xFFFF;

} // namespace NSPlatform
