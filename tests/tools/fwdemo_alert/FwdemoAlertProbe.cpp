// fwdemo_alert_probe FWDEMO OUTDIR: starts the framework demonstration with
// FWDEMO_SHOW_ALERT set on the current display, waits (bounded polling) until
// its alert box is shown with its icon, texts and three buttons drawn, writes
// a screenshot of the box into OUTDIR (fwdemo_alert.png), answers it with the
// Return key, waits until the box is gone, sends SIGTERM and expects a clean
// exit after fwdemo wrote the answer of the first button (33). Exit status 0 on success; every
// failure says what it missed.

#include "platform/draw/CPngWriter.h"
#include "platform/draw/CSurface.h"
#include "tests/support/probe/CProbeWindow.h"
#include "tests/support/probe/CProbedProgram.h"

#include <X11/Xlib.h>
#include <X11/keysym.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <thread>

namespace
{

using Clock = CProbedProgram::Clock;

constexpr auto kStartTimeout = std::chrono::seconds(30);
constexpr auto kAnswerTimeout = std::chrono::seconds(20);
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
    // Between the buttons the background shows: three separate buttons. The
    // focused button's ring reaches 3 pixels into the 8-pixel gap beside it,
    // so the gap's middle columns are looked at.
    const SRect gaps[2] = {{120, 337, 128, 339}, {120, 245, 128, 247}};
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

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3)
    {
        std::fprintf(stderr, "usage: fwdemo_alert_probe FWDEMO OUTDIR\n");
        return 2;
    }
    CProbedProgram program("fwdemo_alert_probe", "fwdemo");
    Display* display = CProbeWindow::OpenDisplay();
    if (display == nullptr)
        return program.Fail("no display");
    const std::string outDir = argv[2];

    std::remove((outDir + "/fwdemo_alert_failed.png").c_str());
    // fwdemo writes the answer to its standard output, read through a pipe.
    if (!program.Start(argv[1], {"FWDEMO_SHOW_ALERT=1"}, true))
        return 1;

    std::string problem = "alert box not found";
    Window box = 0;
    std::unique_ptr<NSPlatform::CSurface> lastShot;
    const auto polled = program.PollWhileRunning(
        kStartTimeout,
        [&](Clock::time_point)
        {
            box = CProbeWindow::FindByTitle(display, kBoxTitle);
            if (box == 0)
                return false;
            std::unique_ptr<NSPlatform::CSurface> shot = CProbeWindow::Shot(display, box);
            problem = shot ? CheckBox(*shot) : "alert box not viewable";
            if (shot && !problem.empty())
                lastShot = std::move(shot);
            if (!problem.empty())
                return false;
            try
            {
                NSPlatform::CPngWriter::Write(*shot, outDir + "/fwdemo_alert.png");
            }
            catch (const std::exception& e)
            {
                problem = std::string("screenshot not written: ") + e.what();
            }
            return true;
        });
    if (polled == CProbedProgram::EPoll::kEnded)
    {
        XCloseDisplay(display);
        return program.Fail("fwdemo ended before it was checked");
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
            std::this_thread::sleep_for(CProbedProgram::kPollInterval);
            const Window still = CProbeWindow::FindByTitle(display, kBoxTitle);
            if (still == 0 || !CProbeWindow::IsMapped(display, still))
            {
                problem.clear();
                break;
            }
        }
    }
    XCloseDisplay(display);

    return program.Finish(problem,
                          "alert box drawn, screenshot kept, Return answered 33, clean end on "
                          "SIGTERM",
                          [&program]() -> std::string
                          {
                              if (program.ReadOutput().find("fwdemo: alert answered 33") ==
                                  std::string::npos)
                                  return "Return did not answer the first button (33)";
                              return {};
                          });
}
