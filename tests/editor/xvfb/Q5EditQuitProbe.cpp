// q5edit_quit_probe Q5EDIT OUTDIR: ends the editor with SIGTERM while a
// modal window waits for the user's answer, twice, each time with a
// temporary preferences home:
// - started with a document that does not load on its command line, it waits
//   (bounded polling; the splash screen stays at least 5 s) until the alert
//   that tells the document did not load is shown, then sends SIGTERM and
//   expects the program to end with status 0;
// - started with a patch document written by the editor's own code, it edits
//   the patch by the keyboard (Ctrl+A, Ctrl+X: every module cut), presses
//   Ctrl+Q, waits for the question whether the patch is saved, keeps a
//   screenshot of it in OUTDIR (q5edit_quit_question.png), sends SIGTERM and
//   expects the program to end with status 0 within 3 s, the document
//   unchanged.
// Keys come through the XTest extension, as a user's would. Exit status 0 on
// success; every failure says what it missed.

#include "tests/editor/xvfb/CXTestInput.h"
#include "tests/editor/xvfb/WritePatchDocument.h"
#include "tests/support/CTempFolder.h"
#include "tests/support/probe/CProbeWindow.h"
#include "tests/support/probe/CProbedProgram.h"

#include <X11/Xlib.h>
#include <X11/keysym.h>

#include <chrono>
#include <cstdio>
#include <memory>
#include <string>

