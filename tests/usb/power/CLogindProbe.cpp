/*
 * Talks to the login service's bus name over one system bus connection, which the constructor
 * opens and the destructor closes. Counting locks reads the service's list of inhibitors, and the
 * sleep signal is requested through the mock's own interface, so that call needs a mock behind the
 * name.
 */
#include "tests/usb/power/CLogindProbe.h"

#include <systemd/sd-bus.h>

#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <string>

namespace
{
constexpr const char* kService = "org.freedesktop.login1";
constexpr const char* kPath = "/org/freedesktop/login1";

// sd-bus calls return a negative errno value on failure, hence the changed sign for strerror.
void Check(int result, const char* what)
{
    if (result < 0)
        throw std::runtime_error(std::string(what) + ": " + std::strerror(-result));
}
} // namespace

CLogindProbe::CLogindProbe()
{
    Check(sd_bus_open_system(&fBus), "system bus");
}

CLogindProbe::~CLogindProbe()
{
    sd_bus_flush_close_unref(fBus);
}

int CLogindProbe::CountLocks(std::string_view what, std::string_view mode)
{
    sd_bus_error error = SD_BUS_ERROR_NULL;
    sd_bus_message* reply = nullptr;
    int result = sd_bus_call_method(fBus, kService, kPath, "org.freedesktop.login1.Manager",
                                    "ListInhibitors", &error, &reply, "");
    sd_bus_error_free(&error);
    int count = 0;
    if (result >= 0)
        result = sd_bus_message_enter_container(reply, 'a', "(ssssuu)");
    while (result >= 0)
    {
        const char* lockWhat = nullptr;
        const char* who = nullptr;
        const char* why = nullptr;
        const char* lockMode = nullptr;
        std::uint32_t uid = 0;
        std::uint32_t pid = 0;
        result =
            sd_bus_message_read(reply, "(ssssuu)", &lockWhat, &who, &why, &lockMode, &uid, &pid);
        // Zero marks the end of the array and is a success, so Check below lets it pass.
        if (result <= 0)
            break;
        // The whole text must match: asking for "sleep" does not count a lock on "idle:sleep".
        if (what == lockWhat && mode == lockMode)
            ++count;
    }
    // Released before Check, which may throw. The strings read above point into the reply and end
    // with it.
    sd_bus_message_unref(reply);
    Check(result, "ListInhibitors");
    return count;
}

void CLogindProbe::EmitPrepareForSleep(bool sleeping)
{
    sd_bus_error error = SD_BUS_ERROR_NULL;
    // The "av" part is an array of variants: one element, of type "b", with the boolean passed as
    // an int.
    const int result = sd_bus_call_method(
        fBus, kService, kPath, "org.freedesktop.DBus.Mock", "EmitSignal", &error, nullptr, "sssav",
        "org.freedesktop.login1.Manager", "PrepareForSleep", "b", 1, "b", sleeping ? 1 : 0);
    sd_bus_error_free(&error);
    Check(result, "EmitSignal");
}
