#pragma once

#include <cstdint>
#include <stop_token>

namespace NSPlatform
{

// The program's clock: microseconds since program start, with ticks (1/60 s)
// and milliseconds derived from them. Every time the platform reports (event
// times, idle timing, time-outs) comes from the current clock.
//
// Threads: reading the clock and `Current()` are safe from any thread;
// `Install` is called on the main thread while no other thread reads the
// clock (at start-up, or in a test's set-up).
class CClock
{
public:
    virtual ~CClock() = default;

    // Microseconds since program start; never decreases.
    virtual std::uint64_t Microseconds() const = 0;
    // Returns once `Microseconds()` has reached `target` (at once when it
    // already has). The real clock sleeps; the headless clock jumps there.
    virtual void WaitUntil(std::uint64_t target) = 0;
    // The same, but a stop requested on `stop` (from any thread) ends the
    // wait at once: true when the time came, false when a stop was
    // requested, before the call or during the wait. The real clock sleeps
    // until one or the other; the headless clock jumps to the target unless
    // a stop was requested already.
    virtual bool WaitUntil(std::uint64_t target, std::stop_token stop) = 0;

    // Ticks of 1/60 s since program start (wraps after about 2.2 years).
    std::uint32_t Ticks() const
    {
        return static_cast<std::uint32_t>(Microseconds() * 60 / 1000000);
    }
    // Milliseconds since program start.
    std::uint64_t Milliseconds() const { return Microseconds() / 1000; }

    // Waits until n ticks after the current tick count; returns the count
    // then read.
    std::uint32_t WaitTicks(std::uint32_t n);
    // Waits until n milliseconds after the current millisecond count; returns
    // the count then read.
    std::uint64_t WaitMilliseconds(std::uint64_t n);

    // The first microsecond at which `Ticks()` reads `tick` or more.
    static std::uint64_t TickStart(std::uint64_t tick) { return (tick * 1000000 + 59) / 60; }

    // The clock in use: the installed one, else the steady clock of the real
    // system.
    static CClock& Current();
    // Makes `clock` the current clock (observed, not owned; it must outlive
    // its installation); null puts the steady clock back.
    static void Install(CClock* clock);
};

} // namespace NSPlatform
