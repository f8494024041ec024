// q5edit_floaters_probe Q5EDIT OUTDIR: starts the editor on the current
// display with preferences that mark every floating window open at start
// and a patch document on its command line (written with the editor's own
// code), waits (bounded polling) until the patch window and every floating
// window are shown, keeps a screenshot of the whole screen in OUTDIR
// (q5edit-floaters.png), sends SIGTERM and expects a clean exit, after which
// the preferences the editor wrote still mark every floating window open.
// Exit status 0 on success; every failure says what it missed.

#include "Vostrane/Core/geometry/CGlobalRect.h"
#include "platform/files/SFileSpec.h"
#include "portable/File/CPrefManager.h"
#include "portable/Patch/document/CPatch.h"
#include "tests/editor/xvfb/WriteEditorPreferences.h"
#include "tests/support/CHeadlessEditorRig.h"
#include "tests/support/CPatchWindowHost.h"
#include "tests/support/CScopedEnv.h"
#include "tests/support/CTempFolder.h"
#include "tests/support/probe/CProbeWindow.h"
#include "tests/support/probe/CProbedProgram.h"

#include <X11/Xlib.h>

#include <array>
#include <chrono>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace
{

// The splash screen's 5 s, the sanitised program's start, the document and
// nine windows.
constexpr auto kStartTimeout = std::chrono::seconds(90);
constexpr int kScreenWidth = 1280;
constexpr int kScreenHeight = 1024;
constexpr const char* kDocument = "Floaters.vxp";
constexpr const char* kPatchTitle = "Floaters";

using TRecord = CPrefManager::SPreferenceData::SWindowRecord;
using TData = CPrefManager::SPreferenceData;

// Each floating window: its title and its record in the preferences.
struct SFloater
{
    const char* title;
    TRecord TData::*record;
};
constexpr std::array kFloaters = {
    SFloater{"Virtual Keyboard", &TData::fKeyboardFloater},
    SFloater{"Parameter Pages", &TData::fKnobFloater},
    SFloater{"Parameter Overview", &TData::fKnobOverview},
    SFloater{"Patch Settings", &TData::fSynthFloater},
    SFloater{"Performance Settings", &TData::fPerformanceDialog},
    SFloater{"Textpad", &TData::fNotesDialog},
    SFloater{"Browser", &TData::fBrowser},
    SFloater{"Patch Mutator", &TData::fMutatorDialog},
    SFloater{"Patch Adjuster", &TData::fGlobalModifiersDialog},
};

// Runs `step` with the editor's code on a headless desktop; an empty text
// when it went through, else what went wrong.
std::string Headless(const char* what, std::function<void()> const& step)
{
    try
    {
        NSTestSupport::CHeadlessEditorRig rig(kScreenWidth, kScreenHeight);
        step();
        return {};
    }
    catch (const std::exception& e)
    {
        return std::string(what) + ": " + e.what();
    }
}

std::string WriteDocument(const std::string& path)
{
    return Headless("the document was not written",
                    [&]
                    {
                        NSTestSupport::CPatchWindowHost host;
                        CPatch patch(false, nullptr);
                        NSTestSupport::CPatchWindowHost::FillFixture(patch);
                        patch.ClearAllDirtyFlags();
                        const NSPlatform::SFileSpec file = NSPlatform::FileSpecFromPath(path);
                        if (!patch.SaveToFile(NSVostrane::CFileSpec(&file)))
                            throw std::runtime_error("refused");
                    });
}

// The preferences with every floating window open at start, each where its
// class places it by default.
std::string WritePreferences(const std::string& configHome)
{
    try
    {
        WriteEditorPreferences(configHome,
                               [](CPrefManager& prefs)
                               {
                                   for (SFloater const& floater : kFloaters)
                                       (prefs.fData.*floater.record).fOpenOnStart = true;
                               });
        return {};
    }
    catch (const std::exception& e)
    {
        return std::string("the preferences were not written: ") + e.what();
    }
}

// The titles of the windows not yet shown.
std::vector<std::string> Missing(Display* display)
{
    std::vector<std::string> missing;
    std::vector<const char*> titles = {kPatchTitle};
    for (SFloater const& floater : kFloaters)
        titles.push_back(floater.title);
    for (const char* title : titles)
    {
        const Window window = CProbeWindow::FindByTitle(display, title);
        if (window == 0 || !CProbeWindow::IsMapped(display, window))
            missing.emplace_back(title);
    }
    return missing;
}

std::string Join(std::vector<std::string> const& titles)
{
    std::string text;
    for (std::string const& title : titles)
        text += (text.empty() ? "\"" : ", \"") + title + "\"";
    return text;
}

// Whether the preferences the editor wrote at quit still mark every
// floating window open. The reader looks in the folder named after the
// running program: a file saved from here shows where that is, and the
// editor's file is put there to be read.
std::string CheckStoredOpen(const std::string& configHome)
{
    const std::filesystem::path reading = std::filesystem::path(configHome) / "reading";
    return Headless("the preferences were not read",
                    [&]
                    {
                        const NSTestSupport::CScopedEnv home("XDG_CONFIG_HOME", reading.string());
                        CPrefManager prefs;
                        if (!prefs.SaveFile())
                            throw std::runtime_error("no folder to read from");
                        for (const auto& folder : std::filesystem::directory_iterator(reading))
                            std::filesystem::copy_file(
                                std::filesystem::path(configHome) / "Q5Edit" /
                                    CPrefManager::kFileName,
                                folder.path() / CPrefManager::kFileName,
                                std::filesystem::copy_options::overwrite_existing);
                        prefs.ReadFile();
                        for (SFloater const& floater : kFloaters)
                            if (!(prefs.fData.*floater.record).fOpenOnStart)
                                throw std::runtime_error(std::string("\"") + floater.title +
                                                         "\" is no longer marked open");
                    });
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3)
    {
        std::fprintf(stderr, "usage: q5edit_floaters_probe Q5EDIT OUTDIR\n");
        return 2;
    }
    CProbedProgram program("q5edit_floaters_probe", "Q5Edit");
    program.SetStacksWhenGivenUp(true);
    const std::string outDir = argv[2];
    const CTempFolder documents;
    const CTempFolder configHome;
    const std::string document = documents.File(kDocument);
    if (const std::string problem = WriteDocument(document); !problem.empty())
        return program.Fail(problem);
    if (const std::string problem = WritePreferences(configHome.Path()); !problem.empty())
        return program.Fail(problem);

    Display* display = CProbeWindow::OpenDisplay();
    if (display == nullptr)
        return program.Fail("no display");
    if (!program.Start(argv[1], {"XDG_CONFIG_HOME=" + configHome.Path()}, false, {document}))
        return 1;

    std::string problem = "no window shown";
    const auto polled = program.PollWhileRunning(
        kStartTimeout,
        [&](CProbedProgram::Clock::time_point deadline)
        {
            const std::vector<std::string> missing = Missing(display);
            problem = missing.empty() ? std::string() : "not shown: " + Join(missing);
            if (CProbedProgram::LooksAgain(problem, deadline))
                return false;
            const std::unique_ptr<NSPlatform::CSurface> shot =
                CProbeWindow::Shot(display, DefaultRootWindow(display));
            problem = CProbeWindow::Keep(shot.get(), outDir + "/q5edit-floaters.png",
                                         shot ? problem : "the screen could not be read");
            return problem.empty();
        });
    XCloseDisplay(display);
    if (polled == CProbedProgram::EPoll::kEnded)
        return program.Fail("Q5Edit ended before it was checked");
    return program.Finish(problem,
                          "the patch window and every floating window shown, screenshot kept, "
                          "clean end on SIGTERM, every floating window still marked open",
                          [&] { return CheckStoredOpen(configHome.Path()); });
}
