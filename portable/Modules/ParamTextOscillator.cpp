#include "portable/Modules/ParamTextOscillator.h"

#include "portable/Modules/ParamTextFormat.h"

#include <climits>
#include <cmath>

using ParamTextDetail::Append;
using ParamTextDetail::Copy;
using ParamTextDetail::Print;

namespace
{
// 2^((s - 69) / 12) of the semitone value s = coarse + (fine - 64) / 128, all
// in single precision as the synth computes it.
float PitchFactor(unsigned char coarse, unsigned char fine)
{
    float const s = float(coarse) + float(int(fine) - 64) * 0.0078125f;
    return std::exp(((s - 69.0f) / 12.0f) * std::log(2.0f));
}

// The cents of a fine value, -50 to +49.2, rounded to single precision.
double Cents(unsigned char fine)
{
    return double(float((int(fine) - 64) * 50 * 0.015625));
}

// A double rounded to single precision and widened back for printing.
double Single(double value)
{
    return double(float(value));
}

// 2^((fine / 128 + semitones) / 12) with ln 2 in single or double precision.
double Ratio(int semitones, int fineSteps, double ln2)
{
    return std::exp(((fineSteps * 0.0078125) + semitones) / 12.0 * ln2);
}

// floor(x + 0.5) as an int, or false when it does not fit.
bool NearestInt(double x, int& result)
{
    double const n = std::floor(x + 0.5);
    if (!(n >= double(INT_MIN) && n <= double(INT_MAX)))
    {
        return false;
    }
    result = int(n);
    return true;
}
} // namespace

