/*
 * Maps the number of a switch or selector position to a fixed word. Each function holds only its
 * own words, and their order is the meaning of the parameter values; the choice itself is left to
 * Table2, Table3 or, through List, to Table. Reordering or inserting an entry therefore relabels
 * existing values without any compile error. Lists that look alike often number the same word
 * differently, so they cannot be swapped or merged on sight.
 */
#include "portable/Modules/ParamTextEnumerated.h"

#include "portable/Modules/ParamTextFormat.h"

namespace
{
// N is deduced from the array itself, so the count handed to Table always matches the list, and
// adding an entry extends the accepted range with no second place to update.
template <int N> void List(char const* const (&texts)[N], unsigned char value, char* text)
{
    Table(texts, N, value, text);
}
} // namespace

namespace ParamText
{
// A const object at namespace scope would normally be private to its source file; the extern
// declaration in the header gives this one external linkage, so the include must stay.
char const* const gKnobText = "Knob";

void OnOff(unsigned char value, char* text)
{
    Table2("Off", "On", value, text);
}

void Emphasis(unsigned char value, char* text)
{
    Table2("Off", "On", value, text);
}

void OffOnOn(unsigned char value, char* text)
{
    Table3("Off", "On", "On", value, text);
}

void InactiveActive(unsigned char value, char* text)
{
    Table2("Inact", "Active", value, text);
}

void Mute(unsigned char value, char* text)
{
    Table2("Muted", "Active", value, text);
}

void Bypass(unsigned char value, char* text)
{
    Table2("Bypass", "Active", value, text);
}

void Mono(unsigned char value, char* text)
{
    Table2("Poly", "Mono", value, text);
}

// Zero is the upright state, so the value reads as an inversion flag.
void Flip(unsigned char value, char* text)
{
    Table2("Normal", "Inverted", value, text);
}

void GainCompensation(unsigned char value, char* text)
{
    Table2("GC Off", "GC On", value, text);
}

void GCOnOff(unsigned char value, char* text)
{
    Table2("GC Off", "GC On", value, text);
}

void EnvReset(unsigned char value, char* text)
{
    Table2("Normal", "Reset", value, text);
}

void EnvADRSust(unsigned char value, char* text)
{
    Table2("AD", "AR", value, text);
}

void Loop(unsigned char value, char* text)
{
    Table2("1-Cycle", "Loop", value, text);
}

void Rec(unsigned char value, char* text)
{
    Table2("Off", "Rec On", value, text);
}

void KBTOnOff(unsigned char value, char* text)
{
    Table2("KBT Off", "KBT On", value, text);
}

void FmKBT(unsigned char value, char* text)
{
    Table2("FM Lin", "FM Trk", value, text);
}

void OscWaveSine(unsigned char value, char* text)
{
    Table2("Off", "Sine", value, text);
}

void Polarity(unsigned char value, char* text)
{
    Table2("Bipol", "Unipol", value, text);
}

void PosNeg(unsigned char value, char* text)
{
    Table2("Pos", "Neg", value, text);
}

void TrigGate(unsigned char value, char* text)
{
    Table2("Trig", "Gate", value, text);
}

// Zero reads Go and 1 reads Stop, so the value works as a stop flag rather than a run flag.
void GoStop(unsigned char value, char* text)
{
    Table2("Go", "Stop", value, text);
}

// The entries run from low to high, against the order in the function's name: 0 is Low.
void HiLo(unsigned char value, char* text)
{
    Table2("Low", "High", value, text);
}

void ClipSym(unsigned char value, char* text)
{
    Table2("Asym", "Sym", value, text);
}

// Holds the same words as ClipSym in a list of its own, so a change of wording here does not reach
// the other.
void OverDriveSym(unsigned char value, char* text)
{
    Table2("Asym", "Sym", value, text);
}

void VocoderMon(unsigned char value, char* text)
{
    Table2("Active", "Monitor", value, text);
}

void AmpType(unsigned char value, char* text)
{
    Table2("Lin", "dB", value, text);
}

// Lin is 1 here but 0 in AmpType, so the two are not interchangeable.
void LogLin(unsigned char value, char* text)
{
    Table2("Log", "Lin", value, text);
}

void PortamentoType(unsigned char value, char* text)
{
    Table2("C-Rate", "C-Time", value, text);
}

void PhaserType(unsigned char value, char* text)
{
    Table2("Type I", "Type II", value, text);
}

void PTrackAlgorithm(unsigned char value, char* text)
{
    Table2("Normal", "HiPitch", value, text);
}

void MIDIFilter(unsigned char value, char* text)
{
    Table2("Notes", "Note+CC", value, text);
}

void MIDIEcho(unsigned char value, char* text)
{
    Table2("EchoOff", "EchoOn", value, text);
}

void DXTuneMode(unsigned char value, char* text)
{
    Table2("Ratio", "Fixed", value, text);
}

void DelayTimeMode(unsigned char value, char* text)
{
    Table2("Time", "ClkSync", value, text);
}

void dB_6_12(unsigned char value, char* text)
{
    Table2("6dB", "12dB", value, text);
}

void dB_12_24(unsigned char value, char* text)
{
    Table2("12dB", "24dB", value, text);
}

void EnvADDSRSusPlace(unsigned char value, char* text)
{
    Table2("L1", "L2", value, text);
}

void OscWaveFull(unsigned char value, char* text)
{
    // The static array of literals exists once and is never written, so the function needs no
    // allocation and concurrent calls can share it. The same holds for the other lists below.
    static char const* const kTexts[] = {"Sqr", "Saw", "Tri", "Sine"};
    List(kTexts, value, text);
}

void OscAWave(unsigned char value, char* text)
{
    // Sine is 0 here and 3 in OscWaveFull, so a wave number means nothing without its function.
    // Values 3 to 5 are all square entries that differ in the number after the name.
    static char const* const kTexts[] = {"Sine", "Tri", "Saw", "Sqr50", "Sqr25", "Sqr10"};
    List(kTexts, value, text);
}

void OscBWave(unsigned char value, char* text)
{
    static char const* const kTexts[] = {"Sine", "Tri", "Saw", "Sqr", "DualSaw"};
    List(kTexts, value, text);
}

void OscSinShpWave(unsigned char value, char* text)
{
    static char const* const kTexts[] = {"Sine1", "Sine2", "Sine3", "Sine4", "TriSaw", "Pulse"};
    List(kTexts, value, text);
}

void FmType(unsigned char value, char* text)
{
    Table3("FM A", "FM B", "FM C", value, text);
}

void OscTuneMode(unsigned char value, char* text)
{
    static char const* const kTexts[] = {"Semi", "Freq", "Factor", "Partial", "Sub"};
    List(kTexts, value, text);
}

void LFOWaveFull(unsigned char value, char* text)
{
    // SawN sits between Saw and Sqr, which moves Sqr to 4; in LfoAWave and LfoBWave it is 3.
    static char const* const kTexts[] = {"Sine", "Tri", "Saw", "SawN", "Sqr"};
    List(kTexts, value, text);
}

void LfoAWave(unsigned char value, char* text)
{
    static char const* const kTexts[] = {"Sine", "Tri", "Saw", "Sqr", "RndStep", "Rnd"};
    List(kTexts, value, text);
}

void LfoBWave(unsigned char value, char* text)
{
    static char const* const kTexts[] = {"Sine", "Tri", "Saw", "Sqr"};
    List(kTexts, value, text);
}

void LfoCWave(unsigned char value, char* text)
{
    static char const* const kTexts[] = {"Sine", "CosBell", "TriBell", "Saw2Tri", "Sqr2Tri", "Sqr"};
    List(kTexts, value, text);
}

void LFORange(unsigned char value, char* text)
{
    // The order matches the range numbers that LFOFreq switches on: 0 prints a period, 1 and 2 a
    // frequency, 3 a tempo and 4 a note length. Change one only together with the other.
    static char const* const kTexts[] = {"Sub", "Lo", "Hi", "BPM", "ClkSync"};
    List(kTexts, value, text);
}

void ClkGenSync(unsigned char value, char* text)
{
    // Entry i is 2 to the power i, so 3 reads 8 and 5 reads 32.
    static char const* const kTexts[] = {"1", "2", "4", "8", "16", "32"};
    List(kTexts, value, text);
}

void EnvAttackType(unsigned char value, char* text)
{
    // Lin keeps number 1 as in LogLin, but Log is 2 here and 0 there.
    Table3("Exp", "Lin", "Log", value, text);
}

void EnvAttackDecayShape(unsigned char value, char* text)
{
    static char const* const kTexts[] = {"LogExp", "LinExp", "ExpExp", "LinLin"};
    List(kTexts, value, text);
}

void EnvMultiType(unsigned char value, char* text)
{
    Table3("Bipolar", "Uni/Exp", "Uni/Lin", value, text);
}

void EnvMultiSusPlace(unsigned char value, char* text)
{
    // Three numbered levels come first, shown one higher than their value, and 3 is the separate
    // entry Trg.
    static char const* const kTexts[] = {"L1", "L2", "L3", "Trg"};
    List(kTexts, value, text);
}

void FltVariant(unsigned char value, char* text)
{
    Table3("Notch", "Peak", "Deep", value, text);
}

void FilterCdB(unsigned char value, char* text)
{
    Table3("12dB", "18dB", "24dB", value, text);
}

void FltKBT(unsigned char value, char* text)
{
    // The last entry leaves out the percent sign, which keeps it at seven characters like the
    // others. LfoKBT has its own copy of these words, so a change of wording has to be made in
    // both.
    static char const* const kTexts[] = {"KBT Off", "KBT 25%", "KBT 50%", "KBT 75%", "KBT 100"};
    List(kTexts, value, text);
}

void DrumFilterType(unsigned char value, char* text)
{
    Table3("LP", "BP", "HP", value, text);
}

void EqFreqHi(unsigned char value, char* text)
{
    // These are fixed words; no frequency is computed from the value as EqFreq does.
    Table3("6 kHz", "8 kHz", "12 kHz", value, text);
}

void EqFreqLo(unsigned char value, char* text)
{
    Table3("80 Hz", "110 Hz", "160 Hz", value, text);
}

void Vowels(unsigned char value, char* text)
{
    static char const* const kTexts[] = {"A", "E", "I", "O", "U", "Y", "AA", "AE", "OE"};
    List(kTexts, value, text);
}

void DiodeModes(unsigned char value, char* text)
{
    // The low bit picks the sign and the next bit half or full: 2 is binary 10 and reads FullPos.
    static char const* const kTexts[] = {"HalfPos", "HalfNeg", "FullPos", "FullNeg"};
    List(kTexts, value, text);
}

void ShaperModes(unsigned char value, char* text)
{
    // The entries run from the strongest inverted to the strongest upright one, so 3 - value names
    // the same factor with the other sign.
    static char const* const kTexts[] = {"Inv x3", "Inv x2", "x2", "x3"};
    List(kTexts, value, text);
}

void ShapeExpCurve(unsigned char value, char* text)
{
    // The number shown is value + 2.
    static char const* const kTexts[] = {"x2", "x3", "x4", "x5"};
    List(kTexts, value, text);
}

void OverDriveType(unsigned char value, char* text)
{
    static char const* const kTexts[] = {"Soft", "Hard", "Fat", "Heavy"};
    List(kTexts, value, text);
}

void DXCurve(unsigned char value, char* text)
{
    // The list is a mirror: 3 - value keeps the curve and changes the sign, as with 1 for -Exp and
    // 2 for +Exp.
    static char const* const kTexts[] = {"-Lin", "-Exp", "+Exp", "+Lin"};
    List(kTexts, value, text);
}

void ReverbType(unsigned char value, char* text)
{
    static char const* const kTexts[] = {"Room", "Hall", "Plate", "Gate"};
    List(kTexts, value, text);
}

void PitchShiftDelay(unsigned char value, char* text)
{
    // Each entry doubles the one before it, from 12.5 at 0 to 100 at 3.
    static char const* const kTexts[] = {"12.5m", "25m", "50m", "100m"};
    List(kTexts, value, text);
}

void LevelShift(unsigned char value, char* text)
{
    // An odd value is the inverted form of the even value before it. 6 and 7 repeat the words of 4
    // and 5, so the value cannot be recovered from the text.
    static char const* const kTexts[] = {"Pos", "PosInv", "Neg", "NegInv",
                                         "Bip", "BipInv", "Bip", "BipInv"};
    List(kTexts, value, text);
}

void RndLevelShift(unsigned char value, char* text)
{
    Table3("Bip", "Pos", "Neg", value, text);
}

void SignalType(unsigned char value, char* text)
{
    Table3("Bipol", "Pos", "Neg", value, text);
}

void ExpLin(unsigned char value, char* text)
{
    Table3("Exp", "Lin", "dB", value, text);
}

void XFade(unsigned char value, char* text)
{
    // The steps are uneven: there is no 75%, and 3 goes straight to 100%.
    static char const* const kTexts[] = {"Off", "25%", "50%", "100%"};
    List(kTexts, value, text);
}

void dB_0_6_12(unsigned char value, char* text)
{
    Table3("0dB", "-6dB", "-12dB", value, text);
}

void InputPad(unsigned char value, char* text)
{
    // The level falls by 6 dB per step from +6, so 1 is the neutral position and not 0. The
    // leading blank of the 0 dB entry stands where the others have their sign.
    static char const* const kTexts[] = {"+6 dB", " 0 dB", "-6dB", "-12dB"};
    List(kTexts, value, text);
}

void OutPad(unsigned char value, char* text)
{
    static char const* const kTexts[] = {" 0 dB", "+6 dB", "+12dB", "+18dB"};
    List(kTexts, value, text);
}

void OutBusBDest(unsigned char value, char* text)
{
    Table3("1/2", "3/4", "CVA", value, text);
}

void Out2Dest(unsigned char value, char* text)
{
    // Value / 2 picks Out, FX or Bus and the low bit picks 1/2 or 3/4: 3 gives 1 with remainder 1
    // and reads FX 3/4. Out4Dest lists the same three groups in the same order.
    static char const* const kTexts[] = {"Out 1/2", "Out 3/4", "FX 1/2",
                                         "FX 3/4",  "Bus 1/2", "Bus 3/4"};
    List(kTexts, value, text);
}

void Out4Dest(unsigned char value, char* text)
{
    Table3("Out", "FX", "Bus", value, text);
}

void In2Src(unsigned char value, char* text)
{
    static char const* const kTexts[] = {"In 1/2", "In 3/4", "Bus 1/2", "Bus 3/4"};
    List(kTexts, value, text);
}

void In4Src(unsigned char value, char* text)
{
    Table2("In", "Bus", value, text);
}

void InCVA(unsigned char value, char* text)
{
    Table2("FX 1/2", "FX 3/4", value, text);
}

void RndSmooth(unsigned char value, char* text)
{
    // This list starts at 0%, so the percentage is 25 times the value.
    static char const* const kTexts[] = {"0%", "25%", "50%", "75%", "100%"};
    List(kTexts, value, text);
}

void RndStepSwitch(unsigned char value, char* text)
{
    static char const* const kTexts[] = {"25%", "50%", "75%", "100%"};
    List(kTexts, value, text);
}

void RndLogic(unsigned char value, char* text)
{
    // The text is ten times value + 1, so 0 reads 10% and 8 reads 90%; neither 0% nor 100% can be
    // shown.
    static char const* const kTexts[] = {"10%", "20%", "30%", "40%", "50%",
                                         "60%", "70%", "80%", "90%"};
    List(kTexts, value, text);
}

void PatchMIDIOutChannel(unsigned char value, char* text)
{
    // Values 0 to 15 show the channel one higher, 16 reads This, and 17 to 20 name the slots A to
    // D.
    static char const* const kTexts[] = {"1",  "2",  "3",    "4",     "5",     "6",     "7",
                                         "8",  "9",  "10",   "11",    "12",    "13",    "14",
                                         "15", "16", "This", "SlotA", "SlotB", "SlotC", "SlotD"};
    List(kTexts, value, text);
}

void PatchMIDIInChannel(unsigned char value, char* text)
{
    static char const* const kTexts[] = {"1",  "2",  "3",  "4",  "5",  "6",  "7",  "8",    "9",
                                         "10", "11", "12", "13", "14", "15", "16", "This", "Keyb"};
    List(kTexts, value, text);
}

void MorphGroupSource1(unsigned char value, char* text)
{
    // Value 0 is the knob in all eight morph lists; a group's own controller starts at 1.
    Table2(gKnobText, "Wheel", value, text);
}

void MorphGroupSource2(unsigned char value, char* text)
{
    Table2(gKnobText, "Vel", value, text);
}

void MorphGroupSource3(unsigned char value, char* text)
{
    Table2(gKnobText, "Keyb", value, text);
}

void MorphGroupSource4(unsigned char value, char* text)
{
    Table2(gKnobText, "Aft.Tch", value, text);
}

void MorphGroupSource5(unsigned char value, char* text)
{
    Table3(gKnobText, "Sust.Pd", "G.Wh 1", value, text);
}

void MorphGroupSource6(unsigned char value, char* text)
{
    Table2(gKnobText, "Ctrl.Pd", value, text);
}

void MorphGroupSource7(unsigned char value, char* text)
{
    Table2(gKnobText, "P.Stick", value, text);
}

void MorphGroupSource8(unsigned char value, char* text)
{
    Table2(gKnobText, "G.Wh 2", value, text);
}

void ClkGenSource(unsigned char value, char* text)
{
    // Compares with zero instead of using a list, so 2 still gives a word where a two-entry list
    // would give the empty text.
    ParamTextDetail::Copy(text, value == 0 ? "Intern" : "Master");
}

} // namespace ParamText
