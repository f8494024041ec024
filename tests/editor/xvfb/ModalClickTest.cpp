// test_editor_modal_click: the built Q5Edit under the openbox window manager,
// which the run starts on its Xvfb display, with the Browser, the Textpad
// and the Parameter Pages open at start over the middle of the screen, where
// the program's alerts and dialogs open. One walk clicks, through XTest as a
// hand would, a button of each dialog where a floating window lies beneath
// it: the load-error alert's OK, Options' OK, the Open dialog's Cancel, a
// row of MIDI Controllers, and the save question's Cancel, Save and Don't
// Save. The dialog is the window the user sees there, so the click must
// reach it: each button acts (the alert and the dialogs close, the row is
// drawn selected, Cancel keeps the patch, Save asks where to save, Don't
// Save closes the patch unsaved). A screenshot before each click is kept in
// the build folder (q5edit-modal-click-NN.png).

#include "portable/File/CPrefManager.h"
#include "tests/editor/xvfb/CEditorModel.h"
#include "tests/support/BuildPaths.h"
#include "tests/support/CTempFolder.h"
#include "tests/support/ParamNames.h"
#include "tests/support/probe/CProbedProgram.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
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

// The floating windows open at start, each with its frame (left, top,
// right, bottom) over the middle of the 1280 x 1024 screen: the Browser
// under all of it, the others over parts of it.
struct SFloater
{
    const char* title;
    TRecord TData::*record;
    NSVostrane::CGlobalRect frame;
};
const std::array kFloaters = {
    SFloater{"Browser", &TData::fBrowser, NSVostrane::CGlobalRect(140, 230, 1140, 1000)},
    SFloater{"Textpad", &TData::fNotesDialog, NSVostrane::CGlobalRect(560, 380, 900, 640)},
    SFloater{"Parameter Pages", &TData::fKnobFloater, NSVostrane::CGlobalRect(300, 560, 640, 720)},
};

// Where the buttons lie in their dialog's content, from its top-left corner
// (the dialogs' fixed layouts), or from its bottom-right corner for the
// file dialogs, which lay their buttons out from there.
struct SPoint
{
    int x = 0;
    int y = 0;
};
// From the top of a window's client area up into its title bar.
constexpr int kTitleBarReach = 8;
constexpr SPoint kAlertOk{384, 124};
constexpr SPoint kOptionsOk{244, 352};
constexpr SPoint kMidiRow{250, 130};
constexpr SPoint kMidiCancel{352, 342};
// The list of MIDI Controllers, whose pixels a selected row changes.
constexpr int kMidiListLeft = 16, kMidiListTop = 16, kMidiListRight = 484, kMidiListBottom = 316;
constexpr SPoint kQuestionSave{424, 104};
constexpr SPoint kQuestionCancel{332, 104};
constexpr SPoint kQuestionDontSave{240, 104};
constexpr SPoint kFileDialogCancelFromBottomRight{156, 25};

// GoogleTest owns the environment.
COpenboxEnvironment* const kEnvironment = static_cast<COpenboxEnvironment*>(
    ::testing::AddGlobalTestEnvironment(new COpenboxEnvironment("test_editor_modal_click")));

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

enum class EClick
{
    kAlertOk,
    kOptionsOk,
    kOpenCancel,
    kMidiRow,
    kQuestionCancel,
    kQuestionSave,
    kQuestionDontSave
};

// What one click found and did.
struct SRecord
{
    // The floating window that lies under the clicked point, if any.
    std::string beneath;
    // What the button did not do; empty when it acted.
    std::string failed;
};

struct SCase
{
    const char* what;
    EClick click;
};

void PrintTo(const SCase& c, std::ostream* out)
{
    *out << c.what;
}

class ModalClickTest : public ::testing::TestWithParam<SCase>
{
protected:
    // One walk through the editor gives every click of the table in turn.
    static void SetUpTestSuite();
    static void TearDownTestSuite() { gRecords.clear(); }

