/*
 * Checks a target, hands it to xdg-open as a single argument and turns the way the opener ends
 * into a return or an exception. The public open calls differ in what they accept and how they
 * build the target; they all end in Launch, which spawns the opener and polls it until a deadline.
 * An opener still busy then goes into a process-wide list, which the next Launch sweeps before it
 * spawns. That list has no lock, so calls must not overlap.
 */
#include "platform/process/CDesktopOpener.h"

#include "platform/process/XDesktopOpenFailure.h"
#include "platform/process/XNoDesktopViewer.h"
#include "platform/process/XProcessError.h"

#include <cerrno>
#include <chrono>
#include <cstring>
#include <fcntl.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <vector>

extern char** environ;

namespace NSPlatform
{

namespace
{

constexpr const char* kOpenerProgram = "xdg-open";
// At 10 ms a poll, the 3000 ms of kAnswerWaitMS allow about 300 looks at the opener.
constexpr auto kPollInterval = std::chrono::milliseconds(10);
// xdg-open's documented exit statuses.
constexpr int kBadCommandLineStatus = 1;
constexpr int kNoTargetStatus = 2;
constexpr int kNoProgramStatus = 3;
constexpr int kActionFailedStatus = 4;

// Openers that were still busy when their call returned; reaped later so
// that none stays a zombie.
std::vector<pid_t>& Busy()
{
    static std::vector<pid_t> busy;
    return busy;
}

bool StartsWith(const std::string& text, const char* prefix)
{
    // With start position 0, rfind compares only at the front and does not search the rest; a text
    // shorter than the prefix gives npos, hence false.
    return text.rfind(prefix, 0) == 0;
}

// The failure that xdg-open's exit status (not 0) reports.
[[noreturn]] void ThrowExitFailure(const std::string& target, int status)
{
    using ECause = XDesktopOpenFailure::ECause;
    const std::string what = "Could not open \"" + target + "\": ";
    switch (status)
    {
    case kNoProgramStatus:
        throw XNoDesktopViewer(ECause::kNoProgram, what + "xdg-open found no program to open it.");
    case kNoTargetStatus:
        throw XDesktopOpenFailure(ECause::kNoTarget, what + "it does not exist.");
    case kBadCommandLineStatus:
        throw XDesktopOpenFailure(ECause::kOpenerFailed,
                                  what + "xdg-open refused its command line.");
    case kActionFailedStatus:
        throw XDesktopOpenFailure(ECause::kOpenerFailed,
                                  what + "the program xdg-open chose failed.");
    default:
        throw XDesktopOpenFailure(ECause::kOpenerFailed, what + "xdg-open failed (status " +
                                                             std::to_string(status) + ").");
    }
}

// Spawn attributes and file actions, released on every path.
class CSpawnSetup
{
public:
    CSpawnSetup()
    {
        posix_spawnattr_init(&fAttr);
        posix_spawn_file_actions_init(&fActions);
        // The opener gets default signal handling and no input of ours.
        sigset_t all;
        sigfillset(&all);
        sigset_t none;
        sigemptyset(&none);
        // A signal that this program ignores or blocks would stay so across the exec; the full
        // default set and the empty mask undo both.
        posix_spawnattr_setsigdefault(&fAttr, &all);
        posix_spawnattr_setsigmask(&fAttr, &none);
        // Without these flags the spawn would disregard both sets.
        posix_spawnattr_setflags(&fAttr, POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK);
        posix_spawn_file_actions_addopen(&fActions, 0, "/dev/null", O_RDONLY, 0);
    }
    ~CSpawnSetup()
    {
        posix_spawn_file_actions_destroy(&fActions);
        posix_spawnattr_destroy(&fAttr);
    }
    // A copy would make two destructors release the same attributes and actions.
    CSpawnSetup(const CSpawnSetup&) = delete;
    CSpawnSetup& operator=(const CSpawnSetup&) = delete;

