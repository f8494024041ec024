// Texts of levels, gains, glide, vibrato, keyboard settings and small choices.

#include "tests/portable/Modules/ParamTextCases.h"

namespace
{
using ParamTextCases::RunText;

// The number is 16.16 fixed point: 0x10000 is 1.0, so 0x40000 is 4.
std::string Fixed(std::uint32_t number, int digits)
{
    return RunText([&](char* text)
                   { ParamText::FloatToString(text, number, static_cast<std::uint8_t>(digits)); });
}

TEST(ParamTextLevels, LevelsAndGains)
{
    // Both ends are often special. dB reads -oo at 0 and -0 at 127, then carries on upwards to 18
    // at 255. VolumeDb gains a decimal once it is above -10, between 93 and 94. AmpGain is
    // 4^((value - 64) / 64): 126 gives 3.83, but 127 is pinned to 4.00 instead of 3.91.
    // NoteVelScale is likewise pinned to 8.0, where 63 / 8 would read 7.9. ControlPedalGain is not
    // pinned: 1 + 127 / 64 = 2.98.
    ParamTextCases::Check({
        Q5_SINGLE(dB, 0, "-oo"),
        Q5_SINGLE(dB, 1, "-99.9"),
        Q5_SINGLE(dB, 2, "-99.0"),
        Q5_SINGLE(dB, 3, "-72.1"),
        Q5_SINGLE(dB, 64, "-17.6"),
        Q5_SINGLE(dB, 100, "-6.2"),
        Q5_SINGLE(dB, 126, "-0.2"),
        Q5_SINGLE(dB, 127, "-0"),
        Q5_SINGLE(dB, 128, "0.2"),
        Q5_SINGLE(dB, 255, "18"),
        Q5_SINGLE(VolumeDb, 0, "-78 dB"),
        Q5_SINGLE(VolumeDb, 64, "-23 dB"),
        Q5_SINGLE(VolumeDb, 93, "-10 dB"),
        Q5_SINGLE(VolumeDb, 94, "-9.8 dB"),
        Q5_SINGLE(VolumeDb, 100, "-7.7 dB"),
        Q5_SINGLE(VolumeDb, 127, "-0.0 dB"),
        Q5_SINGLE(AmpGain, 0, "x0.25"),
        Q5_SINGLE(AmpGain, 64, "x1.00"),
        Q5_SINGLE(AmpGain, 126, "x3.83"),
        Q5_SINGLE(AmpGain, 127, "x4.00"),
        Q5_SINGLE(NoiseGateLevel, 0, "-oo"),
        Q5_SINGLE(NoiseGateLevel, 1, "-42.1dB"),
        Q5_SINGLE(NoiseGateLevel, 64, "-6.0dB"),
        Q5_SINGLE(NoiseGateLevel, 126, "-0.1dB"),
        Q5_SINGLE(NoiseGateLevel, 127, "-0dB"),
        Q5_SINGLE(NoteVelScale, 0, "-8.0dB"),
        Q5_SINGLE(NoteVelScale, 64, "0.0dB"),
        Q5_SINGLE(NoteVelScale, 126, "7.8dB"),
        Q5_SINGLE(NoteVelScale, 127, "8.0dB"),
        Q5_SINGLE(VocoderLevel, 64, "50"),
        Q5_SINGLE(Pad, 0, "0dB"),
        Q5_SINGLE(Pad, 2, "-12dB"),
        Q5_SINGLE(Pad, 3, ""),
        Q5_SINGLE(DigitizerBits, 0, "1"),
        Q5_SINGLE(DigitizerBits, 11, "12"),
        Q5_SINGLE(DigitizerBits, 12, " Off"),
        Q5_SINGLE(ControlPedalGain, 0, "x1.00"),
        Q5_SINGLE(ControlPedalGain, 64, "x2.00"),
        Q5_SINGLE(ControlPedalGain, 127, "x2.98"),
    });
    // dBLin gives the dB text for dependency 2 and the 0 to 100 scale for 0 and 3. AmpGainNew
    // shows one gain as a factor for 0 and in dB otherwise, so the rows pair up: x0.25 with -12.0,
    // x2.00 with 6.0. LevMult reads the dependency: with value 0 it is (dependency - 64) * 2, the
    // ends pinned to -127 and 127, and with value 1 it is on the 0 to 100 scale.
    ParamTextCases::Check({
        Q5_DUAL(dBLin, 64, 2, "-17.6"),      Q5_DUAL(dBLin, 64, 0, "50"),
        Q5_DUAL(dBLin, 1, 3, "0.8"),         Q5_DUAL(AmpGainNew, 0, 0, "x0.00"),
        Q5_DUAL(AmpGainNew, 0, 1, "-oo"),    Q5_DUAL(AmpGainNew, 24, 0, "x0.25"),
        Q5_DUAL(AmpGainNew, 24, 1, "-12.0"), Q5_DUAL(AmpGainNew, 64, 0, "x1.00"),
        Q5_DUAL(AmpGainNew, 64, 1, "0.0"),   Q5_DUAL(AmpGainNew, 96, 0, "x2.00"),
        Q5_DUAL(AmpGainNew, 96, 1, "6.0"),   Q5_DUAL(AmpGainNew, 127, 0, "x4.00"),
        Q5_DUAL(AmpGainNew, 127, 1, "12.0"), Q5_DUAL(AmpGainNew, 127, 2, "12.0"),
        Q5_DUAL(AmpGainNew, 128, 0, ""),     Q5_DUAL(LevMult, 0, 0, "-127"),
        Q5_DUAL(LevMult, 0, 1, "-126"),      Q5_DUAL(LevMult, 0, 64, "0"),
        Q5_DUAL(LevMult, 0, 126, "124"),     Q5_DUAL(LevMult, 0, 127, "127"),
        Q5_DUAL(LevMult, 1, 64, "50"),       Q5_DUAL(LevMult, 1, 1, "0.8"),
    });
}

TEST(ParamTextLevels, TimesAndRates)
{
    // 86 and 87 straddle the change of PortamentoTime from milliseconds to seconds, whereas Slide
    // stays in ms even at 1355. VibratoRate is 4 + value * 4 / 127, so 64 gives 6.02, and both it
    // and PortamentoTime are empty from 128 on. VibratoAmount is padded to three digits. Swing is
    // 50 + value * 25 / 127, which gives 62.6 at 64. OscPhase at 8 is 22.5 degrees and rounds to
    // the even 22.
    ParamTextCases::Check({
        Q5_SINGLE(PortamentoTime, 0, "19m"),
        Q5_SINGLE(PortamentoTime, 64, "605m"),
        Q5_SINGLE(PortamentoTime, 86, "983m"),
        Q5_SINGLE(PortamentoTime, 87, "1.00s"),
        Q5_SINGLE(PortamentoTime, 127, "6.27s"),
        Q5_SINGLE(PortamentoTime, 128, ""),
        Q5_SINGLE(Slide, 0, "5ms"),
        Q5_SINGLE(Slide, 64, "87ms"),
        Q5_SINGLE(Slide, 127, "1355ms"),
        Q5_SINGLE(VibratoRate, 0, "4.00 Hz"),
        Q5_SINGLE(VibratoRate, 1, "4.03 Hz"),
        Q5_SINGLE(VibratoRate, 64, "6.02 Hz"),
        Q5_SINGLE(VibratoRate, 127, "8.00 Hz"),
        Q5_SINGLE(VibratoRate, 128, ""),
        Q5_SINGLE(VibratoAmount, 0, "  0 cnt"),
        Q5_SINGLE(VibratoAmount, 5, "  5 cnt"),
        Q5_SINGLE(VibratoAmount, 50, " 50 cnt"),
        Q5_SINGLE(VibratoAmount, 100, "100 cnt"),
        Q5_SINGLE(ClkGenSwing, 0, "50.0%"),
        Q5_SINGLE(ClkGenSwing, 64, "62.6%"),
        Q5_SINGLE(ClkGenSwing, 127, "75.0%"),
        Q5_SINGLE(OscPhase, 0, "0"),
        Q5_SINGLE(OscPhase, 8, "22"),
        Q5_SINGLE(OscPhase, 64, "180"),
        Q5_SINGLE(OscPhase, 127, "357"),
    });
}

TEST(ParamTextLevels, FloatToString)
{
    struct SCase
    {
        std::uint32_t number;
        int digits;
        char const* expected;
    };
    std::uint32_t const one = 0x10000;
    // Digits 1 to 3 ask for that many decimals, while 0 and the out-of-range 4 and 9 mean
    // automatic, which keeps four significant digits: 3.125, 42.25, 123.5. The awkward cases are
    // those where rounding carries into the whole part: 9.99998 must become 10.00, not 10.000.
    // With one decimal, 1000.96 loses its decimals and reads 1001, though an exact 1000 reads
    // 1000.0. The largest input rounds up to 65536, one more than 16 bits can hold, and must not
    // wrap to 0.
    SCase const cases[] = {
        {0x40000, 2, "4.00"},
        {0x80000, 2, "8.00"},
        {1000 * one, 1, "1000.0"},
        {1000 * one + 62915, 1, "1001"},  // 1000.96
        {1000 * one + 0xFFFF, 1, "1001"}, // rounds up past 1000
        {one / 2, 1, "0.5"},
        {one + 0xFFFF, 3, "2.000"},
        {9 * one + 0xFFFE, 0, "10.00"},  // 9.99998, automatic
        {999 * one + 0xFFFE, 0, "1000"}, // 999.99998, automatic
        {3 * one + one / 8, 4, "3.125"},
        {42 * one + one / 4, 0, "42.25"},
        {123 * one + one / 2, 9, "123.5"},
        {12345 * one + one / 2, 0, "12346"},
        {0xFFFFFFFFu, 0, "65536"},
        {0xFFFFFFFFu, 3, "65536.000"},
    };
    for (SCase const& c : cases)
    {
        EXPECT_EQ(Fixed(c.number, c.digits), c.expected) << c.number << " " << c.digits;
    }
}

TEST(ParamTextLevels, Choices)
{
    // For the fixed lists, the usual pair is a valid choice and the first index past the list,
    // which must give an empty text. BendRange and MIDIChannel count from one instead, so 15 reads
    // 16, and channel value 16 means Off.
    ParamTextCases::Check({
        Q5_SINGLE(PortamentoMode, 2, "Auto"),
        Q5_SINGLE(PortamentoMode, 3, ""),
        Q5_SINGLE(VibratoSource, 1, "Aftouch"),
        Q5_SINGLE(VibratoSource, 3, ""),
        Q5_SINGLE(BendOnOff, 1, "On"),
        Q5_SINGLE(BendOnOff, 2, ""),
        Q5_SINGLE(ArpeggiatorRange, 3, "4 Oct"),
        Q5_SINGLE(ArpeggiatorRange, 4, ""),
        Q5_SINGLE(ArpeggiatorRate, 3, "1/16T"),
        Q5_SINGLE(ArpeggiatorRate, 4, ""),
        Q5_SINGLE(ArpeggiatorMode, 2, "Up/Down"),
        Q5_SINGLE(ArpeggiatorMode, 4, ""),
        Q5_SINGLE(MonoKeybPrio, 2, "High"),
        Q5_SINGLE(MonoKeybPrio, 3, ""),
        Q5_SINGLE(ModAmountMode, 1, "1-m"),
        Q5_SINGLE(ModAmountMode, 2, ""),
        Q5_SINGLE(KeyQuantCaptureRange, 1, "Evenly"),
        Q5_SINGLE(KeyQuantCaptureRange, 2, ""),
        Q5_SINGLE(MIDIClockState, 0, "Stop"),
        Q5_SINGLE(MIDIClockState, 2, ""),
        Q5_SINGLE(MIDIClockKeyboardTrig, 1, "On"),
        Q5_SINGLE(MIDIClockKeyboardTrig, 2, ""),
        Q5_SINGLE(BendRange, 0, "1 semi"),
        Q5_SINGLE(BendRange, 23, "24 semi"),
        Q5_SINGLE(MIDIChannel, 0, "1"),
        Q5_SINGLE(MIDIChannel, 15, "16"),
        Q5_SINGLE(MIDIChannel, 16, "Off"),
    });
}

TEST(ParamTextLevels, PatchCategory)
{
    // PatchCategory returns a pointer instead of filling a buffer, so the contents are compared
    // with EXPECT_STREQ. Indexes outside 0 to 15, negative ones included, must return an empty
    // string and not null, which this check treats as different.
    EXPECT_STREQ(ParamText::PatchCategory(0), "No Cat");
    EXPECT_STREQ(ParamText::PatchCategory(7), "FX");
    EXPECT_STREQ(ParamText::PatchCategory(13), "Audio In");
    EXPECT_STREQ(ParamText::PatchCategory(15), "User 2");
    EXPECT_STREQ(ParamText::PatchCategory(16), "");
    EXPECT_STREQ(ParamText::PatchCategory(-1), "");
}
} // namespace
