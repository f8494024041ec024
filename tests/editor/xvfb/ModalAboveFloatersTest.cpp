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
#include "tests/support/CTempFolder.h"
#include "tests/support/ParamNames.h"
#include "tests/support/probe/CProbedProgram.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <fstream>
#include <map>
#include <ostream>
#include <string>
#include <vector>

// Last: Xlib's macros (None, Bool) would clash with names above.
#include "tests/editor/xvfb/COpenboxEnvironment.h"
#include "tests/editor/xvfb/CX11EditorWindows.h"
#include "tests/editor/xvfb/WaitFor.h"
#include "tests/editor/xvfb/WriteEditorPreferences.h"
#include "tests/support/probe/CProbeWindow.h"

#include <X11/keysym.h>

namespace
{

constexpr const char* kTypedName = "Up";
constexpr const char* kRenamedTitle = "* Up";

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

// GoogleTest owns the environment.
COpenboxEnvironment* const kEnvironment = static_cast<COpenboxEnvironment*>(
    ::testing::AddGlobalTestEnvironment(new COpenboxEnvironment("test_editor_modal_above")));

// The preferences: the floating windows of the table open at start at their
// frames, no other.
void WritePreferences(const std::string& configHome)
{
    WriteEditorPreferences(configHome,
                           [](CPrefManager& prefs)
                           {
                               prefs.fData.fKeyboardFloater.fOpenOnStart = false;
                               for (const SFloater& floater : kFloaters)
                                   prefs.fData.*floater.record = TRecord{floater.frame, true};
                           });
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

class CStackingWalk : public CX11EditorWindows
{
public:
    CStackingWalk() : CX11EditorWindows(kEnvironment->GetDisplay()) {}

    // Records each dialog of the table; an empty text when the walk went
    // through, else where it stopped.
    std::string Run(std::map<EDialog, SRecord>& records);

private:
    int fShots = 0;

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
};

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
    if (!editor.Start((std::string(NSTestSupport::BinaryDir()) + "/Q5Edit").c_str(),
                      {"XDG_CONFIG_HOME=" + configHome.Path(), "HOME=" + home.Path()}, false,
                      {bad}))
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

    CX11Desktop::SPlace patch, name;
    if (std::string problem = OpenNameDialogOfNewPatch(patch, name); !problem.empty())
        return problem;
    known.push_back(patch.window);
    if (std::string problem = Rename(name, kTypedName, kRenamedTitle); !problem.empty())
        return problem;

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
