// The Options and About commands of the real application: each opens its
// dialog centred on the screen and modal, which the user closes with OK;
// the options' OK writes the preferences file.
#include "EditorMenuFixture.h"

#include "Vostrane/Core/controls/CPushButtonView.h"
#include "Vostrane/Core/geometry/CGlobalRect.h"
#include "portable/Dialogs/CDialogAbout.h"
#include "portable/Dialogs/CDialogOptions.h"
#include "tests/support/CScriptedViewClick.h"

#include <cstdlib>
#include <filesystem>

namespace NSEditorMenuTest
{
namespace
{

class DialogCommandsTest : public EditorMenuFixture
{
protected:
    // At each pass: the first open dialog of the type is recorded and its OK
    // clicked once.
    template <class TDialog> void ClickOKOf()
    {
        fOnPass = [this]
        {
            for (NSVostrane::u16 i = 0; i < NSVostrane::CABCWindow::CountWindows(); ++i)
            {
                auto* dialog = dynamic_cast<TDialog*>(NSVostrane::CABCWindow::GetEnumWindow(i));
                if (dialog == nullptr || dialog->IsMarkedForClosing() || fClicked)
                    continue;
                fClicked = true;
                fModal = dialog->IsModal();
                NSVostrane::CGlobalRect client;
                dialog->GetClientRect(&client);
                fCentreX = (client.fLeft + client.fRight) / 2;
                NSTestSupport::CScriptedViewClick::Script(*fSystem, fClock, dialog->GetOK());
            }
        };
    }

    bool fClicked = false;
    bool fModal = false;
    int fCentreX = 0;
};

TEST_F(DialogCommandsTest, OptionsAndAboutOpenTheirDialogsCentredAndModal)
{
    struct SCase
    {
        const char* what;
        TMenuCommandID command;
        bool writesPreferences;
    } const cases[] = {
        {"options", 500, true},
        {"about", 910, false},
    };
    for (SCase const& c : cases)
    {
        SCOPED_TRACE(c.what);
        fClicked = false;
        fModal = false;
        if (const auto file = PreferencesFile())
            std::filesystem::remove(*file);
        if (c.command == 500)
            ClickOKOf<CDialogOptions>();
        else
            ClickOKOf<CDialogAbout>();
        Command(c.command);
        fOnPass = nullptr;
        EXPECT_TRUE(fClicked);
        EXPECT_TRUE(fModal);
        // The screen is 1024 pixels wide.
        EXPECT_LE(std::abs(fCentreX - 512), 1);
        EXPECT_EQ(PreferencesFile().has_value(), c.writesPreferences);
        EXPECT_TRUE(fAnswerer->Shown().empty());
    }
}

} // namespace
} // namespace NSEditorMenuTest
