/*
 * Computes the text of plain amounts from one byte, putting the value through a small integer or
 * floating-point formula and printing the result. Where the formula would miss the round number at
 * the end of a range, or where a position has a word of its own, a fixed text takes its place. The
 * functions with a dependency do no arithmetic themselves: they pick the unipolar or the bipolar
 * text and pass the value on.
 */
#include "portable/Modules/ParamTextAmounts.h"

#include "portable/Modules/ParamTextFormat.h"

using ParamTextDetail::Copy;
using ParamTextDetail::Print;

namespace
{
// The crossfade text of both directions: prefixes first and second side.
void Fade(unsigned char value, char const* first, char const* second, char* text)
{
    // Both sides count in steps of two away from the centre: 63 gives 2 and 1 gives 126 on the
    // first side, 65 gives 2 and 126 gives 124 on the second.
    int const v = value;
    if (v == 64)
    {
        Copy(text, "Mute");
    }
    else if (v == 0)
    {
        // The formula would give 128 here, so the end is pinned to 127.
        Print(text, "%s:127", first);
    }
    else if (v < 64)
    {
        Print(text, "%s:%d", first, (64 - v) * 2);
    }
    else if (v == 127)
    {
        // The formula would give 126 here; the fixed 127 makes both ends read alike.
        Print(text, "%s:127", second);
    }
    else
    {
        Print(text, "%s:%d", second, 2 * v - 128);
    }
}

// "%d" of v / 2 followed by ".5" for odd and ".0" for even values.
void HalfSteps(unsigned char value, char* text)
{
    int const v = value;
    Print(text, (v & 1) != 0 ? "%d.5" : "%d.0", v / 2);
}
} // namespace

