/*
 * Turns parameter values into texts for levels, gains, times, rates and choices. Computed texts
 * scale the value by a formula or a constant table and print it; choice texts go through the
 * bounded list lookups. End values often have a fixed text, either because the logarithm has no
 * finite result there or because the formula stops short of the round number. Where a unit is
 * appended, the number must be written first, since Append continues the text already in the
 * buffer. There is no changing state.
 */
#include "portable/Modules/ParamTextLevels.h"

#include "portable/Modules/ParamTextAmounts.h"
#include "portable/Modules/ParamTextCoefficients.h"
#include "portable/Modules/ParamTextFormat.h"

#include <cmath>
#include <cstddef>

using ParamTextDetail::Append;
using ParamTextDetail::Copy;
using ParamTextDetail::Print;

namespace
{
// N is deduced from the array, so the bound follows the list when entries are added or removed.
template <std::size_t N> void List(char const* const (&texts)[N], unsigned char value, char* text)
{
    Table(texts, int(N), value, text);
}

// A double rounded to single precision and widened back for printing.
double Single(double value)
{
    // The detour can move a value near a rounding boundary to the other side, so dropping it may
    // change the last digit shown.
    return double(float(value));
}

// The index is the category number; PatchCategory's limit of 16 must match the length.
char const* const kCategoryNames[16] = {
    "No Cat", "Acoustic", "Sequencer", "Bass",  "Classic", "Drum",     "Fantasy", "FX",
    "Lead",   "Organ",    "Pad",       "Piano", "Synth",   "Audio In", "User 1",  "User 2"};

// Portamento times in units of 1/8192 s.
std::uint16_t const kTimes[128] = {
    155,   164,   175,   186,   197,   210,   223,   237,   253,   269,   286,   305,   325,
    346,   369,   393,   419,   447,   477,   508,   542,   578,   616,   657,   701,   747,
    797,   849,   905,   964,   1026,  1092,  1162,  1235,  1313,  1394,  1480,  1569,  1663,
    1760,  1862,  1967,  2076,  2189,  2305,  2425,  2547,  2672,  2800,  2930,  3062,  3195,
    3330,  3466,  3602,  3739,  3876,  4013,  4149,  4286,  4421,  4556,  4690,  4824,  4957,
    5089,  5220,  5351,  5481,  5612,  5742,  5872,  6003,  6135,  6267,  6401,  6536,  6673,
    6813,  6955,  7099,  7247,  7399,  7555,  7715,  7881,  8051,  8228,  8411,  8601,  8799,
    9005,  9220,  9444,  9680,  9926,  10185, 10457, 10743, 11046, 11366, 11704, 12063, 12444,
    12851, 13284, 13748, 14245, 14779, 15355, 15978, 16653, 17387, 18190, 19070, 20039, 21113,
    22308, 23647, 25156, 26870, 28837, 31113, 33780, 36947, 40767, 45471, 51402};

// Vibrato rates 4.0 to 8.0 Hz in equal steps, 16.16 fixed point:
// round((4 + 4 v / 127) x 65536), which never falls on a half.
constexpr std::uint32_t VibratoRateDisp(unsigned char value)
{
    // 0x40000 is 4.0 in 16.16. Adding 63, half of 127 rounded down, before the division rounds to
    // nearest. Value 127 gives 0x80000, which is 8.0, and the product fits in 32 bits for any
    // byte.
    return 0x40000u + (0x40000u * value + 63u) / 127u;
}

// The decibel text of the levels: precision 1 below 10, else none.
void Decibels(double d, char const* unit, char* text)
{
    double const single = Single(d);
    // The test uses the signed number, so negative levels keep one decimal whatever their size:
    // -42.14 prints as -42.1.
    Print(text, "%.*f%s", single < 10.0 ? 1 : 0, single, unit);
}
} // namespace

