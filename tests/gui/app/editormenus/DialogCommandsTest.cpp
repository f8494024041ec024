// The Options and About commands of the real application. About opens its
// box centred on the screen and modal, which the user closes with OK. Options
// opens its dialog centred and does not block: the menus, the other commands
// and windows stay usable while it is open, a second Options brings it to
// the front, and its OK writes the preferences file.
#include "EditorMenuFixture.h"

#include "Vostrane/Core/controls/CPushButtonView.h"
#include "Vostrane/Core/geometry/CGlobalRect.h"
#include "portable/Dialogs/Browser/CBrowser.h"
#include "portable/Dialogs/CDialogAbout.h"
#include "portable/Dialogs/CDialogOptions.h"
#include "tests/support/CScriptedViewClick.h"
#include "tests/support/FindOpenWindow.h"

#include <cstdlib>
#include <filesystem>

namespace NSEditorMenuTest
{
namespace
{

using NSTestSupport::FindOpenWindow;
using NSVostrane::CABCWindow;

class DialogCommandsTest : public EditorMenuFixture
{
protected:
    // The centre of the dialog's client area across the screen.
    static int CentreX(CABCWindow& dialog)
    {
        NSVostrane::CGlobalRect client;
        dialog.GetClientRect(&client);
        return (client.fLeft + client.fRight) / 2;
    }

    template <class TDialog> static int Count()
    {
        int dialogs = 0;
        for (NSVostrane::u16 i = 0; i < CABCWindow::CountWindows(); ++i)
            dialogs += dynamic_cast<TDialog*>(CABCWindow::GetEnumWindow(i)) != nullptr;
        return dialogs;
    }
};

TEST_F(DialogCommandsTest, AboutOpensItsBoxCentredAndModal)
{
    bool clicked = false;
    bool modal = false;
    int centreX = 0;
    // At each pass of its loop: the open box is recorded and its OK clicked
    // once.
    fOnPass = [&]
    {
        CDialogAbout* dialog = FindOpenWindow<CDialogAbout>();
        if (dialog == nullptr || clicked)
            return;
        clicked = true;
        modal = dialog->IsModal();
        centreX = CentreX(*dialog);
        NSTestSupport::CScriptedViewClick::Script(*fSystem, fClock, dialog->GetOK());
    };

    Command(910);

    fOnPass = nullptr;
    EXPECT_TRUE(clicked);
    EXPECT_TRUE(modal);
    // The screen is 1024 pixels wide.
    EXPECT_LE(std::abs(centreX - 512), 1);
    EXPECT_FALSE(PreferencesFile().has_value());
    EXPECT_TRUE(fAnswerer->Shown().empty());
}

TEST_F(DialogCommandsTest, OptionsStaysOpenWhileTheProgramGoesOnAndItsOKWritesThePreferences)
{
    // A dialog run in a loop of its own is recorded and closed, so that the
    // test ends.
    bool ranInItsOwnLoop = false;
    fOnPass = [&ranInItsOwnLoop]
    {
        CDialogOptions* open = FindOpenWindow<CDialogOptions>();
        if (open != nullptr && open->IsModal())
        {
            ranInItsOwnLoop = true;
            open->TryClosing();
        }
    };

    Command(500);

    EXPECT_FALSE(ranInItsOwnLoop);
    CDialogOptions* dialog = FindOpenWindow<CDialogOptions>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_FALSE(dialog->IsModal());
    EXPECT_LE(std::abs(CentreX(*dialog) - 512), 1);

    // The menus and the other commands stay usable: the browser opens, a
    // new patch opens its window, which comes to the front (the browser
    // floats above every other window).
    IdlePass();
    EXPECT_TRUE(Bar().IsEnabled());
    Prepare();
    EXPECT_TRUE(Enabled(1003));
    EXPECT_TRUE(Enabled(100));
    Command(1003);
    EXPECT_NE(FindOpenWindow<CBrowser>(), nullptr);
    Command(100);
    ASSERT_EQ(CPatchManager::gManager->GetNumberOfPatches(), 1);
    IdlePass();
    EXPECT_NE(CABCWindow::GetNonFloatingSelected(), dialog);
    EXPECT_EQ(FindOpenWindow<CDialogOptions>(), dialog);

    // A second Options: the same dialog, in front of the documents.
    Command(500);
    EXPECT_EQ(Count<CDialogOptions>(), 1);
    EXPECT_EQ(CABCWindow::GetNonFloatingSelected(), dialog);

    // OK applies the options, writes the file and closes the dialog.
    if (const auto file = PreferencesFile())
        std::filesystem::remove(*file);
    NSTestSupport::CScriptedViewClick::Script(*fSystem, fClock, dialog->GetOK());
    for (int pass = 0; pass < 1000 && Count<CDialogOptions>() > 0; ++pass)
        fEditor->DriveCompleteEventLoop();
    EXPECT_EQ(Count<CDialogOptions>(), 0);
    EXPECT_TRUE(PreferencesFile().has_value());
    EXPECT_FALSE(ranInItsOwnLoop);
    fOnPass = nullptr;
    EXPECT_TRUE(fAnswerer->Shown().empty());
}

} // namespace
} // namespace NSEditorMenuTest
