// test_editor_modal_above: the built Q5Edit under the openbox window manager,
// which the run starts on its Xvfb display, with the Textpad, the Parameter
// Pages and the Browser open at start over the middle of the screen, where
// the program's alerts and dialogs open. One walk raises the load-error
// alert, the save question and the Open dialog in turn;
// each must be the topmost window of the program in the window manager's
// stacking order, with no window over any of its area, however the
// floating windows lay. A screenshot of each is kept in the build folder
// (q5edit-modal-above-NN.png). Once the dialogs have gone, the floating
// windows are above the patch window again.

#include "portable/File/CPrefManager.h"
#include "tests/support/BuildPaths.h"
#include "tests/support/CHeadlessEditorRig.h"
#include "tests/support/CScopedEnv.h"
#include "tests/support/CTempFolder.h"
#include "tests/support/ParamNames.h"
#include "tests/support/probe/CProbedProgram.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <ostream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

// Last: Xlib's macros (None, Bool) would clash with names above.
#include "tests/editor/xvfb/CX11Desktop.h"
#include "tests/editor/xvfb/CX11WindowHints.h"
#include "tests/editor/xvfb/CXTestInput.h"
#include "tests/editor/xvfb/FindInPath.h"
#include "tests/support/probe/CProbeWindow.h"

#include <X11/keysym.h>

namespace
{

// The sanitised program's start (its splash screen alone stays 5 s) and a
// window manager's answer.
constexpr auto kLimit = std::chrono::seconds(60);
constexpr auto kPoll = std::chrono::milliseconds(50);
constexpr const char* kProgramClass = "Q5Edit";
constexpr const char* kMainTitle = "Q5Edit";
constexpr const char* kNewPatchTitle = "New patch";
constexpr const char* kNameDialogTitle = "Patch name";
constexpr const char* kTypedName = "Up";
constexpr const char* kRenamedTitle = "* Up";
// The name field of the patch window's toolbar band (see
// WindowManagerHintsTest.cpp): at this column of the client area, a dark
// field between light rows, below the menu bar strip.
constexpr int kMenuBarHeight = 22;
constexpr int kNameFieldColumn = 40;
constexpr int kNameFieldMinRows = 10;
constexpr int kNameFieldMaxRows = 18;

using TRecord = CPrefManager::SPreferenceData::SWindowRecord;
using TData = CPrefManager::SPreferenceData;

// The floating windows open at start, each with its frame over the middle of
// the 1280 x 1024 screen.
struct SFloater
{
    const char* title;
    TRecord TData::*record;
    NSVostrane::CGlobalRect frame; // left, top, right, bottom
};
const std::array kFloaters = {
    SFloater{"Textpad", &TData::fNotesDialog, NSVostrane::CGlobalRect(420, 380, 760, 640)},
    SFloater{"Parameter Pages", &TData::fKnobFloater, NSVostrane::CGlobalRect(560, 440, 900, 600)},
    SFloater{"Browser", &TData::fBrowser, NSVostrane::CGlobalRect(380, 460, 860, 760)},
};

Display* gDisplay = nullptr;

// Polls until `reached` holds or the limit has passed; true when reached.
bool WaitFor(const std::function<bool()>& reached)
{
    const auto deadline = std::chrono::steady_clock::now() + kLimit;
    for (;;)
    {
        if (reached())
            return true;
        if (std::chrono::steady_clock::now() >= deadline)
            return false;
        std::this_thread::sleep_for(kPoll);
    }
}

// The display and the openbox window manager on it, for the whole run.
class COpenboxEnvironment : public ::testing::Environment
{
public:
    void SetUp() override
    {
        gDisplay = CProbeWindow::OpenDisplay();
        ASSERT_NE(gDisplay, nullptr) << "no display";
        ASSERT_TRUE(CXTestInput::IsAvailable(gDisplay)) << "the display has no XTest extension";
        const std::string openbox = FindInPath("openbox");
        ASSERT_FALSE(openbox.empty()) << "openbox is not installed (scripts/setup installs it)";
        fManager = std::make_unique<CProbedProgram>("test_editor_modal_above", "openbox");
        ASSERT_TRUE(fManager->Start(openbox.c_str())) << "openbox did not start";
        const CX11Desktop desktop(gDisplay);
        ASSERT_TRUE(WaitFor([&] { return desktop.HasWindowManager(); }))
            << "openbox did not take the screen";
    }

