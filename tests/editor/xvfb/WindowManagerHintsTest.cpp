// test_editor_wmhints: the built Q5Edit under the openbox window manager,
// which the run starts on its Xvfb display, driven by real input (XTest) and
// judged by what the window manager reads and tells: the window types and
// transient-for hints and size hints of its windows, the actions the window
// manager allows on them, the active window and the keyboard focus. Each test starts the editor
// with preferences of its own (a temporary XDG_CONFIG_HOME) that open the virtual keyboard at
// start, and waits on the display's state with a generous limit.

#include "portable/File/CPrefManager.h"
#include "tests/support/BuildPaths.h"
#include "tests/support/CTempFolder.h"
#include "tests/support/ParamNames.h"
#include "tests/support/probe/CProbedProgram.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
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

constexpr const char* kMainTitle = CX11EditorWindows::kMainTitle;
constexpr const char* kKeyboardTitle = "Virtual Keyboard";
constexpr const char* kNewPatchTitle = CX11EditorWindows::kNewPatchTitle;
// The name typed into the name dialog, and the patch window's title then
// (modified: the desktop shows "* ").
constexpr const char* kTypedName = "Wm";
constexpr const char* kRenamedTitle = "* Wm";

// GoogleTest owns the environment.
COpenboxEnvironment* const kEnvironment = static_cast<COpenboxEnvironment*>(
    ::testing::AddGlobalTestEnvironment(new COpenboxEnvironment("test_editor_wmhints")));

// The preferences, with the virtual keyboard open at start.
void WritePreferences(const std::string& configHome)
{
    WriteEditorPreferences(configHome, [](CPrefManager& prefs)
                           { prefs.fData.fKeyboardFloater.fOpenOnStart = true; });
}

// One run of the editor on the display, with its own preferences and home
// folder; it is killed, when still running, as the object goes.
class CEditorRun
{
public:
    explicit CEditorRun(const std::vector<std::string>& arguments = {})
        : fProgram("test_editor_wmhints", "Q5Edit")
    {
        WritePreferences(fConfigHome.Path());
        fStarted = fProgram.Start((std::string(NSTestSupport::BinaryDir()) + "/Q5Edit").c_str(),
                                  {"XDG_CONFIG_HOME=" + fConfigHome.Path(), "HOME=" + fHome.Path()},
                                  false, arguments);
    }

    bool IsStarted() const { return fStarted; }
    // A file in the home folder.
    std::string HomeFile(const char* leaf) const { return fHome.File(leaf); }
    // Ends the program with SIGTERM; 0 when it ended cleanly.
    int Finish() { return fProgram.Finish({}, "the editor ended on SIGTERM"); }

private:
    const CTempFolder fConfigHome;
    const CTempFolder fHome;
    CProbedProgram fProgram;
    bool fStarted = false;
};

// The state of the desktop a test reads and the input it gives.
class CDisplayTest : public CX11EditorWindows
{
protected:
    CDisplayTest() : CX11EditorWindows(kEnvironment->GetDisplay()) {}

    // Whether the window shows the virtual keyboard's keys: black and white
    // pixels in its top rows.
    bool ShowsKeys(Window window) const
    {
        const std::unique_ptr<NSPlatform::CSurface> shot = CProbeWindow::Shot(fDisplay, window);
        if (!shot)
            return false;
        int black = 0, white = 0;
        for (int y = 0; y < std::min(shot->Height(), 30); ++y)
            for (int x = 0; x < shot->Width(); ++x)
            {
                const NSPlatform::SColor c = shot->GetPixel(x, y);
                black += c.RedByte() == 0 && c.GreenByte() == 0 && c.BlueByte() == 0;
                white += c.RedByte() == 0xFF && c.GreenByte() == 0xFF && c.BlueByte() == 0xFF;
            }
        return black > 100 && white > 100;
    }
};

// ---- The floating windows opened at start leave the focus to the main
// window.

class FloaterFocusTest : public ::testing::Test, public CDisplayTest
{
};

