// The parameter overview in the real editor application: its default place
// and fixed size, the menu command that shows and hides it and checks its
// item, and its open flag and frame kept from one run's quit to the next
// run's start.

#include "tests/gui/app/editorapp/FloaterWindowFixture.h"

#include "Vostrane/Core/menus/CMenu.h"
#include "Vostrane/Core/menus/CMenuBar.h"
#include "Vostrane/Core/windows/CWindowTogglerEx.h"
#include "gui/floaters/overview/CKnobOverview.h"

#include <gtest/gtest.h>

namespace NSOverviewTest
{
namespace
{

using NSVostrane::CGlobalRect;
using TOverviewToggler = NSVostrane::CWindowTogglerEx<CKnobOverview>;

constexpr NSVostrane::TMenuCommandID kParameterOverview = 1006;

class KnobOverviewWindowTest : public NSEditorAppTest::FloaterWindowFixture
{
};

TEST_F(KnobOverviewWindowTest, TheCommandShowsAndHidesItAtItsDefaultPlace)
{
    StartOnScreen();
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
    QuitAndRestart(
        [&]
        {
            Command(kParameterOverview);
            MoveTo(TOverviewToggler::GetFloater(), place);
        });
    EXPECT_TRUE(TOverviewToggler::IsOpen());
    EXPECT_TRUE(CPrefManager::gPrefManager->fData.fKnobOverview.fOpenOnStart);
    EXPECT_EQ(ClientOf(TOverviewToggler::GetFloater()), place);
}

} // namespace
} // namespace NSOverviewTest