    const posix_spawnattr_t* Attr() const { return &fAttr; }
    const posix_spawn_file_actions_t* Actions() const { return &fActions; }

private:
    posix_spawnattr_t fAttr;
    posix_spawn_file_actions_t fActions;
};

} // namespace

void CDesktopOpener::OpenFile(const std::string& absolutePath)
{
    if (!StartsWith(absolutePath, "/"))
        throw XProcessError("Could not open \"" + absolutePath + "\": the path is not absolute.");
    Launch(absolutePath);
}

bool CDesktopOpener::IsValidAnchor(const std::string& anchor)
{
    if (anchor.empty() || anchor.size() > kMaxAnchorLength)
        return false;
    for (const char c : anchor)
    {
        // The ranges are spelled out in ASCII, so the locale has no say and neither '%' nor '#'
        // can pass.
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                           (c >= '0' && c <= '9') || c == '-' || c == '_' || c == '.';
        if (!plain)
            return false;
    }
    return true;
}

void CDesktopOpener::OpenFileAnchor(const std::string& absolutePath, const std::string& anchor)
{
    if (!StartsWith(absolutePath, "/"))
        throw XProcessError("Could not open \"" + absolutePath + "\": the path is not absolute.");
    if (!IsValidAnchor(anchor))
        throw XProcessError("Could not open \"" + absolutePath +
                            "\": the anchor is not a plain name.");
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string address = "file://";
    for (const char c : absolutePath)
    {
        // Taken unsigned: where char is signed, a byte above 0x7F would be negative and its shift
        // would index outside kHex.
        const unsigned char byte = static_cast<unsigned char>(c);
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                           (c >= '0' && c <= '9') || c == '/' || c == '-' || c == '.' || c == '_' ||
                           c == '~';
        if (plain)
        {
            address.push_back(c);
        }
        else
        {
            address.push_back('%');
            address.push_back(kHex[byte >> 4]);
            address.push_back(kHex[byte & 0x0F]);
        }
    }
    Launch(address + "#" + anchor);
}

void CDesktopOpener::OpenWebAddress(const std::string& address)
{
    const bool web = StartsWith(address, "http://") || StartsWith(address, "https://");
    bool control = false;
    // Read unsigned, so that bytes from 0x80 up, as in UTF-8 text, do not count as below 0x20
    // where char is signed.
    for (unsigned char c : address)
        control = control || c < 0x20 || c == 0x7F;
    if (!web || control)
        throw XProcessError("Could not open \"" + address + "\": it is not a web address.");
    Launch(address);
}

void CDesktopOpener::Launch(const std::string& target)
{
    ReapFinished();
    std::string program = kOpenerProgram;
    // The argument array needs writable char pointers, so both strings are copied into locals that
    // outlive the spawn call.
    std::string argument = target;
    char* argv[] = {program.data(), argument.data(), nullptr};
    CSpawnSetup setup;
    pid_t pid = 0;
    // The error number is the return value here, not errno; ENOENT means that no such program was
    // found on PATH.
    const int error =
        posix_spawnp(&pid, kOpenerProgram, setup.Actions(), setup.Attr(), argv, environ);
    using ECause = XDesktopOpenFailure::ECause;
    if (error == ENOENT)
        throw XNoDesktopViewer(ECause::kNoOpener,
                               "Could not open \"" + target + "\": xdg-open is not installed.");
    if (error != 0)
        throw XDesktopOpenFailure(ECause::kOpenerFailed, "Could not open \"" + target +
                                                             "\": " + std::strerror(error) + ".");
    const auto deadline =
        std::chrono::steady_clock::now() + std::chrono::milliseconds(kAnswerWaitMS);
    for (;;)
    {
        int status = 0;
        // Gives 0 while the opener runs and its pid once it has ended. That answer also reaps it,
        // so the pid must not be waited for or listed as busy afterwards.
        const pid_t done = waitpid(pid, &status, WNOHANG);
        if (done == pid)
        {
            if (WIFEXITED(status) && WEXITSTATUS(status) == 0)
                return;
            if (WIFEXITED(status))
                ThrowExitFailure(target, WEXITSTATUS(status));
            // No normal exit, so a signal ended the opener and there is no exit status to report.
            throw XDesktopOpenFailure(ECause::kOpenerFailed,
                                      "Could not open \"" + target + "\": xdg-open was stopped.");
        }
        // An interrupted wait says nothing about the opener, so it falls through to the next poll.
        if (done < 0 && errno != EINTR)
            throw XDesktopOpenFailure(ECause::kOpenerFailed,
                                      "Could not open \"" + target + "\": xdg-open was lost.");
        if (std::chrono::steady_clock::now() >= deadline)
        {
            // From here the call counts as a success; a failure status that arrives later is
            // dropped by ReapFinished.
            Busy().push_back(pid);
            return;
        }
        std::this_thread::sleep_for(kPollInterval);
    }
}

void CDesktopOpener::ReapFinished()
{
    std::erase_if(Busy(),
                  [](pid_t pid)
                  {
                      int status = 0;
                      const pid_t done = waitpid(pid, &status, WNOHANG);
                      // A result of 0 keeps the entry, as that opener still runs. ECHILD drops it:
                      // there is no such child left to wait for, and the entry would otherwise
                      // stay for good.
                      return done == pid || (done < 0 && errno == ECHILD);
                  });
}

} // namespace NSPlatform
