// fwdemo_probe FWDEMO: starts the framework demonstration on the current
// display, waits (bounded polling) until its window shows its views, checks
// their pixels, sends SIGTERM and expects a clean exit. Exit status 0 on
// success; every failure says what it missed.

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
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
constexpr const char* kTitle = "Framework Demo";

struct SRGB
{
    int r;
    int g;
    int b;
};

bool Near(SRGB a, SRGB b)
{
    return std::abs(a.r - b.r) <= 2 && std::abs(a.g - b.g) <= 2 && std::abs(a.b - b.b) <= 2;
}

Window FindByTitle(Display* display, Window window)
{
    char* name = nullptr;
    if (XFetchName(display, window, &name) && name != nullptr)
    {
        const bool match = std::strcmp(name, kTitle) == 0;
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
        found = FindByTitle(display, children[i]);
    if (children != nullptr)
        XFree(children);
    return found;
}

class CShot
{
public:
    CShot(Display* display, Window window)
    {
        XWindowAttributes attributes;
        if (!XGetWindowAttributes(display, window, &attributes) ||
            attributes.map_state != IsViewable)
            return;
        fImage = XGetImage(display, window, 0, 0, attributes.width, attributes.height, AllPlanes,
                           ZPixmap);
    }
    ~CShot()
    {
        if (fImage != nullptr)
            XDestroyImage(fImage);
    }
    CShot(const CShot&) = delete;
    CShot& operator=(const CShot&) = delete;

    bool IsValid() const { return fImage != nullptr; }
    int Width() const { return fImage->width; }
    int Height() const { return fImage->height; }
    SRGB At(int x, int y) const
    {
        const unsigned long p = XGetPixel(fImage, x, y);
        return SRGB{int((p & fImage->red_mask) >> Shift(fImage->red_mask)),
                    int((p & fImage->green_mask) >> Shift(fImage->green_mask)),
                    int((p & fImage->blue_mask) >> Shift(fImage->blue_mask))};
    }

private:
    static int Shift(unsigned long mask)
    {
        int s = 0;
        while (mask != 0 && (mask & 1) == 0)
        {
            mask >>= 1;
            ++s;
        }
        return s;
    }

    XImage* fImage = nullptr;
};

// The views of the demonstration window, at the places its layout gives.
std::string CheckViews(const CShot& shot)
{
    if (shot.Width() < 360 || shot.Height() < 240)
        return "window smaller than its layout";
    const SRGB metal{0xDE, 0xDE, 0xDE};
    const SRGB white{0xFF, 0xFF, 0xFF};
    const SRGB canvas{0x20, 0x80, 0x40};
    const SRGB red{0xFF, 0x00, 0x00};
    if (!Near(shot.At(5, 5), metal) || !Near(shot.At(350, 230), metal))
        return "group background not drawn";
    if (!Near(shot.At(24, 23), white))
        return "text box not drawn";
    int ink = 0;
    for (int y = 21; y < 43; ++y)
        for (int x = 22; x < 200; ++x)
            if (shot.At(x, y).r < 0x80 && shot.At(x, y).g < 0x80 && shot.At(x, y).b < 0x80)
                ++ink;
    if (ink < 20)
        return "text not drawn";
    if (!Near(shot.At(60, 100), canvas) || !Near(shot.At(300, 200), canvas))
        return "canvas not drawn";
    if (!Near(shot.At(180, 80), red) || !Near(shot.At(50, 140), red))
        return "canvas lines not drawn";
    if (!Near(shot.At(21, 61), white))
        return "canvas frame not drawn";
    return {};
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2)
    {
        std::fprintf(stderr, "usage: fwdemo_probe FWDEMO\n");
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr)
    {
        std::fprintf(stderr, "fwdemo_probe: no display\n");
        return 1;
    }

    pid_t pid = 0;
    char* childArgv[] = {argv[1], nullptr};
    if (posix_spawn(&pid, argv[1], nullptr, nullptr, childArgv, environ) != 0)
    {
        std::fprintf(stderr, "fwdemo_probe: cannot start %s\n", argv[1]);
        return 1;
    }

    std::string problem = "window not found";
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
        if (const Window window = FindByTitle(display, DefaultRootWindow(display)))
        {
            const CShot shot(display, window);
            problem = shot.IsValid() ? CheckViews(shot) : "window not viewable";
            if (problem.empty())
                break;
        }
        std::this_thread::sleep_for(kPollInterval);
    }
    XCloseDisplay(display);
    if (exitedEarly)
    {
        std::fprintf(stderr, "fwdemo_probe: %s\n", problem.c_str());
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
        std::fprintf(stderr, "fwdemo_probe: fwdemo did not end on SIGTERM\n");
        return 1;
    }
    if (!problem.empty())
    {
        std::fprintf(stderr, "fwdemo_probe: %s\n", problem.c_str());
        return 1;
    }
    if (!WIFEXITED(*status) || WEXITSTATUS(*status) != 0)
    {
        std::fprintf(stderr, "fwdemo_probe: fwdemo did not end cleanly (status %d)\n", *status);
        return 1;
    }
    std::printf("fwdemo_probe: views drawn, clean end on SIGTERM\n");
    return 0;
}
