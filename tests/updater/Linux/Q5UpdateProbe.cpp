// q5update_probe Q5UPDATE OUTDIR: starts the updater on the current display
// (no instrument is attached), waits (bounded polling) until its window
// shows the status "No Zarn Velorix Q5 Connected", keeps a screenshot of the
// window in OUTDIR (q5update_window.png), sends SIGTERM and expects a clean
// exit. Exit status 0 on success; every failure says what it missed.
//
// The status is checked by its pixels: the text is drawn once more by the
// platform's own text renderer, in the status item's font and place, and
// the ink of that picture must match the ink in the window; the ink of a
// different status text must not.

#include "platform/controls/CControlLook.h"
#include "platform/controls/SControlFont.h"
#include "platform/draw/CFontTable.h"
#include "platform/draw/CPngWriter.h"
#include "platform/draw/CPort.h"
#include "platform/draw/CRaster.h"
#include "platform/draw/CSurface.h"
#include "platform/draw/CText.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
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
constexpr const char* kTitle = "Q5Update";
constexpr const char* kExpected = "No Zarn Velorix Q5 Connected";
constexpr const char* kOther = "Found Zarn Velorix Q5";
// The status item of dialog 128 (resources/updater/window.rdef), window
// coordinates, and its font (Arial 11).
constexpr NSPlatform::SPixelRect kStatusRect{20, 92, 400, 110};
constexpr int kStatusFontSize = 11;
// The share of ink pixels that the window and the drawn text must have in
// common (intersection over union): the same text in the same place scores
// near 1, another text far less.
constexpr double kMatch = 0.9;
constexpr double kMismatch = 0.6;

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

// A pixel carries ink when it differs clearly from the background.
bool IsInk(NSPlatform::SColor pixel, NSPlatform::SColor background)
{
    const int d = std::abs(int(pixel.red >> 8) - int(background.red >> 8)) +
                  std::abs(int(pixel.green >> 8) - int(background.green >> 8)) +
                  std::abs(int(pixel.blue >> 8) - int(background.blue >> 8));
    return d > 120;
}

// The text drawn as the status item draws it, on the background.
std::unique_ptr<NSPlatform::CSurface> DrawStatus(const char* text, NSPlatform::SColor background)
{
    auto surface =
        std::make_unique<NSPlatform::CSurface>(kStatusRect.Width(), kStatusRect.Height(), 32);
    NSPlatform::CPort port(surface.get());
    const NSPlatform::SPixelRect r = surface->Bounds();
    port.SetBackColor(background);
    NSPlatform::CRaster::EraseRect(port, r);
    NSPlatform::SControlFont font;
    font.number = NSPlatform::CFontTable::NumberForName("Arial");
    font.size = kStatusFontSize;
    NSPlatform::CControlLook::UseFont(port, font);
    port.SetForeColor(NSPlatform::SColor{0, 0, 0});
    NSPlatform::CText::DrawWrapped(port, r, text);
    return surface;
}

// Intersection over union of the ink of the window's status item and of the
// drawn text; -1 when neither has ink.
double InkMatch(const NSPlatform::CSurface& shot, const NSPlatform::CSurface& drawn,
                NSPlatform::SColor background)
{
    int both = 0;
    int either = 0;
    for (int y = 0; y < drawn.Height(); ++y)
        for (int x = 0; x < drawn.Width(); ++x)
        {
            const bool a =
                IsInk(shot.GetPixel(kStatusRect.left + x, kStatusRect.top + y), background);
            const bool b = IsInk(drawn.GetPixel(x, y), background);
            both += a && b ? 1 : 0;
            either += a || b ? 1 : 0;
        }
    return either == 0 ? -1.0 : double(both) / either;
}

std::string CheckStatus(const NSPlatform::CSurface& shot)
{
    if (shot.Width() < kStatusRect.right || shot.Height() < kStatusRect.bottom)
        return "window smaller than its layout";
    // The item's own corner is background (the text starts further in),
    // and so is the window's edge.
    const NSPlatform::SColor background =
        shot.GetPixel(kStatusRect.right - 1, kStatusRect.bottom - 1);
    if (!(shot.GetPixel(4, 4) == background) ||
        !(shot.GetPixel(shot.Width() - 5, shot.Height() - 5) == background))
        return "window background not drawn";
    const double expected = InkMatch(shot, *DrawStatus(kExpected, background), background);
    const double other = InkMatch(shot, *DrawStatus(kOther, background), background);
    if (expected < kMatch)
        return "status does not show \"" + std::string(kExpected) + "\" (match " +
               std::to_string(expected) + ")";
    if (other > kMismatch)
        return "the check cannot tell status texts apart (match of another text " +
               std::to_string(other) + ")";
    std::printf("q5update_probe: status ink match %.3f, another text's %.3f\n", expected, other);
    return {};
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3)
    {
        std::fprintf(stderr, "usage: q5update_probe Q5UPDATE OUTDIR\n");
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr)
    {
        std::fprintf(stderr, "q5update_probe: no display\n");
        return 1;
    }
    const std::string outDir = argv[2];

    pid_t pid = 0;
    char* childArgv[] = {argv[1], nullptr};
    if (posix_spawn(&pid, argv[1], nullptr, nullptr, childArgv, environ) != 0)
    {
        std::fprintf(stderr, "q5update_probe: cannot start %s\n", argv[1]);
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
            problem = "Q5Update ended before it was checked";
            break;
        }
        if (const Window window = FindByTitle(display, DefaultRootWindow(display)))
        {
            const std::unique_ptr<NSPlatform::CSurface> shot = Shot(display, window);
            problem = shot ? CheckStatus(*shot) : "window not viewable";
            if (problem.empty() || Clock::now() + kPollInterval >= startDeadline)
            {
                // Kept whether or not it passed, for looking.
                try
                {
                    if (shot)
                        NSPlatform::CPngWriter::Write(*shot, outDir + "/q5update_window.png");
                }
                catch (const std::exception& e)
                {
                    problem = std::string("screenshot not written: ") + e.what();
                }
                if (problem.empty())
                    break;
            }
        }
        std::this_thread::sleep_for(kPollInterval);
    }
    XCloseDisplay(display);
    if (exitedEarly)
    {
        std::fprintf(stderr, "q5update_probe: %s\n", problem.c_str());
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
        std::fprintf(stderr, "q5update_probe: Q5Update did not end on SIGTERM\n");
        return 1;
    }
    if (!problem.empty())
    {
        std::fprintf(stderr, "q5update_probe: %s\n", problem.c_str());
        return 1;
    }
    if (!WIFEXITED(*status) || WEXITSTATUS(*status) != 0)
    {
        std::fprintf(stderr, "q5update_probe: Q5Update did not end cleanly (status %d)\n", *status);
        return 1;
    }
    std::printf("q5update_probe: status shown, screenshot kept, clean end on SIGTERM\n");
    return 0;
}