namespace
{

// The splash screen's 5 s, the sanitised program's start and the failed load.
constexpr auto kStartTimeout = std::chrono::seconds(60);
// How long a step after the start may take (the sanitised program's).
constexpr auto kStepTimeout = std::chrono::seconds(20);
// How soon the program must end once SIGTERM came while its save question
// waited: a desktop's logout does not wait much longer.
constexpr auto kEndLimit = std::chrono::seconds(3);
// The alert box's client size (its layout, dialog 10005 of the framework's
// resources); no other window of the editor has it.
constexpr int kAlertWidth = 440;
constexpr int kAlertHeight = 150;
// The save question's client size (dialog 135 of the editor's resources).
constexpr int kQuestionWidth = 480;
constexpr int kQuestionHeight = 130;
// The edited patch's document, and its window's title: the patch's name.
constexpr const char* kDocument = "Edited.vxp";
constexpr const char* kTitle = "Edited";

// A viewable window of the size below the window, depth first; 0 when there
// is none.
Window FindOfSize(Display* display, Window window, int width, int height)
{
    XWindowAttributes attributes;
    if (XGetWindowAttributes(display, window, &attributes) && attributes.map_state == IsViewable &&
        attributes.width == width && attributes.height == height)
        return window;
    Window root = 0, parent = 0;
    Window* children = nullptr;
    unsigned int count = 0;
    if (!XQueryTree(display, window, &root, &parent, &children, &count))
        return 0;
    Window found = 0;
    for (unsigned int i = 0; i < count && found == 0; ++i)
        found = FindOfSize(display, children[i], width, height);
    if (children != nullptr)
        XFree(children);
    return found;
}

// Whether the shot shows the question drawn: its light background over most
// of it (a window just mapped shows what lay under it until it is drawn).
bool IsDrawnQuestion(const NSPlatform::CSurface& shot)
{
    int light = 0;
    for (int y = 0; y < shot.Height(); ++y)
        for (int x = 0; x < shot.Width(); ++x)
        {
            const NSPlatform::SColor c = shot.GetPixel(x, y);
            light += c.red > 0xE000 && c.green > 0xE000 && c.blue > 0xE000 ? 1 : 0;
        }
    return light * 2 > shot.Width() * shot.Height();
}

// The first case: SIGTERM while the alert of a document that does not load
// waits.
int EndUnderTheLoadAlert(const char* editor)
{
    CProbedProgram program("q5edit_quit_probe", "Q5Edit");
    program.SetStacksWhenGivenUp(true);
    const CTempFolder documents;
    const CTempFolder configHome;
    const std::string document = documents.File("Broken.vxp");
    CTempFolder::Write(document, "not a patch document");

    Display* display = CProbeWindow::OpenDisplay();
    if (display == nullptr)
        return program.Fail("no display");
    if (!program.Start(editor, {"XDG_CONFIG_HOME=" + configHome.Path()}, false, {document}))
    {
        XCloseDisplay(display);
        return 1;
    }

    const auto polled = program.PollWhileRunning(
        kStartTimeout,
        [&](CProbedProgram::Clock::time_point) {
            return FindOfSize(display, DefaultRootWindow(display), kAlertWidth, kAlertHeight) != 0;
        });
    XCloseDisplay(display);
    switch (polled)
    {
    case CProbedProgram::EPoll::kDone:
        break;
    case CProbedProgram::EPoll::kEnded:
        return program.Fail("Q5Edit ended before its alert showed");
    case CProbedProgram::EPoll::kTimedOut:
        return program.Fail("the alert of a document that does not load never showed");
    }
    return program.Finish({}, "the alert of a document that does not load shown, clean end on "
                              "SIGTERM while it waits for an answer");
}

// The second case: SIGTERM while the question whether the edited patch is
// saved waits, after Ctrl+Q.
int EndUnderTheSaveQuestion(const char* editor, const std::string& outDir)
{
    CProbedProgram program("q5edit_quit_probe", "Q5Edit");
    program.SetStacksWhenGivenUp(true);
    const CTempFolder documents;
    const CTempFolder configHome;
    const std::string document = documents.File(kDocument);
    if (const std::string problem = WritePatchDocument(document); !problem.empty())
        return program.Fail(problem);
    const std::string written = CTempFolder::Read(document);

    Display* display = CProbeWindow::OpenDisplay();
    if (display == nullptr)
        return program.Fail("no display");
    if (!CXTestInput::IsAvailable(display))
    {
        XCloseDisplay(display);
        return program.Fail("the display has no XTest extension");
    }
    CXTestInput input(display);
    if (!program.Start(editor, {"XDG_CONFIG_HOME=" + configHome.Path()}, false, {document}))
    {
        XCloseDisplay(display);
        return 1;
    }
    const auto ends = [&](const char* problem)
    {
        XCloseDisplay(display);
        return program.Fail(problem);
    };

    // The patch window, in front with the keyboard focus once it is drawn.
    switch (program.PollWhileRunning(kStartTimeout,
                                     [&](CProbedProgram::Clock::time_point)
                                     {
                                         const Window w =
                                             CProbeWindow::FindByTitle(display, kTitle);
                                         return w != 0 && CProbeWindow::IsMapped(display, w);
                                     }))
    {
    case CProbedProgram::EPoll::kDone:
        break;
    case CProbedProgram::EPoll::kEnded:
        return ends("Q5Edit ended before its patch window showed");
    case CProbedProgram::EPoll::kTimedOut:
        return ends("the patch window never showed");
    }

    // Every module cut, then the quit asked for. The keys go to the window
    // that has the focus: the question shows once the cut reached the patch.
    std::unique_ptr<NSPlatform::CSurface> shot;
    auto nextTry = CProbedProgram::Clock::now();
    switch (program.PollWhileRunning(
        kStepTimeout,
        [&](CProbedProgram::Clock::time_point)
        {
            const Window question =
                FindOfSize(display, DefaultRootWindow(display), kQuestionWidth, kQuestionHeight);
            if (question != 0)
            {
                shot = CProbeWindow::Shot(display, question);
                return shot && IsDrawnQuestion(*shot);
            }
            // The keys again now and then, for a window that took the
            // focus only after the first ones.
            if (CProbedProgram::Clock::now() >= nextTry)
            {
                input.Chord(XK_a, {XK_Control_L});
                input.Chord(XK_x, {XK_Control_L});
                input.Chord(XK_q, {XK_Control_L});
                nextTry = CProbedProgram::Clock::now() + std::chrono::seconds(2);
            }
            return false;
        }))
    {
    case CProbedProgram::EPoll::kDone:
        break;
    case CProbedProgram::EPoll::kEnded:
        return ends("Q5Edit ended on Ctrl+Q without asking whether the edited patch is saved");
    case CProbedProgram::EPoll::kTimedOut:
        return ends("no question whether the edited patch is saved after Ctrl+A, Ctrl+X, Ctrl+Q");
    }
    const std::string kept =
        CProbeWindow::Keep(shot.get(), outDir + "/q5edit_quit_question.png", {});
    XCloseDisplay(display);
    if (!kept.empty())
        return program.Fail(kept);

    const auto sent = CProbedProgram::Clock::now();
    return program.Finish(
        {},
        "the save question shown after an edit and Ctrl+Q, clean end within 3 s on SIGTERM while "
        "it waits for an answer, the document unchanged",
        [&]() -> std::string
        {
            const auto took = CProbedProgram::Clock::now() - sent;
            if (took > kEndLimit)
                return "Q5Edit took " +
                       std::to_string(
                           std::chrono::duration_cast<std::chrono::milliseconds>(took).count()) +
                       " ms to end after SIGTERM under its save question";
            if (CTempFolder::Read(document) != written)
                return "the document was written although the question was not answered";
            return {};
        });
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3)
    {
        std::fprintf(stderr, "usage: q5edit_quit_probe Q5EDIT OUTDIR\n");
        return 2;
    }
    if (const int status = EndUnderTheLoadAlert(argv[1]); status != 0)
        return status;
    return EndUnderTheSaveQuestion(argv[1], argv[2]);
}
