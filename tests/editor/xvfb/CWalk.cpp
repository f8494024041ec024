/*
 * Runs the numbered steps of a walk over an X desktop: each waits until a condition holds, then
 * stores a screenshot. An empty string means success for the state functions and for MenuBarShown;
 * anything else is the problem to report. The three step methods hand over to Poll, and only Step
 * passes on fMenuCheck, which has the shot compared with the bar that KeepMenuBar copied earlier.
 * The number, last shot and problem of a step stay in the object.
 */
#include "tests/editor/xvfb/CWalk.h"

#include "tests/support/probe/CProbeWindow.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <thread>

namespace
{

// Adds up the differences of the three channels, on 8 bits. Greys of 200 and 220 differ by 60 and
// are near; 200 and 221 differ by 63 and are not.
bool Near(NSPlatform::SColor a, NSPlatform::SColor b)
{
    return std::abs(int(a.red >> 8) - int(b.red >> 8)) +
               std::abs(int(a.green >> 8) - int(b.green >> 8)) +
               std::abs(int(a.blue >> 8) - int(b.blue >> 8)) <=
           60;
}

// The colour most of the surface has.
NSPlatform::SColor Commonest(const NSPlatform::CSurface& surface)
{
    std::map<std::uint32_t, int> counts;
    for (int y = 0; y < surface.Height(); ++y)
        for (int x = 0; x < surface.Width(); ++x)
        {
            const NSPlatform::SColor c = surface.GetPixel(x, y);
            ++counts[std::uint32_t(c.red >> 8) << 16 | std::uint32_t(c.green >> 8) << 8 |
                     std::uint32_t(c.blue >> 8)];
        }
    const auto most =
        std::max_element(counts.begin(), counts.end(),
                         [](const auto& a, const auto& b) { return a.second < b.second; });
    if (most == counts.end())
        return NSPlatform::SColor{};
    // Spreads 8 bits over 16: 0xAB becomes 0xABAB, and shifting right by 8 gives 0xAB again.
    const auto byte = [&](int shift)
    { return std::uint16_t(((most->first >> shift) & 0xFF) * 0x101); };
    return NSPlatform::SColor{byte(16), byte(8), byte(0)};
}

} // namespace

std::string CWalk::ShotPath() const
{
    char leaf[32];
    std::snprintf(leaf, sizeof leaf, "q5edit-e2e-%02d.png", fNumber);
    return fOutDir + "/" + leaf;
}

void CWalk::KeepMenuBar(const CX11Desktop::SPlace& host)
{
    const std::unique_ptr<NSPlatform::CSurface> screen = fDesktop.Screen();
    // An unreadable screen leaves the copy as it was. While there is none, MenuBarShown reports no
    // problem.
    if (!screen)
        return;
    fMenuBar = std::make_unique<NSPlatform::CSurface>(kMenuBarWidth, kMenuBarRows, 32);
    for (int y = 0; y < kMenuBarRows; ++y)
        for (int x = 0; x < kMenuBarWidth; ++x)
            fMenuBar->SetPixel(x, y, screen->GetPixel(host.x + x, host.y + y));
}

std::string CWalk::MenuBarShown(const NSPlatform::CSurface& screen) const
{
    if (!fMenuBar)
        return {};
    // One titled window that passes is enough. Those too small, reaching past the right or bottom
    // of the screen, or covered are skipped.
    for (const auto& [title, place] : fDesktop.Titled())
    {
        if (place.width < kMenuBarWidth || place.height < kMenuBarHeight ||
            place.x + kMenuBarWidth > screen.Width() || place.y + kMenuBarHeight > screen.Height())
            continue;
        if (fDesktop.IsCovered(place.window, place.x, place.y, kMenuBarWidth, kMenuBarHeight))
            continue;
        // The bar's ground must match; its titles may be dimmed while a
        // dialog is up, so where the kept bar has ink the screen need only
        // differ from the ground.
        const NSPlatform::SColor ground = Commonest(*fMenuBar);
        int groundPixels = 0;
        int groundSame = 0;
        int inkPixels = 0;
        int inkShown = 0;
        for (int y = 0; y < kMenuBarRows; ++y)
            for (int x = 0; x < kMenuBarWidth; ++x)
            {
                const NSPlatform::SColor shown = screen.GetPixel(place.x + x, place.y + y);
                if (Near(fMenuBar->GetPixel(x, y), ground))
                {
                    ++groundPixels;
                    groundSame += Near(shown, ground);
                }
                else
                {
                    ++inkPixels;
                    inkShown += !Near(shown, ground);
                }
            }
        // Whole-number forms of 95% and 70%: of 1000 ground pixels 950 must match, of 200 ink
        // pixels 140 must stand out.
        if (groundSame * 100 >= groundPixels * 95 && inkShown * 10 >= inkPixels * 7)
            return {};
    }
    return "no window shows the menu bar uncovered at its top";
}

bool CWalk::Step(const std::string& what, const std::function<std::string()>& state,
                 std::chrono::milliseconds limit)
{
    return Poll(what, state, limit, fMenuCheck);
}

bool CWalk::MenuStep(const std::string& what, const std::function<std::string()>& state,
                     std::chrono::milliseconds limit)
{
    return Poll(what, state, limit, false);
}

bool CWalk::EndStep(const std::string& what, const std::function<std::string()>& state,
                    std::chrono::milliseconds limit)
{
    return Poll(what, state, limit, false);
}

bool CWalk::Poll(const std::string& what, const std::function<std::string()>& state,
                 std::chrono::milliseconds limit, bool menuCheck)
{
    // Counted first, because ShotPath takes its name from this number.
    ++fNumber;
    const auto start = std::chrono::steady_clock::now();
    const auto deadline = start + limit;
    std::string problem;
    for (;;)
    {
        problem = state();
        if (problem.empty())
        {
            // The shot is taken only once the condition holds, and a missing menu bar counts as a
            // problem to be tried again until the deadline.
            fShot = fDesktop.Screen();
            problem = !fShot ? "the screen cannot be read" : menuCheck ? MenuBarShown(*fShot) : "";
            if (problem.empty())
                break;
        }
        // Gives up when the next try would come at or after the deadline. With a limit of 1000 ms
        // and a pause of 50, a failure at 950 is final.
        if (std::chrono::steady_clock::now() + kPoll >= deadline)
        {
            fShot = fDesktop.Screen();
            const std::string path = ShotPath();
            CProbeWindow::Keep(fShot.get(), path, {});
            char number[8];
            std::snprintf(number, sizeof number, "%02d", fNumber);
            fProblem = std::string("step ") + number + " (" + what + "): " + problem +
                       " (screenshot " + path + ")";
            return false;
        }
        std::this_thread::sleep_for(kPoll);
    }
    // A screenshot that can't be kept fails the step although its condition held.
    const std::string kept = CProbeWindow::Keep(fShot.get(), ShotPath(), {});
    if (!kept.empty())
    {
        fProblem = what + ": " + kept;
        return false;
    }
    const auto took = std::chrono::duration_cast<std::chrono::milliseconds>(
        std::chrono::steady_clock::now() - start);
    std::printf("q5edit_e2e: %02d %s (%lld ms)\n", fNumber, what.c_str(),
                static_cast<long long>(took.count()));
    return true;
}