    inline static std::map<EClick, SRecord> gRecords;
    // Why the walk stopped before the clicks not recorded.
    inline static std::string gProblem;
};

class CClickWalk : public CX11EditorWindows
{
public:
    CClickWalk() : CX11EditorWindows(kEnvironment->GetDisplay()) {}

    // Records each click of the table; an empty text when the walk went
    // through, else where it stopped.
    std::string Run(std::map<EClick, SRecord>& records);

private:
    int fShots = 0;
    std::vector<Window> fKnown;

    // The dialog the program shows beside the known windows, once the
    // window manager has placed it and it stands still; 0 when none came.
    Window Dialog()
    {
        Window dialog = 0;
        CX11Desktop::SPlace last;
        int alike = 0;
        WaitFor(
            [&]
            {
                dialog = NewWindow(fKnown);
                const CX11Desktop::SPlace place = PlaceOf(dialog);
                const bool same = place.IsFound() && place.window == last.window &&
                                  place.x == last.x && place.y == last.y &&
                                  place.width == last.width && place.height == last.height;
                alike = same ? alike + 1 : 0;
                last = place;
                return alike >= 5 && !fDesktop.IsCovered(dialog, place.x, place.y, place.width,
                                                         place.height);
            });
        return alike >= 5 ? dialog : 0;
    }

    // Whether the window is destroyed. A modal dialog's window is hidden as
    // it is answered and destroyed as its loop ends, which the menu bar
    // waits for: a press on the bar before then finds it still disabled.
    bool IsGone(Window window) const
    {
        XWindowAttributes attributes;
        return XGetWindowAttributes(fDisplay, window, &attributes) == 0;
    }

    // The floating window under the point, by the places the window
    // manager gave them; empty when none lies there.
    std::string FloaterAt(int x, int y) const
    {
        for (const SFloater& floater : kFloaters)
            if (fDesktop.Find(floater.title).Contains(x, y))
                return floater.title;
        return {};
    }

public:
    // Keeps a screenshot of the screen as q5edit-modal-click-<leaf>.png.
    void KeepScreen(const std::string& leaf) const
    {
        const std::string kept = CProbeWindow::Keep(
            fDesktop.Screen().get(),
            std::string(NSTestSupport::BinaryDir()) + "/q5edit-modal-click-" + leaf + ".png", {});
        if (!kept.empty())
            std::fprintf(stderr, "test_editor_modal_click: %s\n", kept.c_str());
    }

private:
    // Keeps a screenshot, then clicks the point of the dialog's content
    // (from its top-left corner, or its bottom-right one) and notes what
    // lay beneath.
    SRecord ClickIn(Window dialog, SPoint at, bool fromBottomRight = false)
    {
        const CX11Desktop::SPlace place = PlaceOf(dialog);
        const int x = fromBottomRight ? place.x + place.width - at.x : place.x + at.x;
        const int y = fromBottomRight ? place.y + place.height - at.y : place.y + at.y;
        SRecord record;
        record.beneath = FloaterAt(x, y);
        char leaf[8];
        std::snprintf(leaf, sizeof leaf, "%02d", ++fShots);
        KeepScreen(leaf);
        Click(x, y);
        return record;
    }

    // Clicks the point and records whether `acted` came to hold.
    void Record(SRecord& record, Window dialog, SPoint at, const std::function<bool()>& acted,
                const std::string& otherwise, bool fromBottomRight = false)
    {
        record = ClickIn(dialog, at, fromBottomRight);
        if (!WaitFor(acted, std::chrono::seconds(20)))
            record.failed = otherwise;
    }

    std::string OpenOptions();
    std::string AskToClose(Window& question);
};

