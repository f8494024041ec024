// Texts of pitch: oscillator frequencies, ratios, note ranges, keyboard follow.

#include "tests/portable/Modules/ParamTextCases.h"

namespace
{
using ParamTextCases::RunText;

// Formats one slave ratio and hands back the finished text. The arguments are plain ints so that
// the case table needs no casts. They are narrowed here, which keeps 32767, the largest value a
// 16-bit short is sure to hold, intact.
std::string Slave(int semitones, int fineSteps, int precision)
{
    return RunText(
        [&](char* text)
        {
            ParamText::SlaveMult(static_cast<short>(semitones), static_cast<short>(fineSteps),
                                 static_cast<unsigned char>(precision), text);
        });
}

// Equal temperament with 69 as 440 Hz: 64 lies five semitones lower, so 440 * 2^(-5/12) gives
// 329.63. The second value is fine tuning in 1/128 semitone around 64. OscFactor at 127, 127 is
// therefore 2^((63 + 63/128) / 12), or 39.152. OscSubFreq is the same pitch divided by 2048 (440 /
// 2048 = 0.2148), except that value 0 reads as a plain zero.
TEST(ParamTextOscillator, Frequencies)
{
    ParamTextCases::Check({
        Q5_DUAL(OscFreq, 69, 64, "440.00Hz"),
        Q5_DUAL(OscFreq, 64, 64, "329.63Hz"),
        Q5_DUAL(OscFreq, 0, 64, "8.1758Hz"),
        Q5_DUAL(OscFreq, 100, 64, "2.637kHz"),
        Q5_DUAL(OscFreq, 127, 64, "12.55kHz"),
        Q5_DUAL(OscFactor, 64, 64, "x1.0000"),
        Q5_DUAL(OscFactor, 76, 64, "x2.0000"),
        Q5_DUAL(OscFactor, 127, 127, "x39.152"),
        Q5_DUAL(OscFactor, 0, 0, "x0.0241"),
        Q5_DUAL(OscSubFreq, 0, 64, "0 Hz"),
        Q5_DUAL(OscSubFreq, 69, 64, "0.2148Hz"),
        Q5_DUAL(OscSubFreq, 127, 127, "6.3016Hz"),
    });
    // The single form has no fine value and must agree with the dual form at its centre, 64.
    ParamTextCases::Check(
        {Q5_SINGLE(OscFreqSingle, 69, "440.00Hz"), Q5_SINGLE(OscFreqSingle, 0, "8.1758Hz")});
}

// The unit changes between 32 and 33: up to 32 the text is a frequency, from 33 on a ratio with
// cents. Ratios below 64 are 1:(65 - value), so 33 gives 1:32 and 63 gives 1:2. From 64 on they
// are (value - 63):1, so 127 gives 64:1.
TEST(ParamTextOscillator, Partials)
{
    ParamTextCases::Check({
        Q5_DUAL(OscPartials, 0, 64, "0 Hz"),
        Q5_DUAL(OscPartials, 1, 64, "0.004Hz"),
        Q5_DUAL(OscPartials, 32, 127, "5.299Hz"),
        Q5_DUAL(OscPartials, 33, 0, "1:32  -50"),
        Q5_DUAL(OscPartials, 63, 64, "1:2   +0"),
        Q5_DUAL(OscPartials, 64, 64, "1:1   +0"),
        Q5_DUAL(OscPartials, 127, 0, "64:1  -50"),
    });
}

// The third value picks the form of the text: 0 semitones and cents, 1 Hz, 2 a factor, 3 partials.
// Cents are (fine - 64) * 100 / 128, rounded to the nearest: 127 gives 49.2 and shows +49, while
// 63 gives -0.78 and shows -1.
TEST(ParamTextOscillator, FrequencyByTuneMode)
{
    ParamTextCases::Check({
        Q5_TRIPLE(OscFreqDep, 64, 64, 0, " +0   +0"), Q5_TRIPLE(OscFreqDep, 0, 0, 0, "-64  -50"),
        Q5_TRIPLE(OscFreqDep, 127, 127, 0, "+63  +49"),
        Q5_TRIPLE(OscFreqDep, 64, 63, 0, " +0   -1"), Q5_TRIPLE(OscFreqDep, 64, 65, 0, " +0   +1"),
        Q5_TRIPLE(OscFreqDep, 69, 64, 1, "440.00Hz"), Q5_TRIPLE(OscFreqDep, 76, 64, 2, "x2.0000"),
        Q5_TRIPLE(OscFreqDep, 64, 64, 3, "1:1   +0"), Q5_TRIPLE(OscFreqDep, 69, 64, 4, "0.2148Hz"),
        Q5_TRIPLE(OscFreqDep, 69, 64, 255, "0.2148Hz"), // every mode above 3 is the sub rate
    });
    // Here the first value is the switch. At 0 the second value is read as a note frequency, and
    // at the other values tried it is shown as a signed number.
    ParamTextCases::Check({
        Q5_DUAL(OscSyncTimbre, 1, 40, "+40"),
        Q5_DUAL(OscSyncTimbre, 0, 69, "440.00Hz"),
        Q5_DUAL(OscPulseTimbre, 5, 0, "+0"),
        Q5_DUAL(OscPulseTimbre, 0, 69, "440.00Hz"),
    });
}

// The factor is 2^((semitones + fineSteps / 128) / 12), and a factor close enough to a whole ratio
// is shown as that ratio. 19 semitones and 3 steps give about 3.0007, which reads 3:1, while the
// neighbours at 2 and 4 steps stay factors. 32767 semitones are some 2730 octaves, more than a
// double can hold, hence the infinity.
TEST(ParamTextOscillator, SlaveRatios)
{
    struct SCase
    {
        int semitones;
        int fineSteps;
        int precision;
        char const* expected;
    };
    SCase const cases[] = {
        {19, 3, 3, "3:1"},        {-19, -3, 3, "1:3"},       {19, 0, 3, "x2.9966"},
        {19, 2, 3, "x2.9993"},    {19, 4, 3, "x3.0020"},     {0, 1, 3, "x1.0005"},
        {0, 0, 3, "1:1"},         {12, 0, 3, "2:1"},         {-12, 0, 3, "1:2"},
        {-64, -64, 3, "x0.0241"}, {127, 63, 3, "x1578.511"}, {32767, 0, 3, "xinf"},
    };
    for (SCase const& c : cases)
    {
        // The left side is a std::string, so the comparison is by content and not by pointer.
        EXPECT_EQ(Slave(c.semitones, c.fineSteps, c.precision), c.expected)
            << c.semitones << ", " << c.fineSteps;
    }
    EXPECT_EQ(RunText([](char* text) { ParamText::SmallSlaveMult(19, 3, 3, text); }), "3:1");
}

// LfoRateMult has 12 steps to the octave around 64: 100 is three octaves up, 8:1. DrumSlvMult has
// 48 steps from 0, and its 76 is 2.9966, which rounds to x3.00 but is not shown as a ratio.
// DrumMstFreq has 24 steps to the octave from 20 Hz, so 127 is about 20 * 2^(127/24), or 784 Hz.
TEST(ParamTextOscillator, LfoAndDrumRatios)
{
    ParamTextCases::Check({
        Q5_SINGLE(LfoRateMult, 64, "1:1"),
        Q5_SINGLE(LfoRateMult, 76, "2:1"),
        Q5_SINGLE(LfoRateMult, 100, "8:1"),
        Q5_SINGLE(LfoRateMult, 52, "1:2"),
        Q5_SINGLE(LfoRateMult, 4, "1:32"),
        Q5_SINGLE(LfoRateMult, 0, "x0.025"),
        Q5_SINGLE(LfoRateMult, 63, "x0.944"),
        Q5_SINGLE(LfoRateMult, 126, "x35.92"),
        Q5_SINGLE(LfoRateMult, 127, "x38.05"),
        Q5_SINGLE(DrumSlvMult, 0, "1:1"),
        Q5_SINGLE(DrumSlvMult, 1, "x1.01"),
        Q5_SINGLE(DrumSlvMult, 48, "2:1"),
        Q5_SINGLE(DrumSlvMult, 76, "x3.00"),
        Q5_SINGLE(DrumSlvMult, 96, "4:1"),
        Q5_SINGLE(DrumSlvMult, 127, "x6.26"),
        Q5_SINGLE(DrumMstFreq, 0, "20.0Hz"),
        Q5_SINGLE(DrumMstFreq, 48, "80.1Hz"),
        Q5_SINGLE(DrumMstFreq, 127, "784Hz"),
    });
}

// The values count half semitones, so 3 reads 1.5, but the top value 127 reads 64 and not 63.5.
// NoteScaler adds a suffix by the semitones left over after whole octaves: 0 for Oct, 7 for 5th
// (55 = 48 + 7) and 10 for 7th (58 = 48 + 10).
TEST(ParamTextOscillator, NoteRanges)
{
    // The literals are split after the escape because a hex escape takes in every hex digit that
    // follows. Joined up, the digits of the number would become part of the character code.
    ParamTextCases::Check({
        Q5_SINGLE(NotePlusMinus, 0,
                  "\xB1"
                  "0.0"),
        Q5_SINGLE(NotePlusMinus, 3,
                  "\xB1"
                  "1.5"),
        Q5_SINGLE(NotePlusMinus, 126,
                  "\xB1"
                  "63.0"),
        Q5_SINGLE(NotePlusMinus, 127,
                  "\xB1"
                  "64.0"),
        Q5_SINGLE(PlusMinusHalfSteps, 0, "0"),
        Q5_SINGLE(PlusMinusHalfSteps, 1,
                  "\xB1"
                  "0.5"),
        Q5_SINGLE(PlusMinusHalfSteps, 24,
                  "\xB1"
                  "12.0"),
        Q5_SINGLE(PlusMinusHalfSteps, 126,
                  "\xB1"
                  "63.0"),
        Q5_SINGLE(PlusMinusHalfSteps, 127,
                  "\xB1"
                  "64"),
        Q5_SINGLE(NoteScaler, 0, "0-Oct"),
        Q5_SINGLE(NoteScaler, 24,
                  "\xB1"
                  "12.0-Oct"),
        Q5_SINGLE(NoteScaler, 120,
                  "\xB1"
                  "60.0-Oct"),
        Q5_SINGLE(NoteScaler, 14,
                  "\xB1"
                  "7.0-5th"),
        Q5_SINGLE(NoteScaler, 110,
                  "\xB1"
                  "55.0-5th"),
        Q5_SINGLE(NoteScaler, 20,
                  "\xB1"
                  "10.0-7th"),
        Q5_SINGLE(NoteScaler, 116,
                  "\xB1"
                  "58.0-7th"),
        Q5_SINGLE(NoteScaler, 1,
                  "\xB1"
                  "0.5"),
        Q5_SINGLE(NoteScaler, 127,
                  "\xB1"
                  "64"),
    });
}

// KBT is value / 64 with names at 0 and 64, and 127 is lifted to a full x2. PitchShuttle is (value
// - 64) / 16: 126 gives 3.875, shown as 3.88, and 127 is lifted from 3.94 to 4.00 so that both
// ends reach the same speed.
TEST(ParamTextOscillator, KeyboardOctaveAndShuttle)
{
    ParamTextCases::Check({
        Q5_SINGLE(KBT, 0, "Off"),
        Q5_SINGLE(KBT, 1, "x0.02"),
        Q5_SINGLE(KBT, 32, "x0.50"),
        Q5_SINGLE(KBT, 64, "Key"),
        Q5_SINGLE(KBT, 126, "x1.97"),
        Q5_SINGLE(KBT, 127, "x2"),
        Q5_SINGLE(OscKBT, 0, "KBT Off"),
        Q5_SINGLE(OscKBT, 1, "KBT On"),
        Q5_SINGLE(OscKBT, 255, "KBT On"),
        Q5_SINGLE(OctShift, 0, "-2 oct"),
        Q5_SINGLE(OctShift, 2, "0 oct"),
        Q5_SINGLE(OctShift, 4, "+2 oct"),
        Q5_SINGLE(PitchShuttle, 0, "- x4.00"),
        Q5_SINGLE(PitchShuttle, 48, "- x1.00"),
        Q5_SINGLE(PitchShuttle, 64, "x0"),
        Q5_SINGLE(PitchShuttle, 65, "x0.06"),
        Q5_SINGLE(PitchShuttle, 96, "x2.00"),
        Q5_SINGLE(PitchShuttle, 126, "x3.88"),
        Q5_SINGLE(PitchShuttle, 127, "x4.00"),
    });
}
} // namespace
