#include "tests/editor/xvfb/CWalk.h"

#include "tests/support/probe/CProbeWindow.h"

#include <cstdio>
#include <cstdlib>
#include <thread>

namespace
{

bool Near(NSPlatform::SColor a, NSPlatform::SColor b)
{
    return std::abs(int(a.red >> 8) - int(b.red >> 8)) +
               std::abs(int(a.green >> 8) - int(b.green >> 8)) +
               std::abs(int(a.blue >> 8) - int(b.blue >> 8)) <=
           60;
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
    if (!screen)
        return;
    fMenuBar = std::make_unique<NSPlatform::CSurface>(kMenuBarWidth, kMenuBarHeight, 32);
    for (int y = 0; y < kMenuBarHeight; ++y)
        for (int x = 0; x < kMenuBarWidth; ++x)
            fMenuBar->SetPixel(x, y, screen->GetPixel(host.x + x, host.y + y));
}

std::string CWalk::MenuBarShown(const NSPlatform::CSurface& screen) const
{
    if (!fMenuBar)
        return {};
    for (const auto& [title, place] : fDesktop.Titled())
    {
        if (place.width < kMenuBarWidth || place.height < kMenuBarHeight ||
            place.x + kMenuBarWidth > screen.Width() || place.y + kMenuBarHeight > screen.Height())
            continue;
        if (fDesktop.IsCovered(place.window, place.x, place.y, kMenuBarWidth, kMenuBarHeight))
            continue;
        int same = 0;
        for (int y = 0; y < kMenuBarHeight; ++y)
            for (int x = 0; x < kMenuBarWidth; ++x)
                same += Near(screen.GetPixel(place.x + x, place.y + y), fMenuBar->GetPixel(x, y));
        // Menu titles dimmed while a dialog is up still match.
        if (same * 10 >= kMenuBarWidth * kMenuBarHeight * 9)
            return {};
    }
    return "no window shows the menu bar uncovered at its top";
}

bool CWalk::Step(const std::string& what, const std::function<std::string()>& state,
                 std::chrono::milliseconds limit)
{
    ++fNumber;
    const auto start = std::chrono::steady_clock::now();
    const auto deadline = start + limit;
    std::string problem;
    for (;;)
    {
        problem = state();
        if (problem.empty())
        {
            fShot = fDesktop.Screen();
            problem = !fShot ? "the screen cannot be read" : fMenuCheck ? MenuBarShown(*fShot) : "";
            if (problem.empty())
                break;
        }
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
