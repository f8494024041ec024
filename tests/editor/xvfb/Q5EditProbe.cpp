// q5edit_probe Q5EDIT OUTDIR: writes a patch document named "Bässe.vxp"
// (modules and cables in both areas, an oscillator at the voice area's top
// left) into a temporary folder with the editor's own code, starts the editor on
// the current display with that path on its command line and a temporary
// preferences home (XDG_CONFIG_HOME), waits (bounded polling; the splash
// screen stays at least 5 s) until the patch window titled with the patch's
// name shows the menu bar, its toolbar band under it and the oscillator's
// panel, keeps a screenshot of the window in OUTDIR
// (q5edit_patch_window.png), sends SIGTERM, expects a clean exit, and then
// finds the document among the recent files of the preferences the editor
// wrote. Exit status 0 on success; every failure says what it missed.

#include "platform/draw/CSurface.h"
#include "portable/File/CPrefManager.h"
#include "tests/editor/xvfb/WritePatchDocument.h"
#include "tests/support/CTempFolder.h"
#include "tests/support/probe/CProbeWindow.h"
#include "tests/support/probe/CProbedProgram.h"

#include <X11/Xlib.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

namespace
{

// The splash screen's 5 s, the sanitised program's start and loading the
// document.
constexpr auto kStartTimeout = std::chrono::seconds(60);
// The document's file name (UTF-8) and the patch window's title: the patch
// name made from the file name, in the instrument's character set, which has
// no "ä" (it becomes a blank).
constexpr const char* kDocument = "B\xC3\xA4sse.vxp";
constexpr const char* kTitle = "B sse";
// The patch window in front carries the menu bar in the top rows of its
// client area, and its toolbar band under it.
constexpr int kMenuBar = 22;
constexpr int kBand = 25;
constexpr int kCanvasTop = kMenuBar + kBand;

int Difference(NSPlatform::SColor a, NSPlatform::SColor b)
{
    return std::abs(int(a.red >> 8) - int(b.red >> 8)) +
           std::abs(int(a.green >> 8) - int(b.green >> 8)) +
           std::abs(int(a.blue >> 8) - int(b.blue >> 8));
}

// How many pixels of the rectangle differ clearly from the colour.
int CountOther(const NSPlatform::CSurface& shot, int left, int top, int right, int bottom,
               NSPlatform::SColor colour)
{
    int count = 0;
    for (int y = top; y < bottom; ++y)
        for (int x = left; x < right; ++x)
            count += Difference(shot.GetPixel(x, y), colour) > 60 ? 1 : 0;
    return count;
}

std::string CheckWindow(const NSPlatform::CSurface& shot)
{
    if (shot.Width() < 800 || shot.Height() < 300)
        return "patch window smaller than its layout";
    // A column at the window's right, left of the scroll bar, where no
    // module lies: the menu bar and the band, then the voice canvas from
    // row kCanvasTop on.
    const int x = shot.Width() - 30;
    const NSPlatform::SColor canvas = shot.GetPixel(x, kCanvasTop + 40);
    for (int y = 0; y < kCanvasTop; ++y)
        if (Difference(shot.GetPixel(x, y), canvas) <= 60)
            return "menu bar and toolbar band shorter than " + std::to_string(kCanvasTop) +
                   " rows (row " + std::to_string(y) + " shows the canvas)";
    for (int y = kCanvasTop; y < kCanvasTop + 10; ++y)
        if (Difference(shot.GetPixel(x, y), canvas) > 20)
            return "canvas not drawn right under the toolbar band (row " + std::to_string(y) + ")";
    // The menu bar's titles on its left, in the bar's colour around them.
    const NSPlatform::SColor bar = shot.GetPixel(x, kMenuBar / 2);
    const int barInk = CountOther(shot, 0, 0, 400, kMenuBar - 1, bar);
    if (barInk < 200)
        return "menu bar without its titles (" + std::to_string(barInk) + " pixels)";
    // The band's items (name, category, voices, variations ...) on its left
    // half.
    const NSPlatform::SColor band = shot.GetPixel(x, kMenuBar + kBand / 2);
    const int bandInk = CountOther(shot, 0, kMenuBar, shot.Width() / 2, kCanvasTop, band);
    if (bandInk < 500)
        return "toolbar band without its items (" + std::to_string(bandInk) + " pixels)";
    // The oscillator's panel at the voice canvas's top left (column 0, row
    // 0) covers the canvas; a place of the canvas without modules does not.
    const int area = 192 * 32;
    const int panelInk = CountOther(shot, 8, kCanvasTop + 8, 200, kCanvasTop + 40, canvas);
    const int freeInk = CountOther(shot, 600, kCanvasTop + 200, 792, kCanvasTop + 232, canvas);
    if (panelInk < area * 8 / 10)
        return "oscillator panel not drawn (" + std::to_string(panelInk) + " of " +
               std::to_string(area) + " pixels)";
    if (freeInk > area / 20)
        return "the canvas is not plain where no module lies (" + std::to_string(freeInk) +
               " pixels)";
    std::printf("q5edit_probe: menu bar ink %d, band ink %d, panel %d and free canvas %d of %d "
                "pixels\n",
                barInk, bandInk, panelInk, freeInk, area);
    return {};
}

// Whether the preferences file in the home lists the document's path among
// its recent files; said as a problem when not.
std::string CheckRecentFiles(const std::string& configHome, const std::string& document)
{
    const std::filesystem::path file =
        std::filesystem::path(configHome) / "Q5Edit" / CPrefManager::kFileName;
    if (!std::filesystem::is_regular_file(file))
        return "no preferences file " + file.string();
    const std::string text = CTempFolder::Read(file.string());
    const std::size_t section = text.find("Recent Files");
    if (section == std::string::npos)
        return "the preferences have no recent files";
    // The file names documents by their absolute paths as the file system
    // gives them.
    if (text.find(document, section) == std::string::npos)
        return "the recent files do not list " + document;
    return {};
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3)
    {
        std::fprintf(stderr, "usage: q5edit_probe Q5EDIT OUTDIR\n");
        return 2;
    }
    CProbedProgram program("q5edit_probe", "Q5Edit");
    program.SetStacksWhenGivenUp(true);
    const std::string outDir = argv[2];
    const CTempFolder documents;
    const CTempFolder configHome;
    const std::string document = documents.File(kDocument);
    if (const std::string problem = WritePatchDocument(document); !problem.empty())
        return program.Fail(problem);

