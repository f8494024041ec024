// The patch settings floater in the real editor application: closed at the
// first start; its menu command shows and hides the one window, its item
// checked while it is shown; its open flag and frame are kept from one
// run's quit to the next run's start.

#include "tests/gui/app/editorapp/FloaterWindowFixture.h"

#include "Vostrane/Core/menus/CMenu.h"
#include "Vostrane/Core/menus/CMenuBar.h"
#include "Vostrane/Core/windows/CWindowTogglerEx.h"
#include "gui/floaters/synth/CFloaterBackground.h"
#include "gui/floaters/synth/CSynthFloater.h"
#include "portable/Patch/managers/CPatchManager.h"

#include <gtest/gtest.h>

namespace NSSynthFloaterTest
{
namespace
{

using NSVostrane::CGlobalRect;
using TSynthToggler = NSVostrane::CWindowTogglerEx<CSynthFloater>;

// Drives the floater through its menu command in a running editor and checks the window, the menu
// item's mark and the stored preferences against each other. The first test sends the same command
// three times and expects one window object to be shown, hidden and shown again. The second quits
// and restarts the editor with the floater open and then with it closed, and expects flag and
// frame to come back. Both also follow CPatchManager::gPatchFloater, which has to point at the
// floater's canvas while the window object exists and be null once it is gone.
constexpr NSVostrane::TMenuCommandID kPatchSettings = 1005;

class SynthTogglerTest : public NSEditorAppTest::FloaterWindowFixture
{
};

TEST_F(SynthTogglerTest, ItsCommandShowsAndHidesTheOneWindowAtItsDefaultPlace)
{
    MakeApp().StartRunning();
    EXPECT_EQ(TSynthToggler::GetFloater(), nullptr);
    EXPECT_FALSE(ItemChecked(kPatchSettings));

    Command(kPatchSettings);
    // The pointer is kept for the later steps, where an equal pointer shows that hiding and
    // showing reuse this window.
    CSynthFloater* const floater = TSynthToggler::GetFloater();
    ASSERT_NE(floater, nullptr);
    EXPECT_TRUE(floater->IsShown());
    EXPECT_TRUE(ItemChecked(kPatchSettings));
    EXPECT_TRUE(ClientOf(floater).IsEqual(CSynthFloater::GetDefaultPosition()));
    EXPECT_EQ(CPatchManager::gPatchFloater, &floater->GetCanvas());

    Command(kPatchSettings);
    // An idle pass runs before the checks, so work put off by the hide would show up in them.
    IdlePass();
    EXPECT_EQ(TSynthToggler::GetFloater(), floater);
    EXPECT_FALSE(floater->IsShown());
    EXPECT_FALSE(ItemChecked(kPatchSettings));
    // Hiding leaves the canvas registered; the pointer follows the life of the window, not its
    // visibility.
    EXPECT_EQ(CPatchManager::gPatchFloater, &floater->GetCanvas());

    Command(kPatchSettings);
    EXPECT_EQ(TSynthToggler::GetFloater(), floater);
    EXPECT_TRUE(floater->IsShown());
    EXPECT_TRUE(ItemChecked(kPatchSettings));
    EXPECT_TRUE(fAnswerer->Shown().empty());
}

TEST_F(SynthTogglerTest, OpenFlagAndFrameAreStoredAtQuitAndRestoredAtStart)
{
    // The frame is 340 wide and 135 high, in global coordinates.
    const CGlobalRect place(300, 200, 640, 335);
    struct SCase
    {
        const char* name;
        bool closeAgain;
    };
    for (SCase const& c : {SCase{"open at quit", false}, SCase{"closed before quit", true}})
    {
        SCOPED_TRACE(c.name);
        // The first function runs in the old editor before it quits, the second after that editor
        // has ended and before the next one opens its windows. In the case left open the floater
        // exists again once this call returns, so the null checks hold only in between.
        QuitAndRestart(
            [&]
            {
                Command(kPatchSettings);
                MoveTo(TSynthToggler::GetFloater(), place);
                // The second command hides the floater after the move, so the frame has to be
                // stored from a hidden window too.
                if (c.closeAgain)
                    Command(kPatchSettings);
            },
            []
            {
                EXPECT_EQ(TSynthToggler::GetFloater(), nullptr);
                EXPECT_EQ(CPatchManager::gPatchFloater, nullptr);
            });
        EXPECT_EQ(CPrefManager::gPrefManager->fData.fSynthFloater.fOpenOnStart, !c.closeAgain);
        EXPECT_EQ(TSynthToggler::IsOpen(), !c.closeAgain);
        // In the closed case the restart makes no shown floater, so the command has to open it
        // before its frame can be compared. The window must then take the stored frame and not the
        // default one.
        if (c.closeAgain)
            Command(kPatchSettings);
        ASSERT_NE(TSynthToggler::GetFloater(), nullptr);
        EXPECT_TRUE(ClientOf(TSynthToggler::GetFloater()).IsEqual(place));
        // Without this the second case would begin with the open flag of the first, and its first
        // command would hide the floater instead of showing it.
        EndAndForgetPreferences();
    }
}

} // namespace
} // namespace NSSynthFloaterTest
