// q5edit_quit_probe Q5EDIT: starts the editor on the current display with a
// document that does not load on its command line and a temporary
// preferences home, waits (bounded polling; the splash screen stays at least
// 5 s) until the alert that tells the document did not load is shown, then
// sends SIGTERM while the alert's modal loop runs and expects the program to
// end with status 0. Exit status 0 on success; every failure says what it
// missed.

#include "tests/support/CTempFolder.h"
#include "tests/support/probe/CProbeWindow.h"
#include "tests/support/probe/CProbedProgram.h"

#include <X11/Xlib.h>

#include <chrono>
#include <cstdio>
#include <string>

namespace
{

// The splash screen's 5 s, the sanitised program's start and the failed load.
constexpr auto kStartTimeout = std::chrono::seconds(60);
// The alert box's client size (its layout, dialog 10005 of the framework's
// resources); no other window of the editor has it.
constexpr int kAlertWidth = 440;
constexpr int kAlertHeight = 150;

// A viewable window of the alert box's size below the window, depth first;
// 0 when there is none.
Window FindAlert(Display* display, Window window)
{
    XWindowAttributes attributes;
    if (XGetWindowAttributes(display, window, &attributes) && attributes.map_state == IsViewable &&
        attributes.width == kAlertWidth && attributes.height == kAlertHeight)
        return window;
    Window root = 0, parent = 0;
    Window* children = nullptr;
    unsigned int count = 0;
    if (!XQueryTree(display, window, &root, &parent, &children, &count))
        return 0;
    Window found = 0;
    for (unsigned int i = 0; i < count && found == 0; ++i)
        found = FindAlert(display, children[i]);
    if (children != nullptr)
        XFree(children);
    return found;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2)
    {
        std::fprintf(stderr, "usage: q5edit_quit_probe Q5EDIT\n");
        return 2;
    }
    CProbedProgram program("q5edit_quit_probe", "Q5Edit");
    const CTempFolder documents;
    const CTempFolder configHome;
    const std::string document = documents.File("Broken.vxp");
    CTempFolder::Write(document, "not a patch document");

    Display* display = CProbeWindow::OpenDisplay();
    if (display == nullptr)
        return program.Fail("no display");
    if (!program.Start(argv[1], {"XDG_CONFIG_HOME=" + configHome.Path()}, false, {document}))
        return 1;

    const auto polled =
        program.PollWhileRunning(kStartTimeout, [&](CProbedProgram::Clock::time_point)
                                 { return FindAlert(display, DefaultRootWindow(display)) != 0; });
    XCloseDisplay(display);
    switch (polled)
    {
    case CProbedProgram::EPoll::kDone:
        break;
    case CProbedProgram::EPoll::kEnded:
        return program.Fail("Q5Edit ended before its alert showed");
    case CProbedProgram::EPoll::kTimedOut:
        return program.Fail("the alert of the document that does not load never showed");
    }
    return program.Finish({}, "the alert of a document that does not load shown, clean end on "
                              "SIGTERM while it waits for an answer");
}
