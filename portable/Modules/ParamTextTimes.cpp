/*
 * Turns parameter values into short time texts in the caller's buffer. Some functions look the
 * text up by value; the others compute a time from a formula or a coefficient list and choose unit
 * and decimals by its size. The delay functions differ in range list, time mode and an optional
 * division by 8, and share one helper. The functions keep no state of their own between calls, so
 * they may be called in any order.
 */
#include "portable/Modules/ParamTextTimes.h"

#include "portable/Modules/ParamTextCoefficients.h"
#include "portable/Modules/ParamTextFormat.h"

#include <cmath>
#include <cstddef>

using ParamTextDetail::Append;
using ParamTextDetail::Copy;
using ParamTextDetail::Print;

namespace
{
// Takes the length from the array type, so the bound passed to Table follows the list when entries
// are added or removed.
template <std::size_t N> void List(char const* const (&texts)[N], unsigned char value, char* text)
{
    Table(texts, int(N), value, text);
}

// 2^-23: the coefficient lists hold 2^23 for 1.0.
constexpr double kFixedOne = 1.1920928955078125e-07;

// Five-character texts, one per value.
char const* const kEnvelopeTimes[128] = {
    " 0.5m", " 0.6m", " 0.7m", " 0.9m", " 1.1m", " 1.3m", " 1.5m", " 1.8m", " 2.1m", " 2.5m",
    " 3.0m", " 3.5m", " 4.0m", " 4.7m", " 5.5m", " 6.3m", " 7.3m", " 8.4m", " 9.7m", "11.1m",
    "12.7m", "14.5m", "16.5m", "18.7m", "21.2m", "24.0m", "27.1m", "30.6m", "34.4m", "38.7m",
    "43.4m", "48.6m", "54.3m", "60.6m", "67.6m", "75.2m", "83.6m", "92.8m", " 103m", " 114m",
    " 126m", " 139m", " 153m", " 169m", " 186m", " 204m", " 224m", " 246m", " 269m", " 295m",
    " 322m", " 352m", " 384m", " 419m", " 456m", " 496m", " 540m", " 586m", " 636m", " 690m",
    " 748m", " 810m", " 876m", " 947m", "1.02s", "1.10s", "1.19s", "1.28s", "1.38s", "1.49s",
    "1.60s", "1.72s", "1.85s", "1.99s", "2.13s", "2.28s", "2.45s", "2.62s", "2.81s", "3.00s",
    "3.21s", "3.43s", "3.66s", "3.91s", "4.17s", "4.45s", "4.74s", "5.05s", "5.37s", "5.72s",
    "6.08s", "6.47s", "6.87s", "7.30s", "7.75s", "8.22s", "8.72s", "9.25s", "9.80s", "10.4s",
    "11.0s", "11.6s", "12.3s", "13.0s", "13.8s", "14.6s", "15.4s", "16.2s", "17.1s", "18.1s",
    "19.1s", "20.1s", "21.2s", "22.4s", "23.5s", "24.8s", "26.1s", "27.5s", "28.9s", "30.4s",
    "32.0s", "33.6s", "35.3s", "37.1s", "38.9s", "40.9s", "42.9s", "45.0s"};

char const* const kNoiseGateAttackTimes[128] = {
    " 0.2m", " 0.3m", " 0.4m", " 0.5m", " 0.6m", " 0.8m", " 0.9m", " 1.0m", " 1.2m", " 1.4m",
    " 1.6m", " 1.7m", " 2.0m", " 2.2m", " 2.4m", " 2.6m", " 2.9m", " 3.1m", " 3.4m", " 3.7m",
    " 4.0m", " 4.3m", " 4.6m", " 4.9m", " 5.3m", " 5.6m", " 6.0m", " 6.3m", " 6.7m", " 7.1m",
    " 7.5m", " 7.9m", " 8.4m", " 8.8m", " 9.3m", " 9.7m", "10.2m", "10.7m", "11.2m", "11.7m",
    "12.2m", "12.7m", "13.3m", "13.8m", "14.4m", "14.9m", "15.5m", "16.1m", "16.7m", "17.4m",
    "18.0m", "18.6m", "19.3m", "19.9m", "20.6m", "21.3m", "22.0m", "22.7m", "23.4m", "24.1m",
    "24.9m", "25.6m", "26.4m", "27.2m", "28.0m", "28.8m", "29.6m", "30.4m", "31.2m", "32.1m",
    "32.9m", "33.8m", "34.6m", "35.5m", "36.4m", "37.3m", "38.3m", "39.2m", "40.1m", "41.1m",
    "42.0m", "43.0m", "44.0m", "45.0m", "46.0m", "47.0m", "48.1m", "49.1m", "50.2m", "51.2m",
    "52.3m", "53.4m", "54.5m", "55.6m", "56.7m", "57.9m", "59.0m", "60.2m", "61.3m", "62.5m",
    "63.7m", "64.9m", "66.1m", "67.3m", "68.6m", "69.8m", "71.1m", "72.3m", "73.6m", "74.9m",
    "76.2m", "77.5m", "78.8m", "80.2m", "81.5m", "82.9m", "84.2m", "85.6m", "87.0m", "88.4m",
    "89.8m", "91.2m", "92.7m", "94.1m", "95.6m", "97.0m", "98.5m", " 100m"};

// Clock-synchronised note values of the delays, selected by value / 4.
char const* const kSync[32] = {"1/64T", "1/64", "1/32T", "1/64D", "1/32",  "1/16T", "1/32D", "1/16",
                               "1/16",  "1/8T", "1/8T",  "1/16D", "1/16D", "1/8",   "1/8",   "1/4T",
                               "1/4T",  "1/8D", "1/8D",  "1/4",   "1/4",   "1/2T",  "1/2T",  "1/4D",
                               "1/4D",  "1/2",  "1/2",   "1/1T",  "1/2D",  "1/1",   "1/1D",  "2/1"};

// Samples at 96 kHz per value step, by the delay's range selector.
int const kTapRange[] = {4, 19, 76, 378, 756, 1512, 2041};
// The last four entries of the tap list, so range 0 here equals range 3 there. At value 127 the
// ends are 127 x 378 + 1 = 48007 samples, about 500 ms, and 127 x 2041 + 1 = 259208 samples, about
// 2.7 s.
int const kFxRange[] = {378, 756, 1512, 2041};
// The longest time here is 127 x 1021 + 1 = 129668 samples, shown as 1.351s.
int const kStereoRange[] = {378, 756, 1021};

// Glide rates of the values 115 to 127 in rate mode.
char const* const kGlideRates[13] = {"12.0s", "12.3s", "12.7s", "13.1s", "13.7s", "14.9s", "16.4",
                                     "18.3s", "19.3s", "20.5s", "21.5s", "22.5s", "23.5s"};

// The five-character time of the compressor lists, from milliseconds.
void FiveCharacterTime(double ms, char* text)
{
    // The limits must be tested in rising order, since each branch relies on the ones before it.
    // Decimals drop as the whole part grows: 5.3 ms gives 5.30m and 53 ms gives 53.0m.
    if (ms < 10.0)
    {
        Print(text, "%.2fm", ms);
    }
    else if (ms < 100.0)
    {
        Print(text, "%.1fm", ms);
    }
    else if (ms < 1000.0)
    {
        // The width of 4 pads three digits with a leading space, so 125 ms keeps the fifth
        // character.
        Print(text, "%4.0fm", ms);
    }
    else if (ms < 10000.0)
    {
        Print(text, "%.2fs", ms / 1000.0);
    }
    else
    {
        Print(text, "%.1fs", ms / 1000.0);
    }
}

// The delay text shared by the four delay functions. steps is the range list of
// the function; eighth divides the time by 8.
template <std::size_t N>
void Delay(unsigned char value, unsigned char timeMode, unsigned char range, int const (&steps)[N],
           bool eighth, char* text)
{
    if (timeMode == 1)
    {
        // Four neighbouring values share a note: 0 to 3 give 1/64T, 124 to 127 give 2/1. The range
        // is neither used nor checked in this mode.
        List(kSync, static_cast<unsigned char>(value / 4), text);
        return;
    }
    // Must come before steps[range] is read, as nothing else bounds the index.
    if (timeMode != 0 || range >= N)
    {
        text[0] = 0;
        return;
    }
    // The added 1 makes value 0 one sample long instead of zero: 1 / 96000 s prints as 0.01m.
    double x = double(value) * steps[range] + 1.0;
    if (eighth)
    {
        // Divides the added sample too: value 127 in tap range 6 gives 259208 / 8 = 32401 samples,
        // shown as 338m.
        x = x * 0.125;
    }
    double const t = x / 96000.0;
    // The limits are in seconds, while the first three texts are in milliseconds.
    if (t < 0.01)
    {
        Print(text, "%.2fm", t * 1000.0);
    }
    else if (t < 0.1)
    {
        Print(text, "%.1fm", t * 1000.0);
    }
    else if (t < 1.0)
    {
        Print(text, "%.0fm", t * 1000.0);
    }
    else
    {
        Print(text, "%.3fs", t);
    }
}
} // namespace