    void TearDown() override
    {
        fManager.reset();
        if (gDisplay != nullptr)
            XCloseDisplay(gDisplay);
        gDisplay = nullptr;
    }

private:
    std::unique_ptr<CProbedProgram> fManager;
};

// GoogleTest owns the environment.
const ::testing::Environment* const kEnvironment =
    ::testing::AddGlobalTestEnvironment(new COpenboxEnvironment);

// The preferences, written by the editor's own code: the floating windows
// of the table open at start at their frames, no other. The folder is named
// after the running program: written from here, it is moved to the
// editor's.
void WritePreferences(const std::string& configHome)
{
    const std::filesystem::path written = std::filesystem::path(configHome) / "written";
    {
        const NSTestSupport::CScopedEnv home("XDG_CONFIG_HOME", written.string());
        NSTestSupport::CHeadlessEditorRig rig(1280, 1024);
        CPrefManager prefs;
        prefs.fData.fKeyboardFloater.fOpenOnStart = false;
        for (const SFloater& floater : kFloaters)
            prefs.fData.*floater.record = TRecord{floater.frame, true};
        if (!prefs.SaveFile())
            throw std::runtime_error("the preferences were not written into " + configHome);
    }
    for (const auto& folder : std::filesystem::directory_iterator(written))
        std::filesystem::rename(folder.path(), std::filesystem::path(configHome) / "Q5Edit");
    std::filesystem::remove(written);
}

enum class EDialog
{
    kLoadErrorAlert,
    kSaveQuestion,
    kOpenDialog
};

// How one dialog lay when the window manager had stacked it.
struct SRecord
{
    // Topmost of the program's windows and uncovered, before the limit.
    bool topmost = false;
    // The titles of the program's windows over it in the stacking order,
    // and of the windows over any of its area, when it was not topmost.
    std::string above;
    // The floating windows that lie on the dialog's area.
    std::vector<std::string> overlapping;
};

struct SCase
{
    const char* what;
    EDialog dialog;
};

void PrintTo(const SCase& c, std::ostream* out)
{
    *out << c.what;
}

class ModalAboveFloatersTest : public ::testing::TestWithParam<SCase>
{
protected:
    // One walk through the editor raises every dialog of the table in turn.
    static void SetUpTestSuite();
    static void TearDownTestSuite() { gRecords.clear(); }

    inline static std::map<EDialog, SRecord> gRecords;
    // Why the walk stopped before the dialogs not recorded.
    inline static std::string gProblem;
};

class CStackingWalk
{
public:
    // Records each dialog of the table; an empty text when the walk went
    // through, else where it stopped.
    std::string Run(std::map<EDialog, SRecord>& records);

private:
    CX11Desktop fDesktop{gDisplay};
    CX11WindowHints fHints{gDisplay};
    CXTestInput fInput{gDisplay};
    int fShots = 0;

    // The program's shown window that is none of `known`, or 0.
    Window NewWindow(const std::vector<Window>& known) const
    {
        for (const CX11Desktop::SPlace& place : fDesktop.OfClass(kProgramClass))
            if (std::find(known.begin(), known.end(), place.window) == known.end())
                return place.window;
        return 0;
    }

    bool IsShown(Window window) const
    {
        const std::vector<CX11Desktop::SPlace> shown = fDesktop.OfClass(kProgramClass);
        return std::any_of(shown.begin(), shown.end(),
                           [&](const CX11Desktop::SPlace& p) { return p.window == window; });
    }

    CX11Desktop::SPlace PlaceOf(Window window) const
    {
        for (const CX11Desktop::SPlace& place : fDesktop.OfClass(kProgramClass))
            if (place.window == window)
                return place;
        return {};
    }

    // The titles of the program's windows stacked over the dialog; empty
    // when none is.
    std::string ProgramWindowsAbove(Window dialog) const
    {
        const std::vector<Window> stacking = fHints.Stacking();
        const auto at = std::find(stacking.begin(), stacking.end(), dialog);
        if (at == stacking.end())
            return "the dialog is not in the stacking order";
        std::string titles;
        for (auto w = at + 1; w != stacking.end(); ++w)
            if (IsShown(*w))
                titles += (titles.empty() ? "\"" : ", \"") + fHints.Title(*w) + "\"";
        return titles;
    }

