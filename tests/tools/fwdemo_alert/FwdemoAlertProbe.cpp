// fwdemo_alert_probe FWDEMO OUTDIR: starts the framework demonstration with
// FWDEMO_SHOW_ALERT set on the current display, waits (bounded polling) until
// its alert box is shown with its icon, texts and three buttons drawn, writes
// a screenshot of the box into OUTDIR (fwdemo_alert.png), answers it with the
// Return key, waits until the box is gone, sends SIGTERM and expects a clean
// exit after fwdemo wrote the answer of the first button (33). Exit status 0 on success; every
// failure says what it missed.

#include "platform/draw/CPngWriter.h"
#include "platform/draw/CSurface.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/keysym.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <memory>
#include <optional>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace
{

using Clock = std::chrono::steady_clock;

constexpr auto kPollInterval = std::chrono::milliseconds(50);
constexpr auto kStartTimeout = std::chrono::seconds(30);
constexpr auto kAnswerTimeout = std::chrono::seconds(20);
constexpr auto kExitTimeout = std::chrono::seconds(20);
// The box's title is the program's name; its content is dialog 10005's.
constexpr const char* kBoxTitle = "fwdemo";
constexpr int kBoxWidth = 440;
constexpr int kBoxHeight = 150;

struct SRect
{
    int top, left, bottom, right;
};

// The items of dialog 10005 (resources/framework/framework.rdef).
constexpr SRect kButtons[3] = {{114, 344, 134, 424}, {114, 252, 134, 332}, {114, 160, 134, 240}};
constexpr SRect kHeadline = {14, 72, 34, 424};
constexpr SRect kMessage = {40, 72, 102, 424};
constexpr SRect kIcon = {14, 16, 46, 48};

Window FindByTitle(Display* display, Window window, const char* title)
{
    char* name = nullptr;
    if (XFetchName(display, window, &name) && name != nullptr)
    {
        const bool match = std::strcmp(name, title) == 0;
        XFree(name);
        if (match)
            return window;
    }
    Window root = 0, parent = 0;
    Window* children = nullptr;
    unsigned int count = 0;
    if (!XQueryTree(display, window, &root, &parent, &children, &count))
        return 0;
    Window found = 0;
    for (unsigned int i = 0; i < count && found == 0; ++i)
        found = FindByTitle(display, children[i], title);
    if (children != nullptr)
        XFree(children);
    return found;
}

bool IsMapped(Display* display, Window window)
{
    XWindowAttributes attributes;
    return XGetWindowAttributes(display, window, &attributes) && attributes.map_state == IsViewable;
}

int Shift(unsigned long mask)
{
    int s = 0;
    while (mask != 0 && (mask & 1) == 0)
    {
        mask >>= 1;
        ++s;
    }
    return s;
}

// The viewable window's pixels as a 32-bit surface; nothing when it cannot
// be read.
std::unique_ptr<NSPlatform::CSurface> Shot(Display* display, Window window)
{
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(display, window, &attributes) || attributes.map_state != IsViewable)
        return nullptr;
    XImage* image =
        XGetImage(display, window, 0, 0, attributes.width, attributes.height, AllPlanes, ZPixmap);
    if (image == nullptr)
        return nullptr;
    auto surface = std::make_unique<NSPlatform::CSurface>(image->width, image->height, 32);
    for (int y = 0; y < image->height; ++y)
        for (int x = 0; x < image->width; ++x)
        {
            const unsigned long p = XGetPixel(image, x, y);
            const auto channel = [p](unsigned long mask)
            { return static_cast<std::uint16_t>(((p & mask) >> Shift(mask)) * 0x101); };
            surface->SetPixel(x, y,
                              NSPlatform::SColor{channel(image->red_mask),
                                                 channel(image->green_mask),
                                                 channel(image->blue_mask)});
        }
    XDestroyImage(image);
    return surface;
}

// Red, green and blue of a pixel (32-bit pixels: x r g b in memory order).
struct SRGB
{
    int r, g, b;
    bool operator==(const SRGB&) const = default;
};

