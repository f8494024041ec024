/*
 * Maps numeric ids to functions that write a parameter value as text into the caller's buffer.
 * There are three separate lookups: for functions that take the value alone, for those that also
 * take one dependency, and for those that take two. The same id can mean different functions in
 * each, so a caller must know which kind it needs before it asks. An id that a lookup does not
 * know still yields a function of the matching kind, which the caller can call with the same
 * arguments. The lookups change no state, so they can be made in any order.
 */
#include "portable/Modules/ParamText.h"

#include <array>

using ParamTextDetail::Print;

namespace ParamText
{
namespace
{
// The position in the array is the id, so inserting, removing or reordering entries changes what
// later ids select; the trailing numbers only mirror the positions. The declared size rejects an
// extra entry at compile time but not a missing one: with one line dropped, the later functions
// would move down by one id and the last slot would be left empty. Several functions stand under
// more than one id, for example OnOff at 3 and 47, so a function cannot be mapped back to a single
// id.
constexpr std::array<TSingelDependencyTextFunction, 229> kSingelFunctions = {
    Default,              // 0
    Negative,             // 1
    Enum,                 // 2
    OnOff,                // 3
    Mono,                 // 4
    Flip,                 // 5
    GainCompensation,     // 6
    Mute,                 // 7
    Bypass,               // 8
    Loop,                 // 9
    Rec,                  // 10
    OffNum,               // 11
    Phase,                // 12
    Semitone,             // 13
    SemitoneKey,          // 14
    SemitoneFilter,       // 15
    UniPol,               // 16
    BiPol,                // 17
    Polarity,             // 18
    Sym,                  // 19
    DelayTime,            // 20
    FilterCutOff,         // 21
    DrumMstFreq,          // 22
    DrumSlvMult,          // 23
    OnePoleFreq,          // 24
    KBT,                  // 25
    KBTOnOff,             // 26
    PulseWidth,           // 27
    EnvelopeTime,         // 28
    EnvAttackType,        // 29
    LFORange,             // 30
    LFOWaveFull,          // 31
    LfoRateMult,          // 32
    Slide,                // 33
    Smooth,               // 34
    PlusMinusHalfSteps,   // 35
    EqGain,               // 36
    AmpGain,              // 37
    EqFreq,               // 38
    PhaserFreq,           // 39
    SampleRate,           // 40
    OscWaveFull,          // 41
    OscWaveSine,          // 42
    TrigGate,             // 43
    GoStop,               // 44
    BPM,                  // 45
    LevelShift,           // 46
    OnOff,                // 47
    EnvAttackType,        // 48
    EnvADDSRSusPlace,     // 49
    EnvMultiSusPlace,     // 50
    EnvMultiType,         // 51
    Fade2to1,             // 52
    Fade1to2,             // 53
    AmpGain,              // 54
    AmRm,                 // 55
    Default,              // 56
    dB_0_6_12,            // 57
    OscAWave,             // 58
    OscFine,              // 59
    Default,              // 60
    BiPol,                // 61
    FmType,               // 62
    OscTuneMode,          // 63
    Enum,                 // 64
    Default,              // 65
    Enum,                 // 66
    OutBusBDest,          // 67
    PartialGen,           // 68
    NoteScaler,           // 69
    NoteVelScale,         // 70
    FltKBT,               // 71
    GCOnOff,              // 72
    dB_6_12,              // 73
    dB_12_24,             // 74
    FilterCType,          // 75
    EQParBW,              // 76
    HiLo,                 // 77
    Vowels,               // 78
    OffNum,               // 79
    Emphasis,             // 80
    VocoderMon,           // 81
    ClipSym,              // 82
    DiodeModes,           // 83
    ShaperModes,          // 84
    PhaserFreq,           // 85
    Enum,                 // 86
    DelayTime,            // 87
    SampleRate,           // 88
    Enum,                 // 89
    ReverbType,           // 90
    Enum,                 // 91
    Enum,                 // 92
    FilterCdB,            // 93
    Enum,                 // 94
    Default,              // 95
    Default,              // 96
    Default,              // 97
    Default,              // 98
    SwitchCtrl,           // 99
    SwitchCtrl,           // 100
    SwitchCtrl,           // 101
    Default,              // 102
    Default,              // 103
    LFORange,             // 104
    LfoKBT,               // 105
    LfoAWave,             // 106
    Default,              // 107
    PatchMIDIOutChannel,  // 108
    PatchMIDIInChannel,   // 109
    Default,              // 110
    ArpeggiatorRange,     // 111
    ArpeggiatorRate,      // 112
    ArpeggiatorMode,      // 113
    UniPolShort,          // 114
    PortamentoTime,       // 115
    PortamentoMode,       // 116
    BendOnOff,            // 117
    VolumeDb,             // 118
    VibratoAmount,        // 119
    VibratoSource,        // 120
    OctShift,             // 121
    Default,              // 122
    FilterCutOff2,        // 123
    FilterResonance,      // 124
    FmKBT,                // 125
    PulseWidthHalf,       // 126
    SignalType,           // 127
    LfoShape,             // 128
    EnvFollowerAttack,    // 129
    EnvFollowerRelease,   // 130
    LFOFreq1,             // 131
    NotePlusMinus,        // 132
    Default,              // 133
    XFade,                // 134
    PosNeg,               // 135
    EnvAttackDecayShape,  // 136
    Default,              // 137
    EnvReset,             // 138
    EnvADRSust,           // 139
    Default,              // 140
    Default,              // 141
    Default,              // 142
    Default,              // 143
    DelayTimeMode,        // 144
    Default,              // 145
    Default,              // 146
    Default,              // 147
    AmpType,              // 148
    InputPad,             // 149
    In2Src,               // 150
    In4Src,               // 151
    InCVA,                // 152
    dB,                   // 153
    Default,              // 154
    OscSinShpWave,        // 155
    OscBWave,             // 156
    LogLin,               // 157
    PortamentoType,       // 158
    NoiseGateAtkTime,     // 159
    NoiseGateRelTime,     // 160
    BendOnOff,            // 161
    BendRange,            // 162
    LFOPhase,             // 163
    LfoBWave,             // 164
    LfoCWave,             // 165
    ClkGenSync,           // 166
    OverDriveType,        // 167
    OverDriveSym,         // 168
    ExpLin,               // 169
    PhaserType,           // 170
    VibratoRate,          // 171
    FltVariant,           // 172
    OscFreqSingle,        // 173
    CompressorAttack,     // 174
    CompressorRelease,    // 175
    CompressorThreshold,  // 176
    CompressorRatio,      // 177
    CompressorLevel,      // 178
    MIDIValue,            // 179
    OutPad,               // 180
    MonoKeybPrio,         // 181
    Out2Dest,             // 182
    Out4Dest,             // 183
    EqFreq100To8k,        // 184
    OscPhase,             // 185
    InactiveActive,       // 186
    ClkGenSource,         // 187
    Pad,                  // 188
    ModAmountMode,        // 189
    ClkGenSwing,          // 190
    From0to200Percent,    // 191
    ShapeExpCurve,        // 192
    PTrackAlgorithm,      // 193
    KeyQuantCaptureRange, // 194
    DigitizerBits,        // 195
    DXDetune,             // 196
    DXBreakPoint,         // 197
    Default,              // 198
    DXCurve,              // 199
    DXTuneMode,           // 200
    Default,              // 201
    PitchShiftDelay,      // 202
    RndSmooth,            // 203
    RndLevelShift,        // 204
    RndStep,              // 205
    RndDistribution,      // 206
    RndStepSwitch,        // 207
    RndLogic,             // 208
    PitchShuttle,         // 209
    MIDIFilter,           // 210
    MIDIEcho,             // 211
    RndDensity,           // 212
    EqFreqLo,             // 213
    EqFreqHi,             // 214
    FlangerRate,          // 215
    PhaserRate,           // 216
    Default,              // 217
    DrumFilterType,       // 218
    OffOnOn,              // 219
    NoiseGateLevel,       // 220
    MorphGroupSource1,    // 221
    MorphGroupSource2,    // 222
    MorphGroupSource3,    // 223
    MorphGroupSource4,    // 224
    MorphGroupSource5,    // 225
    MorphGroupSource6,    // 226
    MorphGroupSource7,    // 227
    MorphGroupSource8,    // 228
};
} // namespace

// Reads the table after a range check. Ids that have a case in the dual or triple lookup, such as
// 65 or 60, hold Default here, so asking this lookup for one of them gives a text that ignores the
// dependencies and does not signal an error.
TSingelDependencyTextFunction GetSingelDependencyTextFunction(int id)
{
    // Both tests are needed: the size is cast to int to keep the comparison signed, so -1 would
    // pass the second test alone and turn into a huge index in the cast below. With 229 entries,
    // id 228 is the last one read from the table and 229 already falls back.
    if (id < 0 || id >= int(kSingelFunctions.size()))
    {
        return Default;
    }
    return kSingelFunctions[std::size_t(id)];
}

// The ids handled here run from 0 to 217 with wide gaps, and none of them is also a case of the
// triple lookup. Their slots in kSingelFunctions hold Default, which keeps the ids after them in
// position.
TDualDependencyTextFunction GetDualDependencyTextFunction(int id)
{
    switch (id)
    {
    // Id 0 is a real entry here and not a "none" value: it selects OscSubFreq, while the single
    // lookup gives Default for the same id.
    case 0:
        return OscSubFreq;
    case 65:
        return OscSemi2;
    case 95:
        return LevMult;
    case 96:
        return BiUniPol;
    case 97:
        return OscSyncTimbre;
    case 98:
        return OscPulseTimbre;
    case 102:
        return dBLin;
    case 103:
        return LFOFreq;
    case 107:
        return ReverbTime;
    case 122:
        return LogicTime;
    case 133:
        return BiUniPolCompact;
    case 137:
        return MultiEnvBiUni;
    case 141:
        return DelayTime2;
    case 142:
        return BodeFreq;
    case 145:
        return DelayTimeTap8;
    case 147:
        return AmpGainNew;
    case 201:
        return PitchShift;
    case 217:
        return GlideTimeRate;
    // Negative and too large ids end here as well, so no range check is needed. So do ids that
    // only the single table gives a special function: 21 is FilterCutOff there but DualDefault
    // here.
    default:
        return DualDefault;
    }
}

// Works like the dual lookup, for functions that need two dependencies besides the value. An id
// moved between the two switches must also be asked for through the other getter, since neither
// lookup consults the other.
TTripleDependencyTextFunction GetTripleDependencyTextFunction(int id)
{
    switch (id)
    {
    case 60:
        return OscFreqDep;
    case 110:
        return ClkGenTempo;
    case 140:
        return DelayTimeTap;
    case 143:
        return DelayTimeFx;
    case 146:
        return DelayTimeStereo;
    case 198:
        return DXOscFreq;
    // An id that belongs to the dual lookup, such as 65, also lands here and gets the plain
    // number.
    default:
        return TripleDefault;
    }
}

// Serves both as the fallback for ids out of range and as the regular table entry of ids such as 0
// and 56, so a change here reaches all of them. The text comes from From0to100, whereas the dual
// and triple fallbacks print the value itself.
void Default(unsigned char value, char* text)
{
    From0to100(value, text);
}

// The dependency is accepted only to fit the dual function type and has no effect on the text. The
// value is written as a plain decimal number, so 127 gives "127"; with at most three digits, the
// buffer needs room for four characters including the terminating zero.
void DualDefault(unsigned char value, unsigned char /*dependency*/, char* text)
{
    Print(text, "%d", int(value));
}

// Writes the same text as DualDefault for the same value; the two unused parameters are there so
// that the triple lookup can return it.
void TripleDefault(unsigned char value, unsigned char /*dependency1*/,
                   unsigned char /*dependency2*/, char* text)
{
    Print(text, "%d", int(value));
}
} // namespace ParamText
