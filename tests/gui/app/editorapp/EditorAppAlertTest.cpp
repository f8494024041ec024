// The deferred alert: asked for from inside event handling, shown by the
// next idle pass.
#include "tests/gui/app/editorapp/EditorAppFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace NSEditorAppTest
{
namespace
{

using EditorAppAlertTest = EditorAppFixture;

// Alerts of the editor's resource file.
constexpr long kTooLarge = 500128004;
constexpr long kOutOfMemory = 500128006;
// An alert of a list the resource file lacks: showing it fails.
constexpr long kMissing = 500999001;

TEST_F(EditorAppAlertTest, TheNextIdlePassShowsTheLastRequestOnceAndAFailedAlertNotAgain)
{
    const std::string tooLarge =
        "[STOP]This change is too large to be sent to the synth. It was not made.";
    const std::string outOfMemory = "[STOP]There is not enough memory to make this change.";
    struct SCase
    {
        const char* name;
        std::vector<long> requests; // between two idle passes
        std::vector<std::string> shown;
    };
    const SCase cases[] = {
        {"one request", {kTooLarge}, {tooLarge}},
        {"two requests: the second, once", {kTooLarge, kOutOfMemory}, {outOfMemory}},
        {"a failing alert", {kMissing}, {}},
        {"a failing alert replaced by one that shows", {kMissing, kTooLarge}, {tooLarge}},
    };
    MakeApp().StartRunning();
    for (SCase const& c : cases)
    {
        SCOPED_TRACE(c.name);
        fAnswerer->Forget();
        for (long id : c.requests)
            CEditorApp::ActivateAlertBox(id);

        IdlePass();
        EXPECT_EQ(NSVostrane::gDeferredAlertID, 0);
        IdlePass();
        IdlePass();

        EXPECT_EQ(fAnswerer->Shown(), c.shown);
        EXPECT_EQ(NSVostrane::gDeferredAlertID, 0);
    }
}

} // namespace
} // namespace NSEditorAppTest
