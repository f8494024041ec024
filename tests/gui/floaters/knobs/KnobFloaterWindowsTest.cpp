// The parameter pages floater in the real editor application: command 1000
// toggles it (hidden and kept when closed) and checks its item, it opens at
// its default place, its plates are targets of the application's knob
// assignment manager, and its open flag and frame go from one run's quit to
// the next run's start.

#include "tests/gui/app/editorapp/FloaterWindowFixture.h"

#include "Vostrane/Core/menus/CMenu.h"
#include "Vostrane/Core/menus/CMenuBar.h"
#include "Vostrane/Core/windows/CWindowTogglerEx.h"
#include "gui/floaters/knobs/CDragDropKnobAssign.h"
#include "gui/floaters/knobs/CKnobFloater.h"
#include "portable/File/CPrefManager.h"

#include <gtest/gtest.h>

namespace NSKnobFloaterTest
{
namespace
{

using NSVostrane::CGlobalRect;
using TKnobToggler = NSVostrane::CWindowTogglerEx<CKnobFloater>;

// The same id serves Command, which picks the menu item, and ItemChecked, which reads its check
// mark.
constexpr NSVostrane::TMenuCommandID kParameterPages = 1000;

class KnobFloaterWindowsTest : public NSEditorAppTest::FloaterWindowFixture
{
protected:
    bool Checked() { return ItemChecked(kParameterPages); }
};

TEST_F(KnobFloaterWindowsTest, TheCommandTogglesTheFloaterAtItsDefaultPlace)
{
    StartOnScreen();
    ASSERT_NE(CDragDropKnobAssign::gDragDropManager, nullptr);
    EXPECT_EQ(CDragDropKnobAssign::gDragDropManager->CountTargets(), 0u);
    EXPECT_FALSE(Checked());

    Command(kParameterPages);
    CKnobFloater* floater = TKnobToggler::GetFloater();
    ASSERT_NE(floater, nullptr);
    EXPECT_TRUE(TKnobToggler::IsOpen());
    EXPECT_TRUE(Checked());
    // The default place is 510 wide (1280 - 770) and 120 high (800 - 680), the same as the minimum
    // and maximum sizes checked below.
    EXPECT_TRUE(ClientOf(floater) == CGlobalRect(770, 680, 1280, 800));
    EXPECT_FALSE(floater->IsResizable());
    EXPECT_FALSE(floater->WantsToBeOnWindowsMenu());
    NSVostrane::s16 size[4] = {};
    floater->GetMinMaxSize(&size[0], &size[1], &size[2], &size[3]);
    EXPECT_EQ(size[0], 510);
    EXPECT_EQ(size[1], 120);
    EXPECT_EQ(size[2], 510);
    EXPECT_EQ(size[3], 120);
    // The manager held 0 targets before the first open, so these 8 were registered by the floater.
    EXPECT_EQ(CDragDropKnobAssign::gDragDropManager->CountTargets(), 8u);

    Command(kParameterPages);
    EXPECT_FALSE(TKnobToggler::IsOpen());
    EXPECT_FALSE(Checked());
    // The pointer outlives the close, so the command hides the window; the next open must bring
    // back this object and not a second one.
    EXPECT_EQ(TKnobToggler::GetFloater(), floater);
    Command(kParameterPages);
    EXPECT_TRUE(TKnobToggler::IsOpen());
    EXPECT_EQ(TKnobToggler::GetFloater(), floater);
    EXPECT_TRUE(fAnswerer->Shown().empty());
}

TEST_F(KnobFloaterWindowsTest, TheOpenFlagAndFrameAreStoredAtQuitAndRestoredAtStart)
{
    // This frame keeps the fixed size (610 - 100 = 510, 420 - 300 = 120) but differs from the
    // default place in both directions, so a floater that came back at its default would fail.
    const CGlobalRect place(100, 300, 610, 420);
    for (bool closeAgain : {false, true})
    {
        SCOPED_TRACE(closeAgain ? "closed before quit" : "open at quit");
        // The second callback expects no floater at all, so the one examined afterwards cannot be
        // left over from the run that quit.
        QuitAndRestart(
            [&]
            {
                Command(kParameterPages);
                MoveTo(TKnobToggler::GetFloater(), place);
                if (closeAgain)
                    Command(kParameterPages);
            },
            [] { EXPECT_EQ(TKnobToggler::GetFloater(), nullptr); });
        EXPECT_EQ(TKnobToggler::IsOpen(), !closeAgain);
        EXPECT_EQ(CPrefManager::gPrefManager->fData.fKnobFloater.fOpenOnStart, !closeAgain);
        // A floater closed at quit is not open after the restart, so it is opened by command
        // first; its frame must have been kept although its open flag was false.
        if (closeAgain)
            Command(kParameterPages);
        EXPECT_TRUE(ClientOf(TKnobToggler::GetFloater()) == place);
        // Without this the second pass would start from the frame and open flag stored by the
        // first.
        EndAndForgetPreferences();
    }
}

} // namespace
} // namespace NSKnobFloaterTest
