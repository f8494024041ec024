// fwdemo_menubar_probe FWDEMO OUTDIR: starts the framework demonstration on
// the current display, waits (bounded polling) until its menu bar window
// spans the top of the screen and shows its titles, writes screenshots of the
// bar and of the whole screen into OUTDIR, sends SIGTERM and expects a clean
// exit. Exit status 0 on success; every failure says what it missed.

#include "platform/draw/CPngWriter.h"
#include "platform/draw/CSurface.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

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

extern char** environ;

namespace
{

using Clock = std::chrono::steady_clock;

constexpr auto kPollInterval = std::chrono::milliseconds(50);
constexpr auto kStartTimeout = std::chrono::seconds(30);
constexpr auto kExitTimeout = std::chrono::seconds(20);
constexpr const char* kBarTitle = "Menu bar";
constexpr int kBarHeight = 22;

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

bool IsDark(const NSPlatform::CSurface& surface, int x, int y)
{
    const std::uint8_t* p = surface.Row(y) + 4 * x;
    // 32-bit pixels: x r g b in memory order, high byte first.
    return p[1] < 0x80 && p[2] < 0x80 && p[3] < 0x80;
}

// The bar spans the screen at its top and shows at least two titles' ink.
std::string CheckBar(Display* display, Window bar, const NSPlatform::CSurface& shot)
{
    Window child = 0;
    int x = 0, y = 0;
    XTranslateCoordinates(display, bar, DefaultRootWindow(display), 0, 0, &x, &y, &child);
    if (x != 0 || y != 0)
        return "menu bar not at the top left of the screen";
    if (shot.Width() != DisplayWidth(display, DefaultScreen(display)) ||
        shot.Height() != kBarHeight)
        return "menu bar not as wide as the screen and 22 high";
    int inkColumns = 0;
    bool inInk = false;
    int runs = 0;
    for (int column = 0; column < 300 && column < shot.Width(); ++column)
    {
        bool dark = false;
        for (int row = 2; row < kBarHeight - 2 && !dark; ++row)
            dark = IsDark(shot, column, row);
        inkColumns += dark ? 1 : 0;
        if (dark && !inInk)
            ++runs;
        inInk = dark;
    }
    if (inkColumns < 20 || runs < 6)
        return "menu titles not drawn";
    return {};
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3)
    {
        std::fprintf(stderr, "usage: fwdemo_menubar_probe FWDEMO OUTDIR\n");
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr)
    {
        std::fprintf(stderr, "fwdemo_menubar_probe: no display\n");
        return 1;
    }
    const std::string outDir = argv[2];

    pid_t pid = 0;
    char* childArgv[] = {argv[1], nullptr};
    if (posix_spawn(&pid, argv[1], nullptr, nullptr, childArgv, environ) != 0)
    {
        std::fprintf(stderr, "fwdemo_menubar_probe: cannot start %s\n", argv[1]);
        return 1;
    }

    std::string problem = "menu bar window not found";
    const auto startDeadline = Clock::now() + kStartTimeout;
    bool exitedEarly = false;
    while (Clock::now() < startDeadline)
    {
        int status = 0;
        if (waitpid(pid, &status, WNOHANG) == pid)
        {
            exitedEarly = true;
            problem = "fwdemo ended before it was checked";
            break;
        }
        if (const Window bar = FindByTitle(display, DefaultRootWindow(display), kBarTitle))
        {
            const std::unique_ptr<NSPlatform::CSurface> shot = Shot(display, bar);
            problem = shot ? CheckBar(display, bar, *shot) : "menu bar not viewable";
            if (problem.empty())
            {
                try
                {
                    NSPlatform::CPngWriter::Write(*shot, outDir + "/fwdemo_menubar.png");
                    if (const auto screen = Shot(display, DefaultRootWindow(display)))
                        NSPlatform::CPngWriter::Write(*screen, outDir + "/fwdemo_screen.png");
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
    XCloseDisplay(display);
    if (exitedEarly)
    {
        std::fprintf(stderr, "fwdemo_menubar_probe: %s\n", problem.c_str());
        return 1;
    }

    kill(pid, SIGTERM);
    const auto exitDeadline = Clock::now() + kExitTimeout;
    std::optional<int> status;
    while (Clock::now() < exitDeadline)
    {
        int s = 0;
        if (waitpid(pid, &s, WNOHANG) == pid)
        {
            status = s;
            break;
        }
        std::this_thread::sleep_for(kPollInterval);
    }
    if (!status)
    {
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
        std::fprintf(stderr, "fwdemo_menubar_probe: fwdemo did not end on SIGTERM\n");
        return 1;
    }
    if (!problem.empty())
    {
        std::fprintf(stderr, "fwdemo_menubar_probe: %s\n", problem.c_str());
        return 1;
    }
    if (!WIFEXITED(*status) || WEXITSTATUS(*status) != 0)
    {
        std::fprintf(stderr, "fwdemo_menubar_probe: fwdemo did not end cleanly (status %d)\n",
                     *status);
        return 1;
    }
    std::printf("fwdemo_menubar_probe: menu bar drawn, screenshots kept, clean end on SIGTERM\n");
    return 0;
}
