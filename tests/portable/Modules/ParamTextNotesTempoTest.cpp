// Texts of notes, tuning offsets, operator frequencies, tempi and rates.

#include "tests/portable/Modules/ParamTextCases.h"

namespace
{
TEST(ParamTextNotesTempo, Notes)
{
    // The octave is value / 12 - 1, so 60 is C4 and 255 (21 * 12 + 3) is D#20. SemitoneFilter adds
    // 4 before naming the note and DXBreakPoint adds 9. The sum wraps at 256, so 252 and 247 both
    // come out as note 0, C-1. The Key mark belongs to note 64, which SemitoneFilter reaches at
    // 60.
    ParamTextCases::Check({
        Q5_SINGLE(Semitone, 0, "C-1"),
        Q5_SINGLE(Semitone, 1, "C#-1"),
        Q5_SINGLE(Semitone, 10, "Bb-1"),
        Q5_SINGLE(Semitone, 60, "C4"),
        Q5_SINGLE(Semitone, 64, "E4"),
        Q5_SINGLE(Semitone, 69, "A4"),
        Q5_SINGLE(Semitone, 127, "G9"),
        Q5_SINGLE(Semitone, 255, "D#20"),
        Q5_SINGLE(SemitoneKey, 64, "E4 Key"),
        Q5_SINGLE(SemitoneKey, 65, "F4"),
        Q5_SINGLE(SemitoneFilter, 0, "E-1"),
        Q5_SINGLE(SemitoneFilter, 60, "E4 Key"),
        Q5_SINGLE(SemitoneFilter, 64, "G#4"),
        Q5_SINGLE(SemitoneFilter, 252, "C-1"),
        Q5_SINGLE(DXBreakPoint, 0, "A-1"),
        Q5_SINGLE(DXBreakPoint, 99, "C8"),
        Q5_SINGLE(DXBreakPoint, 247, "C-1"),
    });
}

TEST(ParamTextNotesTempo, TuningOffsets)
{
    ParamTextCases::Check({
        Q5_SINGLE(OscFine, 0, "-50.0"),
        Q5_SINGLE(OscFine, 64, " +0.0"),
        Q5_SINGLE(OscFine, 127, "+49.2"),
    });
    // The first number comes from the value and the second, in cents, from the dependency, at 100
    // / 128 = 0.78 cents a step: 63 gives -0.78 and reads -1. PitchShift moves in quarter
    // semitones, so 127 is 63 / 4 = 15.75 and reads 15.8.
    ParamTextCases::Check({
        Q5_DUAL(OscSemi2, 64, 64, " +0   +0"),
        Q5_DUAL(OscSemi2, 0, 0, "-64  -50"),
        Q5_DUAL(OscSemi2, 127, 127, "+63  +49"),
        Q5_DUAL(OscSemi2, 64, 63, " +0   -1"),
        Q5_DUAL(OscSemi2, 64, 80, " +0  +12"), // 12.5 cents: the tie goes to even
        Q5_DUAL(OscSemi2, 64, 48, " +0  -12"),
        Q5_DUAL(PitchShift, 0, 127, "-16.0  +49"),
        Q5_DUAL(PitchShift, 127, 64, "+15.8   +0"),
        Q5_DUAL(PitchShift, 64, 0, "+0.0  -50"),
    });
}

TEST(ParamTextNotesTempo, OperatorFrequency)
{
    // With a last argument of 0 the text is a ratio, value * (1 + fine / 100), where value 0
    // counts as 0.5: 31 * 1.99 = 61.69. With 1 or 2 it is a fixed frequency, 10^(value mod 4 +
    // fine / 100), so 4 repeats 0, and 5 with 50 gives 10^1.5 = 31.62.
    ParamTextCases::Check({
        Q5_TRIPLE(DXOscFreq, 0, 0, 0, "x0.50"),
        Q5_TRIPLE(DXOscFreq, 1, 0, 0, "x1.00"),
        Q5_TRIPLE(DXOscFreq, 2, 50, 0, "x3.00"),
        Q5_TRIPLE(DXOscFreq, 31, 99, 0, "x61.69"),
        Q5_TRIPLE(DXOscFreq, 0, 0, 1, "1.000Hz"),
        Q5_TRIPLE(DXOscFreq, 0, 99, 1, "9.772Hz"),
        Q5_TRIPLE(DXOscFreq, 3, 0, 1, "1000 Hz"),
        Q5_TRIPLE(DXOscFreq, 3, 99, 1, "9772 Hz"),
        Q5_TRIPLE(DXOscFreq, 4, 0, 1, "1.000Hz"),
        Q5_TRIPLE(DXOscFreq, 5, 50, 1, "31.62Hz"),
        Q5_TRIPLE(DXOscFreq, 6, 0, 2, "100.0Hz"),
    });
}

TEST(ParamTextNotesTempo, Tempo)
{
    // The step is 2 BPM up to 32, 1 up to 96 and 2 again above: 88 + 64 = 152, then 152 + 31 * 2 =
    // 214.
    ParamTextCases::Check({
        Q5_SINGLE(BPM, 0, "24BPM"),
        Q5_SINGLE(BPM, 31, "86BPM"),
        Q5_SINGLE(BPM, 32, "88BPM"),
        Q5_SINGLE(BPM, 96, "152BPM"),
        Q5_SINGLE(BPM, 97, "154BPM"),
        Q5_SINGLE(BPM, 127, "214BPM"),
    });
    // A first dependency of 0 blanks the tempo whatever the second is. Only when it is 1 does the
    // second choose between Master and the BPM scale, 24 + 2 * 10 = 44.
    ParamTextCases::Check({
        Q5_TRIPLE(ClkGenTempo, 10, 0, 0, "--"),
        Q5_TRIPLE(ClkGenTempo, 10, 0, 1, "--"),
        Q5_TRIPLE(ClkGenTempo, 10, 1, 1, "Master"),
        Q5_TRIPLE(ClkGenTempo, 10, 1, 0, "44BPM"),
    });
}

TEST(ParamTextNotesTempo, Rates)
{
    // SampleRate climbs a semitone per step from 32.70 Hz, so 69 gives 1760 Hz. PhaserRate reads
    // 0.05Hz for its first three values and drops to one decimal between 118 and 119.
    ParamTextCases::Check({
        Q5_SINGLE(SampleRate, 0, "32.70Hz"),
        Q5_SINGLE(SampleRate, 69, "1.76kHz"),
        Q5_SINGLE(SampleRate, 127, "50.2kHz"),
        Q5_SINGLE(FlangerRate, 0, "0.01Hz"),
        Q5_SINGLE(FlangerRate, 1, "0.02Hz"),
        Q5_SINGLE(FlangerRate, 127, "2.91Hz"),
        Q5_SINGLE(PhaserRate, 0, "0.05Hz"),
        Q5_SINGLE(PhaserRate, 1, "0.05Hz"),
        Q5_SINGLE(PhaserRate, 2, "0.05Hz"),
        Q5_SINGLE(PhaserRate, 118, "10.00Hz"),
        Q5_SINGLE(PhaserRate, 119, "10.2Hz"),
        Q5_SINGLE(PhaserRate, 127, "11.6Hz"),
    });
}
} // namespace