TEST_F(FloaterFocusTest, AfterStartTheMainWindowIsActiveAndCtrlNOpensAPatch)
{
    CEditorRun editor;
    ASSERT_TRUE(editor.IsStarted());
    CX11Desktop::SPlace main, keyboard;
    // The keyboard opens after the splash screen has gone. Its keys are drawn
    // by the editor's loop, which runs once every window of the start has
    // been shown and selected: the focus the start asked for is set then.
    ASSERT_TRUE(WaitFor(
        [&]
        {
            main = fDesktop.Find(kMainTitle);
            keyboard = fDesktop.Find(kKeyboardTitle);
            return main.IsFound() && keyboard.IsFound() &&
                   fDesktop.OfClass(kProgramClass).size() == 2 && ShowsKeys(keyboard.window) &&
                   fHints.ActiveWindow() != 0;
        }))
        << "no main window and virtual keyboard, the keyboard drawn";
    EXPECT_TRUE(fDesktop.HasFocus(main.window))
        << (fDesktop.HasFocus(keyboard.window) ? "the virtual keyboard has the keyboard focus"
                                               : "the main window has no keyboard focus");
    EXPECT_EQ(fHints.ActiveWindow(), main.window)
        << "active: \"" << fHints.Title(fHints.ActiveWindow()) << "\"";

    fInput.Chord(XK_n, {XK_Control_L});
    CX11Desktop::SPlace patch;
    EXPECT_TRUE(WaitFor(
        [&]
        {
            patch = fDesktop.Find(kNewPatchTitle);
            return patch.IsFound() && fDesktop.HasFocus(patch.window) &&
                   fHints.ActiveWindow() == patch.window;
        }))
        << "Ctrl+N opened no active patch window";
    EXPECT_EQ(editor.Finish(), 0);
}

// ---- What the window manager is told of modal and floating windows.

enum class EWindow
{
    kAlert,
    kSaveQuestion,
    kNameDialog,
    kFloatingWindow
};

// What one window told the window manager, read while it was shown.
struct SRecord
{
    std::string type;
    // The title of the window it is transient for; empty for none.
    std::string parentTitle;
    bool aboveParent = false;
    CX11WindowHints::SSizeLimits limits;
    // What the window manager lets the user do with the window.
    std::vector<std::string> allowedActions;
};

struct SCase
{
    const char* what;
    EWindow window;
    const char* type;
    const char* parentTitle; // empty: transient for no window
    // A size the user cannot change: equal minimum and maximum size hints,
    // so that the window manager allows no resizing and no maximising.
    bool fixedSize;
};

void PrintTo(const SCase& c, std::ostream* out)
{
    *out << c.what;
}

class DialogWindowHintsTest : public ::testing::TestWithParam<SCase>
{
protected:
    // One walk through the editor shows every window of the table in turn.
    static void SetUpTestSuite();
    static void TearDownTestSuite() { gRecords.clear(); }

    inline static std::map<EWindow, SRecord> gRecords;
    // Why the walk stopped before the windows not recorded.
    inline static std::string gProblem;
};

class CHintsWalk : public CDisplayTest
{
public:
    // Records each window of the table; an empty text when the walk went
    // through, else where it stopped.
    std::string Run(std::map<EWindow, SRecord>& records);

private:
    SRecord Read(Window window) const
    {
        SRecord record;
        record.type = fHints.Type(window);
        record.limits = fHints.SizeLimits(window);
        // The window manager tells the actions once it manages the window.
        WaitFor(
            [&]
            {
                record.allowedActions = fHints.AllowedActions(window);
                return !record.allowedActions.empty();
            });
        if (const Window parent = fHints.TransientFor(window); parent != 0)
        {
            record.parentTitle = fHints.Title(parent);
            record.aboveParent = fHints.IsStackedAbove(window, parent);
        }
        return record;
    }
};

