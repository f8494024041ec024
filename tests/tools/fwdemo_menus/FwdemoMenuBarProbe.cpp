// fwdemo_menubar_probe FWDEMO OUTDIR: starts the framework demonstration on
// the current display, waits (bounded polling) until its menu bar window
// spans the top of the screen and shows its titles, writes screenshots of the
// bar and of the whole screen into OUTDIR, sends SIGTERM and expects a clean
// exit. Exit status 0 on success; every failure says what it missed.

#include "platform/draw/CPngWriter.h"
#include "platform/draw/CSurface.h"
#include "tests/support/probe/CProbeWindow.h"
#include "tests/support/probe/CProbedProgram.h"

#include <X11/Xlib.h>

#include <chrono>
#include <cstdio>
#include <memory>
#include <string>

namespace
{

constexpr auto kStartTimeout = std::chrono::seconds(30);
constexpr const char* kBarTitle = "Menu bar";
constexpr int kBarHeight = 22;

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
    CProbedProgram program("fwdemo_menubar_probe", "fwdemo");
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr)
        return program.Fail("no display");
    const std::string outDir = argv[2];
    if (!program.Start(argv[1]))
        return 1;

    std::string problem = "menu bar window not found";
    const auto polled = program.PollWhileRunning(
        kStartTimeout,
        [&](CProbedProgram::Clock::time_point)
        {
            const Window bar = CProbeWindow::FindByTitle(display, kBarTitle);
            if (bar == 0)
                return false;
            const std::unique_ptr<NSPlatform::CSurface> shot = CProbeWindow::Shot(display, bar);
            problem = shot ? CheckBar(display, bar, *shot) : "menu bar not viewable";
            if (!problem.empty())
                return false;
            try
            {
                NSPlatform::CPngWriter::Write(*shot, outDir + "/fwdemo_menubar.png");
                if (const auto screen = CProbeWindow::Shot(display, DefaultRootWindow(display)))
                    NSPlatform::CPngWriter::Write(*screen, outDir + "/fwdemo_screen.png");
            }
            catch (const std::exception& e)
            {
                problem = std::string("screenshot not written: ") + e.what();
            }
            return true;
        });
    XCloseDisplay(display);
    if (polled == CProbedProgram::EPoll::kEnded)
        return program.Fail("fwdemo ended before it was checked");
    return program.Finish(problem, "menu bar drawn, screenshots kept, clean end on SIGTERM");
}
