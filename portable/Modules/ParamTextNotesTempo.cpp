/*
 * Converts parameter values into note names, tuning offsets, frequencies, tempi and rates. The
 * note functions build on one another: each shifts the value if needed and passes it on to
 * Semitone. Offsets share one cents calculation, and the flanger and phaser rates share one
 * frequency unit. Dependencies select a mode or supply the fine part of a value.
 */
#include "portable/Modules/ParamTextNotesTempo.h"

#include "portable/Modules/ParamTextFormat.h"

#include <cmath>

using ParamTextDetail::Append;
using ParamTextDetail::Copy;
using ParamTextDetail::Print;

namespace
{
// The list mixes one flat with sharps, as the synth's display does.
char const* const kNotes[12] = {"A", "Bb", "B", "C", "C#", "D", "D#", "E", "F", "F#", "G", "G#"};

// The cent offset of a fine dependency, computed in double and rounded to
// single precision: -50 to +49.2.
double Cents(unsigned char dependency)
{
    return double(float((int(dependency) - 64) * 50 * 0.015625));
}

// 2^-24: the rates below count in units of 2^-24 Hz.
constexpr double kRateUnit = 5.960464477539063e-08;
} // namespace

namespace ParamText
{
void Semitone(unsigned char value, char* text)
{
    int const v = value;
    // The list starts at A while note 0 is a C, hence the shift by 3. Note 60 gives index 3 and
    // octave 60 / 12 - 1, so C4; notes 0 to 11 are in octave -1.
    Print(text, "%s%d", kNotes[(v + 3) % 12], v / 12 - 1);
}

void SemitoneKey(unsigned char value, char* text)
{
    Semitone(value, text);
    if (value == 64)
    {
        Append(text, " Key");
    }
}

void SemitoneFilter(unsigned char value, char* text)
{
    // The shift makes 60 the value marked Key, shown as E4 Key. The remainder wraps sums above 255
    // back into a byte.
    SemitoneKey(static_cast<unsigned char>((value + 4) % 256), text);
}

void DXBreakPoint(unsigned char value, char* text)
{
    Semitone(static_cast<unsigned char>((value + 9) % 256), text);
}

void OscFine(unsigned char value, char* text)
{
    Print(text, "%+5.1f", Cents(value));
}

void OscSemi2(unsigned char value, unsigned char dependency, char* text)
{
    Print(text, "%+3d %+4.0f", int(value) - 64, Cents(dependency));
}

void PitchShift(unsigned char value, unsigned char dependency, char* text)
{
    // Each step is a quarter semitone, so value 0 shows -16.0.
    float const semitones = float(int(value) - 64) * 0.25f;
    Print(text, "%+2.1f %+4.0f", double(semitones), Cents(dependency));
}

void DXOscFreq(unsigned char value, unsigned char dependency1, unsigned char dependency2,
               char* text)
{
    if (dependency2 == 0)
    {
        // Coarse 0 counts as one half, and the fine setting adds that many percent: coarse 2 with
        // fine 50 shows x3.00.
        double const c = value == 0 ? 0.5 : double(value);
        Print(text, "x%.*f", 2, c + c * dependency1 / 100);
        return;
    }
    // Only the remainder by 4 counts; it picks the decade 1, 10, 100 or 1000 Hz. The fine setting
    // multiplies by up to 10^0.99, and the decimals shrink with the decade. Coarse 2 with fine 50
    // shows 316.2Hz.
    double const p = std::pow(10.0, value % 4);
    double const f = std::pow(10.0, dependency1 / 100.0);
    switch (value % 4)
    {
    case 0:
        Print(text, "%.*fHz", 3, f);
        break;
    case 1:
        Print(text, "%.*fHz", 2, f * 10);
        break;
    case 2:
        Print(text, "%.*fHz", 1, f * 100);
        break;
    default:
        Print(text, "%.*f Hz", 0, p * f);
        break;
    }
}

void BPM(unsigned char value, char* text)
{
    int const v = value;
    int tempo = 0;
    // Steps are 2 BPM up to 31, 1 BPM from 32 to 96 and 2 BPM above. The pieces meet as 31 to 86,
    // 32 to 88, 96 to 152 and 97 to 154; 127 gives 214.
    if (v <= 31)
    {
        tempo = 2 * v + 24;
    }
    else if (v <= 96)
    {
        tempo = v + 56;
    }
    else
    {
        tempo = 2 * v - 40;
    }
    IntToStr(tempo, text, "BPM");
}

void ClkGenTempo(unsigned char value, unsigned char dependency1, unsigned char dependency2,
                 char* text)
{
    // The switch is tested first, so a clock that is off shows -- whatever its source.
    if (dependency1 == 0)
    {
        Copy(text, "--");
    }
    else if (dependency2 != 0)
    {
        Copy(text, "Master");
    }
    else
    {
        BPM(value, text);
    }
}

// 1760 Hz at 69, an octave per 12 steps; ln 2 in single precision, the rest in
// double, then rounded to single precision.
void SampleRate(unsigned char value, char* text)
{
    double const ln2 = double(std::log(2.0f));
    float const f = float(std::exp((int(value) - 69) / 12.0 * ln2) * 1760.0);
    FloatToStrSci(f, text, "Hz");
}

void FlangerRate(unsigned char value, char* text)
{
    // One step is 384000 units, about 0.0229 Hz. Value 0 uses half a step, so the rate is never
    // zero.
    double const rate = value == 0 ? 0.011444091796875 : int(value) * 384000 * kRateUnit;
    Print(text, "%.*fHz", 2, rate);
}

void PhaserRate(unsigned char value, char* text)
{
    int const v = value;
    // The integer division drops the half of odd squares, so its place in the expression matters.
    // The rate runs from 0.05Hz at 0 to 11.6Hz at 127.
    int const n = (v * v) / 2 * 24000 + 768000;
    // The decimals change where the rate passes 10 Hz: 118 shows 10.00Hz and 119 shows 10.2Hz.
    Print(text, "%.*fHz", v <= 118 ? 2 : 1, n * kRateUnit);
}
} // namespace ParamText
