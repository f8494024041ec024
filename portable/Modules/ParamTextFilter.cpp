#include "portable/Modules/ParamTextFilter.h"

#include "portable/Modules/ParamTextFormat.h"

#include <cmath>
#include <cstddef>
#include <cstdint>

using ParamTextDetail::Print;

namespace
{
template <std::size_t N> void List(char const* const (&texts)[N], unsigned char value, char* text)
{
    Table(texts, int(N), value, text);
}

// A double rounded to single precision and widened back for printing.
double Single(double value)
{
    return double(float(value));
}

// Note lengths of the clock-synchronised LFO range, selected by rate / 4.
char const* const kSyncRatios[32] = {
    "64/1",  "48/1", "32/1", "24/1",  "16/1",  "12/1", "8/1",   "6/1",   "4/1",  "3/1",  "2/1",
    "1/1D",  "1/1",  "1/2D", "1/1T",  "1/2",   "1/4D", "1/2T",  "1/4",   "1/8D", "1/4T", "1/8",
    "1/16D", "1/8T", "1/16", "1/32D", "1/16T", "1/32", "1/64D", "1/32T", "1/64", "1/64T"};

// A cut-off with A 440 at the given value, an octave per 12 steps.
void CutOff(unsigned char value, int a440, char* text)
{
    double const f = std::exp((int(value) - a440) / 12.0 * double(std::log(2.0f))) * 440.0;
    FloatToStrSci(float(f), text, "Hz");
}

// The LFO frequency of the "Lo" and "Hi" ranges: a period below 0.1 Hz.
void LfoFrequency(double f, char* text)
{
    if (f < 0.1)
    {
        Print(text, "%.*f%s", 1, Single(1.0 / f), "s");
        return;
    }
    double const single = Single(f);
    Print(text, "%.*f%s", single < 10.0 ? 2 : single < 100.0 ? 1 : 0, single, "Hz");
}
} // namespace

namespace ParamText
{
void FilterCutOff(unsigned char value, char* text)
{
    CutOff(value, 65, text);
}

void FilterCutOff2(unsigned char value, char* text)
{
    CutOff(value, 60, text);
}

// 12 Hz to 20 kHz; the logarithm in single precision of the single constant.
void OnePoleFreq(unsigned char value, char* text)
{
    double const f = std::exp(value * double(std::log(1666.6666f)) / 127) * 12.0;
    FloatToStrSci(float(f), text, "Hz");
}

// The resonance as Q = 0.5 / g^2, g falling from 1 to 0.1.
void FilterResonance(unsigned char value, char* text)
{
    float const g = float(value * 0.9 / (-127) + 1.0);
    double const q = Single(0.5 / double(g * g));
    Print(text, "%.*f%s", q < 10.0 ? 2 : 0, q, "");
}

void FilterCType(unsigned char value, char* text)
{
    static char const* const kTexts[] = {"LP", "BP", "HP", "BR"};
    List(kTexts, value, text);
}

void FilterCSlope(unsigned char value, char* text)
{
    Table2("12dB", "24dB", value, text);
}

// 20 Hz to 16 kHz, all in single precision.
void EqFreq(unsigned char value, char* text)
{
    float const f = std::exp(float(value) * std::log(800.0f) / 127.0f) * 20.0f;
    FloatToStrSci(f, text, "Hz");
}

// 100 Hz to 8 kHz, all in single precision; kilohertz divided in double.
void EqFreq100To8k(unsigned char value, char* text)
{
    float const f = std::exp(float(value) * std::log(80.0f) / 127.0f) * 100.0f;
    if (f < 1000.0f)
    {
        Print(text, "%.0f%s", double(f), "Hz");
    }
    else if (f < 10000.0f)
    {
        Print(text, "%.2fk%s", double(f) / 1000.0, "Hz");
    }
    else
    {
        Print(text, "%.1fk%s", double(f) / 1000.0, "Hz");
    }
}

// -18 to +18 dB; the top value counts as 128 so that the range is symmetric.
void EqGain(unsigned char value, char* text)
{
    int const x = value == 127 ? 128 : int(value);
    Print(text, "%.*f%s", 1, Single((x - 64) * 0.28125), "dB");
}

void EQParBW(unsigned char value, char* text)
{
    Print(text, "%.*f%s", 2, Single((128 - int(value)) * 0.015625), "Oct");
}

void LFOFreq(unsigned char rate, unsigned char range, char* text)
{
    int const r = rate;
    switch (range)
    {
    case 0:
    {
        double const x = Single(699.0506666667 / (r + 1));
        Print(text, "%.*f%s", x < 10.0 ? 2 : x < 100.0 ? 1 : 0, x, "s");
        break;
    }
    case 1:
        LfoFrequency(std::exp(r / 12.0 * double(std::log(2.0f))) * 0.0159, text);
        break;
    case 2:
        LfoFrequency(std::exp(r / 12.0 * double(std::log(2.0f))) * 0.2555, text);
        break;
    case 3:
    {
        int const tempo = r <= 31 ? r * 2 + 24 : r <= 96 ? r + 56 : r * 2 - 40;
        Print(text, "%d", tempo);
        break;
    }
    case 4:
        List(kSyncRatios, static_cast<unsigned char>(r >> 2), text);
        break;
    default:
        text[0] = 0;
        break;
    }
}

void LFOFreq1(unsigned char value, char* text)
{
    LFOFreq(value, 1, text);
}

void LfoKBT(unsigned char value, char* text)
{
    static char const* const kTexts[] = {"KBT Off", "KBT 25%", "KBT 50%", "KBT 75%", "KBT 100"};
    List(kTexts, value, text);
}

// 1 + floor(v x 12946198 / 2^24): 1 % to 98 %. Computed in 64 bits, which
// equals the synth's 32-bit arithmetic over the parameter's range and cannot
// overflow above it.
void LfoShape(unsigned char value, char* text)
{
    std::int64_t const n = (std::int64_t(value) * 12946198 + 16777216) >> 24;
    Print(text, "%d%s", int(n), "%");
}

// 100 Hz to 16 kHz, all in single precision.
void PhaserFreq(unsigned char value, char* text)
{
    float const f = std::exp(float(value) * std::log(160.0f) / 127.0f) * 100.0f;
    FloatToStrSci(f, text, "Hz");
}

// A cubic law reaching 8.78, 97.6 or 1568 Hz at the top of the three ranges;
// 2048383 is 127^3.
void BodeFreq(unsigned char shift, unsigned char range, char* text)
{
    static double const kTop[] = {8.78, 97.6, 1568.0};
    if (range >= 3)
    {
        text[0] = 0;
        return;
    }
    int const s = shift;
    double const f = Single(s * s * s * kTop[range] / 2048383);
    Print(text, "%.*f%s", f < 0.1 ? 3 : f < 10.0 ? 2 : f < 100.0 ? 1 : 0, f, "Hz");
}
} // namespace ParamText
