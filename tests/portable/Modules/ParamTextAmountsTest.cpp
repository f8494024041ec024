// Texts of plain amounts, positions, counts, polarities and the compressor.

#include "tests/portable/Modules/ParamTextCases.h"

namespace
{
// Small edits of the raw value are covered here: Enum adds one, DXDetune subtracts 7 (0 gives -7,
// 14 gives 7) and SwitchCtrl multiplies by four (3 gives 12).
TEST(ParamTextAmounts, CountsAndPlainNumbers)
{
    // AmRm replaces the number at exactly two values, so 63 and 126 sit beside 64 and 127 to prove
    // that their neighbours stay plain numbers.
    ParamTextCases::Check({
        Q5_SINGLE(MIDIValue, 0, "0"),
        Q5_SINGLE(MIDIValue, 127, "127"),
        Q5_SINGLE(Enum, 0, "1"),
        Q5_SINGLE(Enum, 127, "128"),
        Q5_SINGLE(Negative, 0, "0"),
        Q5_SINGLE(Negative, 5, "-5"),
        Q5_SINGLE(OffNum, 0, "Off"),
        Q5_SINGLE(OffNum, 1, "1"),
        Q5_SINGLE(SwitchCtrl, 3, "12"),
        Q5_SINGLE(DXDetune, 0, "-7"),
        Q5_SINGLE(DXDetune, 14, "7"),
        Q5_SINGLE(AmRm, 0, "None"),
        Q5_SINGLE(AmRm, 63, "63"),
        Q5_SINGLE(AmRm, 64, "Am"),
        Q5_SINGLE(AmRm, 126, "126"),
        Q5_SINGLE(AmRm, 127, "Rm"),
    });
}

TEST(ParamTextAmounts, ScalesAndPercentages)
{
    // The scale is value * 100 / 128, so 33 gives 25.78 and reads 25.8. At 127 the formula would
    // give 99.2, but the text is pinned to a full 100. 128 follows the formula again and keeps its
    // decimal, unlike 32 and 96. The 200% rows behave the same way. RndStep fits a divisor of 127
    // with the fraction dropped: 1 is 0.79 and reads 0%, 126 is 99.2 and reads 99%.
    ParamTextCases::Check({
        Q5_SINGLE(From0to100, 0, "0"),
        Q5_SINGLE(From0to100, 1, "0.8"),
        Q5_SINGLE(From0to100, 8, "6.2"), // 6.25 exactly: the tie goes to even
        Q5_SINGLE(From0to100, 32, "25"),
        Q5_SINGLE(From0to100, 33, "25.8"),
        Q5_SINGLE(From0to100, 96, "75"),
        Q5_SINGLE(From0to100, 126, "98.4"),
        Q5_SINGLE(From0to100, 127, "100"),
        Q5_SINGLE(From0to100, 128, "100.0"),
        Q5_SINGLE(From0to200Percent, 0, "0%"),
        Q5_SINGLE(From0to200Percent, 8, "12.5%"),
        Q5_SINGLE(From0to200Percent, 16, "25%"),
        Q5_SINGLE(From0to200Percent, 112, "175%"),
        Q5_SINGLE(From0to200Percent, 126, "196.9%"),
        Q5_SINGLE(From0to200Percent, 127, "200%"),
        Q5_SINGLE(From0to200Percent, 128, "200.0%"),
        Q5_SINGLE(PulseWidth, 0, "1%"),
        Q5_SINGLE(PulseWidth, 1, "1%"),
        Q5_SINGLE(PulseWidth, 127, "99%"),
        Q5_SINGLE(PulseWidthHalf, 0, "50%"),
        Q5_SINGLE(PulseWidthHalf, 63, "74%"),
        Q5_SINGLE(PulseWidthHalf, 127, "99%"),
        Q5_SINGLE(RndStep, 1, "0%"),
        Q5_SINGLE(RndStep, 126, "99%"),
        Q5_SINGLE(RndStep, 127, "100%"),
        Q5_SINGLE(RndDistribution, 64, "50%"),
        Q5_SINGLE(RndDensity, 127, "100%"),
    });
}

TEST(ParamTextAmounts, PolarityAndPosition)
{
    // The top value is pinned to 64 in UniPol and BiPol, where halving or subtracting 64 would
    // give 63.5 or 63. A step of phase is 360 / 128 = 2.8125 degrees. Phase rounds downwards, so
    // 63 (-2.81) reads -3 and 65 (2.81) reads 2, while LFOPhase rounds to nearest. The PartialGen
    // literals are split after the escape because a hex escape would otherwise swallow the digits
    // that follow.
    ParamTextCases::Check({
        Q5_SINGLE(UniPol, 0, "0.0"),
        Q5_SINGLE(UniPol, 1, "0.5"),
        Q5_SINGLE(UniPol, 126, "63.0"),
        Q5_SINGLE(UniPol, 127, "64.0"),
        Q5_SINGLE(UniPolCompact, 63, "31."),
        Q5_SINGLE(UniPolCompact, 64, "32"),
        Q5_SINGLE(UniPolCompact, 127, "64"),
        Q5_SINGLE(UniPolShort, 62, "62"),
        Q5_SINGLE(UniPolShort, 63, "64"),
        Q5_SINGLE(UniPolShort, 64, "64"),
        Q5_SINGLE(BiPol, 0, "-64"),
        Q5_SINGLE(BiPol, 126, "62"),
        Q5_SINGLE(BiPol, 127, "64"),
        Q5_SINGLE(Sym, 0, "-64"),
        Q5_SINGLE(Sym, 63, "-1"),
        Q5_SINGLE(Sym, 64, "0"),
        Q5_SINGLE(Sym, 65, "+1"),
        Q5_SINGLE(Phase, 0, "-180"),
        Q5_SINGLE(Phase, 1, "-178"),
        Q5_SINGLE(Phase, 63, "-3"),
        Q5_SINGLE(Phase, 64, "0"),
        Q5_SINGLE(Phase, 65, "2"),
        Q5_SINGLE(Phase, 127, "177"),
        Q5_SINGLE(LFOPhase, 1, "3"),
        Q5_SINGLE(LFOPhase, 3, "8"),
        Q5_SINGLE(LFOPhase, 8, "22"), // 22.5: tie to even
        Q5_SINGLE(LFOPhase, 24, "68"),
        Q5_SINGLE(LFOPhase, 127, "357"),
        Q5_SINGLE(PartialGen, 64,
                  "\xB1"
                  "32"),
        Q5_SINGLE(PartialGen, 65,
                  "\xB1"
                  "32*"),
        Q5_SINGLE(PartialGen, 127,
                  "\xB1"
                  "63*"),
    });
    // The dependency picks the polarity. For BiUniPol, 0 gives the signed text (1 - 64 = -63) and
    // 1 or 2 the halved one. MultiEnvBiUni is halved at 3 and signed at 4. The 127 case with 7
    // reads 64 without a decimal, which tells the signed form from the halved 64.0. These cases
    // need their own call, since one list holds one case type.
    ParamTextCases::Check({
        Q5_DUAL(BiUniPol, 1, 0, "-63"),
        Q5_DUAL(BiUniPol, 1, 1, "0.5"),
        Q5_DUAL(BiUniPol, 127, 2, "64.0"),
        Q5_DUAL(BiUniPolCompact, 3, 0, "-61"),
        Q5_DUAL(BiUniPolCompact, 3, 1, "1."),
        Q5_DUAL(MultiEnvBiUni, 3, 3, "1.5"),
        Q5_DUAL(MultiEnvBiUni, 3, 4, "-61"),
        Q5_DUAL(MultiEnvBiUni, 127, 7, "64"),
    });
}

TEST(ParamTextAmounts, Crossfades)
{
    // The amount is twice the distance from the centre at 64: 63 and 65 both give 2, and 126 gives
    // 124. The ends are pinned to 127, where doubling would give 128 at 0 and 126 at 127.
    ParamTextCases::Check({
        Q5_SINGLE(Fade2to1, 0, "I1:127"),
        Q5_SINGLE(Fade2to1, 1, "I1:126"),
        Q5_SINGLE(Fade2to1, 63, "I1:2"),
        Q5_SINGLE(Fade2to1, 64, "Mute"),
        Q5_SINGLE(Fade2to1, 65, "I2:2"),
        Q5_SINGLE(Fade2to1, 126, "I2:124"),
        Q5_SINGLE(Fade2to1, 127, "I2:127"),
        Q5_SINGLE(Fade1to2, 0, "O1:127"),
        Q5_SINGLE(Fade1to2, 64, "Mute"),
        Q5_SINGLE(Fade1to2, 127, "O2:127"),
    });
}

TEST(ParamTextAmounts, Compressor)
{
    // The threshold is value - 30, padded to three characters, and only 42 is replaced by Off;
    // CompressorLevel shows 12dB there. The ratio grows in widening steps: 0.1 up to 10, 0.2 up to
    // 25 (2.0 + 14 * 0.2 = 4.8 at 24), 0.5 up to 35, and 5 from 60 on, so 127 gives 50 + 67 * 5 =
    // 385. The pairs 24/25, 34/35 and 59/60 guard these joins.
    ParamTextCases::Check({
        Q5_SINGLE(CompressorThreshold, 0, "-30dB"),
        Q5_SINGLE(CompressorThreshold, 30, "  0dB"),
        Q5_SINGLE(CompressorThreshold, 41, " 11dB"),
        Q5_SINGLE(CompressorThreshold, 42, " Off"),
        Q5_SINGLE(CompressorThreshold, 43, " 13dB"),
        Q5_SINGLE(CompressorLevel, 42, " 12dB"),
        Q5_SINGLE(CompressorRatio, 0, "1.0:1"),
        Q5_SINGLE(CompressorRatio, 9, "1.9:1"),
        Q5_SINGLE(CompressorRatio, 10, "2.0:1"),
        Q5_SINGLE(CompressorRatio, 24, "4.8:1"),
        Q5_SINGLE(CompressorRatio, 25, "5.0:1"),
        Q5_SINGLE(CompressorRatio, 34, "9.5:1"),
        Q5_SINGLE(CompressorRatio, 35, " 10:1"),
        Q5_SINGLE(CompressorRatio, 44, " 19:1"),
        Q5_SINGLE(CompressorRatio, 59, " 48:1"),
        Q5_SINGLE(CompressorRatio, 60, " 50:1"),
        Q5_SINGLE(CompressorRatio, 127, " 385:1"),
    });
}
} // namespace
