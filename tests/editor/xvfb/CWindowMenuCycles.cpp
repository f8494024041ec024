/*
 * Drives the main window's Window menu with pointer events and watches the window tree through the
 * walk's steps. Run first lets Stands record where each floater rests, then has Toggle close and
 * reopen it; the frame held in the SFloater is the only state carried from one opening to the
 * next. Toggle goes through FocusMain, a press on the menu's title and a press on the item, in
 * that order, and hands an opening over to Stands, which compares the new place with the recorded
 * one. A failed step makes every method return early, and Run returns the walk's problem.
 */
#include "tests/editor/xvfb/CWindowMenuCycles.h"

#include "tests/editor/xvfb/CEditorModel.h"

#include <cstdio>

namespace
{

std::string Text(const CX11Desktop::SPlace& place)
{
    return std::to_string(place.x) + ", " + std::to_string(place.y) + " (" +
           std::to_string(place.width) + " x " + std::to_string(place.height) + ")";
}

// Leaves the window ids out, so a floater that returns as a new X window at the old rectangle
// still counts as the same.
bool Same(const CX11Desktop::SPlace& a, const CX11Desktop::SPlace& b)
{
    return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
}

// From the right end of the main window's client area and from its top: an
// empty place of the main toolbar, right of its morph groups.
constexpr int kEmptyFromRight = 30;
constexpr int kEmptyFromTop = 60;

} // namespace

// Clicks only when the main window lacks the focus, then waits in either case. A main window that
// isn't found skips the click and is reported by the waiting step. With the client area at x 100
// and 800 wide, the click lands at 100 + 800 - 30 = 870.
bool CWindowMenuCycles::FocusMain(const std::string& when)
{
    const CX11Desktop::SPlace main = fDesktop.Find("Q5Edit");
    if (main.IsFound() && !fDesktop.HasFocus(main.window))
    {
        const int x = main.x + main.width - kEmptyFromRight, y = main.y + kEmptyFromTop;
        // A click here would go to the window lying on top and give that one the focus. The state
        // passed to the step never holds, so the step runs to its limit and leaves the problem and
        // a screenshot in the walk.
        if (fDesktop.IsCovered(main.window, x, y, 1, 1))
            return fWalk.Step(when + ": the main window's toolbar uncovered",
                              [] { return std::string("a window lies over the main toolbar"); });
        fInput.MoveTo(x, y);
        fInput.Press(1);
        fInput.Release(1);
    }
    return fWalk.Step(
        when + ": the main window has the keyboard focus",
        [this]() -> std::string
        {
            const CX11Desktop::SPlace now = fDesktop.Find("Q5Edit");
            if (!now.IsFound())
                return "no main window";
            return fDesktop.HasFocus(now.window) ? "" : "the main window has no keyboard focus";
        },
        kLimit);
}

bool CWindowMenuCycles::Toggle(SFloater& floater, bool opens, const std::string& when)
{
    const std::string what = when + ", " + (opens ? "opened" : "closed") + " from the Window menu";
    if (!FocusMain(what))
        return false;
    // Looked up after the focus step, since the menu bar's position on the screen is worked out
    // from this place.
    const CX11Desktop::SPlace main = fDesktop.Find("Q5Edit");
    fInput.MoveTo(main.x + CEditorModel::MenuBarTitleCentre("Window"),
                  main.y + CWalk::kMenuBarHeight / 2);
    fInput.Press(1);
    fInput.Release(1);
    CX11Desktop::SPlace menu;
    if (!fWalk.MenuStep(
            what + ": the menu opens",
            [&]() -> std::string
            {
                menu = fDesktop.Find("Window");
                return menu.IsFound() ? "" : "no menu \"Window\"";
            },
            kLimit))
        return false;
    // The menu's place comes from the last look of the step above. The row is counted up from the
    // menu's bottom edge.
    fInput.MoveTo(menu.x + menu.width / 2,
                  menu.y + menu.height - CEditorModel::WindowMenuRowAboveBottom(floater.item));
    fInput.Press(1);
    fInput.Release(1);
    // A closing leaves floater.frame untouched: it still holds where the floater last stood, which
    // the next opening is measured against.
    if (!opens)
        return fWalk.Step(
            what,
            [&]() -> std::string
            {
                if (fDesktop.Find("Window").IsFound())
                    return "the menu is still open";
                return fDesktop.Find(floater.title).IsFound()
                           ? "the " + std::string(floater.title) + " is still shown"
                           : "";
            },
            kLimit);
    return Stands(floater, what);
}

// Succeeds after kStillLooks equal comparisons in a row. The first look is compared with an empty
// place and so starts the count at 0; ten matches therefore take at least eleven looks, about half
// a second at CWalk::kPoll.
bool CWindowMenuCycles::Stands(SFloater& floater, const std::string& what)
{
    // Placed and framed by the window manager: it stands still.
    CX11Desktop::SPlace last;
    int alike = 0;
    // Read before the step: an empty frame means a first showing, where any resting place is
    // accepted and merely recorded.
    const bool known = floater.frame.IsFound();
    const bool shown = fWalk.Step(
        what + (known ? ": the frame it was closed with" : ""),
        [&]() -> std::string
        {
            if (fDesktop.Find("Window").IsFound())
                return "the menu is still open";
            const CX11Desktop::SPlace place = fDesktop.Find(floater.title);
            if (!place.IsFound())
                return "no window \"" + std::string(floater.title) + "\"";
            alike = Same(place, last) ? alike + 1 : 0;
            last = place;
            if (alike < kStillLooks)
                return "the " + std::string(floater.title) + " is still moving, at " + Text(place);
            // A floater at rest in the wrong place doesn't end the step at once. Polling goes on,
            // so a late move to the right frame still passes until the limit.
            if (known && !Same(place, floater.frame))
                return "the " + std::string(floater.title) + " is at " + Text(place) +
                       ", closed at " + Text(floater.frame);
            return {};
        },
        kLimit);
    if (shown)
        floater.frame = last;
    return shown;
}

std::string CWindowMenuCycles::Run()
{
    SFloater textpad{"Textpad", "Notes", {}};
    SFloater browser{"Browser", "Browser", {}};
    if (!Stands(textpad, "the Textpad open at the start") || !Toggle(browser, true, "the Browser"))
        return fWalk.Problem();
    for (int cycle = 1; cycle <= kCycles; ++cycle)
        for (SFloater* floater : {&textpad, &browser})
        {
            const std::string when =
                "cycle " + std::to_string(cycle) + ": the " + std::string(floater->title);
            // The other floater stays open meanwhile. Three cycles of two floaters, each closed
            // and opened, make 12 toggles after the one that first opened the Browser.
            if (!Toggle(*floater, false, when) || !Toggle(*floater, true, when))
                return fWalk.Problem();
        }
    std::printf("q5edit_e2e: the Textpad and the Browser came back %d times with the frames "
                "they were closed with: %s and %s\n",
                kCycles, Text(textpad.frame).c_str(), Text(browser.frame).c_str());
    return {};
}
