// The parameter overview in the real editor application: its default place
// and fixed size, the menu command that shows and hides it and checks its
// item, and its open flag and frame kept from one run's quit to the next
// run's start.

#include "tests/gui/app/editorapp/FloaterWindowFixture.h"

#include "Vostrane/Core/menus/CMenu.h"
#include "Vostrane/Core/menus/CMenuBar.h"
#include "Vostrane/Core/windows/CWindowTogglerEx.h"
#include "gui/floaters/overview/CKnobOverview.h"
#include "platform/draw/CScreens.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace NSOverviewTest
{
namespace
{

using NSTestSupport::CTestEditorApp;
using NSVostrane::CGlobalRect;
using TOverviewToggler = NSVostrane::CWindowTogglerEx<CKnobOverview>;

constexpr NSVostrane::TMenuCommandID kParameterOverview = 1006;

class KnobOverviewWindowTest : public NSEditorAppTest::FloaterWindowFixture
{
protected:
};

TEST_F(KnobOverviewWindowTest, TheCommandShowsAndHidesItAtItsDefaultPlace)
{
    NSPlatform::SScreenDevice main;
    main.bounds = NSPlatform::SPixelRect{0, 0, 1280, 800};
    main.isMain = true;
    NSPlatform::CScreens::SetDevices({main});
    MakeApp().StartRunning();
    EXPECT_FALSE(ItemChecked(kParameterOverview));

    EXPECT_EQ(CKnobOverview::GetDefaultPosition(), CGlobalRect(798, 185, 1280, 800));
    Command(kParameterOverview);
    CKnobOverview* const overview = TOverviewToggler::GetFloater();
    ASSERT_NE(overview, nullptr);
    EXPECT_EQ(ClientOf(overview), CGlobalRect(798, 185, 1280, 800));
    EXPECT_TRUE(ItemChecked(kParameterOverview));
    NSVostrane::s16 size[4] = {};
    overview->GetMinMaxSize(&size[0], &size[1], &size[2], &size[3]);
    EXPECT_EQ(size[0], 482);
    EXPECT_EQ(size[1], 615);
    EXPECT_EQ(size[2], 482);
    EXPECT_EQ(size[3], 615);
    EXPECT_FALSE(overview->IsResizable());

    // Hidden and shown again, the same window.
    Command(kParameterOverview);
    IdlePass();
    EXPECT_FALSE(TOverviewToggler::IsOpen());
    EXPECT_FALSE(overview->IsShown());
    EXPECT_FALSE(ItemChecked(kParameterOverview));
    Command(kParameterOverview);
    EXPECT_EQ(TOverviewToggler::GetFloater(), overview);
    EXPECT_TRUE(overview->IsShown());
}

TEST_F(KnobOverviewWindowTest, ItsOpenFlagAndFrameAreStoredAtQuitAndRestoredAtStart)
{
    const CGlobalRect place(100, 60, 582, 675);
    CTestEditorApp& first = MakeApp();
    fOnPass = [&]
    {
        if (first.fIdleCount == 1)
        {
            Command(kParameterOverview);
            MoveTo(TOverviewToggler::GetFloater(), place);
        }
        else if (first.fIdleCount == 3 || first.fIdleCount > 300)
            first.RequestQuit();
    };
    first.Run();
    EXPECT_LT(first.fIdleCount, 300);
    EndApp();
    NSVostrane::CABCWindow::CloseAll();
    fResources.Close();

    MakeApp().StartRunning();
    EXPECT_TRUE(TOverviewToggler::IsOpen());
    EXPECT_TRUE(CPrefManager::gPrefManager->fData.fKnobOverview.fOpenOnStart);
    EXPECT_EQ(ClientOf(TOverviewToggler::GetFloater()), place);
}

} // namespace
} // namespace NSOverviewTest
