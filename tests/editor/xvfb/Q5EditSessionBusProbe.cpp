// q5edit_session_bus_probe: Q5Edit on a display whose desktop gives it no
// session bus (DBUS_SESSION_BUS_ADDRESS unset), where a bus that never
// answers is announced on the X server the way the D-Bus library's X11
// autolaunch finds one another program started: the probe owns the
// autolaunch selection of this user and machine and names, in its address
// property, a socket that takes connections and answers nothing. The editor
// must show its main window all the same, within the start limit; one that
// waits for that bus shows nothing, and its threads' stacks are recorded
// before it is ended.

#include "tests/support/CTempFolder.h"
#include "tests/support/probe/CProbeWindow.h"
#include "tests/support/probe/CProbedProgram.h"

#include <pwd.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>

// Last: Xlib's macros would clash with names above.
#include <X11/Xatom.h>
#include <X11/Xlib.h>

namespace
{

constexpr auto kStartTimeout = std::chrono::seconds(60);

// The machine's id as the D-Bus library reads it; empty when there is none.
std::string MachineId()
{
    for (const char* path : {"/var/lib/dbus/machine-id", "/etc/machine-id"})
    {
        std::ifstream file(path);
        std::string id;
        file >> id;
        if (id.size() == 32)
            return id;
    }
    return {};
}

// A socket that takes connections (the kernel queues them) and never reads
// or answers; closed when the object goes.
class CSilentBus
{
public:
    explicit CSilentBus(const std::string& path) : fFd(socket(AF_UNIX, SOCK_STREAM, 0))
    {
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        if (fFd < 0 || path.size() >= sizeof address.sun_path)
            return;
        std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
        fListening = bind(fFd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0 &&
                     listen(fFd, 64) == 0;
    }
    ~CSilentBus()
    {
        if (fFd >= 0)
            close(fFd);
    }
    CSilentBus(const CSilentBus&) = delete;
    CSilentBus& operator=(const CSilentBus&) = delete;
    bool IsListening() const { return fListening; }

private:
    int fFd;
    bool fListening = false;
};

// Owns the autolaunch selection of this user and machine with a window of
// its own whose properties name the bus at `address` (the way the D-Bus
// library's launcher announces the bus it started). An empty text when
// done, else what failed.
std::string AnnounceBus(Display* display, const std::string& address)
{
    const std::string machine = MachineId();
    const passwd* user = getpwuid(getuid());
    if (machine.empty() || user == nullptr)
        return "no machine id or user name for the autolaunch selection";
    const std::string selection =
        std::string("_DBUS_SESSION_BUS_SELECTION_") + user->pw_name + "_" + machine;
    const Window owner =
        XCreateSimpleWindow(display, DefaultRootWindow(display), -20, -20, 10, 10, 0, 0, 0);
    XChangeProperty(display, owner, XInternAtom(display, "_DBUS_SESSION_BUS_ADDRESS", False),
                    XA_STRING, 8, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(address.c_str()),
                    static_cast<int>(address.size() + 1));
    const long pid = getpid();
    XChangeProperty(display, owner, XInternAtom(display, "_DBUS_SESSION_BUS_PID", False),
                    XA_CARDINAL, 32, PropModeReplace, reinterpret_cast<const unsigned char*>(&pid),
                    1);
    const Atom atom = XInternAtom(display, selection.c_str(), False);
    XSetSelectionOwner(display, atom, owner, CurrentTime);
    XSync(display, False);
    return XGetSelectionOwner(display, atom) == owner ? "" : "the selection was not taken";
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3)
    {
        std::fprintf(stderr, "usage: q5edit_session_bus_probe Q5EDIT OUTDIR\n");
        return 2;
    }
    CProbedProgram program("q5edit_session_bus_probe", "Q5Edit");
    program.SetStacksWhenGivenUp(true);
    const CTempFolder configHome;
    const CTempFolder runtime;
    const std::string busPath = runtime.File("bus");
    const CSilentBus bus(busPath);
    if (!bus.IsListening())
        return program.Fail("the silent bus does not listen at " + busPath);

    Display* display = CProbeWindow::OpenDisplay();
    if (display == nullptr)
        return program.Fail("no display");
    if (const std::string problem = AnnounceBus(display, "unix:path=" + busPath); !problem.empty())
    {
        XCloseDisplay(display);
        return program.Fail(problem);
    }
    // The desktop gives no session bus: the program inherits none.
    unsetenv("DBUS_SESSION_BUS_ADDRESS");
    if (!program.Start(argv[1],
                       {"XDG_CONFIG_HOME=" + configHome.Path(), "HOME=" + configHome.Path()}))
    {
        XCloseDisplay(display);
        return 1;
    }
    std::string problem = "no main window \"Q5Edit\" within the start limit";
    const auto polled = program.PollWhileRunning(
        kStartTimeout,
        [&](CProbedProgram::Clock::time_point)
        {
            const Window window = CProbeWindow::FindByTitle(display, "Q5Edit");
            if (window == 0 || !CProbeWindow::IsMapped(display, window))
                return false;
            problem = CProbeWindow::Keep(CProbeWindow::Shot(display, window).get(),
                                         std::string(argv[2]) + "/q5edit_session_bus.png", {});
            return true;
        });
    XCloseDisplay(display);
    if (polled == CProbedProgram::EPoll::kEnded)
        return program.Fail("Q5Edit ended before it showed its main window");
    return program.Finish(problem, "main window shown beside a session bus that never answers, "
                                   "clean end on SIGTERM");
}
