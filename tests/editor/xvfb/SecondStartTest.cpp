// test_editor_second_start: one editor per user and display. The built
// Q5Edit under the openbox window manager, started with temporary
// preferences; a second start with the same preferences hands its document
// (or, without one, its plain start) to the running editor and ends with
// status 0, and the running editor shows the document's window. A start
// after an editor was killed (its hand-over point left behind) starts an
// editor of its own, and an editor with other preferences does not hand
// anything to the running one. Screenshots are kept in the build folder
// (q5edit-second-start-NN.png).

#include "portable/File/CPrefManager.h"
#include "tests/support/BuildPaths.h"
#include "tests/support/CTempFolder.h"
#include "tests/support/probe/CProbedProgram.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

// Last: Xlib's macros (None, Bool) would clash with names above.
#include "tests/editor/xvfb/COpenboxEnvironment.h"
#include "tests/editor/xvfb/CX11EditorWindows.h"
#include "tests/editor/xvfb/WaitFor.h"
#include "tests/editor/xvfb/WriteEditorPreferences.h"
#include "tests/editor/xvfb/WritePatchDocument.h"
#include "tests/support/probe/CProbeWindow.h"

namespace
{

constexpr const char* kDocument = "Handed.vxp";
constexpr const char* kDocumentTitle = "Handed";
// The bound for a second start that hands its request over.
constexpr auto kHandOverLimit = std::chrono::seconds(5);

// GoogleTest owns the environment.
COpenboxEnvironment* const kEnvironment = static_cast<COpenboxEnvironment*>(
    ::testing::AddGlobalTestEnvironment(new COpenboxEnvironment("test_editor_second_start")));

class SecondStartTest : public ::testing::Test, protected CX11EditorWindows
{
protected:
    SecondStartTest() : CX11EditorWindows(kEnvironment->GetDisplay()) {}

    // Preferences that open no floating window at start: the main window
    // is then the editor's only window once the splash screen has gone.
    void SetUp() override
    {
        ASSERT_EQ(WritePatchDocument(Document()), "");
        WriteEditorPreferences(fConfigHome.Path(), [](CPrefManager& prefs)
                               { prefs.fData.fKeyboardFloater.fOpenOnStart = false; });
    }

    std::string Document() const { return fDocuments.File(kDocument); }

    // Starts the editor with the preferences folder of `configHome`.
    void Start(CProbedProgram& editor, const CTempFolder& configHome,
               const std::vector<std::string>& arguments = {})
    {
        editor.SetStacksWhenGivenUp(true);
        ASSERT_TRUE(editor.Start((std::string(NSTestSupport::BinaryDir()) + "/Q5Edit").c_str(),
                                 {"XDG_CONFIG_HOME=" + configHome.Path(), "HOME=" + fHome.Path()},
                                 false, arguments));
    }

    // The main windows of the editors on the display.
    int MainWindows() const
    {
        int count = 0;
        for (const auto& [title, place] : fDesktop.Titled())
            count += title == kMainTitle;
        return count;
    }

    // Waits for the main window of an editor that does not hand over: one
    // more main window than `before`.
    bool MainWindowShown(CProbedProgram& editor, int before)
    {
        return editor.PollWhileRunning(std::chrono::seconds(60),
                                       [&](auto) { return MainWindows() == before + 1; }) ==
               CProbedProgram::EPoll::kDone;
    }

    // Waits until the only editor on the display has started: its main
    // window shown, and the splash screen, which holds its commands back,
    // gone.
    bool Started(CProbedProgram& editor)
    {
        return editor.PollWhileRunning(std::chrono::seconds(60),
                                       [&](auto)
                                       {
                                           const auto windows = fDesktop.OfClass(kProgramClass);
                                           return MainWindows() == 1 && windows.size() == 1;
                                       }) == CProbedProgram::EPoll::kDone;
    }

    // Whether the program ended within the hand-over bound, with status 0.
    static ::testing::AssertionResult EndsHandingOver(CProbedProgram& second)
    {
        const CProbedProgram::EPoll polled =
            second.PollWhileRunning(kHandOverLimit, [](auto) { return false; });
        if (polled != CProbedProgram::EPoll::kEnded)
            return ::testing::AssertionFailure() << "still running after 5 s";
        if (second.ExitStatus() != 0)
            return ::testing::AssertionFailure() << "ended with status " << second.ExitStatus();
        return ::testing::AssertionSuccess();
    }

