// The virtual keyboard in the real editor application: open at the first
// start, at its default place; its menu command closes and opens it and its
// item is checked while it exists; its open flag, frame, note and mode are
// kept from one run's quit to the next run's start.

#include "tests/gui/app/editorapp/FloaterWindowFixture.h"

#include "Vostrane/Core/menus/CMenu.h"
#include "Vostrane/Core/menus/CMenuBar.h"
#include "Vostrane/Core/windows/CWindowToggler.h"
#include "gui/floaters/keyboard/CKeyboardFloater.h"
#include "platform/draw/CScreens.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace NSKeyboardFloaterTest
{
namespace
{

using NSTestSupport::CTestEditorApp;
using NSVostrane::CGlobalRect;
using TKeyboardToggler = NSVostrane::CWindowToggler<CKeyboardFloater>;

constexpr NSVostrane::TMenuCommandID kVirtualKeyboard = 1001;

class KeyboardTogglerTest : public NSEditorAppTest::FloaterWindowFixture
{
protected:
};

TEST_F(KeyboardTogglerTest, AtTheFirstStartItIsOpenAtItsDefaultPlaceAndItsCommandTogglesIt)
{
    NSPlatform::SScreenDevice main;
    main.bounds = NSPlatform::SPixelRect{0, 0, 1280, 800};
    main.isMain = true;
    NSPlatform::CScreens::SetDevices({main});
    MakeApp().StartRunning();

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
        CTestEditorApp& first = MakeApp();
        fOnPass = [&]
        {
            if (first.fIdleCount == 1)
            {
                CKeyboardFloater* floater = TKeyboardToggler::GetFloater();
                ASSERT_NE(floater, nullptr);
                MoveTo(floater, place);
                floater->SetMode(kKnobFloaterDrone);
                if (c.closeAgain)
                    Command(kVirtualKeyboard);
            }
            else if (first.fIdleCount == 3 || first.fIdleCount > 300)
                first.RequestQuit();
        };
        first.Run();
        EXPECT_LT(first.fIdleCount, 300);
        EXPECT_EQ(TKeyboardToggler::GetFloater(), nullptr);
        EndApp();
        NSVostrane::CABCWindow::CloseAll();
        fResources.Close();

        MakeApp().StartRunning();
        CPrefManager const& prefs = *CPrefManager::gPrefManager;
        EXPECT_EQ(prefs.fData.fKeyboardFloater.fOpenOnStart, !c.closeAgain);
        EXPECT_EQ(TKeyboardToggler::GetFloater() != nullptr, !c.closeAgain);
        if (c.closeAgain)
            Command(kVirtualKeyboard);
        ASSERT_NE(TKeyboardToggler::GetFloater(), nullptr);
        EXPECT_EQ(ClientOf(TKeyboardToggler::GetFloater()), place);
        EXPECT_EQ(TKeyboardToggler::GetFloater()->GetMode(), kKnobFloaterDrone);
        EXPECT_EQ(TKeyboardToggler::GetFloater()->GetNote(), CKeyboardFloater::kDefaultNote);
        NSVostrane::CABCWindow::CloseAll();
        EndApp();
        fResources.Close();
        if (auto file = PreferencesFile())
            std::filesystem::remove(*file);
    }
}

} // namespace
} // namespace NSKeyboardFloaterTest
