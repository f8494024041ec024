#pragma once

namespace NSPlatform
{
// Hears of system sleep and wake from CPowerService::Poll, on the main
// thread.
class CPowerListener
{
public:
    // The system is about to sleep. A delay lock taken before is what gives
    // the listener the time to answer; it lets the system go on by dropping
    // that lock once it is ready.
    virtual void SystemWillSleep() = 0;
    // The system is awake again.
    virtual void SystemHasPoweredOn() = 0;

protected:
    ~CPowerListener() = default;
};
} // namespace NSPlatform