    // Whether a window of the title is shown with its content drawn (not
    // all of one colour).
    bool IsDrawn(const char* title) const
    {
        const CX11Desktop::SPlace place = fDesktop.Find(title);
        if (!place.IsFound())
            return false;
        const std::unique_ptr<NSPlatform::CSurface> shot =
            CProbeWindow::Shot(fDisplay, place.window);
        if (!shot)
            return false;
        const NSPlatform::SColor first = shot->GetPixel(0, 0);
        int other = 0;
        for (int y = 0; y < shot->Height(); y += 4)
            for (int x = 0; x < shot->Width(); x += 4)
                other += !(shot->GetPixel(x, y) == first);
        return other > 1000;
    }

    void Keep()
    {
        char leaf[64];
        std::snprintf(leaf, sizeof leaf, "/q5edit-second-start-%02d.png", ++gShots);
        const std::unique_ptr<NSPlatform::CSurface> shot = fDesktop.Screen();
        const std::string kept =
            CProbeWindow::Keep(shot.get(), std::string(NSTestSupport::BinaryDir()) + leaf, {});
        if (!kept.empty())
            std::fprintf(stderr, "test_editor_second_start: %s\n", kept.c_str());
    }

    const CTempFolder fDocuments;
    const CTempFolder fConfigHome;
    const CTempFolder fHome;
    inline static int gShots = 0;
};

TEST_F(SecondStartTest, HandsItsDocumentToTheRunningEditorAndEnds)
{
    CProbedProgram first("test_editor_second_start", "Q5Edit");
    Start(first, fConfigHome);
    ASSERT_TRUE(Started(first)) << "the first editor did not start";

    CProbedProgram second("test_editor_second_start", "Q5Edit");
    Start(second, fConfigHome, {Document()});
    EXPECT_TRUE(EndsHandingOver(second)) << "the start with a document";
    EXPECT_TRUE(WaitFor([&] { return IsDrawn(kDocumentTitle); }))
        << "the running editor did not show the document handed to it";
    Keep();

    CProbedProgram third("test_editor_second_start", "Q5Edit");
    Start(third, fConfigHome);
    EXPECT_TRUE(EndsHandingOver(third)) << "the plain start";

    // One editor: the first, with one main window.
    EXPECT_NE(first.PollWhileRunning(std::chrono::milliseconds(1), [](auto) { return true; }),
              CProbedProgram::EPoll::kEnded)
        << "the first editor ended";
    EXPECT_EQ(MainWindows(), 1);
    EXPECT_EQ(first.Finish({}, "the first editor ends on SIGTERM"), 0);
}

TEST_F(SecondStartTest, StartsOnItsOwnAfterAKilledEditor)
{
    {
        CProbedProgram killed("test_editor_second_start", "Q5Edit");
        Start(killed, fConfigHome);
        ASSERT_TRUE(MainWindowShown(killed, 0)) << "the editor to kill showed no main window";
        // Killed as it goes: what it held is left behind.
        killed.SetStacksWhenGivenUp(false);
    }
    ASSERT_TRUE(WaitFor([&] { return MainWindows() == 0; }));

    CProbedProgram next("test_editor_second_start", "Q5Edit");
    Start(next, fConfigHome, {Document()});
    EXPECT_TRUE(WaitFor([&] { return IsDrawn(kDocumentTitle); }))
        << "the start after a killed editor showed no document window";
    Keep();
    EXPECT_EQ(next.Finish({}, "the editor after a killed one ends on SIGTERM"), 0);
}

TEST_F(SecondStartTest, EditorsWithOtherPreferencesDoNotMeet)
{
    CProbedProgram first("test_editor_second_start", "Q5Edit");
    Start(first, fConfigHome);
    ASSERT_TRUE(MainWindowShown(first, 0)) << "the first editor showed no main window";

    const CTempFolder otherConfigHome;
    CProbedProgram other("test_editor_second_start", "Q5Edit");
    Start(other, otherConfigHome);
    EXPECT_TRUE(MainWindowShown(other, 1))
        << "the editor with other preferences showed no main window of its own";
    Keep();
    EXPECT_EQ(other.Finish({}, "the editor with other preferences ends on SIGTERM"), 0);
    EXPECT_EQ(first.Finish({}, "the first editor ends on SIGTERM"), 0);
}

} // namespace