    Display* display = CProbeWindow::OpenDisplay();
    if (display == nullptr)
        return program.Fail("no display");
    if (!program.Start(argv[1], {"XDG_CONFIG_HOME=" + configHome.Path()}, false, {document}))
        return 1;

    std::string problem = "patch window \"" + std::string(kTitle) + "\" not found";
    const auto polled = program.PollWhileRunning(
        kStartTimeout,
        [&](CProbedProgram::Clock::time_point deadline)
        {
            const Window window = CProbeWindow::FindByTitle(display, kTitle);
            if (window == 0)
                return false;
            const std::unique_ptr<NSPlatform::CSurface> shot = CProbeWindow::Shot(display, window);
            problem = shot ? CheckWindow(*shot) : "patch window not viewable";
            if (CProbedProgram::LooksAgain(problem, deadline))
                return false;
            problem = CProbeWindow::Keep(shot.get(), outDir + "/q5edit_patch_window.png", problem);
            return problem.empty();
        });
    XCloseDisplay(display);
    if (polled == CProbedProgram::EPoll::kEnded)
        return program.Fail("Q5Edit ended before it was checked");
    return program.Finish(problem,
                          "patch window with the menu bar, its toolbar band and panel shown, "
                          "screenshot kept, "
                          "clean end on SIGTERM, the document among the recent files",
                          [&] { return CheckRecentFiles(configHome.Path(), document); });
}
