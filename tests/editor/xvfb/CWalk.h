#pragma once

#include "platform/draw/CSurface.h"
#include "tests/editor/xvfb/CX11Desktop.h"

#include <chrono>
#include <functional>
#include <memory>
#include <string>

// The steps of an end-to-end walk through a program on the X display. Each
// step polls its state (every 50 ms, at most `kStepLimit`; a state is the
// window tree or pixels, never a time waited), checks that the menu bar is
// visible, and keeps a screenshot of the whole screen in the output folder
// (q5edit-e2e-NN.png, NN the step's number). The first failure ends the
// walk: it names the step, what it missed and its screenshot.
class CWalk
{
public:
    static constexpr auto kStepLimit = std::chrono::seconds(5);
    static constexpr auto kPoll = std::chrono::milliseconds(50);
    // The height of the menu bar strip.
    static constexpr int kMenuBarHeight = 22;
    // How much of the strip's width the check compares.
    static constexpr int kMenuBarWidth = 600;
    // How many of its rows the check compares: in the main window the main
    // toolbar lies over the strip's bottom line.
    static constexpr int kMenuBarRows = kMenuBarHeight - 1;

    CWalk(const CX11Desktop& desktop, std::string outDir, bool menuCheck)
        : fDesktop(desktop), fOutDir(std::move(outDir)), fMenuCheck(menuCheck)
    {
    }

    // Polls `state` (an empty text when the state is reached, else what is
    // missing) until it is reached with the menu bar visible, or the limit
    // passes. True when reached.
    bool Step(const std::string& what, const std::function<std::string()>& state,
              std::chrono::milliseconds limit = kStepLimit);
    // The same while a menu of the bar is open: the bar shows its title
    // hilited, which the check would take for a covered bar.
    bool MenuStep(const std::string& what, const std::function<std::string()>& state,
                  std::chrono::milliseconds limit = kStepLimit);
    // The same for the program's end, when no window is left to show the
    // menu bar.
    bool EndStep(const std::string& what, const std::function<std::string()>& state,
                 std::chrono::milliseconds limit = kStepLimit);

    // Takes the menu bar at the top of the place as the one to look for
    // from now on.
    void KeepMenuBar(const CX11Desktop::SPlace& host);

    // The last screenshot taken (after the last step reached its state).
    const NSPlatform::CSurface* LastShot() const { return fShot.get(); }
    int Steps() const { return fNumber; }
    const std::string& Problem() const { return fProblem; }

private:
    // An empty text when some window of the program shows the menu bar
    // uncovered at its top.
    std::string MenuBarShown(const NSPlatform::CSurface& screen) const;
    std::string ShotPath() const;
    bool Poll(const std::string& what, const std::function<std::string()>& state,
              std::chrono::milliseconds limit, bool menuCheck);

    const CX11Desktop& fDesktop;
    std::string fOutDir;
    bool fMenuCheck;
    int fNumber = 0;
    std::unique_ptr<NSPlatform::CSurface> fShot;
    std::unique_ptr<NSPlatform::CSurface> fMenuBar;
    std::string fProblem;
};