std::string CHintsWalk::Run(std::map<EWindow, SRecord>& records)
{
    // A document the editor cannot read: it answers with an alert over the
    // main window once it has started.
    const CTempFolder documents;
    const std::string bad = documents.File("Bad.vxp");
    std::ofstream(bad) << "not a patch document\n";
    CEditorRun editor({bad});
    if (!editor.IsStarted())
        return "the editor did not start";
    CX11Desktop::SPlace main, keyboard;
    Window alert = 0;
    if (!WaitFor(
            [&]
            {
                main = fDesktop.Find(kMainTitle);
                keyboard = fDesktop.Find(kKeyboardTitle);
                alert = main.IsFound() && keyboard.IsFound()
                            ? NewWindow({main.window, keyboard.window})
                            : 0;
                return alert != 0;
            }))
        return "no alert over the main window and the virtual keyboard";
    records[EWindow::kAlert] = Read(alert);
    records[EWindow::kFloatingWindow] = Read(keyboard.window);
    fInput.Chord(XK_Return);
    if (!WaitFor([&] { return !IsShown(alert); }))
        return "the alert did not close on Return";

    CX11Desktop::SPlace patch, name;
    if (std::string problem = OpenNameDialogOfNewPatch(patch, name); !problem.empty())
        return problem;
    records[EWindow::kNameDialog] = Read(name.window);
    if (std::string problem = Rename(name, kTypedName, kRenamedTitle); !problem.empty())
        return problem;

    fInput.Chord(XK_w, {XK_Control_L});
    Window question = 0;
    if (!WaitFor(
            [&]
            {
                question = NewWindow({main.window, keyboard.window, patch.window});
                return question != 0;
            }))
        return "Ctrl+W on the renamed patch asked no question";
    records[EWindow::kSaveQuestion] = Read(question);
    fInput.Chord(XK_Escape);
    if (!WaitFor([&] { return !IsShown(question); }))
        return "the save question did not close on Escape";
    return {};
}

void DialogWindowHintsTest::SetUpTestSuite()
{
    gRecords.clear();
    CHintsWalk walk;
    gProblem = walk.Run(gRecords);
}

TEST_P(DialogWindowHintsTest, TellsTheWindowManagerItsTypeAndTheWindowItBelongsTo)
{
    const SCase& c = GetParam();
    const auto found = gRecords.find(c.window);
    ASSERT_NE(found, gRecords.end()) << "not shown: " << gProblem;
    const SRecord& record = found->second;
    EXPECT_EQ(record.type, c.type);
    EXPECT_EQ(record.parentTitle, c.parentTitle);
    // The window manager keeps a transient window above its parent.
    if (*c.parentTitle != '\0')
    {
        EXPECT_TRUE(record.aboveParent) << "stacked under \"" << c.parentTitle << "\"";
    }
    const CX11WindowHints::SSizeLimits& l = record.limits;
    EXPECT_EQ(l.IsFixed(), c.fixedSize)
        << "size hints: minimum " << l.minWidth << " x " << l.minHeight << ", maximum "
        << l.maxWidth << " x " << l.maxHeight;
    // What the window manager made of the size hints. Openbox 3.6 still
    // draws its maximise button (from the theme's title layout) on a window it
    // will not maximise: the button is then inert, and only the allowed
    // actions tell what it honours.
    ASSERT_FALSE(record.allowedActions.empty()) << "the window manager told no allowed actions";
    for (const char* action :
         {"_NET_WM_ACTION_RESIZE", "_NET_WM_ACTION_MAXIMIZE_HORZ", "_NET_WM_ACTION_MAXIMIZE_VERT"})
    {
        const bool allowed = std::find(record.allowedActions.begin(), record.allowedActions.end(),
                                       action) != record.allowedActions.end();
        EXPECT_EQ(allowed, !c.fixedSize) << action;
    }
}

INSTANTIATE_TEST_SUITE_P(Windows, DialogWindowHintsTest,
                         ::testing::Values(SCase{"the alert", EWindow::kAlert,
                                                 "_NET_WM_WINDOW_TYPE_DIALOG", kMainTitle, true},
                                           SCase{"the save question", EWindow::kSaveQuestion,
                                                 "_NET_WM_WINDOW_TYPE_DIALOG", kRenamedTitle, true},
                                           SCase{"the name dialog", EWindow::kNameDialog,
                                                 "_NET_WM_WINDOW_TYPE_DIALOG", kNewPatchTitle,
                                                 true},
                                           SCase{"a floating window", EWindow::kFloatingWindow,
                                                 "_NET_WM_WINDOW_TYPE_UTILITY", "", false}),
                         NSTestSupport::SPrintedWordsName());

} // namespace
