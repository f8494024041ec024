#include "platform/process/CDesktopOpener.h"

#include "platform/process/XNoDesktopViewer.h"
#include "platform/process/XProcessError.h"

#include <cerrno>
#include <chrono>
#include <cstring>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>
#include <vector>

extern char** environ;

namespace NSPlatform
{

namespace
{

constexpr const char* kOpenerProgram = "xdg-open";
constexpr auto kPollInterval = std::chrono::milliseconds(10);
// xdg-open's status when it found no program for the target.
constexpr int kNoProgramStatus = 3;

// Openers that were still busy when their call returned; reaped later so
// that none stays a zombie.
std::vector<pid_t>& Busy()
{
    static std::vector<pid_t> busy;
    return busy;
}

bool StartsWith(const std::string& text, const char* prefix)
{
    return text.rfind(prefix, 0) == 0;
}

// The meaning of xdg-open's exit status, for the user.
std::string ExitText(int status)
{
    switch (status)
    {
    case 1:
        return "the request was refused";
    case 2:
        return "it does not exist";
    case 3:
        return "no program to open it was found";
    default:
        return "the desktop could not open it";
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
        posix_spawnattr_setsigdefault(&fAttr, &all);
        posix_spawnattr_setsigmask(&fAttr, &none);
        posix_spawnattr_setflags(&fAttr, POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK);
        posix_spawn_file_actions_addopen(&fActions, 0, "/dev/null", O_RDONLY, 0);
    }
    ~CSpawnSetup()
    {
        posix_spawn_file_actions_destroy(&fActions);
        posix_spawnattr_destroy(&fAttr);
    }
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
    std::string argument = target;
    char* argv[] = {program.data(), argument.data(), nullptr};
    CSpawnSetup setup;
    pid_t pid = 0;
    const int error =
        posix_spawnp(&pid, kOpenerProgram, setup.Actions(), setup.Attr(), argv, environ);
    if (error == ENOENT)
        throw XNoDesktopViewer("Could not open \"" + target + "\": xdg-open is not installed.");
    if (error != 0)
        throw XProcessError("Could not open \"" + target + "\": " + std::strerror(error) + ".");
    const auto deadline =
        std::chrono::steady_clock::now() + std::chrono::milliseconds(kAnswerWaitMS);
    for (;;)
    {
        int status = 0;
        const pid_t done = waitpid(pid, &status, WNOHANG);
        if (done == pid)
        {
            if (WIFEXITED(status) && WEXITSTATUS(status) == 0)
                return;
            if (WIFEXITED(status) && WEXITSTATUS(status) == kNoProgramStatus)
                throw XNoDesktopViewer("Could not open \"" + target +
                                       "\": " + ExitText(kNoProgramStatus) + ".");
            const std::string why = WIFEXITED(status) ? ExitText(WEXITSTATUS(status))
                                                      : std::string("the opener was stopped");
            throw XProcessError("Could not open \"" + target + "\": " + why + ".");
        }
        if (done < 0 && errno != EINTR)
            throw XProcessError("Could not open \"" + target + "\": the opener was lost.");
        if (std::chrono::steady_clock::now() >= deadline)
        {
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
                      return done == pid || (done < 0 && errno == ECHILD);
                  });
}

} // namespace NSPlatform