std::string CClickWalk::OpenOptions()
{
    // The menu bar opens a menu only while the main window has the focus: a
    // click on its title bar, which the window manager answers alone, gives
    // it where it has not. (A click of the program's own would start a
    // tracking of its own, which may still run as the press on the bar
    // comes.)
    const CX11Desktop::SPlace main = fDesktop.Find(kMainTitle);
    if (!main.IsFound())
        return "no main window";
    if (!fDesktop.HasFocus(main.window))
        Click(main.x + main.width / 2, main.y - kTitleBarReach);
    if (!WaitFor([&] { return fDesktop.HasFocus(main.window); }))
        return "the main window took no focus";
    Click(main.x + CEditorModel::MenuBarTitleCentre("Options"), main.y + 11);
    CX11Desktop::SPlace menu;
    if (!WaitFor([&] { return (menu = fDesktop.Find("Options")).IsFound(); }))
        return "the Options menu did not open";
    // Its one item fills it.
    Click(menu.x + menu.width / 2, menu.y + menu.height / 2);
    return {};
}

std::string CClickWalk::AskToClose(Window& question)
{
    fInput.Chord(XK_w, {XK_Control_L});
    question = Dialog();
    return question != 0 ? "" : "Ctrl+W on the renamed patch asked no question";
}

std::string CClickWalk::Run(std::map<EClick, SRecord>& records)
{
    // A document the editor cannot read: it answers with an alert once it
    // has started.
    const CTempFolder documents;
    const std::string bad = documents.File("Bad.vxp");
    std::ofstream(bad) << "not a patch document\n";
    const CTempFolder configHome;
    const CTempFolder home;
    WritePreferences(configHome.Path());
    CProbedProgram editor("test_editor_modal_click", "Q5Edit");
    if (!editor.Start((std::string(NSTestSupport::BinaryDir()) + "/Q5Edit").c_str(),
                      {"XDG_CONFIG_HOME=" + configHome.Path(), "HOME=" + home.Path()}, false,
                      {bad}))
        return "the editor did not start";
    // Where the walk stops, the screen is kept while the editor still runs.
    const auto stop = [this](std::string problem)
    {
        KeepScreen("stop");
        return problem;
    };

    if (!WaitFor(
            [&]
            {
                fKnown.clear();
                for (const char* title :
                     {kMainTitle, kFloaters[0].title, kFloaters[1].title, kFloaters[2].title})
                    if (const CX11Desktop::SPlace p = fDesktop.Find(title); p.IsFound())
                        fKnown.push_back(p.window);
                return fKnown.size() == 4 && NewWindow(fKnown) != 0;
            }))
        return stop("no load-error alert over the main window and the floating windows");
    const Window alert = Dialog();
    if (alert == 0)
        return stop("the load-error alert did not stand still uncovered");
    Record(records[EClick::kAlertOk], alert, kAlertOk, [&] { return IsGone(alert); },
           "the alert stayed open");
    if (!IsGone(alert))
        return stop("the alert's OK did not close it");

    if (std::string problem = OpenOptions(); !problem.empty())
        return stop(problem);
    const Window options = Dialog();
    if (options == 0)
        return stop("Options did not open");
    Record(records[EClick::kOptionsOk], options, kOptionsOk, [&] { return IsGone(options); },
           "Options stayed open");
    if (!IsGone(options))
        return stop("Options' OK did not close it");

    fInput.Chord(XK_o, {XK_Control_L});
    const Window open = Dialog();
    if (open == 0)
        return stop("Ctrl+O showed no Open dialog");
    Record(records[EClick::kOpenCancel], open, kFileDialogCancelFromBottomRight,
           [&] { return IsGone(open); }, "the Open dialog stayed open", true);
    if (!IsGone(open))
        return stop("the Open dialog's Cancel did not close it");

    CX11Desktop::SPlace patch, name;
    if (std::string problem = OpenNameDialogOfNewPatch(patch, name); !problem.empty())
        return stop(problem);
    fKnown.push_back(patch.window);
    if (std::string problem = Rename(name, kTypedName, kRenamedTitle); !problem.empty())
        return stop(problem);

    // M in the patch window: the MIDI controller of its focused parameter.
    fInput.Type("m");
    const Window midi = Dialog();
    if (midi == 0)
        return stop("M in the patch window showed no MIDI Controllers");
    const auto list = [&]
    { return CProbeWindow::Shot(fDisplay, midi); };
    const std::unique_ptr<NSPlatform::CSurface> before = list();
    const auto listChanged = [&]
    {
        const std::unique_ptr<NSPlatform::CSurface> now = list();
        if (!before || !now)
            return false;
        for (int y = kMidiListTop; y < kMidiListBottom; ++y)
            for (int x = kMidiListLeft; x < kMidiListRight; ++x)
                if (before->GetPixel(x, y) != now->GetPixel(x, y))
                    return true;
        return false;
    };
    Record(records[EClick::kMidiRow], midi, kMidiRow, listChanged,
           "the list showed no other row selected");
    ClickIn(midi, kMidiCancel);
    if (!WaitFor([&] { return IsGone(midi); }))
        return stop("MIDI Controllers' Cancel did not close it");

    Window question = 0;
    if (std::string problem = AskToClose(question); !problem.empty())
        return stop(problem);
    Record(records[EClick::kQuestionCancel], question, kQuestionCancel,
           [&] { return IsGone(question) && IsShown(patch.window); },
           "Cancel left the question open or closed the patch");
    if (!IsGone(question) || !IsShown(patch.window))
        return stop("the save question's Cancel did not keep the patch");

    if (std::string problem = AskToClose(question); !problem.empty())
        return stop(problem);
    Window save = 0;
    Record(records[EClick::kQuestionSave], question, kQuestionSave,
           [&]
           {
               if (!IsGone(question))
                   return false;
               std::vector<Window> known = fKnown;
               known.push_back(question);
               save = NewWindow(known);
               return save != 0;
           },
           "Save showed no dialog that asks where to save");
    if (save == 0)
        return stop("the save question's Save asked nothing");
    fInput.Chord(XK_Escape);
    if (!WaitFor([&] { return IsGone(save) && IsShown(patch.window); }))
        return stop("the Save dialog did not go on Escape, keeping the patch");

    if (std::string problem = AskToClose(question); !problem.empty())
        return stop(problem);
    Record(records[EClick::kQuestionDontSave], question, kQuestionDontSave,
           [&] { return IsGone(question) && !IsShown(patch.window); },
           "Don't Save left the question or the patch window open");
    return {};
}

