// test_editor_dialog_keys: the built Q5Edit under the openbox window manager
// with the Virtual Keyboard floating over a new patch window, driven from
// the keys alone through XTest as a user types: F10 and the arrows open the
// Options menu and choose its item; in the Options dialog (clicked into
// first, as a user does) Return, Escape, Shift+Tab with Space and the
// window manager's close key (Alt+F4) each close it; the patch window's
// title never gains the modified mark (a key that reached the patch would
// have inserted a module). Screenshots are kept in the build folder
// (q5edit-dialog-keys-NN.png).

#include "portable/File/CPrefManager.h"
#include "tests/support/BuildPaths.h"
#include "tests/support/CTempFolder.h"
#include "tests/support/probe/CProbedProgram.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <functional>
#include <string>

// Last: Xlib's macros (None, Bool) would clash with names above.
#include "tests/editor/xvfb/COpenboxEnvironment.h"
#include "tests/editor/xvfb/CX11EditorWindows.h"
#include "tests/editor/xvfb/WaitFor.h"
#include "tests/editor/xvfb/WriteEditorPreferences.h"
#include "tests/support/probe/CProbeWindow.h"

#include <X11/keysym.h>

namespace
{

constexpr const char* kOptionsTitle = "Options";
// The title of an edited patch.
constexpr const char* kEditedTitle = "* New patch";

// GoogleTest owns the environment.
COpenboxEnvironment* const kEnvironment = static_cast<COpenboxEnvironment*>(
    ::testing::AddGlobalTestEnvironment(new COpenboxEnvironment("test_editor_dialog_keys")));

class CKeysWalk : public CX11EditorWindows
{
public:
    CKeysWalk() : CX11EditorWindows(kEnvironment->GetDisplay()) {}

    // The walk: an empty text when it went through, else where it stopped.
    std::string Run();

private:
    int fShots = 0;

    void Shot()
    {
        char leaf[64];
        std::snprintf(leaf, sizeof leaf, "/q5edit-dialog-keys-%02d.png", ++fShots);
        const std::string kept = CProbeWindow::Keep(
            fDesktop.Screen().get(), std::string(NSTestSupport::BinaryDir()) + leaf, {});
        if (!kept.empty())
            std::fprintf(stderr, "test_editor_dialog_keys: %s\n", kept.c_str());
    }

    // F10, then Left four times from the first menu round to Options (the
    // bar ends Options, Tools, Window, Help), and Return on its one item.
    std::string OpenOptions(CX11Desktop::SPlace& options)
    {
        fInput.Chord(XK_F10);
        for (int i = 0; i < 4; ++i)
            fInput.Chord(XK_Left);
        fInput.Chord(XK_Return);
        if (!WaitFor(
                [&]
                {
                    options = fDesktop.Find(kOptionsTitle);
                    return options.IsFound() && fDesktop.HasFocus(options.window);
                }))
            return "F10, Left four times and Return opened no Options dialog with the focus";
        return {};
    }

    // The keys `type` types into the open dialog close it, and the patch
    // behind is as it was.
    std::string CloseWith(const char* what, const std::function<void()>& type)
    {
        CX11Desktop::SPlace options;
        if (std::string problem = OpenOptions(options); !problem.empty())
            return std::string(what) + ": " + problem;
        // A click on the dialog's empty corner: the dialog has the keyboard.
        Click(options.x + 4, options.y + 4);
        type();
        if (!WaitFor([&] { return !IsShown(options.window); }))
        {
            Shot();
            return std::string(what) + " did not close Options";
        }
        if (fDesktop.Find(kEditedTitle).IsFound() || !fDesktop.Find(kNewPatchTitle).IsFound())
            return std::string(what) + " in Options edited the patch behind it";
        return {};
    }
};

std::string CKeysWalk::Run()
{
    const CTempFolder configHome;
    const CTempFolder home;
    WriteEditorPreferences(configHome.Path(), [](CPrefManager& prefs)
                           { prefs.fData.fKeyboardFloater.fOpenOnStart = true; });
    CProbedProgram editor("test_editor_dialog_keys", "Q5Edit");
    if (!editor.Start((std::string(NSTestSupport::BinaryDir()) + "/Q5Edit").c_str(),
                      {"XDG_CONFIG_HOME=" + configHome.Path(), "HOME=" + home.Path()}, false, {}))
        return "the editor did not start";
    if (!WaitFor([&] { return fDesktop.Find(kMainTitle).IsFound(); }))
        return "no main window";
    fInput.Chord(XK_n, {XK_Control_L});
    if (!WaitFor(
            [&]
            {
                const CX11Desktop::SPlace patch = fDesktop.Find(kNewPatchTitle);
                return patch.IsFound() && fDesktop.HasFocus(patch.window);
            }))
        return "Ctrl+N opened no patch window with the keyboard focus";
    Shot();
    if (std::string problem = CloseWith("Return", [this] { fInput.Chord(XK_Return); });
        !problem.empty())
        return problem;
    if (std::string problem = CloseWith("Escape", [this] { fInput.Chord(XK_Escape); });
        !problem.empty())
        return problem;
    // Shift+Tab from OK, the first of the tab order, round to Cancel, the
    // last; the screenshot shows its focus ring.
    if (std::string problem = CloseWith("Shift+Tab and Space",
                                        [this]
                                        {
                                            fInput.Chord(XK_Tab, {XK_Shift_L});
                                            // Time to draw, for the picture
                                            // only: nothing is judged on it.
                                            WaitFor([] { return false; },
                                                    std::chrono::milliseconds(300));
                                            Shot();
                                            fInput.Chord(XK_space);
                                        });
        !problem.empty())
        return problem;
    // Openbox's close key asks the dialog to close as its close button does.
    if (std::string problem =
            CloseWith("Alt+F4", [this] { fInput.Chord(XK_F4, {XK_Alt_L}); });
        !problem.empty())
        return problem;
    Shot();
    return {};
}

TEST(DialogKeysXvfbTest, OptionsAnswersTheKeysAndThePatchBehindStaysAsItWas)
{
    CKeysWalk walk;
    EXPECT_EQ(walk.Run(), "");
}

} // namespace
