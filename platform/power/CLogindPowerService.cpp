/*
 * Asks systemd-logind for inhibitor locks over sd-bus and passes on its sleep signal. `Open`
 * connects and subscribes, or falls back to the headless service when either step fails. The
 * signal handler only queues what it reads; `Poll` first processes the bus and then empties that
 * queue into the listener. Two flags, once set, stay set: a failed lock request ends further
 * requests, while a failed connection ends both requests and reading.
 */
#include "platform/power/CLogindPowerService.h"

#include "platform/power/CHeadlessPowerService.h"

#include <systemd/sd-bus.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>

namespace NSPlatform
{
namespace
{
constexpr const char* kService = "org.freedesktop.login1";
constexpr const char* kPath = "/org/freedesktop/login1";
constexpr const char* kManager = "org.freedesktop.login1.Manager";

// sd-bus returns failures as negative errno values and `strerror` wants the positive one: -13 is
// looked up as 13, EACCES.
std::string ErrnoText(int negativeErrno)
{
    return std::strerror(-negativeErrno);
}

// userdata: the service's notice queue.
int OnPrepareForSleep(sd_bus_message* message, void* notices, sd_bus_error*)
{
    // sd-bus stores a "b" value through an int pointer; a C++ bool here would be too small for the
    // write.
    int sleeping = 0;
    if (sd_bus_message_read(message, "b", &sleeping) < 0)
        return 0; // a malformed signal is not a notice
    // This runs inside `sd_bus_process`, so the notice is only stored, and the listener is called
    // after bus processing has ended.
    static_cast<std::deque<bool>*>(notices)->push_back(sleeping != 0);
    return 0;
}
} // namespace

void CLogindPowerService::ReportUnavailable(const std::string& reason)
{
    static std::atomic_flag sSaid = ATOMIC_FLAG_INIT;
    // `test_and_set` returns the earlier value, so exactly one caller sees false and prints, even
    // among threads. Reasons reported later are dropped.
    if (sSaid.test_and_set())
        return;
    std::fprintf(stderr, "%s: %.*s (no system power manager: %s)\n", program_invocation_short_name,
                 static_cast<int>(kUnavailableNotice.size()), kUnavailableNotice.data(),
                 reason.c_str());
    std::fflush(stderr);
}

std::unique_ptr<CPowerService> CLogindPowerService::Open()
{
    sd_bus* bus = nullptr;
    const int opened = sd_bus_open_system(&bus);
    if (opened < 0)
    {
        ReportUnavailable("system bus: " + ErrnoText(opened));
        return std::make_unique<CHeadlessPowerService>();
    }
    // From here the object owns the connection, so the early return below closes it through the
    // destructor.
    std::unique_ptr<CLogindPowerService> service(new CLogindPowerService(bus));
    // Only logind's own connection may say that the system sleeps: the bus
    // daemon delivers the signal from the owner of its name alone.
    const int matched =
        sd_bus_match_signal(bus, &service->fSleepMatch, kService, kPath, kManager,
                            "PrepareForSleep", &OnPrepareForSleep, &service->fNotices);
    if (matched < 0)
    {
        ReportUnavailable("sleep signal: " + ErrnoText(matched));
        return std::make_unique<CHeadlessPowerService>();
    }
    // The match keeps the address of `fNotices`; returning moves only the pointer, so the object
    // stays where it is.
    return service;
}

CLogindPowerService::CLogindPowerService(sd_bus* bus) : fBus(bus) {}

CLogindPowerService::~CLogindPowerService()
{
    // Dropping the slot removes the handler that points at `fNotices`. It is still null when the
    // match failed, which sd-bus accepts.
    sd_bus_slot_unref(fSleepMatch);
    sd_bus_flush_close_unref(fBus);
}

std::unique_ptr<CPowerLock> CLogindPowerService::HoldOffIdleSleep(std::string_view why)
{
    return Inhibit("idle:sleep", "block", why);
}

std::unique_ptr<CPowerLock> CLogindPowerService::DelaySystemSleep(std::string_view why)
{
    return Inhibit("sleep", "delay", why);
}

std::unique_ptr<CPowerLock> CLogindPowerService::Inhibit(const char* what, const char* mode,
                                                         std::string_view why)
{
    // Each request may block the main thread for up to 2 seconds, so after one failure callers get
    // null at once.
    if (fRefused || fBroken)
        return nullptr;
    // A string_view need not end in a zero byte, but the "s" arguments below must.
    const std::string reason(why);
    sd_bus_message* call = nullptr;
    sd_bus_message* reply = nullptr;
    sd_bus_error error = SD_BUS_ERROR_NULL;
    int fd = -1;
    int result = sd_bus_message_new_method_call(fBus, &call, kService, kPath, kManager, "Inhibit");
    // Each step runs only if the ones before it succeeded, so `result` keeps the first failure and
    // every path reaches the cleanup below.
    if (result >= 0)
        result = sd_bus_message_append(call, "ssss", what, program_invocation_short_name,
                                       reason.c_str(), mode);
    if (result >= 0)
        result = sd_bus_call(fBus, call, kCallTimeoutUs, &error, &reply);
    if (result >= 0)
        result = sd_bus_message_read(reply, "h", &fd);
    // The descriptor belongs to the reply: the lock keeps a copy of its own.
    const int kept = result >= 0 ? ::fcntl(fd, F_DUPFD_CLOEXEC, 3) : -1;
    // `errno` is read before another call can overwrite it. The copy was requested at 3 or above,
    // clear of the standard streams.
    if (result >= 0 && kept < 0)
        result = -errno;
    // The text is copied now because freeing `error` releases its strings.
    std::string detail;
    if (result < 0)
        detail = sd_bus_error_is_set(&error)
                     ? std::string(error.message ? error.message : error.name)
                     : ErrnoText(result);
    sd_bus_error_free(&error);
    // Releasing the reply closes its own descriptor, while `kept` stays open. Both messages may be
    // null here if an early step failed.
    sd_bus_message_unref(reply);
    sd_bus_message_unref(call);
    if (result < 0)
    {
        fRefused = true;
        ReportUnavailable(std::string("inhibit ") + what + ": " + detail);
        return nullptr;
    }
    return std::make_unique<CPowerLock>(kept);
}

void CLogindPowerService::Poll(CPowerListener& listener)
{
    // A positive result means there may be more to do, 0 that nothing is pending. Messages beyond
    // the 64th wait for the next call.
    for (int i = 0; i < kMaxMessagesPerPoll && !fBroken; ++i)
    {
        const int processed = sd_bus_process(fBus, nullptr);
        if (processed < 0)
        {
            // Notices queued before the failure are still delivered below.
            fBroken = true;
            ReportUnavailable("system bus: " + ErrnoText(processed));
        }
        if (processed <= 0)
            break;
    }
    // Each notice leaves the queue before the listener hears it, so that a
    // nested Poll does not deliver it twice.
    while (!fNotices.empty())
    {
        const bool sleeping = fNotices.front();
        fNotices.pop_front();
        if (sleeping)
            listener.SystemWillSleep();
        else
            listener.SystemHasPoweredOn();
    }
}
} // namespace NSPlatform
