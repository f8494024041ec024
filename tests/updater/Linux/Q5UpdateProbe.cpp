// q5update_probe Q5UPDATE OUTDIR: starts the updater on the current display
// (no instrument is attached), waits (bounded polling) until its window
// shows the menu bar strip at its top and, below it, the status "No Zarn
// Velorix Q5 Connected", checks that nothing else covers the top rows of the
// screen, keeps a screenshot of the window in OUTDIR (q5update_window.png),
// sends SIGTERM and expects a clean exit. Exit status 0 on success; every
// failure says what it missed.
//
// The status is checked by its pixels: the text is drawn once more by the
// platform's own text renderer, in the status item's font and place, and
// the ink of that picture must match the ink in the window; the ink of a
// different status text must not.

#include "platform/controls/CControlLook.h"
#include "platform/controls/SControlFont.h"
#include "platform/draw/CFontTable.h"
#include "platform/draw/CPort.h"
#include "platform/draw/CRaster.h"
#include "platform/draw/CSurface.h"
#include "platform/draw/CText.h"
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
constexpr const char* kTitle = "Q5Update";
constexpr const char* kExpected = "No Zarn Velorix Q5 Connected";
constexpr const char* kOther = "Found Zarn Velorix Q5";
// The menu bar strip at the top of the window; the dialog's items lie below
// it.
constexpr int kBarHeight = 22;
// How far down the screen no other window may reach.
constexpr int kTopRows = 2 * kBarHeight;
// The status item of dialog 128 (resources/updater/window.rdef) in window
// coordinates, moved down by the bar, and its font (Arial 11).
constexpr NSPlatform::SPixelRect kStatusRect{20, 92 + kBarHeight, 400, 110 + kBarHeight};
constexpr int kStatusFontSize = 11;
// The share of ink pixels that the window and the drawn text must have in
// common (intersection over union): the same text in the same place scores
// near 1, another text far less.
constexpr double kMatch = 0.9;
constexpr double kMismatch = 0.6;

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
    if (!(shot.GetPixel(4, kBarHeight + 4) == background) ||
        !(shot.GetPixel(shot.Width() - 5, shot.Height() - 5) == background))
        return "window background not drawn";
    // The bar's titles: dark ink on the bar's light background.
    int ink = 0;
    for (int y = 2; y < kBarHeight - 2; ++y)
        for (int x = 0; x < 200 && x < shot.Width(); ++x)
        {
            const NSPlatform::SColor c = shot.GetPixel(x, y);
            ink += (c.red >> 8) < 0x80 && (c.green >> 8) < 0x80 && (c.blue >> 8) < 0x80 ? 1 : 0;
        }
    if (ink < 20 || shot.GetPixel(shot.Width() - 5, 2) == background)
        return "menu bar not drawn at the top of the window";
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
    CProbedProgram program("q5update_probe", "Q5Update");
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
        [&](CProbedProgram::Clock::time_point deadline)
        {
            const Window window = CProbeWindow::FindByTitle(display, kTitle);
            if (window == 0)
                return false;
            const std::unique_ptr<NSPlatform::CSurface> shot = CProbeWindow::Shot(display, window);
            problem = shot ? CheckStatus(*shot) : "window not viewable";
            if (problem.empty())
                problem = CScreenTopProbe::Check(display, kTopRows, {window});
            if (CProbedProgram::LooksAgain(problem, deadline))
                return false;
            problem = CProbeWindow::Keep(shot.get(), outDir + "/q5update_window.png", problem);
            return problem.empty();
        });
    XCloseDisplay(display);
    if (polled == CProbedProgram::EPoll::kEnded)
        return program.Fail("Q5Update ended before it was checked");
    return program.Finish(problem, "menu bar and status shown, top of the screen left free, "
                                   "screenshot kept, clean end on SIGTERM");
}
