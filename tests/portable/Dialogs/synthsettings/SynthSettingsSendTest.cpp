// What the synth settings dialog sends, and when: the instrument's received
// frames after each idle pass, a send the synth refuses while it awaits an
// answer, the instrument's own settings arriving, OK and Cancel, the
// instrument going away, and the free flash memory the instrument reports.

#include "tests/portable/Dialogs/synthsettings/SynthSettingsFixture.h"

#include "Vostrane/Core/controls/CCheckBoxView.h"
#include "Vostrane/Core/controls/CPushButtonView.h"

#include <functional>

namespace NSSynthSettingsTest
{
namespace
{

// USB HID usages of Return and Escape.
constexpr std::uint16_t kReturnUsage = 40;
constexpr std::uint16_t kEscapeUsage = 41;

// Counts the settings messages that reach the simulated instrument and compares its record with
// the dialog's. Show clears the received messages, so the counts start at zero with each opened
// dialog. A change is made by click, step or typing, and PassUntil runs the loop until the
// expected message or closing has happened; a few further passes then show that nothing more is
// sent. Once the dialog closes, its pointer is stale, so the tests go on with the instrument's
// side alone.
class SynthSettingsSendTest : public SynthSettingsFixture
{
protected:
    CSynth* Synth() const { return CPortManager::gManager->GetSynth(CSimSynthRig::kPort); }
    // Looks the pointer up in the window list without following it, so it can be asked after the
    // dialog has been destroyed.
    bool Closed() const { return !CABCWindow::IsWindow(fDialog); }
};

TEST_F(SynthSettingsSendTest, NothingIsSentAtTheOpeningNorOnAPassWithoutAChange)
{
    Open();
    ASSERT_TRUE(IsOpen());
    for (int i = 0; i < 5; ++i)
        Pass();
    EXPECT_EQ(SettingsSent(), 0u);
    EXPECT_TRUE(IsOpen());
}

// Every message carries the whole record, so after each change the earlier ones are checked again:
// a later message must not undo them. The numbers follow from the fixture: slot B starts at 2 in
// the record and steps to 3, transpose goes from 2 to 1.
TEST_F(SynthSettingsSendTest, EachChangedIdlePassSendsOneSettingsMessage)
{
    Open();
    ASSERT_TRUE(IsOpen());
    CDialogSynthSettings& d = Dialog();
    // In order; each row's change reaches the instrument with the rows before.
    const struct
    {
        const char* fWhat;
        std::function<void()> fChange;
        std::function<bool(CSynthMap const&)> fHolds;
    } changes[] = {
        {"local control toggled", [&] { Click(d.GetLocalOnBox()); },
         [this](CSynthMap const& s) { return s.IsMIDILocalOn() != fInitial.IsMIDILocalOn(); }},
        {"send clock toggled", [&] { Click(d.GetSendClockBox()); },
         [this](CSynthMap const& s) { return s.IsMIDISendClock() != fInitial.IsMIDISendClock(); }},
        {"slot B's channel up", [&] { Step(d.GetChannelArrows(1), +1); },
         [](CSynthMap const& s) { return s.GetChannel(CSynthMap::TSlot(1)) == 3; }},
        {"transpose down", [&] { Step(d.GetTransposeArrows(), -1); },
         [](CSynthMap const& s) { return s.GetTranspose() == 1; }},
    };
    std::size_t sent = 0;
    for (auto const& c : changes)
    {
        SCOPED_TRACE(c.fWhat);
        c.fChange();
        ASSERT_TRUE(PassUntil([&] { return SettingsSent() > sent; }));
        ++sent;
        // Extra passes give a repeated message the chance to appear; without them the count could
        // be right merely because it was read too early.
        for (int i = 0; i < 3; ++i)
            Pass();
        EXPECT_EQ(SettingsSent(), sent) << "one message for the change";
        for (auto const& before : changes)
        {
            EXPECT_TRUE(before.fHolds(fProtocol.fSettings)) << before.fWhat;
            // Comparing addresses works because both loops refer to elements of the same array. It
            // stops after the current row, as the later changes have not been made yet.
            if (&before == &c)
                break;
        }
    }
    // Every message is a frame of its own with the whole record.
    std::size_t frames = 0;
    // Adds 1 for a frame that holds a single molecule starting with the settings command. Two
    // settings messages sharing a frame would leave this count below the number sent.
    for (auto const& r : fProtocol.Received())
        frames += r.fMolecules.size() == 1 && r.fMolecules[0][0] == CSynthMap::kCommand;
    EXPECT_EQ(frames, sent);
    EXPECT_EQ(fProtocol.fSettings.GetName(), "Velorix");
}

TEST_F(SynthSettingsSendTest, ASendTheLockedSynthRefusesIsRetriedAtTheNextPasses)
{
    Open();
    ASSERT_TRUE(IsOpen());
    // The instrument leaves the first settings message unanswered: the
    // synth stays locked.
    fProtocol.ScriptNextAnswer({CSimEditorProtocol::SScript::EKind::kNoAnswer, {}});
    Click(Dialog().GetLocalOnBox());
    ASSERT_TRUE(PassUntil([&] { return SettingsSent() == 1; }));
    // The precondition for the rest: without the lock, the second change would simply be sent and
    // no refusal would be tested.
    ASSERT_TRUE(Synth()->IsSynthLocked());
    Click(Dialog().GetSendClockBox());
    for (int i = 0; i < 4; ++i)
        Pass();
    EXPECT_EQ(SettingsSent(), 1u) << "refused while the synth is locked";
    // The refused change stays in the dialog's values, which is what a later pass sends.
    EXPECT_NE(Values().fSendClock, fInitial.IsMIDISendClock());

    // The answer comes late; the next pass sends the whole record.
    SendFromInstrument({0x7F}, true);
    ASSERT_TRUE(PassUntil([&] { return SettingsSent() == 2; }));
    for (int i = 0; i < 3; ++i)
        Pass();
    // Four passes were refused, yet one message follows the unlocking: refused sends do not pile
    // up.
    EXPECT_EQ(SettingsSent(), 2u);
    EXPECT_NE(fProtocol.fSettings.IsMIDILocalOn(), fInitial.IsMIDILocalOn());
    EXPECT_NE(fProtocol.fSettings.IsMIDISendClock(), fInitial.IsMIDISendClock());
}

// The typed 50 is never finished by Tab, so it is still raw text when the instrument's record
// arrives. That record wins: the field loses the focus and shows -20, and 50 must not be taken as
// the focus goes.
TEST_F(SynthSettingsSendTest, SettingsFromTheInstrumentReplaceTheValuesAlsoInTheFieldBeingEdited)
{
    Open();
    ASSERT_TRUE(IsOpen());
    CDialogSynthSettings& d = Dialog();
    Select(d.GetTuneField());
    Type("50");
    ASSERT_EQ(Text(d.GetTuneField()), "50");

    fProtocol.fSettings.SetName("Remote");
    fProtocol.fSettings.SetMasterTune(-20);
    fProtocol.fSettings.SetTranspose(-1);
    fProtocol.fSettings.SetMIDILocalOn(false);
    SendSettings();
    // The name arrives in the same record as the other values, so once it has changed they can be
    // checked as well.
    ASSERT_TRUE(PassUntil([&] { return Values().fName == "Remote"; }));
    Pass();
    EXPECT_FALSE(d.GetTuneField().HasFocus());
    EXPECT_EQ(Values().fMasterTune, -20);
    EXPECT_EQ(Values().fTranspose, -1);
    EXPECT_FALSE(Values().fLocalOn);
    EXPECT_EQ(Text(d.GetTuneField()), "-20");
    EXPECT_EQ(Text(d.GetTransposeField()), "-1");
    EXPECT_EQ(Text(d.GetNameField()), "Remote");
    EXPECT_FALSE(d.GetLocalOnBox().IsChecked());
    for (int i = 0; i < 3; ++i)
        Pass();
    EXPECT_EQ(SettingsSent(), 0u) << "the instrument's record needs no sending back";
}

// The typed tune is left unfinished on purpose: OK or Return must take it, send it and then close.
// The second row opens on the 25 left by the first, so -7 is again a change that has to be sent.
TEST_F(SynthSettingsSendTest, OKSendsTheLastChangeThenCloses)
{
    Plug();
    ASSERT_TRUE(Synchronised());
    const struct
    {
        const char* fWhat;
        std::function<void()> fPress;
        short fTune;
    } cases[] = {
        {"OK clicked", [this] { Click(Dialog().GetOKButton()); }, 25},
        {"Return pressed", [this] { ScriptKey(kReturnUsage, 0); }, -7},
    };
    for (auto const& c : cases)
    {
        SCOPED_TRACE(c.fWhat);
        Show();
        ASSERT_TRUE(IsOpen());
        Select(Dialog().GetTuneField());
        Type(std::to_string(c.fTune));
        ASSERT_EQ(SettingsSent(), 0u) << "the typed tune is not taken yet";
        c.fPress();
        ASSERT_TRUE(PassUntil([this] { return Closed(); }));
        // Waited for separately, since the window may be gone before the instrument has taken the
        // message.
        ASSERT_TRUE(PassUntil([&] { return fProtocol.fSettings.GetMasterTune() == c.fTune; }));
        EXPECT_EQ(SettingsSent(), 1u);
    }
}

// Two changes have already reached the instrument when Cancel comes, so closing alone would not
// undo them; a third message has to restore the record. The second row relies on this, as its
// dialog opens on what the first one restored.
TEST_F(SynthSettingsSendTest, CancelSendsTheInitialRecordOnceMoreThenCloses)
{
    Plug();
    ASSERT_TRUE(Synchronised());
    const struct
    {
        const char* fWhat;
        std::function<void()> fPress;
    } cases[] = {
        {"Cancel clicked", [this] { Click(Dialog().GetCancelButton()); }},
        {"Escape pressed", [this] { ScriptKey(kEscapeUsage, 0); }},
    };
    for (auto const& c : cases)
    {
        SCOPED_TRACE(c.fWhat);
        Show();
        ASSERT_TRUE(IsOpen());
        Click(Dialog().GetLocalOnBox());
        ASSERT_TRUE(PassUntil([this] { return SettingsSent() == 1; }));
        Step(Dialog().GetTransposeArrows(), +1);
        ASSERT_TRUE(PassUntil([this] { return SettingsSent() == 2; }));
        // Makes sure there is something to restore; otherwise the final comparison would hold
        // without any message from Cancel.
        ASSERT_NE(fProtocol.fSettings, fInitial);
        // An edit in progress does not outlive Cancel.
        Select(Dialog().GetTuneField());
        Type("77");
        c.fPress();
        ASSERT_TRUE(PassUntil([this] { return Closed(); }));
        ASSERT_TRUE(EditsSettled());
        EXPECT_EQ(SettingsSent(), 3u);
        // Compares the whole record, so a tune of 77 taken from the unfinished field would show up
        // here as well.
        EXPECT_EQ(fProtocol.fSettings, fInitial);
    }
}

TEST_F(SynthSettingsSendTest, UnpluggingTheInstrumentClosesTheDialog)
{
    Open();
    ASSERT_TRUE(IsOpen());
    fInstrument.Unplug();
    EXPECT_TRUE(PassUntil([this] { return Closed(); }));
    EXPECT_EQ(SettingsSent(), 0u);
}

// The instrument reports the used part, and the dialog shows 1000 less that number, in tenths: 995
// leaves 5, shown as 0.5%, and 1 leaves 999, shown as 99.9%.
TEST_F(SynthSettingsSendTest, TheFreeFlashMemoryIsShownInPercentWithOneDecimal)
{
    Open();
    ASSERT_TRUE(IsOpen());
    const struct
    {
        std::uint16_t fUsage; // in tenths of a percent
        const char* fShown;
    } cases[] = {{333, "66.7%"}, {0, "100.0%"}, {995, "0.5%"}, {1000, "0.0%"}, {1, "99.9%"}};
    for (auto const& c : cases)
    {
        SCOPED_TRACE(c.fShown);
        SendFromInstrument(CSimFlashMemory::UsageMessage(c.fUsage));
        // No two rows share a usage, so after the first row this cannot be satisfied by the value
        // of the row before.
        ASSERT_TRUE(PassUntil([&] { return Synth()->GetFlashUsage() == c.fUsage; }));
        // Shown at the next set-up pass, such as a click makes.
        Click(Dialog().GetFreeFlashText());
        EXPECT_EQ(Text(Dialog().GetFreeFlashText()), c.fShown);
    }
}

} // namespace
} // namespace NSSynthSettingsTest
