// The virtual keyboard in the real editor application: open at the first
// start, at its default place; its menu command closes and opens it and its
// item is checked while it exists; its open flag, frame, note and mode are
// kept from one run's quit to the next run's start.

#include "tests/gui/app/editorapp/FloaterWindowFixture.h"

#include "Vostrane/Core/menus/CMenu.h"
#include "Vostrane/Core/menus/CMenuBar.h"
#include "Vostrane/Core/windows/CWindowToggler.h"
#include "gui/floaters/keyboard/CKeyboardFloater.h"

#include <gtest/gtest.h>

namespace NSKeyboardFloaterTest
{
namespace
{

using NSVostrane::CGlobalRect;
using TKeyboardToggler = NSVostrane::CWindowToggler<CKeyboardFloater>;

constexpr NSVostrane::TMenuCommandID kVirtualKeyboard = 1001;

class KeyboardTogglerTest : public NSEditorAppTest::FloaterWindowFixture
{
};

TEST_F(KeyboardTogglerTest, AtTheFirstStartItIsOpenAtItsDefaultPlaceAndItsCommandTogglesIt)
{
    StartOnScreen();

    const CGlobalRect place(250, 728, 450, 778);
    EXPECT_EQ(CKeyboardFloater::GetDefaultPosition(), place);
    ASSERT_NE(TKeyboardToggler::GetFloater(), nullptr);
    EXPECT_EQ(ClientOf(TKeyboardToggler::GetFloater()), place);
    EXPECT_TRUE(TKeyboardToggler::GetFloater()->IsResizable());
    EXPECT_TRUE(ItemChecked(kVirtualKeyboard));

    // Closed, the window goes; opened again, a new one comes where the
    // last one was.
    Command(kVirtualKeyboard);
    IdlePass();
    EXPECT_EQ(TKeyboardToggler::GetFloater(), nullptr);
    EXPECT_FALSE(ItemChecked(kVirtualKeyboard));
    Command(kVirtualKeyboard);
    ASSERT_NE(TKeyboardToggler::GetFloater(), nullptr);
    EXPECT_EQ(ClientOf(TKeyboardToggler::GetFloater()), place);
    EXPECT_TRUE(ItemChecked(kVirtualKeyboard));
    EXPECT_TRUE(fAnswerer->Shown().empty());
}

TEST_F(KeyboardTogglerTest, OpenFlagFrameNoteAndModeAreStoredAtQuitAndRestoredAtStart)
{
    const CGlobalRect place(100, 300, 400, 340);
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
                CKeyboardFloater* floater = TKeyboardToggler::GetFloater();
                ASSERT_NE(floater, nullptr);
                MoveTo(floater, place);
                floater->SetMode(kKnobFloaterDrone);
                if (c.closeAgain)
                    Command(kVirtualKeyboard);
            },
            [] { EXPECT_EQ(TKeyboardToggler::GetFloater(), nullptr); });
        CPrefManager const& prefs = *CPrefManager::gPrefManager;
        EXPECT_EQ(prefs.fData.fKeyboardFloater.fOpenOnStart, !c.closeAgain);
        EXPECT_EQ(TKeyboardToggler::GetFloater() != nullptr, !c.closeAgain);
        if (c.closeAgain)
            Command(kVirtualKeyboard);
        ASSERT_NE(TKeyboardToggler::GetFloater(), nullptr);
        EXPECT_EQ(ClientOf(TKeyboardToggler::GetFloater()), place);
        EXPECT_EQ(TKeyboardToggler::GetFloater()->GetMode(), kKnobFloaterDrone);
        EXPECT_EQ(TKeyboardToggler::GetFloater()->GetNote(), CKeyboardFloater::kDefaultNote);
        EndAndForgetPreferences();
    }
}

} // namespace
} // namespace NSKeyboardFloaterTest
