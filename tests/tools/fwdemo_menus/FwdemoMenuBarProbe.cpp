// fwdemo_menubar_probe FWDEMO OUTDIR: starts the framework demonstration on
// the current display, waits (bounded polling) until its window shows its
// menu bar strip with the titles at its top and its own views below it,
// checks that nothing else covers the top rows of the screen, writes
// screenshots of the window and of the whole screen into OUTDIR, sends
// SIGTERM and expects a clean exit. Exit status 0 on success; every failure
// says what it missed.

#include "platform/draw/CPngWriter.h"
#include "platform/draw/CSurface.h"
#include "tests/support/probe/CProbeWindow.h"
#include "tests/support/probe/CProbedProgram.h"
#include "tests/support/probe/CScreenTopProbe.h"

#include <X11/Xlib.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

namespace
{

constexpr auto kStartTimeout = std::chrono::seconds(30);
constexpr const char* kTitle = "Framework Demo";
constexpr int kBarHeight = 22;
// How far down the screen no other window may reach.
constexpr int kTopRows = 2 * kBarHeight;

bool IsDark(const NSPlatform::CSurface& surface, int x, int y)
{
    const std::uint8_t* p = surface.Row(y) + 4 * x;
    // 32-bit pixels: x r g b in memory order, high byte first.
    return p[1] < 0x80 && p[2] < 0x80 && p[3] < 0x80;
}

// The bar spans the window at its top and shows at least two titles' ink;
// the window's own views start below it.
std::string CheckWindow(const NSPlatform::CSurface& shot)
{
    if (shot.Width() < 360 || shot.Height() < kBarHeight + 240)
        return "window smaller than the bar and the layout";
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
        return "menu titles not drawn at the top of the window";
    const NSPlatform::SColor barRight = shot.GetPixel(shot.Width() - 5, kBarHeight / 2);
    if (!(shot.GetPixel(shot.Width() - 5, 2) == barRight) || IsDark(shot, shot.Width() - 5, 2))
        return "menu bar not drawn across the window";
    // The demonstration's group, metal grey, right under the bar.
    const NSPlatform::SColor group = shot.GetPixel(5, kBarHeight + 5);
    for (const int channel : {group.red >> 8, group.green >> 8, group.blue >> 8})
        if (std::abs(channel - 0xDE) > 2)
            return "the window's views not drawn below the bar";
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
    Display* display = CProbeWindow::OpenDisplay();
    if (display == nullptr)
        return program.Fail("no display");
    const std::string outDir = argv[2];
    if (!CScreenTopProbe::PaintRoot(display))
        return program.Fail("cannot paint the screen's background");
    if (!program.Start(argv[1]))
        return 1;

    std::string problem = "window not found";
    const auto polled = program.PollWhileRunning(
        kStartTimeout,
        [&](CProbedProgram::Clock::time_point)
        {
            const Window window = CProbeWindow::FindByTitle(display, kTitle);
            if (window == 0)
                return false;
            const std::unique_ptr<NSPlatform::CSurface> shot = CProbeWindow::Shot(display, window);
            problem = shot ? CheckWindow(*shot) : "window not viewable";
            if (problem.empty())
                problem = CScreenTopProbe::Check(display, kTopRows, {window});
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
    return program.Finish(problem,
                          "menu bar drawn in the window, top of the screen left free, screenshots "
                          "kept, clean end on SIGTERM");
}
