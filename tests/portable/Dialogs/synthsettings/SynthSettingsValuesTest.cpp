// The dialog's values and the settings record: every record of one table
// goes into the dialog and back into a record, the fields the dialog does
// not edit left as they were; and the name as the synth keeps it.

#include "tests/portable/Dialogs/synthsettings/SynthSettingsFixture.h"

#include <functional>
#include <string_view>

namespace NSSynthSettingsTest
{
namespace
{

using TSlot = CSynthMap::TSlot;

// Checks the translation between the settings record and the dialog's values in both directions,
// through SetValues and GetValues. The record counts channels and the SysEx id from 0, while the
// dialog counts from 1 and has a 17th position for Off or All. The round trip writes into a record
// whose edited fields have all been altered, so a field that GetValues leaves out is noticed. The
// channel of a disabled slot is the exception: it is neither shown nor written.
class SynthSettingsValuesTest : public SynthSettingsFixture
{
};

// Every field the dialog edits set away from the record's value.
CSynthMap Scrambled(CSynthMap record)
{
    record.SetName("Other");
    for (unsigned char slot = 0; slot < 4; ++slot)
    {
        // Gives 14, 13, 12 and 11, well away from the fixture's 0, 2, 4 and 6.
        record.SetChannel(TSlot(slot), static_cast<std::uint8_t>(14 - slot));
        record.SetMidiEnabled(TSlot(slot), !record.IsMidiEnabled(TSlot(slot)));
    }
    record.SetMIDIGlobalChannel(9);
    record.SetMIDISysExId(9);
    record.EnableMIDISendClock(!record.IsMIDISendClock());
    record.SetMIDIIgnoreExtClock(!record.IsMIDIIgnoreExtClock());
    // 3 less a mode can never equal the mode, since 3 is odd; the same holds for 31 less the pedal
    // gain below.
    record.SetMIDICtrlMode(static_cast<CSynthMap::ESndRecMode>(3 - record.GetMIDICtrlMode()));
    record.SetMIDIProgramChangeMode(
        static_cast<CSynthMap::ESndRecMode>(3 - record.GetMIDIProgramChangeMode()));
    // The extra -1 matters for 0, which negation alone would leave unchanged. Here 2 becomes -3,
    // and a tune of -30 becomes 29.
    record.SetTranspose(static_cast<short>(-record.GetTranspose() - 1));
    record.SetMasterTune(static_cast<short>(-record.GetMasterTune() - 1));
    record.EnableOctShift(!record.IsOctShiftEnabled());
    record.SetOctShift(record.GetOctShift() == 0 ? 1 : 0);
    record.SetControlPedalGain(static_cast<std::uint8_t>(31 - record.GetControlPedalGain()));
    record.EnableFileProtect(!record.IsFileProtected());
    record.SetSustainPolarity(!record.GetSustainPolarity());
    record.SetMIDILocalOn(!record.IsMIDILocalOn());
    return record;
}

TEST_F(SynthSettingsValuesTest, EveryRecordOfTheTableGoesIntoTheDialogAndBackUnchanged)
{
    struct SCase
    {
        const char* fWhat;
        std::function<void(CSynthMap&)> fChange;
    };
    std::vector<SCase> cases = {
        {"the instrument's record", [](CSynthMap&) {}},
        {"slots B and D disabled",
         [](CSynthMap& r)
         {
             r.SetMidiEnabled(TSlot(1), false);
             r.SetMidiEnabled(TSlot(3), false);
         }},
        {"every slot disabled",
         [](CSynthMap& r)
         {
             for (unsigned char s = 0; s < 4; ++s)
                 r.SetMidiEnabled(TSlot(s), false);
         }},
        {"global channel off, SysEx id all",
         [](CSynthMap& r)
         {
             r.SetMIDIGlobalChannel(16);
             r.SetMIDISysExId(16);
         }},
        {"global channel 1, SysEx id 1",
         [](CSynthMap& r)
         {
             r.SetMIDIGlobalChannel(0);
             r.SetMIDISysExId(0);
         }},
        {"sustain inverted", [](CSynthMap& r) { r.SetSustainPolarity(true); }},
        {"sustain normal", [](CSynthMap& r) { r.SetSustainPolarity(false); }},
        {"extremes of tuning and gain",
         [](CSynthMap& r)
         {
             r.SetTranspose(-6);
             r.SetMasterTune(100);
             r.SetControlPedalGain(32);
         }},
    };
    // Pairs the modes as 0 with 3, 1 with 2, 2 with 1 and 3 with 0, so each field takes all four
    // modes and a mix-up of the two fields is noticed. The row number is captured by value because
    // the function runs after this loop has ended.
    for (unsigned m = 0; m < 4; ++m)
        cases.push_back({"controller and program change modes", [m](CSynthMap& r)
                         {
                             r.SetMIDICtrlMode(static_cast<CSynthMap::ESndRecMode>(m));
                             r.SetMIDIProgramChangeMode(static_cast<CSynthMap::ESndRecMode>(3 - m));
                         }});
    for (int shift = -2; shift <= 2; ++shift)
        cases.push_back({"octave shift", [shift](CSynthMap& r)
                         {
                             r.SetOctShift(static_cast<short>(shift));
                             // Enabled for -2, 0 and 2, disabled for -1 and 1, so the rows also
                             // show that a disabled shift keeps its value.
                             r.EnableOctShift(shift % 2 == 0);
                         }});
    Open();
    ASSERT_TRUE(IsOpen());
    for (std::size_t i = 0; i < cases.size(); ++i)
    {
        // Several rows have the same name; the row number tells them apart in a failure.
        SCOPED_TRACE(std::string(cases[i].fWhat) + " (row " + std::to_string(i) + ")");
        CSynthMap record = fInitial;
        cases[i].fChange(record);
        Dialog().SetValues(record);
        const CSynthMap scrambled = Scrambled(record);
        CSynthMap expected = record;
        // GetValues does not write the channel of a disabled slot, so the scrambled channel must
        // still be there afterwards.
        for (unsigned char s = 0; s < 4; ++s)
            if (!record.IsMidiEnabled(TSlot(s)))
                expected.SetChannel(TSlot(s), scrambled.GetChannel(TSlot(s)));
        // Starting from the scrambled record instead of the original is what gives the comparison
        // its force: an unwritten field would otherwise look right.
        CSynthMap back = scrambled;
        Dialog().GetValues(back);
        EXPECT_EQ(back, expected);
    }
}

TEST_F(SynthSettingsValuesTest, TheDialogShowsTheRecordInItsOwnTerms)
{
    Open();
    ASSERT_TRUE(IsOpen());
    // As the instrument had them at the opening.
    auto const& v = Values();
    EXPECT_EQ(v.fName, "Velorix");
    // The fixture's channels 0, 2, 4 and 6, each counted from 1.
    EXPECT_EQ(v.fChannel, (std::array<NSVostrane::u16, 4>{1, 3, 5, 7}));
    EXPECT_EQ(v.fGlobalChannel, 16);
    EXPECT_EQ(v.fSysExId, 4);
    // A mode is split into two flags, its lower bit and its higher one: controller mode 2 sets
    // flag 2 alone, program change mode 1 sets flag 1 alone.
    EXPECT_TRUE(v.fCtrlFlag2);
    EXPECT_FALSE(v.fCtrlFlag1);
    EXPECT_FALSE(v.fProgramChangeFlag2);
    EXPECT_TRUE(v.fProgramChangeFlag1);
    EXPECT_EQ(v.fTranspose, 2);
    EXPECT_EQ(v.fMasterTune, -30);
    EXPECT_TRUE(v.fOctShiftEnabled);
    EXPECT_EQ(v.fOctShiftPos, 2);
    EXPECT_EQ(v.fPedalGain, 4);
    EXPECT_EQ(Text(Dialog().GetNameField()), "Velorix");
    EXPECT_EQ(Text(Dialog().GetGlobalChannelField()), "16");
    EXPECT_EQ(Text(Dialog().GetSysExField()), "4");
    EXPECT_EQ(Text(Dialog().GetTransposeField()), "2");
    EXPECT_EQ(Text(Dialog().GetTuneField()), "-30");
    // 440 x 2^(2/12) x 2^(-30/1200)
    EXPECT_EQ(Text(Dialog().GetPitchText()), "485.40Hz");
    char title[256] = {};
    Dialog().GetTitle(title);
    EXPECT_STREQ(
        title, ("Synth Settings - Port " + std::to_string(CSimSynthRig::kPort.fValue + 1)).c_str());
    EXPECT_EQ(Dialog().GetContextHelpID(), 30u);

    // Off and all are shown as words.
    CSynthMap record = fInitial;
    // 16 in the record, one past the last channel, becomes position 17 in the dialog.
    record.SetMIDIGlobalChannel(16);
    record.SetMIDISysExId(16);
    Dialog().SetValues(record);
    fEditor->ForceSetup(); // the fields show their texts after a set-up pass
    EXPECT_EQ(Values().fGlobalChannel, 17);
    EXPECT_EQ(Values().fSysExId, 17);
    EXPECT_EQ(Text(Dialog().GetGlobalChannelField()), "Off");
    EXPECT_EQ(Text(Dialog().GetSysExField()), "All");
}

// Three different channels keep the outcomes apart: 8 is on show, the disabled record brings 2,
// which would show as 3, and the target record holds 11. The dialog must stay at 8 and the target
// at 11.
TEST_F(SynthSettingsValuesTest, ADisabledSlotKeepsItsShownChannelAndDoesNotWriteIt)
{
    Open();
    ASSERT_TRUE(IsOpen());
    CSynthMap record = fInitial;
    record.SetChannel(TSlot(0), 7);
    Dialog().SetValues(record);
    ASSERT_EQ(Values().fChannel[0], 8);

    record.SetMidiEnabled(TSlot(0), false);
    record.SetChannel(TSlot(0), 2);
    Dialog().SetValues(record);
    fEditor->ForceSetup(); // the fields show their texts after a set-up pass
    EXPECT_FALSE(Values().fMidiEnabled[0]);
    EXPECT_EQ(Values().fChannel[0], 8);
    EXPECT_EQ(Text(Dialog().GetChannelField(0)), "8");
    EXPECT_FALSE(Dialog().GetMidiOnBox(0).IsChecked());

    CSynthMap back = fInitial;
    back.SetChannel(TSlot(0), 11);
    Dialog().GetValues(back);
    EXPECT_EQ(back.GetChannel(TSlot(0)), 11);
    EXPECT_FALSE(back.IsMidiEnabled(TSlot(0)));
}

// Needs no fixture, because FilterName is called without a dialog.
TEST(SynthSettingsName, KeepsTheCharactersTheInstrumentShowsAndSixteenOfThem)
{
    const std::string_view allowed(kAllowedCharsInName);
    // The 95 printing characters of ASCII less the backslash and the tilde.
    EXPECT_EQ(allowed.size(), 93u);
    EXPECT_EQ(allowed.find('\\'), std::string_view::npos);
    EXPECT_EQ(allowed.find('~'), std::string_view::npos);
    EXPECT_NE(allowed.find(' '), std::string_view::npos);
    EXPECT_NE(allowed.find('}'), std::string_view::npos);

    // Characters are dropped before the length is cut: the row with tildes keeps 16 good
    // characters, ending in 12, where cutting first would have left KeyboardNumbe. A space in the
    // 16th place is kept. The row with a null byte passes its length of 6, as the string would
    // otherwise end at that byte.
    const struct
    {
        std::string name;
        std::string kept;
    } cases[] = {
        {"Velorix", "Velorix"},
        {"Lead\\Synth", "LeadSynth"},
        {"a~b", "ab"},
        {"Stage\rLeft\n", "StageLeft"},
        {std::string("ta\0b\x7F\xA5", 6), "tab"},
        {"Keyboard Number 12345", "Keyboard Number "},
        {"~~Keyboard~Number~12345", "KeyboardNumber12"},
        {"", ""},
    };
    for (auto const& c : cases)
        EXPECT_EQ(CDialogSynthSettings::FilterName(c.name), c.kept) << c.name;
}

} // namespace
} // namespace NSSynthSettingsTest