    // Waits until the dialog is the program's topmost window and uncovered,
    // keeps a screenshot and records how it lay.
    SRecord Read(Window dialog)
    {
        SRecord record;
        record.topmost = WaitFor(
            [&]
            {
                const CX11Desktop::SPlace place = PlaceOf(dialog);
                return place.IsFound() && ProgramWindowsAbove(dialog).empty() &&
                       !fDesktop.IsCovered(dialog, place.x, place.y, place.width, place.height);
            });
        const CX11Desktop::SPlace place = PlaceOf(dialog);
        if (!record.topmost)
        {
            record.above = "stacked under: " + ProgramWindowsAbove(dialog);
            if (fDesktop.IsCovered(dialog, place.x, place.y, place.width, place.height))
                record.above += "; its area is covered";
        }
        for (const SFloater& floater : kFloaters)
        {
            const CX11Desktop::SPlace f = fDesktop.Find(floater.title);
            if (f.IsFound() && f.x < place.x + place.width && place.x < f.x + f.width &&
                f.y < place.y + place.height && place.y < f.y + f.height)
                record.overlapping.emplace_back(floater.title);
        }
        char leaf[64];
        std::snprintf(leaf, sizeof leaf, "/q5edit-modal-above-%02d.png", ++fShots);
        const std::string kept = CProbeWindow::Keep(
            fDesktop.Screen().get(), std::string(NSTestSupport::BinaryDir()) + leaf, {});
        if (!kept.empty())
            std::fprintf(stderr, "test_editor_modal_above: %s\n", kept.c_str());
        return record;
    }

