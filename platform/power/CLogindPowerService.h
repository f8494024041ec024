#pragma once

#include "platform/power/CPowerService.h"

#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <string_view>

struct sd_bus;
struct sd_bus_slot;

namespace NSPlatform
{
// The power service of systemd-logind on the system bus (whose address
// comes from the environment as D-Bus defines it: DBUS_SYSTEM_BUS_ADDRESS,
// else the standard socket). Locks are logind inhibitor locks: idle sleep
// is held off by "idle:sleep" in mode "block", system sleep delayed by
// "sleep" in mode "delay". Sleep and wake are its PrepareForSleep signal,
// read without blocking by Poll; no thread of its own.
//
// Main thread only. A lock call waits at most kCallTimeoutUs for logind.
class CLogindPowerService final : public CPowerService
{
public:
    // The beginning of the one line that says, once per process, that no
    // lock can be had.
    static constexpr std::string_view kUnavailableNotice =
        "sleep is not held off while an instrument is in use";
    static constexpr std::uint64_t kCallTimeoutUs = 2'000'000;
    // Bus messages handled per Poll at most, so that a flood cannot hold the
    // main thread.
    static constexpr int kMaxMessagesPerPoll = 64;

    // The service on the system bus; without one, a headless service (no
    // locks), after the notice.
    static std::unique_ptr<CPowerService> Open();

    ~CLogindPowerService() override;
    CLogindPowerService(const CLogindPowerService&) = delete;
    CLogindPowerService& operator=(const CLogindPowerService&) = delete;

    std::unique_ptr<CPowerLock> HoldOffIdleSleep(std::string_view why) override;
    std::unique_ptr<CPowerLock> DelaySystemSleep(std::string_view why) override;
    void Poll(CPowerListener& listener) override;

    // Writes the notice with the reason to standard error, the first time
    // only in this process; any thread.
    static void ReportUnavailable(const std::string& reason);

private:
    // Takes the connection over.
    explicit CLogindPowerService(sd_bus* bus);
    std::unique_ptr<CPowerLock> Inhibit(const char* what, const char* mode, std::string_view why);

    sd_bus* fBus;
    sd_bus_slot* fSleepMatch = nullptr;
    // Sleeping (true) or awake again (false), in order of arrival.
    std::deque<bool> fNotices;
    // logind refused once: no lock is asked for again.
    bool fRefused = false;
    // The connection failed: nothing more is read from it.
    bool fBroken = false;
};
} // namespace NSPlatform
