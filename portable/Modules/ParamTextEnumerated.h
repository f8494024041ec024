/*
 * Declares one text function per switch or selector, all with the signature of
 * TSingelDependencyTextFunction, so that each can be called through that pointer type. A caller
 * needs only the value and a buffer, and nothing has to be set up first. The functions are grouped
 * by subject, and a few give identical words under different names. The words and their order are
 * in the source file, not in these declarations.
 */
#pragma once

// Texts of switches and selectors: each value names one entry of a fixed list;
// a value beyond its list gives the empty text unless said otherwise. Each
// function writes into a buffer of ParamText::kTextBufferSize bytes.

namespace ParamText
{
// The text shared by the first entry of all eight morph-source lists.
extern char const* const gKnobText;

// Two-way switches and states.
void OnOff(unsigned char value, char* text);
void Emphasis(unsigned char value, char* text);
// Takes three values but shows two words: 1 and 2 both read On, so the text does not tell them
// apart.
void OffOnOn(unsigned char value, char* text);
void InactiveActive(unsigned char value, char* text);
// 0 reads Muted and 1 reads Active, so the value acts as an enable flag and not as a mute flag.
// Bypass is numbered the same way.
void Mute(unsigned char value, char* text);
void Bypass(unsigned char value, char* text);
void Mono(unsigned char value, char* text);
void Flip(unsigned char value, char* text);
void GainCompensation(unsigned char value, char* text);
// Gives the same words as GainCompensation; each has its own list, so keep the two in step.
void GCOnOff(unsigned char value, char* text);
void EnvReset(unsigned char value, char* text);
void EnvADRSust(unsigned char value, char* text);
void Loop(unsigned char value, char* text);
void Rec(unsigned char value, char* text);
void KBTOnOff(unsigned char value, char* text);
void FmKBT(unsigned char value, char* text);
void OscWaveSine(unsigned char value, char* text);
void Polarity(unsigned char value, char* text);
void PosNeg(unsigned char value, char* text);
void TrigGate(unsigned char value, char* text);
void GoStop(unsigned char value, char* text);
void HiLo(unsigned char value, char* text);
void ClipSym(unsigned char value, char* text);
void OverDriveSym(unsigned char value, char* text);
void VocoderMon(unsigned char value, char* text);
void AmpType(unsigned char value, char* text);
void LogLin(unsigned char value, char* text);
void PortamentoType(unsigned char value, char* text);
void PhaserType(unsigned char value, char* text);
void PTrackAlgorithm(unsigned char value, char* text);
// The choice is between notes alone at 0 and notes with CC at 1; no value stands for CC alone.
void MIDIFilter(unsigned char value, char* text);
void MIDIEcho(unsigned char value, char* text);
void DXTuneMode(unsigned char value, char* text);
void DelayTimeMode(unsigned char value, char* text);
void dB_6_12(unsigned char value, char* text);
void dB_12_24(unsigned char value, char* text);
void EnvADDSRSusPlace(unsigned char value, char* text);
// "Intern" for 0, "Master" for every other value.
void ClkGenSource(unsigned char value, char* text);

// Waveforms and oscillator or LFO modes.
void OscWaveFull(unsigned char value, char* text);
void OscAWave(unsigned char value, char* text);
void OscBWave(unsigned char value, char* text);
void OscSinShpWave(unsigned char value, char* text);
void FmType(unsigned char value, char* text);
void OscTuneMode(unsigned char value, char* text);
void LFOWaveFull(unsigned char value, char* text);
void LfoAWave(unsigned char value, char* text);
void LfoBWave(unsigned char value, char* text);
void LfoCWave(unsigned char value, char* text);
void LFORange(unsigned char value, char* text);
void ClkGenSync(unsigned char value, char* text);

// Envelopes.
void EnvAttackType(unsigned char value, char* text);
// Each word joins two curve names. The first three values end in Exp, and 3 is the only one whose
// second curve is Lin.
void EnvAttackDecayShape(unsigned char value, char* text);
void EnvMultiType(unsigned char value, char* text);
void EnvMultiSusPlace(unsigned char value, char* text);

// Filters, equalisers, shapers and effects.
void FltVariant(unsigned char value, char* text);
// The slope is 12 dB plus 6 dB per step, so 24dB is value 2 here but value 1 in dB_12_24.
void FilterCdB(unsigned char value, char* text);
void FltKBT(unsigned char value, char* text);
void DrumFilterType(unsigned char value, char* text);
void EqFreqHi(unsigned char value, char* text);
void EqFreqLo(unsigned char value, char* text);
void Vowels(unsigned char value, char* text);
void DiodeModes(unsigned char value, char* text);
void ShaperModes(unsigned char value, char* text);
void ShapeExpCurve(unsigned char value, char* text);
void OverDriveType(unsigned char value, char* text);
void DXCurve(unsigned char value, char* text);
void ReverbType(unsigned char value, char* text);
void PitchShiftDelay(unsigned char value, char* text);

// Levels, signal ranges and routing.
void LevelShift(unsigned char value, char* text);
// Bip is 0 here, whereas LevelShift starts with Pos; SignalType shares this order but writes
// Bipol.
void RndLevelShift(unsigned char value, char* text);
void SignalType(unsigned char value, char* text);
void ExpLin(unsigned char value, char* text);
void XFade(unsigned char value, char* text);
void dB_0_6_12(unsigned char value, char* text);
void InputPad(unsigned char value, char* text);
// Rises by 6 dB per step from 0 dB at value 0, the opposite direction to InputPad, where 0 is +6
// dB.
void OutPad(unsigned char value, char* text);
void OutBusBDest(unsigned char value, char* text);
void Out2Dest(unsigned char value, char* text);
void Out4Dest(unsigned char value, char* text);
void In2Src(unsigned char value, char* text);
void In4Src(unsigned char value, char* text);
void InCVA(unsigned char value, char* text);

// Random modules.
void RndSmooth(unsigned char value, char* text);
// Starts at 25%, one step above RndSmooth: value 1 reads 50% here and 25% there.
void RndStepSwitch(unsigned char value, char* text);
void RndLogic(unsigned char value, char* text);

// MIDI channels of the patch settings.
void PatchMIDIOutChannel(unsigned char value, char* text);
// Agrees with PatchMIDIOutChannel up to 16; 17 reads Keyb here but SlotA there, and this list ends
// at 17.
void PatchMIDIInChannel(unsigned char value, char* text);

// Morph group sources.
void MorphGroupSource1(unsigned char value, char* text);
void MorphGroupSource2(unsigned char value, char* text);
void MorphGroupSource3(unsigned char value, char* text);
void MorphGroupSource4(unsigned char value, char* text);
// The only morph source with three entries: 1 reads Sust.Pd and 2 reads G.Wh 1, while the other
// seven end at 1.
void MorphGroupSource5(unsigned char value, char* text);
void MorphGroupSource6(unsigned char value, char* text);
void MorphGroupSource7(unsigned char value, char* text);
void MorphGroupSource8(unsigned char value, char* text);
} // namespace ParamText