SRGB At(const NSPlatform::CSurface& surface, int x, int y)
{
    const std::uint8_t* p = surface.Row(y) + 4 * x;
    return SRGB{p[1], p[2], p[3]};
}

bool IsDark(const SRGB& c)
{
    return c.r < 0x80 && c.g < 0x80 && c.b < 0x80;
}

// Pixels of the rectangle that are dark (text ink, frames), and pixels that
// differ from the box's background.
struct SCount
{
    int dark = 0;
    int drawn = 0;
};

SCount Count(const NSPlatform::CSurface& shot, const SRect& r, const SRGB& background)
{
    SCount count;
    for (int y = r.top; y < r.bottom; ++y)
        for (int x = r.left; x < r.right; ++x)
        {
            const SRGB c = At(shot, x, y);
            count.dark += IsDark(c) ? 1 : 0;
            count.drawn += c == background ? 0 : 1;
        }
    return count;
}

// The box is as large as its layout, its background shows in a corner and
// between its parts, and the icon, the headline, the message and each of the
// three buttons are drawn.
std::string CheckBox(const NSPlatform::CSurface& shot)
{
    if (shot.Width() != kBoxWidth || shot.Height() != kBoxHeight)
        return "alert box not of its layout's size (440 x 150)";
    const SRGB background = At(shot, 4, kBoxHeight - 4);
    if (IsDark(background))
        return "alert box background not light";
    if (Count(shot, kIcon, background).drawn < 100)
        return "icon not drawn";
    if (Count(shot, kHeadline, background).dark < 30)
        return "headline not drawn";
    if (Count(shot, kMessage, background).dark < 30)
        return "message not drawn";
    for (const SRect& button : kButtons)
    {
        const SCount c = Count(shot, button, background);
        if (c.drawn < 200 || c.dark < 20)
            return "a button not drawn";
    }
    // Between the buttons the background shows: three separate buttons.
    const SRect gaps[2] = {{120, 334, 128, 342}, {120, 242, 128, 250}};
    for (const SRect& gap : gaps)
    {
        if (Count(shot, gap, background).drawn != 0)
            return "buttons not apart";
    }
    return {};
}

void SendKey(Display* display, Window window, KeySym symbol)
{
    XKeyEvent key{};
    key.display = display;
    key.window = window;
    key.root = DefaultRootWindow(display);
    key.same_screen = True;
    key.keycode = XKeysymToKeycode(display, symbol);
    key.time = CurrentTime;
    key.type = KeyPress;
    XSendEvent(display, window, True, KeyPressMask, reinterpret_cast<XEvent*>(&key));
    key.type = KeyRelease;
    XSendEvent(display, window, True, KeyReleaseMask, reinterpret_cast<XEvent*>(&key));
    XFlush(display);
}

std::optional<int> WaitForExit(pid_t pid, Clock::duration timeout)
{
    const auto deadline = Clock::now() + timeout;
    while (Clock::now() < deadline)
    {
        int status = 0;
        if (waitpid(pid, &status, WNOHANG) == pid)
            return status;
        std::this_thread::sleep_for(kPollInterval);
    }
    return std::nullopt;
}