namespace ParamText
{
// The mixer's level law: 0.01 x + 0.99 x^3.
void dB(unsigned char value, char* text)
{
    switch (value)
    {
    // The logarithm of 0 is minus infinity, so 0 needs its own text. Values 1, 2 and 127 have
    // fixed texts too, and the law applies from 3 to 126.
    case 0:
        Copy(text, "-oo");
        return;
    case 1:
        Copy(text, "-99.9");
        return;
    case 2:
        Copy(text, "-99.0");
        return;
    case 127:
        Copy(text, "-0");
        return;
    default:
        break;
    }
    double const x = value / 127.0;
    // The weights 0.01 and 0.99 add up to 1, so full scale is 0 dB. Value 64 gives x = 0.504 and y
    // = 0.1317, shown as -17.6.
    double const y = x * 0.01 + x * (x * 0.99 * x);
    Decibels(20.0 * std::log10(y), "", text);
}

void dBLin(unsigned char value, unsigned char levelMode, char* text)
{
    if (levelMode == 2)
    {
        dB(value, text);
    }
    else
    {
        From0to100(value, text);
    }
}

void VolumeDb(unsigned char value, char* text)
{
    // a is the attenuation as a positive number, and the minus sign comes from the format. It runs
    // from 18 x 16/3 - 18 = 78 at value 0, shown as -78 dB, to 0 at 127, shown as -0.0 dB. Values
    // must not exceed 127, or a turns negative.
    double const a = std::exp((127 - int(value)) * std::log(16.0 / 3.0) / 127) * 18.0 - 18.0;
    Print(text, a < 10.0 ? "-%.1f dB" : "-%.0f dB", a);
}

// 0.25 x 16^(v/128), with 4 exactly at the top.
void AmpGain(unsigned char value, char* text)
{
    // Value 64 gives 0.25 x 4, shown as x1.00. At 127 the formula would reach only 3.91, hence the
    // separate case.
    double const g = value == 127 ? 4.0 : std::exp(value * std::log(16.0) * 0.0078125) * 0.25;
    Print(text, "x%.2f", Single(g));
}

void AmpGainNew(unsigned char value, unsigned char ampType, char* text)
{
    if (value >= 128)
    {
        text[0] = 0;
        return;
    }
    // The factor is 2^-21, so a table entry of 2097152 is a gain of 1. The check above keeps the
    // index below 128.
    double const g = ampGainNew[value] * 4.76837158203125e-07;
    if (ampType == 0)
    {
        Print(text, "x%.2f", Single(g));
    }
    else if (g == 0.0)
    {
        Copy(text, "-oo");
    }
    else
    {
        Print(text, "%.*f%s", 1, Single(20.0 * std::log10(g)), "");
    }
}

void NoiseGateLevel(unsigned char value, char* text)
{
    if (value == 0)
    {
        Copy(text, "-oo");
        return;
    }
    if (value == 127)
    {
        Copy(text, "-0dB");
        return;
    }
    // Decibels starts the text and Append adds the unit, so the order matters. Value 64 gives
    // -6.0dB.
    Decibels(20.0 * std::log10(value / 127.0), "", text);
    Append(text, "dB");
}

void NoteVelScale(unsigned char value, char* text)
{
    if (value == 127)
    {
        Copy(text, "8.0dB");
    }
    else
    {
        // Each step is 1/8 dB around 64: 0 shows -8.0dB and 64 shows 0.0dB. The formula would give
        // 7.875 at 127, which is why that value has its own text.
        Print(text, "%.*f%s", 1, Single((int(value) - 64) * 8 * 0.015625), "dB");
    }
}

void LevMult(unsigned char mode, unsigned char level, char* text)
{
    if (mode != 0)
    {
        From0to100(level, text);
    }
    else if (level == 0)
    {
        Copy(text, "-127");
    }
    else if (level == 127)
    {
        Copy(text, "127");
    }
    else
    {
        // Level 64 shows 0 and each step counts 2. The formula would give -128 at 0 and 126 at
        // 127, so the fixed texts above make the range symmetrical.
        Print(text, "%d", 2 * int(level) - 128);
    }
}

void VocoderLevel(unsigned char value, char* text)
{
    From0to100(value, text);
}

void Pad(unsigned char value, char* text)
{
    Table3("0dB", "-6dB", "-12dB", value, text);
}

void DigitizerBits(unsigned char value, char* text)
{
    if (value == 12)
    {
        Copy(text, " Off");
    }
    else
    {
        Print(text, "%d", int(value) + 1);
    }
}

void ControlPedalGain(unsigned char value, char* text)
{
    // One plus value/64: 0 shows x1.00, 64 shows x2.00 and 127 shows x2.98.
    Print(text, "x%2.2f", double(float(value) * 0.015625f + 1.0f));
}

void PortamentoTime(unsigned char value, char* text)
{
    if (value >= 128)
    {
        text[0] = 0;
        return;
    }
    // The factor is 1/8192. The first entry, 155, gives 0.0189 s and shows 19m; the last, 51402,
    // shows 6.27s.
    float const t = float(kTimes[value]) * 0.0001220703125f;
    if (t >= 1.0f)
    {
        Print(text, "%.2fs", double(t));
    }
    else
    {
        Print(text, "%.0fm", double(t * 1000.0f));
    }
}

// 5.3 ms to 1354.7 ms, exponential; 255.60377358490567 is 1.3547 / 0.0053.
void Slide(unsigned char value, char* text)
{
    double const ms = std::exp(value / 127.0 * std::log(255.60377358490567)) * 0.0053 * 1000.0;
    Print(text, "%.*f%s", 0, Single(ms), "ms");
}

void VibratoRate(unsigned char value, char* text)
{
    if (value >= 128)
    {
        text[0] = 0;
        return;
    }
    // FloatToString must run first because Append adds to its text. Value 64 shows 6.02 Hz.
    FloatToString(text, VibratoRateDisp(value), 2);
    Append(text, " Hz");
}

void VibratoAmount(unsigned char value, char* text)
{
    Print(text, "%3d cnt", int(value));
}

void ClkGenSwing(unsigned char value, char* text)
{
    // 127 / 5.08 is 25, so the range is 50.0% to 75.0%.
    Print(text, "%.1f%%", double(float(value) / 5.08f + 50.0f));
}

void OscPhase(unsigned char value, char* text)
{
    // 128 steps make a full turn: 64 shows 180 and 127 shows 357, so 360 is not reached.
    Print(text, "%.0f", Single(value * 360 * 0.0078125));
}

// Splits the number into integer and fraction, rounds the fraction to k decimals in integer
// arithmetic, then prints both parts. The automatic choice is made twice: k comes from the integer
// before rounding, the format from the integer after it.
void FloatToString(char* text, std::uint32_t number, std::uint8_t digits)
{
    // 64-bit so that rounding the largest numbers cannot overflow.
    std::uint64_t integer = number >> 16;
    std::uint64_t const fraction = number & 0xFFFFu;
    int k = 0;
    switch (digits)
    {
    case 1:
    case 2:
    case 3:
        k = digits;
        break;
    default:
        k = integer <= 9 ? 3 : integer <= 99 ? 2 : integer <= 999 ? 1 : 0;
        break;
    }
    std::uint64_t rounded = 0;
    if (k == 0)
    {
        // Adding 32768, one half in 16.16, rounds to the nearest integer.
        integer = (std::uint64_t(number) + 32768u) >> 16;
    }
    else
    {
        std::uint64_t const scale = k == 1 ? 10 : k == 2 ? 100 : 1000;
        rounded = (fraction * scale + 32768u) >> 16;
        // A fraction that rounds up to a whole carries into the integer. With automatic digits
        // 9.9999 becomes 10 with fraction 0 and prints as 10.00; the zero fraction fits the new
        // format although k was 3.
        if (rounded >= scale)
        {
            rounded = 0;
            integer += 1;
        }
    }
    int const i = int(integer);
    unsigned const f = unsigned(rounded);
    switch (digits)
    {
    case 1:
        // The decimal is dropped only above 1000, so 1000 itself prints as 1000.0.
        if (i > 1000)
        {
            Print(text, "%d", i);
        }
        else
        {
            Print(text, "%d.%01u", i, f);
        }
        break;
    case 2:
        Print(text, "%d.%02u", i, f);
        break;
    case 3:
        Print(text, "%d.%03u", i, f);
        break;
    default:
        if (i <= 9)
        {
            Print(text, "%d.%03u", i, f);
        }
        else if (i <= 99)
        {
            Print(text, "%d.%02u", i, f);
        }
        else if (i <= 999)
        {
            Print(text, "%d.%u", i, f);
        }
        else
        {
            Print(text, "%d", i);
        }
        break;
    }
}

void PortamentoMode(unsigned char value, char* text)
{
    Table3("Off", "Normal", "Auto", value, text);
}

void VibratoSource(unsigned char value, char* text)
{
    Table3("Off", "Aftouch", "Wheel", value, text);
}

void BendOnOff(unsigned char value, char* text)
{
    Table2("Off", "On", value, text);
}

void ArpeggiatorRange(unsigned char value, char* text)
{
    static char const* const kTexts[] = {"1 Oct", "2 Oct", "3 Oct", "4 Oct"};
    List(kTexts, value, text);
}

void ArpeggiatorRate(unsigned char value, char* text)
{
    static char const* const kTexts[] = {"1/8", "1/8T", "1/16", "1/16T"};
    List(kTexts, value, text);
}

void ArpeggiatorMode(unsigned char value, char* text)
{
    static char const* const kTexts[] = {"Up", "Down", "Up/Down", "Rnd"};
    List(kTexts, value, text);
}

void MonoKeybPrio(unsigned char value, char* text)
{
    Table3("Last", "Low", "High", value, text);
}

void ModAmountMode(unsigned char value, char* text)
{
    Table2("m", "1-m", value, text);
}

void KeyQuantCaptureRange(unsigned char value, char* text)
{
    Table2("Closest", "Evenly", value, text);
}

void MIDIClockState(unsigned char value, char* text)
{
    Table2("Stop", "Run", value, text);
}

void MIDIClockKeyboardTrig(unsigned char value, char* text)
{
    Table2("Off", "On", value, text);
}

void BendRange(unsigned char value, char* text)
{
    Print(text, "%d semi", int(value) + 1);
}

void MIDIChannel(unsigned char value, char* text)
{
    // Values 0 to 15 show as channels 1 to 16, and 16 means no channel.
    if (value == 16)
    {
        Copy(text, "Off");
    }
    else
    {
        Print(text, "%d", int(value) + 1);
    }
}

char const* PatchCategory(int category)
{
    // The category is a signed int, so both ends are tested. The result is never null and points
    // to constant text that the caller must not change or free.
    if (category < 0 || category >= 16)
    {
        return "";
    }
    return kCategoryNames[category];
}
} // namespace ParamText
