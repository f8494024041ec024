// The Synth menu's Synth Settings command in the running application: it
// opens the dialog for the focused instrument and runs it modally; the user
// renames the instrument, raises the master tune and presses OK, all from
// the dialog's own loop, and the simulated instrument's settings hold both.

#include "tests/portable/Dialogs/synthsettings/SynthSettingsFixture.h"

#include "Vostrane/Core/controls/CPushButtonView.h"
#include "gui/app/EditorMenuCommands.h"

namespace NSSynthSettingsTest
{
namespace
{

class SynthSettingsCommandTest : public SynthSettingsFixture
{
protected:
    static CDialogSynthSettings* FindDialog()
    {
        for (NSVostrane::u16 i = 0; i < CABCWindow::CountWindows(); ++i)
            if (auto* d = dynamic_cast<CDialogSynthSettings*>(CABCWindow::GetEnumWindow(i)))
                return d;
        return nullptr;
    }

    // A left click at the point of the dialog, `at` ticks from now.
    void ScriptClick(CDialogSynthSettings const& d, NSVostrane::CLocalPoint p, std::uint32_t at)
    {
        fSystem->Script(NSTestSupport::MotionEventAt(d, p.fX, p.fY), fClock.Ticks() + at);
        fSystem->Script(NSTestSupport::LeftButtonEventAt(d, true, p.fX, p.fY), fClock.Ticks() + at);
        fSystem->Script(NSTestSupport::LeftButtonEventAt(d, false, p.fX, p.fY),
                        fClock.Ticks() + at + 2);
    }
    static NSVostrane::CLocalPoint Centre(NSVostrane::CView const& view)
    {
        const NSVostrane::CLocalRect r = view.GetRect();
        return NSVostrane::CLocalPoint(static_cast<s16>((r.fLeft + r.fRight) / 2),
                                       static_cast<s16>((r.fTop + r.fBottom) / 2));
    }
};

TEST_F(SynthSettingsCommandTest,
       SynthSettingsOpensTheDialogForTheFocusedInstrumentAndOKKeepsTheEdits)
{
    Plug();
    ASSERT_TRUE(Synchronised());
    Prepare();
    ASSERT_TRUE(Enabled(NSEditorMenuCommands::kSynthSettings));

    // The user, once the dialog shows: the name selected and typed anew,
    // Tab, the master tune's upper arrow twice, OK.
    int passes = 0;
    bool seen = false;
    std::string title;
    bool modal = false;
    fOnPass = [&]
    {
        // The instrument's answers are taken before the clock runs on.
        fInstrument.WaitForBlockedInterruptRead();
        CDialogSynthSettings* d = FindDialog();
        if (d == nullptr || d->IsMarkedForClosing())
            return;
        if (++passes > 1500)
        {
            d->TryClosing(); // a failed script ends all the same
            return;
        }
        if (seen)
            return;
        seen = true;
        char text[256] = {};
        d->GetTitle(text);
        title = text;
        modal = d->IsModal();
        d->GetNameField().SetFocus();
        d->GetNameField().SelectAll();
        const std::string name = "Stage 2";
        for (std::size_t i = 0; i < name.size(); ++i)
        {
            NSPlatform::SInputEvent key;
            key.type = NSPlatform::SInputEvent::EType::kKey;
            key.key = Usage(name[i]);
            key.pressed = true;
            key.text = name.substr(i, 1);
            fSystem->Script(key, fClock.Ticks() + 10 + 2 * i);
            key.pressed = false;
            key.text.clear();
            fSystem->Script(key, fClock.Ticks() + 11 + 2 * i);
        }
        ScriptKey(kTabUsage, 30);
        const NSVostrane::CLocalRect arrows = d->GetTuneArrows().GetRect();
        const NSVostrane::CLocalPoint up(static_cast<s16>((arrows.fLeft + arrows.fRight) / 2),
                                         static_cast<s16>(arrows.fTop + arrows.GetHeight() / 4));
        ScriptClick(*d, up, 40);
        ScriptClick(*d, up, 60);
        ScriptClick(*d, Centre(d->GetOKButton()), 80);
    };
    Command(NSEditorMenuCommands::kSynthSettings);
    fOnPass = nullptr;

    EXPECT_TRUE(seen) << "the command showed no dialog";
    EXPECT_LE(passes, 1500) << "the dialog did not close by OK";
    EXPECT_TRUE(modal);
    EXPECT_EQ(title, "Synth Settings - Port " + std::to_string(CSimSynthRig::kPort.fValue + 1));
    EXPECT_EQ(FindDialog(), nullptr);
    ASSERT_TRUE(EditsSettled()) << (fAlertTexts.empty() ? "" : fAlertTexts.front());
    EXPECT_EQ(fProtocol.fSettings.GetName(), "Stage 2");
    EXPECT_EQ(fProtocol.fSettings.GetMasterTune(), -28);
    EXPECT_EQ(fProtocol.fSettings.GetTranspose(), 2) << "the rest as it was";
    EXPECT_TRUE(fAnswerer->Shown().empty()) << fAlertTexts.size() << " alert(s)";
}

TEST_F(SynthSettingsCommandTest, WithoutAnInstrumentTheCommandOpensNothing)
{
    Prepare();
    EXPECT_FALSE(Enabled(NSEditorMenuCommands::kSynthSettings));
    bool seen = false;
    fOnPass = [&] { seen = seen || FindDialog() != nullptr; };
    Command(NSEditorMenuCommands::kSynthSettings);
    IdlePass();
    fOnPass = nullptr;
    EXPECT_FALSE(seen);
    EXPECT_EQ(FindDialog(), nullptr);
    EXPECT_TRUE(fAnswerer->Shown().empty());
}

} // namespace
} // namespace NSSynthSettingsTest