namespace ParamText
{
void OscFreq(unsigned char coarse, unsigned char fine, char* text)
{
    FloatToStrSci6(440.0f * PitchFactor(coarse, fine), text, "Hz");
}

void OscFreqSingle(unsigned char coarse, char* text)
{
    OscFreq(coarse, 64, text);
}

void OscFreqDep(unsigned char coarse, unsigned char fine, unsigned char tuneMode, char* text)
{
    switch (tuneMode)
    {
    case 0:
        Print(text, "%+3d %+4.0f", int(coarse) - 64, Cents(fine));
        break;
    case 1:
        OscFreq(coarse, fine, text);
        break;
    case 2:
        OscFactor(coarse, fine, text);
        break;
    case 3:
        OscPartials(coarse, fine, text);
        break;
    default:
        OscSubFreq(coarse, fine, text);
        break;
    }
}

// Relative to note 64 (329.6275569 Hz); the power in single, the rest in
// double precision.
void OscFactor(unsigned char coarse, unsigned char fine, char* text)
{
    double const q = double(PitchFactor(coarse, fine)) * 440.0 / 329.6275569;
    Print(text, "x%.*f", q <= 10.0 ? 4 : 3, q);
}

void OscPartials(unsigned char coarse, unsigned char fine, char* text)
{
    int const c = coarse;
    if (c == 0)
    {
        Copy(text, "0 Hz");
    }
    else if (c <= 32)
    {
        float const s = float(4 * c - 4) + float(int(fine) - 64) * 0.0078125f;
        float const f = std::exp(((s - 69.0f) / 12.0f) * std::log(2.0f)) * 0.21484375f;
        Print(text, "%.3fHz", double(f));
    }
    else if (c >= 64)
    {
        Print(text, "%d:1 %+4.0f", c - 63, Cents(fine));
    }
    else
    {
        Print(text, "1:%d %+4.0f", 65 - c, Cents(fine));
    }
}

// 0.21484375 is 440 / 2048.
void OscSubFreq(unsigned char coarse, unsigned char fine, char* text)
{
    if (coarse == 0)
    {
        Copy(text, "0 Hz");
        return;
    }
    double const f = Single(double(PitchFactor(coarse, fine)) * 0.21484375);
    Print(text, "%.*f%s", 4, f, "Hz");
}

void OscSyncTimbre(unsigned char value, unsigned char dependency, char* text)
{
    if (value != 0)
    {
        Print(text, "+%d", int(dependency));
    }
    else
    {
        OscFreq(dependency, 64, text);
    }
}

void OscPulseTimbre(unsigned char value, unsigned char dependency, char* text)
{
    OscSyncTimbre(value, dependency, text);
}

// The value shows as an integer ratio when that integer lies between the value
// and its neighbour one fine step toward it, and is at least as close to the
// value: the fine step nearest to the integer ratio shows it.
void SlaveMult(short semitones, short fineSteps, unsigned char precision, char* text)
{
    double const ln2Single = double(std::log(2.0f));
    double const ln2 = std::log(2.0);
    double const r = Ratio(semitones, fineSteps, ln2Single);
    int n = 0;
    bool integer = false;
    if (r >= 1.0)
    {
        if (NearestInt(r, n))
        {
            double const d = n - r;
            double const neighbour = Ratio(semitones, d < 0 ? fineSteps - 1 : fineSteps + 1, ln2);
            double const t = n - neighbour;
            integer = std::fabs(t) >= std::fabs(d) && t * d <= 0;
        }
    }
    else if (NearestInt(1.0 / r, n))
    {
        double const d = n - 1.0 / r;
        double const neighbour = Ratio(semitones, d > 0 ? fineSteps - 1 : fineSteps + 1, ln2);
        double const t = n - 1.0 / neighbour;
        integer = std::fabs(t) >= std::fabs(d) && t * d <= 0;
    }
    if (integer)
    {
        int ratio = 1;
        if (semitones > 0)
        {
            NearestInt(r, ratio);
            Print(text, "%d:%d", ratio, 1);
        }
        else if (semitones == 0)
        {
            Print(text, "%d:%d", 1, 1);
        }
        else
        {
            NearestInt(1.0 / r, ratio);
            Print(text, "%d:%d", 1, ratio);
        }
        return;
    }
    Print(text, "x%.*f", r < 10.0 ? precision + 1 : int(precision), Single(r));
}

void SmallSlaveMult(short semitones, short fineSteps, unsigned char precision, char* text)
{
    SlaveMult(semitones, fineSteps, precision, text);
}

void LfoRateMult(unsigned char value, char* text)
{
    SlaveMult(static_cast<short>(value - 64), 0, 2, text);
}

// Quarter semitones: the semitones in the upper six bits, the quarter in the
// lower two.
void DrumSlvMult(unsigned char value, char* text)
{
    SlaveMult(static_cast<short>(value >> 2), static_cast<short>((value & 3) * 32), 1, text);
}

// Half semitones from note 15.5.
void DrumMstFreq(unsigned char value, char* text)
{
    double const m = (value >> 1) + 16 + ((value & 1) * 64 - 64) * 0.0078125;
    double const f = Single(std::exp((m - 69.0) / 12.0 * double(std::log(2.0f))) * 440.0);
    Print(text, "%.*f%s", f < 100.0 ? 1 : 0, f, "Hz");
}

void NotePlusMinus(unsigned char value, char* text)
{
    int const v = value;
    if (v == 127)
    {
        Copy(text, "\xB1"
                   "64.0");
    }
    else
    {
        Print(text, (v & 1) != 0 ? "\xB1%d.5" : "\xB1%d.0", v / 2);
    }
}

void PlusMinusHalfSteps(unsigned char value, char* text)
{
    if (value == 0)
    {
        Copy(text, "0");
    }
    else if (value == 127)
    {
        Copy(text, "\xB1"
                   "64");
    }
    else
    {
        Print(text, "\xB1%.1f", double(float(value) * 0.5f));
    }
}

// Octaves, fifths and sevenths of the range get a suffix.
void NoteScaler(unsigned char value, char* text)
{
    PlusMinusHalfSteps(value, text);
    switch ((int(value) + 120) % 24)
    {
    case 0:
        Append(text, "-Oct");
        break;
    case 14:
        Append(text, "-5th");
        break;
    case 20:
        Append(text, "-7th");
        break;
    default:
        break;
    }
}

void KBT(unsigned char value, char* text)
{
    switch (value)
    {
    case 0:
        Copy(text, "Off");
        break;
    case 64:
        Copy(text, "Key");
        break;
    case 127:
        Copy(text, "x2");
        break;
    default:
        Print(text, "x%.2f", double(float(value) * 0.015625f));
        break;
    }
}

void OscKBT(unsigned char value, char* text)
{
    Copy(text, value == 0 ? "KBT Off" : "KBT On");
}

void OctShift(unsigned char value, char* text)
{
    int const n = int(value) - 2;
    Print(text, n > 0 ? "+%d oct" : "%d oct", n);
}

void PitchShuttle(unsigned char value, char* text)
{
    int const v = value;
    if (v == 64)
    {
        Copy(text, "x0");
    }
    else if (v == 127)
    {
        Copy(text, "x4.00");
    }
    else if (v > 64)
    {
        Print(text, "x%.2f", double(float(v - 64) * 0.015625f * 4.0f));
    }
    else
    {
        Print(text, "- x%.2f", double(float(64 - v) * 0.015625f * 4.0f));
    }
}
} // namespace ParamText
