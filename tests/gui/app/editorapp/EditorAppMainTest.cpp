// The editor's entry point as the framework's main calls it: a run ended by
// the desktop's quit request returns (main's status 0); a start that fails
// throws out of it (main's status 1).
#include "tests/gui/app/editorapp/EditorAppFixture.h"

#include "Vostrane/Core/app/CApplicationStartupInfo.h"
#include "platform/process/CAppleEventQueue.h"
#include "platform/process/SAppleEvent.h"

#include <gtest/gtest.h>

#include <vector>

namespace NSEditorAppTest
{
namespace
{

using EditorAppMainTest = EditorAppFixture;

TEST_F(EditorAppMainTest, APPMainRunsTheEditorUntilAQuitAndPassesAFailedStartOn)
{
    struct SCase
    {
        const char* name;
        std::vector<NSTestSupport::SResource> removed;
        bool starts;
    };
    const SCase cases[] = {
        {"a quit asked by the desktop", {}, true},
        {"a start without the splash picture", {{"VMTB", 317, ""}}, false},
    };
    for (SCase const& c : cases)
    {
        SCOPED_TRACE(c.name);
        fResources.Open(EditorResources({}, c.removed));
        NSVostrane::CApplicationStartupInfo info(
            "Vostrane MacOS Application",
            NSVostrane::CApplication::GetFileSpecForCurrentApplication());
        // Waiting for the first pass of the event loop, as the command
        // line's documents do.
        NSPlatform::SAppleEvent quit;
        quit.fClass = NSPlatform::kAECoreSuite;
        quit.fID = NSPlatform::kAEQuitApplication;
        NSPlatform::CAppleEventQueue::Post(quit);

        if (c.starts)
        {
            NSVostrane::APPMain(&info);
            EXPECT_TRUE(PreferencesFile().has_value());
        }
        else
        {
            EXPECT_ANY_THROW(NSVostrane::APPMain(&info));
            // The request the failed start never took must not reach the
            // next case.
            NSPlatform::SAppleEvent left;
            while (NSPlatform::CAppleEventQueue::Take(left))
                EXPECT_EQ(left.fID, NSPlatform::kAEQuitApplication);
        }

        EXPECT_STREQ(info.fApplicationName, CEditorApp::kApplicationName);
        EXPECT_EQ(NSVostrane::CApplication::Get(), nullptr);
        NSVostrane::CABCWindow::CloseAll();
        EXPECT_EQ(NSVostrane::CABCWindow::CountWindows(), 0);
        fResources.Close();
    }
}

} // namespace
} // namespace NSEditorAppTest
