#pragma once

#include "tests/editor/xvfb/CWalk.h"
#include "tests/editor/xvfb/CX11Desktop.h"
#include "tests/editor/xvfb/CXTestInput.h"

#include <chrono>
#include <string>

// The Textpad and the Browser closed and opened again from the main window's
// Window menu by the pointer, under a window manager that frames and
// withdraws them: each comes back with exactly the client rectangle (as the
// X server reports it) it had when it was closed, cycle after cycle. Before
// each press on the menu's title the main window is given the keyboard
// focus (a click on an empty place of its toolbar) and the walk waits until
// it has it: the bar opens no menu for a press while a floating window has
// the focus.
class CWindowMenuCycles
{
public:
    static constexpr int kCycles = 3;
    // A sanitised build maps, frames and places a floating window slowly.
    static constexpr auto kLimit = std::chrono::seconds(20);
    // A window stands still once this many looks in a row find it alike.
    static constexpr int kStillLooks = 10;

    CWindowMenuCycles(const CX11Desktop& desktop, CXTestInput& input, CWalk& walk)
        : fDesktop(desktop), fInput(input), fWalk(walk)
    {
    }

    // With the editor's main window shown and the Textpad open: opens the
    // Browser from the menu, then closes and reopens both `kCycles` times.
    // An empty text when every frame came back, else the problem.
    std::string Run();

private:
    struct SFloater
    {
        const char* title; // of its window
        const char* item;  // of the Window menu
        CX11Desktop::SPlace frame;
    };

    // Chooses the floater's item from the Window menu and waits until the
    // floater is shown standing still (at `frame`, when it is found) or
    // gone.
    bool Toggle(SFloater& floater, bool opens, const std::string& when);
    // Waits until the floater is shown standing still: at `frame` when it
    // is found; keeps where it stands there.
    bool Stands(SFloater& floater, const std::string& what);
    bool FocusMain(const std::string& when);

    const CX11Desktop& fDesktop;
    CXTestInput& fInput;
    CWalk& fWalk;
};
