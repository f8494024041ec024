// The mutator window in the real editor application: its default place on a
// scripted main screen (moved below the main window) and its fixed size, the
// command that toggles it and its item's check mark, and its open flag and
// frame kept from one run's quit to the next run's start.

#include "tests/gui/app/editorapp/FloaterWindowFixture.h"

#include "Vostrane/Core/menus/CMenu.h"
#include "Vostrane/Core/menus/CMenuBar.h"
#include "Vostrane/Core/windows/CWindowToggler.h"
#include "portable/Dialogs/Mutator/CDialogMuta.h"

#include <gtest/gtest.h>
#include <tuple>

namespace NSMutaWindowTest
{
namespace
{

using NSVostrane::CGlobalRect;
using TToggler = NSVostrane::CWindowToggler<CDialogMuta>;

constexpr NSVostrane::TMenuCommandID kPatchMutator = 1090;

auto Tuple(CGlobalRect const& r)
{
    return std::make_tuple(r.fLeft, r.fTop, r.fRight, r.fBottom);
}

class MutaWindowAppTest : public NSEditorAppTest::FloaterWindowFixture
{
protected:
    // The item's check mark as the menu bar prepares the menus.
    bool Checked() { return ItemChecked(kPatchMutator); }
};

TEST_F(MutaWindowAppTest, TheCommandTogglesTheWindowBelowTheMainWindowAndChecksItsItem)
{
    StartOnScreen();

    EXPECT_EQ(Tuple(CDialogMuta::GetDefaultPosition()), std::make_tuple(40, 40, 412, 444));
    EXPECT_FALSE(Checked());
    Command(kPatchMutator);
    ASSERT_NE(TToggler::GetFloater(), nullptr);
    EXPECT_TRUE(Checked());
    // Opened below the main window's frame (its bottom at 140), clear of
    // its menu bar and module tabs.
    EXPECT_EQ(Tuple(ClientOf(TToggler::GetFloater())), std::make_tuple(40, 156, 412, 560));
    NSVostrane::s16 size[4] = {};
    TToggler::GetFloater()->GetMinMaxSize(&size[0], &size[1], &size[2], &size[3]);
    EXPECT_EQ(std::make_tuple(size[0], size[1], size[2], size[3]),
              std::make_tuple(372, 404, 372, 404));
    EXPECT_FALSE(TToggler::GetFloater()->IsResizable());

    Command(kPatchMutator);
    IdlePass();
    EXPECT_EQ(TToggler::GetFloater(), nullptr);
    EXPECT_FALSE(Checked());
}

TEST_F(MutaWindowAppTest, ItsOpenFlagAndFrameAreStoredAtQuitAndRestoredAtStart)
{
    const CGlobalRect place(300, 120, 672, 524);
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
                Command(kPatchMutator);
                MoveTo(TToggler::GetFloater(), place);
                if (c.closeAgain)
                    Command(kPatchMutator);
            },
            [] { EXPECT_EQ(TToggler::GetFloater(), nullptr); });
        EXPECT_EQ(TToggler::GetFloater() != nullptr, !c.closeAgain);
        EXPECT_EQ(CPrefManager::gPrefManager->fData.fMutatorDialog.fOpenOnStart, !c.closeAgain);
        if (c.closeAgain)
            Command(kPatchMutator);
        EXPECT_EQ(Tuple(ClientOf(TToggler::GetFloater())), Tuple(place));
        EndAndForgetPreferences();
    }
}

} // namespace
} // namespace NSMutaWindowTest