    // The centre of the patch window's name field (root coordinates); false
    // when the window shows none.
    static bool NameField(const CX11Desktop::SPlace& patch, int& x, int& y);
};

bool CStackingWalk::NameField(const CX11Desktop::SPlace& patch, int& x, int& y)
{
    const std::unique_ptr<NSPlatform::CSurface> shot = CProbeWindow::Shot(gDisplay, patch.window);
    if (!shot || shot->Width() <= kNameFieldColumn)
        return false;
    const auto sum = [&](int row)
    {
        const NSPlatform::SColor c = shot->GetPixel(kNameFieldColumn, row);
        return c.RedByte() + c.GreenByte() + c.BlueByte();
    };
    // A window not drawn yet is dark throughout: the field is a run of dark
    // rows that begins and ends at a light one.
    int run = 0;
    for (int row = kMenuBarHeight; row < std::min(shot->Height(), 120); ++row)
    {
        if (sum(row) < 3 * 0x90)
        {
            run = run > 0 || sum(row - 1) > 3 * 0xA0 ? run + 1 : 0;
            continue;
        }
        if (run >= kNameFieldMinRows && run <= kNameFieldMaxRows && sum(row) > 3 * 0xA0)
        {
            x = patch.x + kNameFieldColumn;
            y = patch.y + row - run / 2;
            return true;
        }
        run = 0;
    }
    return false;
}

std::string CStackingWalk::Run(std::map<EDialog, SRecord>& records)
{
    // A document the editor cannot read: it answers with an alert once it
    // has started.
    const CTempFolder documents;
    const std::string bad = documents.File("Bad.vxp");
    std::ofstream(bad) << "not a patch document\n";
    const CTempFolder configHome;
    const CTempFolder home;
    WritePreferences(configHome.Path());
    CProbedProgram editor("test_editor_modal_above", "Q5Edit");
    if (!editor.Start(Q5_EDITOR, {"XDG_CONFIG_HOME=" + configHome.Path(), "HOME=" + home.Path()},
                      false, {bad}))
        return "the editor did not start";

    std::vector<Window> known;
    Window alert = 0;
    if (!WaitFor(
            [&]
            {
                known.clear();
                for (const char* title :
                     {kMainTitle, kFloaters[0].title, kFloaters[1].title, kFloaters[2].title})
                    if (const CX11Desktop::SPlace p = fDesktop.Find(title); p.IsFound())
                        known.push_back(p.window);
                alert = known.size() == 4 ? NewWindow(known) : 0;
                return alert != 0;
            }))
        return "no load-error alert over the main window and the floating windows";
    records[EDialog::kLoadErrorAlert] = Read(alert);
    fInput.Chord(XK_Return);
    if (!WaitFor([&] { return !IsShown(alert); }))
        return "the alert did not close on Return";

    fInput.Chord(XK_n, {XK_Control_L});
    // The window manager places and sizes the patch window: it is clicked
    // once it stands still and shows its name field.
    CX11Desktop::SPlace patch, last;
    int x = 0, y = 0;
    if (!WaitFor(
            [&]
            {
                patch = fDesktop.Find(kNewPatchTitle);
                const bool still = patch.window == last.window && patch.x == last.x &&
                                   patch.y == last.y && patch.width == last.width &&
                                   patch.height == last.height;
                last = patch;
                return patch.IsFound() && still && fDesktop.HasFocus(patch.window) &&
                       NameField(patch, x, y);
            }))
        return "Ctrl+N opened no patch window with the keyboard focus that shows its name";
    known.push_back(patch.window);
    fInput.MoveTo(x, y);
    fInput.Press(1);
    fInput.Release(1);
    CX11Desktop::SPlace name;
    if (!WaitFor(
            [&]
            {
                name = fDesktop.Find(kNameDialogTitle);
                return name.IsFound() && fDesktop.HasFocus(name.window);
            }))
        return "a click on the patch's name opened no name dialog";
    fInput.Type(kTypedName);
    fInput.Chord(XK_Return);
    if (!WaitFor([&] { return !IsShown(name.window) && fDesktop.Find(kRenamedTitle).IsFound(); }))
        return "the name typed did not rename the patch";

    fInput.Chord(XK_w, {XK_Control_L});
    Window question = 0;
    if (!WaitFor([&] { return (question = NewWindow(known)) != 0; }))
        return "Ctrl+W on the renamed patch asked no question";
    records[EDialog::kSaveQuestion] = Read(question);
    fInput.Chord(XK_Escape);
    if (!WaitFor([&] { return !IsShown(question); }))
        return "the save question did not close on Escape";

    fInput.Chord(XK_o, {XK_Control_L});
    Window open = 0;
    if (!WaitFor([&] { return (open = NewWindow(known)) != 0; }))
        return "Ctrl+O showed no Open dialog";
    records[EDialog::kOpenDialog] = Read(open);
    fInput.Chord(XK_Escape);
    if (!WaitFor([&] { return !IsShown(open); }))
        return "the Open dialog did not close on Escape";
    // With no dialog up, the floating windows are above the documents again.
    if (!WaitFor(
            [&]
            {
                return std::all_of(kFloaters.begin(), kFloaters.end(),
                                   [&](const SFloater& floater)
                                   {
                                       const CX11Desktop::SPlace f = fDesktop.Find(floater.title);
                                       return f.IsFound() &&
                                              fHints.IsStackedAbove(f.window, patch.window);
                                   });
            }))
        return "the floating windows are not above the patch window once the dialogs have gone";
    // The patch is edited: the program, which would ask about it, is
    // killed as `editor` goes.
    return {};
}

void ModalAboveFloatersTest::SetUpTestSuite()
{
    gRecords.clear();
    CStackingWalk walk;
    gProblem = walk.Run(gRecords);
}

TEST_P(ModalAboveFloatersTest, IsTheProgramsTopmostWindowWithNothingOverIt)
{
    const SCase& c = GetParam();
    const auto found = gRecords.find(c.dialog);
    ASSERT_NE(found, gRecords.end()) << "not shown: " << gProblem;
    const SRecord& record = found->second;
    // The case is only a case with a floating window on the dialog's area.
    ASSERT_FALSE(record.overlapping.empty()) << "no floating window lies where it opened";
    EXPECT_TRUE(record.topmost) << record.above;
}

TEST_F(ModalAboveFloatersTest, TheWalkWentThrough)
{
    EXPECT_EQ(gProblem, "");
}

INSTANTIATE_TEST_SUITE_P(Dialogs, ModalAboveFloatersTest,
                         ::testing::Values(SCase{"the load-error alert", EDialog::kLoadErrorAlert},
                                           SCase{"the save question", EDialog::kSaveQuestion},
                                           SCase{"the Open dialog", EDialog::kOpenDialog}),
                         NSTestSupport::SPrintedWordsName());

} // namespace