void ModalClickTest::SetUpTestSuite()
{
    gRecords.clear();
    CClickWalk walk;
    gProblem = walk.Run(gRecords);
}

TEST_P(ModalClickTest, ReachesTheDialogOverTheFloatingWindow)
{
    const SCase& c = GetParam();
    const auto found = gRecords.find(c.click);
    ASSERT_NE(found, gRecords.end()) << "not reached: " << gProblem;
    const SRecord& record = found->second;
    // The case is only a case with a floating window under the point.
    ASSERT_FALSE(record.beneath.empty()) << "no floating window lies under the point clicked";
    EXPECT_EQ(record.failed, "") << "(the " << record.beneath << " lies beneath)";
}

TEST_F(ModalClickTest, TheWalkWentThrough)
{
    EXPECT_EQ(gProblem, "");
}

INSTANTIATE_TEST_SUITE_P(
    Clicks, ModalClickTest,
    ::testing::Values(SCase{"the load-error alert's OK", EClick::kAlertOk},
                      SCase{"Options' OK", EClick::kOptionsOk},
                      SCase{"the Open dialog's Cancel", EClick::kOpenCancel},
                      SCase{"a row of MIDI Controllers", EClick::kMidiRow},
                      SCase{"the save question's Cancel", EClick::kQuestionCancel},
                      SCase{"the save question's Save", EClick::kQuestionSave},
                      SCase{"the save question's Don't Save", EClick::kQuestionDontSave}),
    NSTestSupport::SPrintedWordsName());

} // namespace
