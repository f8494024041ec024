// Texts of filters, equalisers, LFOs and effect frequencies.

#include "tests/portable/Modules/ParamTextCases.h"

namespace
{
TEST(ParamTextFilter, Filters)
{
    // FilterCutOff rises by a semitone per step around 440 Hz at 65: 96 is 31 steps up, 440 *
    // 2^(31/12) = 2637, shown as 2.64kHz. FilterCutOff2 has its 440 Hz at 60 and so ends higher.
    // Resonance drops its decimals on reaching 10, between 109 and 110. Choices past the last
    // entry give an empty text.
    ParamTextCases::Check({
        Q5_SINGLE(FilterCutOff, 0, "10.30Hz"),
        Q5_SINGLE(FilterCutOff, 65, "440.0Hz"),
        Q5_SINGLE(FilterCutOff, 96, "2.64kHz"),
        Q5_SINGLE(FilterCutOff, 127, "15.8kHz"),
        Q5_SINGLE(FilterCutOff2, 60, "440.0Hz"),
        Q5_SINGLE(FilterCutOff2, 127, "21.1kHz"),
        Q5_SINGLE(OnePoleFreq, 0, "12.00Hz"),
        Q5_SINGLE(OnePoleFreq, 127, "20.0kHz"),
        Q5_SINGLE(FilterResonance, 0, "0.50"),
        Q5_SINGLE(FilterResonance, 64, "1.67"),
        Q5_SINGLE(FilterResonance, 109, "9.66"),
        Q5_SINGLE(FilterResonance, 110, "10"),
        Q5_SINGLE(FilterResonance, 127, "50"),
        Q5_SINGLE(FilterCType, 3, "BR"),
        Q5_SINGLE(FilterCType, 4, ""),
        Q5_SINGLE(FilterCSlope, 1, "24dB"),
        Q5_SINGLE(FilterCSlope, 2, ""),
    });
}

TEST(ParamTextFilter, Equalisers)
{
    // EqFreq100To8k is 100 * 80^(value/127), and 66 and 67 straddle the change to kHz (975, then
    // 1009). A gain step is 18/64 = 0.28125 dB, so 56 and 72 land on 2.25 either side of zero; 127
    // is pinned to 18.0 where the step would give 17.7. Bandwidth is (128 - value) / 64: 120 gives
    // 0.125 and reads 0.12.
    ParamTextCases::Check({
        Q5_SINGLE(EqFreq, 0, "20.00Hz"),
        Q5_SINGLE(EqFreq, 127, "16.0kHz"),
        Q5_SINGLE(EqFreq100To8k, 0, "100Hz"),
        Q5_SINGLE(EqFreq100To8k, 66, "975Hz"),
        Q5_SINGLE(EqFreq100To8k, 67, "1.01kHz"),
        Q5_SINGLE(EqFreq100To8k, 127, "8.00kHz"),
        Q5_SINGLE(EqGain, 0, "-18.0dB"),
        Q5_SINGLE(EqGain, 56, "-2.2dB"), // ties to even
        Q5_SINGLE(EqGain, 64, "0.0dB"),
        Q5_SINGLE(EqGain, 72, "2.2dB"),
        Q5_SINGLE(EqGain, 126, "17.4dB"),
        Q5_SINGLE(EqGain, 127, "18.0dB"),
        Q5_SINGLE(EQParBW, 0, "2.00Oct"),
        Q5_SINGLE(EQParBW, 64, "1.00Oct"),
        Q5_SINGLE(EQParBW, 120, "0.12Oct"),
        Q5_SINGLE(EQParBW, 127, "0.02Oct"),
    });
}

TEST(ParamTextFilter, Lfos)
{
    // The dependency selects the meaning of the value. Mode 0 shows a period of about 699 / (value
    // + 1) seconds: 69 gives 9.99. Mode 1 changes from seconds to Hz between 31 and 32. Mode 3 is
    // a tempo, and mode 4 a note length shared by groups of four values, so 0 and 3 agree, as do
    // 124 and 127. 128 lies past the last group, and mode 5 has no text.
    ParamTextCases::Check({
        Q5_DUAL(LFOFreq, 0, 0, "699s"),    Q5_DUAL(LFOFreq, 5, 0, "117s"),
        Q5_DUAL(LFOFreq, 6, 0, "99.9s"),   Q5_DUAL(LFOFreq, 68, 0, "10.1s"),
        Q5_DUAL(LFOFreq, 69, 0, "9.99s"),  Q5_DUAL(LFOFreq, 127, 0, "5.46s"),
        Q5_DUAL(LFOFreq, 0, 1, "62.9s"),   Q5_DUAL(LFOFreq, 31, 1, "10.5s"),
        Q5_DUAL(LFOFreq, 32, 1, "0.10Hz"), Q5_DUAL(LFOFreq, 127, 1, "24.4Hz"),
        Q5_DUAL(LFOFreq, 0, 2, "0.26Hz"),  Q5_DUAL(LFOFreq, 63, 2, "9.72Hz"),
        Q5_DUAL(LFOFreq, 64, 2, "10.3Hz"), Q5_DUAL(LFOFreq, 127, 2, "392Hz"),
        Q5_DUAL(LFOFreq, 0, 3, "24"),      Q5_DUAL(LFOFreq, 31, 3, "86"),
        Q5_DUAL(LFOFreq, 32, 3, "88"),     Q5_DUAL(LFOFreq, 96, 3, "152"),
        Q5_DUAL(LFOFreq, 97, 3, "154"),    Q5_DUAL(LFOFreq, 127, 3, "214"),
        Q5_DUAL(LFOFreq, 0, 4, "64/1"),    Q5_DUAL(LFOFreq, 3, 4, "64/1"),
        Q5_DUAL(LFOFreq, 64, 4, "1/4D"),   Q5_DUAL(LFOFreq, 124, 4, "1/64T"),
        Q5_DUAL(LFOFreq, 127, 4, "1/64T"), Q5_DUAL(LFOFreq, 128, 4, ""),
        Q5_DUAL(LFOFreq, 10, 5, ""),
    });
    // LFOFreq1 at 32 must read the same as LFOFreq in mode 1. LfoShape at 255 shows that the
    // percentage is not held at 100.
    ParamTextCases::Check({
        Q5_SINGLE(LFOFreq1, 32, "0.10Hz"),
        Q5_SINGLE(LfoKBT, 0, "KBT Off"),
        Q5_SINGLE(LfoKBT, 4, "KBT 100"),
        Q5_SINGLE(LfoKBT, 5, ""),
        Q5_SINGLE(LfoShape, 0, "1%"),
        Q5_SINGLE(LfoShape, 64, "50%"),
        Q5_SINGLE(LfoShape, 127, "98%"),
        Q5_SINGLE(LfoShape, 255, "197%"),
    });
}

TEST(ParamTextFilter, Effects)
{
    ParamTextCases::Check({
        Q5_SINGLE(PhaserFreq, 0, "100.0Hz"),
        Q5_SINGLE(PhaserFreq, 127, "16.0kHz"),
    });
    // The dependency selects one of three ranges, and a fourth gives an empty text. The widest
    // range stays in plain Hz at 1568 instead of changing to kHz.
    ParamTextCases::Check({
        Q5_DUAL(BodeFreq, 0, 0, "0.000Hz"),
        Q5_DUAL(BodeFreq, 127, 0, "8.78Hz"),
        Q5_DUAL(BodeFreq, 127, 1, "97.6Hz"),
        Q5_DUAL(BodeFreq, 127, 2, "1568Hz"),
        Q5_DUAL(BodeFreq, 127, 3, ""),
    });
}
} // namespace
