#pragma once

#include <cstdint>

namespace NSPlatform
{

// The timing of a held press that repeats (scroll arrows and pages): the
// press acts at once, again after `kFirstDelayTicks`, then every
// `kIntervalTicks` while it is held. Ticks are those of the platform clock
// and may wrap. A slow pass does not catch up: each poll fires at most once
// and the next repeat is counted from it.
class CAutoRepeat
{
public:
    static constexpr std::uint32_t kFirstDelayTicks = 15; // a quarter second
    static constexpr std::uint32_t kIntervalTicks = 3;    // twenty a second

    // The press, at tick `now` (the caller acts for it itself).
    void Start(std::uint32_t now) { fNext = now + kFirstDelayTicks; }
    // True when a repeat is due at `now`; the next one is then scheduled.
    bool Poll(std::uint32_t now);
    // Ticks from `now` until the next repeat (0 when one is due).
    std::uint32_t TicksUntilNext(std::uint32_t now) const;

private:
    std::uint32_t fNext = 0;
};

} // namespace NSPlatform
