// The two floaters in the real editor application: their default places on a
// scripted main screen, the menu commands that toggle them and the notes
// item's check mark, and their open flags and frames kept from one run's
// quit to the next run's start.

#include "tests/gui/app/editorapp/FloaterWindowFixture.h"

#include "Vostrane/Core/menus/CMenu.h"
#include "Vostrane/Core/menus/CMenuBar.h"
#include "Vostrane/Core/windows/CWindowToggler.h"
#include "Vostrane/Core/windows/CWindowTogglerEx.h"
#include "portable/Dialogs/CDialogNotes.h"
#include "portable/Dialogs/CDialogPerformance.h"

#include <gtest/gtest.h>

namespace NSFloaterTest
{
namespace
{

using NSVostrane::CGlobalRect;
using TPerformanceToggler = NSVostrane::CWindowTogglerEx<CDialogPerformance>;
using TNotesToggler = NSVostrane::CWindowToggler<CDialogNotes>;

constexpr NSVostrane::TMenuCommandID kPerformanceSettings = 350;
constexpr NSVostrane::TMenuCommandID kNotes = 1002;

// Builds on the fixture that starts the real application, sends it menu commands and restarts it.
// The two togglers close their windows differently, so the tests ask them differently: a closed
// performance window still exists, hidden, while a closed notes window is gone.
class FloaterWindowsTest : public NSEditorAppTest::FloaterWindowFixture
{
protected:
    bool NotesChecked() { return ItemChecked(kNotes); }
};

TEST_F(FloaterWindowsTest, WithoutPreferencesTheFloatersOpenAtTheirDefaultPlaces)
{
    StartOnScreen();

    // Rectangles are left, top, right, bottom. The performance settings are 387 wide and 225 high
    // (800 - 575) against the left edge; the notes are 300 by 350 and end at x = 1280.
    EXPECT_EQ(CDialogPerformance::GetDefaultPosition(), CGlobalRect(0, 575, 387, 800));
    EXPECT_EQ(CDialogNotes::GetDefaultPosition(), CGlobalRect(980, 200, 1280, 550));

    Command(kPerformanceSettings);
    Command(kNotes);
    ASSERT_NE(TPerformanceToggler::GetFloater(), nullptr);
    ASSERT_NE(TNotesToggler::GetFloater(), nullptr);
    EXPECT_EQ(ClientOf(TPerformanceToggler::GetFloater()), CGlobalRect(0, 575, 387, 800));
    EXPECT_EQ(ClientOf(TNotesToggler::GetFloater()), CGlobalRect(980, 200, 1280, 550));

    // Both pairs come back as 387 by 225, the extent of the default place. With minimum and
    // maximum equal there is nothing to resize, which agrees with IsResizable being false.
    NSVostrane::s16 size[4] = {};
    TPerformanceToggler::GetFloater()->GetMinMaxSize(&size[0], &size[1], &size[2], &size[3]);
    EXPECT_EQ(size[0], 387);
    EXPECT_EQ(size[1], 225);
    EXPECT_EQ(size[2], 387);
    EXPECT_EQ(size[3], 225);
    EXPECT_FALSE(TPerformanceToggler::GetFloater()->IsResizable());
    EXPECT_TRUE(TNotesToggler::GetFloater()->IsResizable());
}

TEST_F(FloaterWindowsTest, TheCommandsToggleTheFloatersAndTheNotesItemIsCheckedWhileItsWindowExists)
{
    MakeApp().StartRunning();
    EXPECT_FALSE(NotesChecked());

    // The performance settings are hidden and shown again, the same window.
    Command(kPerformanceSettings);
    // Kept to prove that hiding and showing reuse one object; a window made anew would fail the
    // pointer comparisons below.
    CDialogPerformance* const performance = TPerformanceToggler::GetFloater();
    ASSERT_NE(performance, nullptr);
    EXPECT_TRUE(TPerformanceToggler::IsOpen());
    EXPECT_TRUE(performance->IsShown());
    Command(kPerformanceSettings);
    // The closed state is checked only after an idle pass, here and for the notes, so the tests do
    // not claim that it is complete as soon as the command returns.
    IdlePass();
    EXPECT_FALSE(TPerformanceToggler::IsOpen());
    // GetFloater stays non-null while the floater is hidden, so for this toggler only IsOpen tells
    // whether it is open.
    EXPECT_EQ(TPerformanceToggler::GetFloater(), performance);
    EXPECT_FALSE(performance->IsShown());
    Command(kPerformanceSettings);
    EXPECT_EQ(TPerformanceToggler::GetFloater(), performance);
    EXPECT_TRUE(performance->IsShown());

    // The notes window is made and deleted.
    Command(kNotes);
    EXPECT_NE(TNotesToggler::GetFloater(), nullptr);
    EXPECT_TRUE(NotesChecked());
    Command(kNotes);
    IdlePass();
    // For the notes a null floater is the closed state, and the menu item's check mark goes with
    // it.
    EXPECT_EQ(TNotesToggler::GetFloater(), nullptr);
    EXPECT_FALSE(NotesChecked());
    EXPECT_TRUE(fAnswerer->Shown().empty());
}

TEST_F(FloaterWindowsTest, OpenFlagsAndFramesAreStoredAtQuitAndRestoredAtStart)
{
    // The first place keeps the fixed 387 by 225 size (487 - 100, 525 - 300). The notes get 260 by
    // 320 instead of their default 300 by 350, so their size has to survive the restart as well as
    // their position.
    const CGlobalRect performancePlace(100, 300, 487, 525);
    const CGlobalRect notesPlace(500, 120, 760, 440);
    struct SCase
    {
        const char* name;
        bool closeAgain;
    };
    for (SCase const& c : {SCase{"open at quit", false}, SCase{"closed before quit", true}})
    {
        SCOPED_TRACE(c.name);
        // The first function acts in the run that quits. The second finds both togglers empty, so
        // windows seen after the restart were made by the new run and not carried over.
        QuitAndRestart(
            [&]
            {
                Command(kPerformanceSettings);
                Command(kNotes);
                MoveTo(TPerformanceToggler::GetFloater(), performancePlace);
                MoveTo(TNotesToggler::GetFloater(), notesPlace);
                if (c.closeAgain)
                {
                    // The same commands toggle, so a second round closes both floaters after they
                    // were moved; their last frames must be stored all the same.
                    Command(kPerformanceSettings);
                    Command(kNotes);
                }
            },
            []
            {
                EXPECT_EQ(TPerformanceToggler::GetFloater(), nullptr);
                EXPECT_EQ(TNotesToggler::GetFloater(), nullptr);
            });
        EXPECT_EQ(TPerformanceToggler::IsOpen(), !c.closeAgain);
        EXPECT_EQ(TNotesToggler::GetFloater() != nullptr, !c.closeAgain);
        CPrefManager const& prefs = *CPrefManager::gPrefManager;
        EXPECT_EQ(prefs.fData.fPerformanceDialog.fOpenOnStart, !c.closeAgain);
        EXPECT_EQ(prefs.fData.fNotesDialog.fOpenOnStart, !c.closeAgain);
        // The frames are kept either way: opened now, the floaters come
        // where they were.
        if (c.closeAgain)
        {
            // Sent only in the closed case: with the floaters already open, the commands would
            // close them.
            Command(kPerformanceSettings);
            Command(kNotes);
        }
        EXPECT_EQ(ClientOf(TPerformanceToggler::GetFloater()), performancePlace);
        EXPECT_EQ(ClientOf(TNotesToggler::GetFloater()), notesPlace);
        // Drops the stored flags and frames, or the second case would begin with the floaters of
        // the first.
        EndAndForgetPreferences();
    }
}

} // namespace
} // namespace NSFloaterTest
