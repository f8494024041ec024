// The patch adjuster in the real editor application: its default place on a
// scripted main screen (moved below the main window) and its fixed size, the
// menu command that toggles it and checks its item, and its open flag and
// frame kept from one run's quit to the next run's start.

#include "tests/gui/app/editorapp/FloaterWindowFixture.h"

#include "Vostrane/Core/menus/CMenu.h"
#include "Vostrane/Core/menus/CMenuBar.h"
#include "Vostrane/Core/windows/CWindowToggler.h"
#include "gui/floaters/adjuster/CDialogGlobalModifiers.h"

#include <gtest/gtest.h>

namespace NSAdjusterTest
{
namespace
{

using NSVostrane::CGlobalRect;
using TAdjusterToggler = NSVostrane::CWindowToggler<CDialogGlobalModifiers>;

constexpr NSVostrane::TMenuCommandID kPatchAdjuster = 1091;

class PatchAdjusterWindowTest : public NSEditorAppTest::FloaterWindowFixture
{
};

TEST_F(PatchAdjusterWindowTest, WithoutPreferencesItOpensBelowTheMainWindowAndKeepsItsSize)
{
    StartOnScreen();

    // Right of the mutator's default place, 40 below the screen's top.
    EXPECT_EQ(CDialogGlobalModifiers::GetDefaultPosition(), CGlobalRect(412, 40, 784, 90));
    Command(kPatchAdjuster);
    ASSERT_NE(TAdjusterToggler::GetFloater(), nullptr);
    // Opened below the main window's frame (its bottom at 140), clear of
    // its menu bar and toolbar.
    EXPECT_EQ(ClientOf(TAdjusterToggler::GetFloater()), CGlobalRect(412, 156, 784, 206));

    NSVostrane::s16 size[4] = {};
    TAdjusterToggler::GetFloater()->GetMinMaxSize(&size[0], &size[1], &size[2], &size[3]);
    EXPECT_EQ(size[0], 372);
    EXPECT_EQ(size[1], 50);
    EXPECT_EQ(size[2], 372);
    EXPECT_EQ(size[3], 50);
    EXPECT_FALSE(TAdjusterToggler::GetFloater()->IsResizable());
}

TEST_F(PatchAdjusterWindowTest, TheCommandOpensChecksAndClosesTheWindow)
{
    MakeApp().StartRunning();
    EXPECT_FALSE(ItemChecked(kPatchAdjuster));

    Command(kPatchAdjuster);
    EXPECT_NE(TAdjusterToggler::GetFloater(), nullptr);
    EXPECT_TRUE(ItemChecked(kPatchAdjuster));
    Command(kPatchAdjuster);
    IdlePass();
    EXPECT_EQ(TAdjusterToggler::GetFloater(), nullptr);
    EXPECT_FALSE(ItemChecked(kPatchAdjuster));
    EXPECT_TRUE(fAnswerer->Shown().empty());
}

TEST_F(PatchAdjusterWindowTest, ItsOpenFlagAndFrameAreStoredAtQuitAndRestoredAtStart)
{
    const CGlobalRect place(300, 500, 672, 550);
    struct SCase
    {
        const char* name;
        bool closeAgain;
    };
    for (SCase const& c : {SCase{"open at quit", false}, SCase{"closed before quit", true}})
    {
        SCOPED_TRACE(c.name);
        QuitAndRestart(
            [&]
            {
                Command(kPatchAdjuster);
                MoveTo(TAdjusterToggler::GetFloater(), place);
                if (c.closeAgain)
                    Command(kPatchAdjuster);
            },
            [] { EXPECT_EQ(TAdjusterToggler::GetFloater(), nullptr); });
        EXPECT_EQ(TAdjusterToggler::GetFloater() != nullptr, !c.closeAgain);
        EXPECT_EQ(CPrefManager::gPrefManager->fData.fGlobalModifiersDialog.fOpenOnStart,
                  !c.closeAgain);
        // The frame is kept either way: opened now, the window comes where
        // it was.
        if (c.closeAgain)
            Command(kPatchAdjuster);
        EXPECT_EQ(ClientOf(TAdjusterToggler::GetFloater()), place);
        EXPECT_TRUE(ItemChecked(kPatchAdjuster));
        EndAndForgetPreferences();
    }
}

} // namespace
} // namespace NSAdjusterTest