namespace ParamText
{
void MIDIValue(unsigned char value, char* text)
{
    Print(text, "%d", int(value));
}

void Enum(unsigned char value, char* text)
{
    Print(text, "%d", int(value) + 1);
}

void Negative(unsigned char value, char* text)
{
    Print(text, "%d", -int(value));
}

void OffNum(unsigned char value, char* text)
{
    if (value == 0)
    {
        Copy(text, "Off");
    }
    else
    {
        Print(text, "%d", int(value));
    }
}

void SwitchCtrl(unsigned char value, char* text)
{
    Print(text, "%d", 4 * int(value));
}

void DXDetune(unsigned char value, char* text)
{
    Print(text, "%d", int(value) - 7);
}

void AmRm(unsigned char value, char* text)
{
    switch (value)
    {
    case 0:
        Copy(text, "None");
        break;
    case 64:
        Copy(text, "Am");
        break;
    case 127:
        Copy(text, "Rm");
        break;
    default:
        Print(text, "%d", int(value));
        break;
    }
}

// The quarter points are fixed texts without a decimal; the others are
// v x 100 / 128 in single precision, printed with one decimal.
void From0to100(unsigned char value, char* text)
{
    switch (value)
    {
    case 0:
        Copy(text, "0");
        break;
    case 32:
        Copy(text, "25");
        break;
    case 64:
        Copy(text, "50");
        break;
    case 96:
        Copy(text, "75");
        break;
    case 127:
        Copy(text, "100");
        break;
    default:
        // 0.0078125 is 1/128, so 1 gives 0.78125 and prints as 0.8. At 127 the formula would reach
        // only 99.2, hence the fixed text above.
        Print(text, "%.1f", double(float(int(value) * 100) * 0.0078125f));
        break;
    }
}

void From0to200Percent(unsigned char value, char* text)
{
    if (value == 127)
    {
        Copy(text, "200%");
    }
    else if (value % 16 == 0 && value <= 112)
    {
        // Sixteen steps are exactly 25 %, so these points print without a decimal: 48 gives 75%,
        // while 8 takes the branch below and gives 12.5%.
        Print(text, "%d%%", int(value) / 16 * 25);
    }
    else
    {
        Print(text, "%.1f%%", double(float(int(value) * 200) * 0.0078125f));
    }
}

void PulseWidth(unsigned char value, char* text)
{
    // Integer division truncates before the 1 is added, which keeps the range at 1 to 99: 0 gives
    // 1%, 64 gives 49 + 1 = 50%, 127 gives 98 + 1 = 99%.
    Print(text, "%d%%", int(value) * 99 / 128 + 1);
}

void PulseWidthHalf(unsigned char value, char* text)
{
    Print(text, "%.0f%c", int(value) * 49 / 127.0 + 50.0, '%');
}

void RndStep(unsigned char value, char* text)
{
    // Truncates, so 126 still reads 99% and 100% first appears at 127.
    Print(text, "%d%c", int(value) * 100 / 127, '%');
}

void RndDistribution(unsigned char value, char* text)
{
    RndStep(value, text);
}

void RndDensity(unsigned char value, char* text)
{
    RndStep(value, text);
}

void UniPol(unsigned char value, char* text)
{
    if (value == 127)
    {
        // Half of 127 would read 63.5; the top is shown as a full 64.0 instead.
        Copy(text, "64.0");
    }
    else
    {
        HalfSteps(value, text);
    }
}

// A trailing point stands for one half.
void UniPolCompact(unsigned char value, char* text)
{
    int const v = value;
    if (v == 127)
    {
        Copy(text, "64");
    }
    else
    {
        Print(text, (v & 1) != 0 ? "%d." : "%d", v / 2);
    }
}

void UniPolShort(unsigned char value, char* text)
{
    Print(text, "%d", value == 63 ? 64 : int(value));
}

void BiPol(unsigned char value, char* text)
{
    // The top is raised from 63 to 64 to mirror the -64 at value 0. Sym does not do this and ends
    // at +63.
    Print(text, "%d", value == 127 ? 64 : int(value) - 64);
}

void Sym(unsigned char value, char* text)
{
    int const v = value;
    Print(text, v > 64 ? "+%d" : "%d", v - 64);
}

void BiUniPol(unsigned char value, unsigned char dependency, char* text)
{
    if (dependency != 0)
    {
        UniPol(value, text);
    }
    else
    {
        BiPol(value, text);
    }
}

void BiUniPolCompact(unsigned char value, unsigned char dependency, char* text)
{
    if (dependency != 0)
    {
        UniPolCompact(value, text);
    }
    else
    {
        BiPol(value, text);
    }
}

void MultiEnvBiUni(unsigned char value, unsigned char dependency, char* text)
{
    if (dependency <= 3)
    {
        UniPol(value, text);
    }
    else
    {
        BiPol(value, text);
    }
}

// floor(v x 360 / 128 - 180) in 16.16 fixed point; the shift of a negative
// number floors toward minus infinity.
void Phase(unsigned char value, char* text)
{
    // 184320 is 360/128 and 11796480 is 180, both times 65536. Value 1 comes to -177.19 and so
    // prints -178, not -177.
    Print(text, "%d", (int(value) * 184320 - 11796480) >> 16);
}

void LFOPhase(unsigned char value, char* text)
{
    Print(text, "%.0f", double(float(int(value) * 360 * 0.0078125)));
}

void PartialGen(unsigned char value, char* text)
{
    // Halving gives neighbouring values the same number; the star tells the upper half of the
    // range apart, as 64 prints 32 and 65 prints 32*.
    Print(text, "\xB1%d%s", int(value) / 2, value > 64 ? "*" : "");
}

void Fade2to1(unsigned char value, char* text)
{
    Fade(value, "I1", "I2", text);
}

void Fade1to2(unsigned char value, char* text)
{
    Fade(value, "O1", "O2", text);
}

void CompressorThreshold(unsigned char value, char* text)
{
    if (value == 42)
    {
        Copy(text, " Off");
    }
    else
    {
        CompressorLevel(value, text);
    }
}

void CompressorLevel(unsigned char value, char* text)
{
    Print(text, "%3ddB", int(value) - 30);
}

// The ratio in tenths: 1.0 to 9.5 for values up to 34, then the same sequence
// ten times larger.
void CompressorRatio(unsigned char value, char* text)
{
    int x = value;
    int scale = 1;
    if (value > 34)
    {
        x = value - 35;
        scale = 10;
    }
    int r = 0;
    // The step widens from 0.1 to 0.2 to 0.5 and the pieces join without a gap: 9 gives 19, 10
    // gives 20, 24 gives 48, 25 gives 50. Value 35 restarts at x = 0 with scale 10 and prints
    // 10:1.
    if (x <= 9)
    {
        r = x + 10;
    }
    else if (x <= 24)
    {
        r = 2 * x;
    }
    else
    {
        r = 5 * x - 75;
    }
    r *= scale;
    if (r <= 99)
    {
        Print(text, "%d.%d:1", r / 10, r % 10);
    }
    else
    {
        Print(text, " %2d:1", r / 10);
    }
}
} // namespace ParamText