// The environment of this process with FWDEMO_SHOW_ALERT set.
std::vector<std::string> AlertEnvironment()
{
    std::vector<std::string> entries;
    for (char** e = environ; *e != nullptr; ++e)
    {
        if (std::strncmp(*e, "FWDEMO_SHOW_ALERT=", 18) != 0)
            entries.emplace_back(*e);
    }
    entries.emplace_back("FWDEMO_SHOW_ALERT=1");
    return entries;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3)
    {
        std::fprintf(stderr, "usage: fwdemo_alert_probe FWDEMO OUTDIR\n");
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr)
    {
        std::fprintf(stderr, "fwdemo_alert_probe: no display\n");
        return 1;
    }
    const std::string outDir = argv[2];

    std::vector<std::string> environment = AlertEnvironment();
    std::vector<char*> envp;
    for (std::string& entry : environment)
        envp.push_back(entry.data());
    envp.push_back(nullptr);
    std::remove((outDir + "/fwdemo_alert_failed.png").c_str());
    // fwdemo writes the answer to its standard output, read through a pipe.
    int output[2] = {-1, -1};
    if (pipe(output) != 0)
    {
        std::fprintf(stderr, "fwdemo_alert_probe: no pipe\n");
        return 1;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, output[0]);
    pid_t pid = 0;
    char* childArgv[] = {argv[1], nullptr};
    const int spawned = posix_spawn(&pid, argv[1], &actions, nullptr, childArgv, envp.data());
    posix_spawn_file_actions_destroy(&actions);
    close(output[1]);
    if (spawned != 0)
    {
        std::fprintf(stderr, "fwdemo_alert_probe: cannot start %s\n", argv[1]);
        return 1;
    }

    std::string problem = "alert box not found";
    Window box = 0;
    std::unique_ptr<NSPlatform::CSurface> lastShot;
    const auto startDeadline = Clock::now() + kStartTimeout;
    while (Clock::now() < startDeadline)
    {
        int status = 0;
        if (waitpid(pid, &status, WNOHANG) == pid)
        {
            XCloseDisplay(display);
            close(output[0]);
            std::fprintf(stderr, "fwdemo_alert_probe: fwdemo ended before it was checked\n");
            return 1;
        }
        box = FindByTitle(display, DefaultRootWindow(display), kBoxTitle);
        if (box != 0)
        {
            std::unique_ptr<NSPlatform::CSurface> shot = Shot(display, box);
            problem = shot ? CheckBox(*shot) : "alert box not viewable";
            if (shot && !problem.empty())
                lastShot = std::move(shot);
            else if (problem.empty())
            {
                try
                {
                    NSPlatform::CPngWriter::Write(*shot, outDir + "/fwdemo_alert.png");
                }
                catch (const std::exception& e)
                {
                    problem = std::string("screenshot not written: ") + e.what();
                }
                break;
            }
        }
        std::this_thread::sleep_for(kPollInterval);
    }

    // What the box last looked like, for whoever reads the failure.
    if (!problem.empty() && lastShot)
    {
        try
        {
            NSPlatform::CPngWriter::Write(*lastShot, outDir + "/fwdemo_alert_failed.png");
        }
        catch (const std::exception&)
        {
        }
    }

    // Return pushes the default button; the box goes once it is answered.
    if (problem.empty())
    {
        problem = "alert box not answered by Return";
        const auto answerDeadline = Clock::now() + kAnswerTimeout;
        SendKey(display, box, XK_Return);
        while (Clock::now() < answerDeadline)
        {
            std::this_thread::sleep_for(kPollInterval);
            const Window still = FindByTitle(display, DefaultRootWindow(display), kBoxTitle);
            if (still == 0 || !IsMapped(display, still))
            {
                problem.clear();
                break;
            }
        }
    }
    XCloseDisplay(display);

    kill(pid, SIGTERM);
    const std::optional<int> status = WaitForExit(pid, kExitTimeout);
    if (!status)
    {
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
        std::fprintf(stderr, "fwdemo_alert_probe: fwdemo did not end on SIGTERM%s%s\n",
                     problem.empty() ? "" : "; ", problem.c_str());
        return 1;
    }
    if (!problem.empty())
    {
        std::fprintf(stderr, "fwdemo_alert_probe: %s\n", problem.c_str());
        return 1;
    }
    std::string said;
    char buffer[256];
    for (ssize_t n = 0; (n = read(output[0], buffer, sizeof buffer)) > 0;)
        said.append(buffer, static_cast<std::size_t>(n));
    close(output[0]);
    if (said.find("fwdemo: alert answered 33") == std::string::npos)
    {
        std::fprintf(stderr, "fwdemo_alert_probe: Return did not answer the first button (33)\n");
        return 1;
    }
    if (!WIFEXITED(*status) || WEXITSTATUS(*status) != 0)
    {
        std::fprintf(stderr, "fwdemo_alert_probe: fwdemo did not end cleanly (status %d)\n",
                     *status);
        return 1;
    }
    std::printf("fwdemo_alert_probe: alert box drawn, screenshot kept, Return answered 33, "
                "clean end on SIGTERM\n");
    return 0;
}
