// The user at the synth settings dialog: numbers typed into the fields and
// finished by Tab, the arrows stepping, the boxes and radio buttons clicked,
// the name typed and pasted. Scripted clicks and keys on the headless
// desktop, through the application's event loop.

#include "tests/portable/Dialogs/synthsettings/SynthSettingsFixture.h"

#include "Vostrane/Core/controls/CCheckBoxView.h"
#include "Vostrane/Core/controls/CRadioButtonGroupView.h"
#include "Vostrane/Core/controls/CRadioButtonView.h"
#include "gui/app/CEditorApp.h"
#include "gui/widgets/CSingleLineNumberEditView.h"
#include "portable/Modules/ParamTextFormat.h"
#include "portable/Modules/ParamTextLevels.h"

#include <functional>

namespace NSSynthSettingsTest
{
namespace
{

using NSVostrane::CSingleLineTextEditView;
using SValues = CDialogSynthSettings::SValues;

// Checks how entries turn into dialog values. A test opens the dialog on the fixture's record,
// drives one control through Select, Type, Step or Click, then compares Values() with the text the
// control shows. A typed or pasted entry stays raw text until Tab moves the focus away; then it is
// limited, stored and written back to the field in its final form. Arrow steps, boxes and radio
// buttons change the value without that Tab. Most tables run on a single open dialog, so a row may
// start from what the row before left behind.
class SynthSettingsEditTest : public SynthSettingsFixture
{
};

// The rows build on each other: the pitch comes from transpose and tune together. With the
// fixture's transpose 2, tune 0 gives 440 x 2^(2/12) = 493.88Hz; transpose 6 with tune 100 is
// seven semitones up, 659.26Hz. Moving a row changes the pitches expected after it. Tune,
// transpose and slot channels stop at their limits, while the global channel and the SysEx id wrap
// round 1 to 17: 99 less five times 17 is 14.
TEST_F(SynthSettingsEditTest, TypedNumbersAreLimitedOnceTheirFieldLosesTheFocus)
{
    Open();
    ASSERT_TRUE(IsOpen());
    CDialogSynthSettings& d = Dialog();
    using TField = std::function<CSingleLineTextEditView&()>;
    const TField transpose = [&]() -> CSingleLineTextEditView& { return d.GetTransposeField(); };
    const TField tune = [&]() -> CSingleLineTextEditView& { return d.GetTuneField(); };
    const TField global = [&]() -> CSingleLineTextEditView& { return d.GetGlobalChannelField(); };
    const TField sysEx = [&]() -> CSingleLineTextEditView& { return d.GetSysExField(); };
    const auto slot = [&](std::size_t s) -> TField
    {
        // The slot number is captured by value because the returned function outlives the
        // parameter; the dialog reference stays valid for the whole test.
        return [&d, s]() -> CSingleLineTextEditView& { return d.GetChannelField(s); };
    };
    // In order, on the one dialog.
    const struct
    {
        const char* fWhat;
        TField fField;
        std::string fTyped;
        std::function<int(SValues const&)> fValue;
        int fExpected;
        std::string fShown;
        std::string fPitch; // empty: not looked at
    } cases[] = {
        {"tune 0", tune, "0", [](SValues const& v) { return v.fMasterTune; }, 0, "0", "493.88Hz"},
        {"transpose 12 is +6", transpose, "12", [](SValues const& v) { return v.fTranspose; }, 6,
         "6", "622.25Hz"},
        {"tune 999 is +100", tune, "999", [](SValues const& v) { return v.fMasterTune; }, 100,
         "100", "659.26Hz"},
        {"transpose -9 is -6", transpose, "-9", [](SValues const& v) { return v.fTranspose; }, -6,
         "-6", "329.63Hz"},
        {"tune without a number is 0", tune, "-", [](SValues const& v) { return v.fMasterTune; }, 0,
         "0", "311.13Hz"},
        {"slot A 4294967297 is 16", slot(0), "4294967297",
         [](SValues const& v) { return v.fChannel[0]; }, 16, "16", ""},
        {"slot B 99999999999999999999 is 16", slot(1), "99999999999999999999",
         [](SValues const& v) { return v.fChannel[1]; }, 16, "16", ""},
        {"slot C 0 is 1", slot(2), "0", [](SValues const& v) { return v.fChannel[2]; }, 1, "1", ""},
        {"slot D 12", slot(3), "12", [](SValues const& v) { return v.fChannel[3]; }, 12, "12", ""},
        {"global 0 wraps to off", global, "0", [](SValues const& v) { return v.fGlobalChannel; },
         17, "Off", ""},
        {"global 18 wraps to 1", global, "18", [](SValues const& v) { return v.fGlobalChannel; }, 1,
         "1", ""},
        {"global -1 wraps to 16", global, "-1", [](SValues const& v) { return v.fGlobalChannel; },
         16, "16", ""},
        {"SysEx 99 wraps to 14", sysEx, "99", [](SValues const& v) { return v.fSysExId; }, 14, "14",
         ""},
    };
    for (auto const& c : cases)
    {
        SCOPED_TRACE(c.fWhat);
        Select(c.fField());
        ASSERT_TRUE(c.fField().HasFocus());
        Type(c.fTyped);
        ASSERT_TRUE(IsOpen());
        // Typing alone must leave the text as it was entered. A limit applied at each key would
        // already have turned 999 into 100 here.
        EXPECT_EQ(Text(c.fField()), c.fTyped) << "typed, not yet taken";
        Tab();
        EXPECT_FALSE(c.fField().HasFocus());
        EXPECT_EQ(c.fValue(Values()), c.fExpected);
        EXPECT_EQ(Text(c.fField()), c.fShown);
        // The slot, global channel and SysEx rows leave the pitch empty and skip this check.
        if (!c.fPitch.empty())
        {
            EXPECT_EQ(Text(d.GetPitchText()), c.fPitch);
        }
    }
}

// Entries too long for an integer type must still land on the nearer limit. 4294967297 is 2^32 +
// 1, so a conversion that kept the low 32 bits would give channel 1 instead of 16. An entry
// without a number becomes 1, the lowest channel, not 0.
TEST_F(SynthSettingsEditTest, ASlotChannelTypedOrPastedIsHeldInOneTo16)
{
    Open();
    ASSERT_TRUE(IsOpen());
    CSingleLineTextEditView& field = Dialog().GetChannelField(0);
    enum class EEntry
    {
        kTyped,
        kPasted
    };
    const struct
    {
        const char* fWhat;
        EEntry fEntry;
        std::string fText;
        int fChannel;
    } cases[] = {
        {"in range", EEntry::kTyped, "5", 5},
        {"just over the range", EEntry::kTyped, "17", 16},
        {"just under the range", EEntry::kTyped, "0", 1},
        {"beyond 32 bits", EEntry::kTyped, "4294967297", 16},
        {"19 digits, pasted", EEntry::kPasted, "1234567890123456789", 16},
        {"19 digits beyond long", EEntry::kTyped, "9999999999999999999", 16},
        {"as many digits as the field holds", EEntry::kTyped, std::string(28, '9'), 16},
        {"a long digit string, pasted", EEntry::kPasted, std::string(28, '9'), 16},
        {"negative", EEntry::kTyped, "-1", 1},
        {"negative beyond long", EEntry::kTyped, "-99999999999999999999", 1},
        {"a minus sign alone", EEntry::kTyped, "-", 1},
        {"letters, pasted", EEntry::kPasted, "abc", 1},
    };
    for (auto const& c : cases)
    {
        SCOPED_TRACE(c.fWhat);
        // From a channel no case ends at, so that each case changes it.
        Select(field);
        // The rows end at 1, 5 or 16, so starting from 8 shows that the entry itself set the
        // channel. Without this, a row expecting 16 after another 16 would pass even if its entry
        // were ignored.
        Type("8");
        Tab();
        ASSERT_EQ(Values().fChannel[0], 8);
        Select(field);
        switch (c.fEntry)
        {
        case EEntry::kTyped:
            Type(c.fText);
            break;
        case EEntry::kPasted:
            // The clipboard is emptied first so that the paste finds this row's text and not a
            // clipping from an earlier row.
            fEditor->ZeroClipboard();
            fEditor->AddClipping("TEXT", static_cast<long>(c.fText.size()),
                                 reinterpret_cast<const unsigned char*>(c.fText.data()));
            fEditor->DispatchHandleMenuSelection(nullptr, CEditorApp::kPasteCommand);
            Settled();
            break;
        }
        // Shows that the whole text got into the field, so the limit is tested on the full entry
        // and not on a shortened one.
        ASSERT_EQ(Text(field), c.fText) << "entered, not yet taken";
        Tab();
        EXPECT_EQ(Values().fChannel[0], c.fChannel);
        EXPECT_EQ(Text(field), std::to_string(c.fChannel));
    }
}

// Off is position 17, between 16 and 1. The steps cross it in both directions: 16, Off, 1, then
// back through Off to 16, and up to Off once more.
TEST_F(SynthSettingsEditTest, TheGlobalChannelStepsThroughOff)
{
    Open();
    ASSERT_TRUE(IsOpen());
    // The record counts channels from 0, so the fixture's 15 is the dialog's 16.
    ASSERT_EQ(Values().fGlobalChannel, 16);
    const struct
    {
        int fStep;
        int fChannel;
        const char* fShown;
    } steps[] = {{+1, 17, "Off"}, {+1, 1, "1"}, {-1, 17, "Off"}, {-1, 16, "16"}, {+1, 17, "Off"}};
    for (auto const& s : steps)
    {
        Step(Dialog().GetGlobalChannelArrows(), s.fStep);
        EXPECT_EQ(Values().fGlobalChannel, s.fChannel);
        EXPECT_EQ(Text(Dialog().GetGlobalChannelField()), s.fShown);
    }
}

// Both loops take one step more than the range has, to show that the gain stops at its ends and
// does not wrap as the global channel does.
TEST_F(SynthSettingsEditTest, ThePedalGainStepsFrom0To32WithItsText)
{
    Open();
    ASSERT_TRUE(IsOpen());
    ASSERT_EQ(Values().fPedalGain, 4);
    // The expected text comes from the same formatter for any gain; the literal x1.00 and x1.50
    // further down pin the two ends independently of it.
    const auto expectGain = [this](int gain)
    {
        EXPECT_EQ(Values().fPedalGain, gain);
        char text[ParamText::kTextBufferSize] = {};
        ParamText::ControlPedalGain(static_cast<unsigned char>(gain), text);
        EXPECT_EQ(Text(Dialog().GetPedalGainText()), text) << gain;
    };
    // Five steps down from 4: the first four reach 3, 2, 1 and 0, and the last one, at -1, must
    // leave the gain at 0.
    for (int gain = 3; gain >= -1; --gain)
    {
        Step(Dialog().GetPedalGainArrows(), -1);
        expectGain(std::max(gain, 0));
    }
    EXPECT_EQ(Text(Dialog().GetPedalGainText()), "x1.00");
    // 33 steps up from 0; the last would make 33 and must leave 32.
    for (int gain = 1; gain <= 33; ++gain)
    {
        Step(Dialog().GetPedalGainArrows(), +1);
        expectGain(std::min(gain, 32));
    }
    EXPECT_EQ(Text(Dialog().GetPedalGainText()), "x1.50");
}

TEST_F(SynthSettingsEditTest, OctaveShiftOffDisablesTheFiveRadiosAndKeepsTheirPosition)
{
    Open();
    ASSERT_TRUE(IsOpen());
    CDialogSynthSettings& d = Dialog();
    Click(d.GetOctaveButton(3));
    ASSERT_EQ(Values().fOctShiftPos, 3);
    const struct
    {
        bool fEnabled;
    } rounds[] = {{false}, {true}, {false}};
    // The box is clicked once a round, so the shift goes off, on and off again. The position must
    // stay 3 throughout, and the test ends with the radios disabled for the click that follows.
    for (auto const& r : rounds)
    {
        Click(d.GetOctShiftBox());
        EXPECT_EQ(Values().fOctShiftEnabled, r.fEnabled);
        EXPECT_EQ(d.GetOctShiftBox().IsChecked(), r.fEnabled);
        for (int p = 0; p < CDialogSynthSettings::kOctavePositions; ++p)
            EXPECT_EQ(d.GetOctaveButton(p).IsEnabled(), r.fEnabled) << p;
        EXPECT_EQ(Values().fOctShiftPos, 3);
        EXPECT_EQ(d.GetOctaveGroup().GetPos(), 3);
    }
    // A disabled button takes no click.
    Click(d.GetOctaveButton(0));
    EXPECT_EQ(Values().fOctShiftPos, 3);
    CSynthMap record = fInitial;
    d.GetValues(record);
    EXPECT_FALSE(record.IsOctShiftEnabled());
    // Position 2 stands for no shift, so position 3 is written as 1. The shift reaches the record
    // even while it is switched off, unlike the channel of a disabled slot.
    EXPECT_EQ(record.GetOctShift(), 1);
}

TEST_F(SynthSettingsEditTest, TheNameDropsABackslashAndATildeWithoutABeep)
{
    Open();
    ASSERT_TRUE(IsOpen());
    Select(Dialog().GetNameField());
    // Counted after the field is selected, so that the comparison covers the typing alone.
    const int beeps = fSystem->BeepCount();
    Type("Lead\\Sy~n 2");
    EXPECT_EQ(Text(Dialog().GetNameField()), "LeadSyn 2");
    EXPECT_EQ(fSystem->BeepCount(), beeps);
    EXPECT_EQ(Values().fName, "Velorix") << "taken once the entry is finished";
    Tab();
    EXPECT_EQ(Values().fName, "LeadSyn 2");
}

// A paste brings the whole text at once instead of key by key, yet the same characters must be
// dropped. The carriage return ends the name, so nothing of the second line is joined on.
TEST_F(SynthSettingsEditTest, APastedNameIsFilteredAndEndsAtItsLineBreak)
{
    Open();
    ASSERT_TRUE(IsOpen());
    Select(Dialog().GetNameField());
    const std::string pasted = "Ab~cd\\e\rLine two";
    fEditor->ZeroClipboard();
    fEditor->AddClipping("TEXT", static_cast<long>(pasted.size()),
                         reinterpret_cast<const unsigned char*>(pasted.data()));
    fEditor->DispatchHandleMenuSelection(nullptr, CEditorApp::kPasteCommand);
    Settled();
    // Already filtered before Tab, unlike a number, which keeps its raw text until the focus
    // leaves.
    EXPECT_EQ(Text(Dialog().GetNameField()), "Abcde");
    Tab();
    EXPECT_EQ(Values().fName, "Abcde");
}

} // namespace
} // namespace NSSynthSettingsTest