namespace ParamText
{
void EnvelopeTime(unsigned char value, char* text)
{
    List(kEnvelopeTimes, value, text);
}

void NoiseGateAtkTime(unsigned char value, char* text)
{
    List(kNoiseGateAttackTimes, value, text);
}

// "Fast", then 0.5 ms x 2^(i/12).
void CompressorAttack(unsigned char value, char* text)
{
    // The formula would give 0.5 ms here; the first computed text belongs to value 1, about 0.53
    // ms.
    if (value == 0)
    {
        Copy(text, "Fast");
    }
    else if (value < 128)
    {
        // Twelve values double the time: 12 gives 1.00m, and 127 about 767 ms.
        FiveCharacterTime(0.5 * std::pow(2.0, value / 12.0), text);
    }
    else
    {
        text[0] = 0;
    }
}

// 125 ms x 2^(i/20).
void CompressorRelease(unsigned char value, char* text)
{
    if (value < 128)
    {
        // Twenty values double the time: 60 gives 125 x 8 = 1000 ms, which already prints as
        // 1.00s, and 127 gives 10.2s.
        FiveCharacterTime(125.0 * std::pow(2.0, value / 20.0), text);
    }
    else
    {
        text[0] = 0;
    }
}

void DelayTime(unsigned char value, char* text)
{
    FloatToStrSci(float(value * 2.5 / 127.0), text, "s");
}

void ReverbTime(unsigned char value, unsigned char dependency, char* text)
{
    // The dependency sets the time reached at value 127: 0 gives 3 s, 3 gives 12 s.
    float const seconds = float(3 * int(dependency) + 3) * float(value) / 127.0f;
    FloatToStrSci(seconds, text, "s");
}

// 1/(1000 pi) s to 1/pi s, exponential.
void Smooth(unsigned char value, char* text)
{
    // exp(x ln 1000) is 1000 to the power x, so value 0 gives about 0.318 ms and 127 about 318 ms.
    double const seconds = std::exp(value / 127.0 * std::log(1000.0)) * 0.0003183098861837907;
    FloatToStrSci(float(seconds), text, "s");
}

void DelayTime2(unsigned char value, unsigned char range, char* text)
{
    // With the time mode fixed at 0, a note value is never shown.
    DelayTimeTap(value, 0, range, text);
}

void DelayTimeTap(unsigned char value, unsigned char timeMode, unsigned char range, char* text)
{
    Delay(value, timeMode, range, kTapRange, false, text);
}

void DelayTimeTap8(unsigned char value, unsigned char range, char* text)
{
    Delay(value, 0, range, kTapRange, true, text);
}

void DelayTimeFx(unsigned char value, unsigned char timeMode, unsigned char range, char* text)
{
    Delay(value, timeMode, range, kFxRange, false, text);
}

void DelayTimeStereo(unsigned char value, unsigned char timeMode, unsigned char range, char* text)
{
    Delay(value, timeMode, range, kStereoRange, false, text);
}

// The pulse time of the logic modules: a per-sample coefficient raised to the
// power 100 by the synth's own multiplication chain, so that the text rounds
// exactly as the synth computes.
void LogicTime(unsigned char value, unsigned char range, char* text)
{
    double const a = 0.933269244944 - 0.000643966018031 * value;
    double const a2 = a * a;
    double const a4 = a2 * a2;
    double const a8 = a4 * a4;
    double const a16 = a8 * a8;
    double const a17 = a * a16;
    // The exponents add up as 8 + 17 = 25, then double twice to 100. Regrouping the products can
    // change the last bits and so a rounded digit.
    double const a25 = a8 * a17;
    double const a50 = a25 * a25;
    double const a100 = a50 * a50;
    // The reciprocal is a number of samples at 96 kHz: value 0 gives about 998 samples, or 10.4
    // ms.
    double const t = 1.0 / (a100 * 96000.0);
    // t is in seconds, so the factor 1000 is the plain conversion to milliseconds; ranges 0 and 1
    // show a hundredth and a tenth of that time.
    double const ms = range == 0 ? t * 10.0 : range == 1 ? t * 100.0 : t * 1000.0;
    if (ms < 10.0)
    {
        Print(text, "%.2fm", ms);
    }
    else if (ms < 100.0)
    {
        Print(text, "%.1fm", ms + 0.005);
    }
    else if (ms < 999.9)
    {
        Print(text, "%.0fm", ms + 0.05);
    }
    else if (ms < 10000.0)
    {
        // The 5 ms are half of the last digit shown, which moves the text upwards: 1231 ms prints
        // as 1.24s.
        Print(text, "%.2fs", (ms + 5.0) / 1000.0);
    }
    else
    {
        Print(text, "%.1fs", (ms + 50.0) / 1000.0);
    }
}

// Times to fall by 40 dB, recomputed from the synth's one-pole coefficients.
void EnvFollowerAttack(unsigned char value, char* text)
{
    if (value == 0)
    {
        Copy(text, "Fast");
    }
    else if (value < 128)
    {
        // 1 - a is the share of the distance left after one sample, so the quotient of logarithms
        // counts the samples until 1 % is left. For a = 0.01 that is about 458 samples, or 4.8 ms.
        double const a = envFollowAttack[value] * kFixedOne;
        FloatToStrTime(float(std::log10(0.01) / std::log10(1.0 - a) / 96000.0), text, "s");
    }
    else
    {
        text[0] = 0;
    }
}

void EnvFollowerRelease(unsigned char value, char* text)
{
    if (value < 128)
    {
        double const r = envFollowRelease[value] * kFixedOne;
        FloatToStrTime(float(std::log10(0.01) / std::log10(1.0 - r) / 96000.0), text, "s");
    }
    else
    {
        text[0] = 0;
    }
}

void NoiseGateRelTime(unsigned char value, char* text)
{
    if (value < 128)
    {
        // This list holds the factor that remains, so it is not subtracted from 1, and it applies
        // 24000 times a second: m = 0.99 gives about 458 steps, or 19.1 ms.
        double const m = noiseGateRelMult[value] * kFixedOne;
        FloatToStrTime(float(std::log10(0.01) / std::log10(m) / 24000.0), text, "s");
    }
    else
    {
        text[0] = 0;
    }
}

void GlideTimeRate(unsigned char value, unsigned char shape, char* text)
{
    // Bounds the list index for both shapes and leaves shape 1 as the only case after the branch
    // for 0.
    if (value >= 128 || shape > 1)
    {
        text[0] = 0;
        return;
    }
    if (shape == 0)
    {
        // Twice the stored factor less 1.0: a stored 0.995 becomes 0.99. The result must lie
        // between 0 and 1 for the logarithm below to give a positive time.
        double const m = (2.0 * envDcyMult[value] - 8388608.0) * kFixedOne;
        double const t = std::log(0.01) / (std::log(m) * 24000.0);
        FloatToStrTimeShort(float(t), text, "s");
        return;
    }
    if (value <= 114)
    {
        int const steps = 1500 * envLinAdd[value];
        // Dividing as double keeps the fraction: a list entry of 100 gives 245760 / 150000, about
        // 1.64 s per octave.
        FloatToStrTimeShort(float(245760 / double(steps)), text, "s");
    }
    else
    {
        // Value 115 takes entry 0 and 127 entry 12, the last one.
        Copy(text, kGlideRates[value - 115]);
    }
    // Extends the text that either branch has finished, so it must stay after both.
    Append(text, "/oct");
}
} // namespace ParamText
