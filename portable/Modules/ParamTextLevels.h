#pragma once

// Texts of levels and gains, portamento, slide and vibrato, the keyboard
// settings of the patch toolbar, small choice texts, the patch category names
// and the 16.16 fixed-point number formatter. Each text function writes into a
// buffer of ParamText::kTextBufferSize bytes; a choice text gives the empty
// text for a value beyond its list.

#include <cstdint>

namespace ParamText
{
// Levels and gains.
void dB(unsigned char value, char* text);
// levelMode 2 shows dB, any other the 0-to-100 text.
void dBLin(unsigned char value, unsigned char levelMode, char* text);
void VolumeDb(unsigned char value, char* text);
void AmpGain(unsigned char value, char* text);
// ampType 0 shows a factor, any other decibels.
void AmpGainNew(unsigned char value, unsigned char ampType, char* text);
void NoiseGateLevel(unsigned char value, char* text);
void NoteVelScale(unsigned char value, char* text);
// The parameter's own value is the mode; the level is its dependency.
void LevMult(unsigned char mode, unsigned char level, char* text);
void VocoderLevel(unsigned char value, char* text);
void Pad(unsigned char value, char* text);
void DigitizerBits(unsigned char value, char* text);
void ControlPedalGain(unsigned char value, char* text);

// Times and rates.
void PortamentoTime(unsigned char value, char* text);
void Slide(unsigned char value, char* text);
void VibratoRate(unsigned char value, char* text);
void VibratoAmount(unsigned char value, char* text);
void ClkGenSwing(unsigned char value, char* text);
void OscPhase(unsigned char value, char* text);
// The decimal text of a 16.16 fixed-point number: digits 1, 2 or 3 fix the
// decimals; any other digits choose them by the size of the number.
void FloatToString(char* text, std::uint32_t number, std::uint8_t digits);

// Choice texts.
void PortamentoMode(unsigned char value, char* text);
void VibratoSource(unsigned char value, char* text);
void BendOnOff(unsigned char value, char* text);
void ArpeggiatorRange(unsigned char value, char* text);
void ArpeggiatorRate(unsigned char value, char* text);
void ArpeggiatorMode(unsigned char value, char* text);
void MonoKeybPrio(unsigned char value, char* text);
void ModAmountMode(unsigned char value, char* text);
void KeyQuantCaptureRange(unsigned char value, char* text);
// value: the MIDI clock state of the synth settings (0 stop, 1 run).
void MIDIClockState(unsigned char value, char* text);
void MIDIClockKeyboardTrig(unsigned char value, char* text);

// Further small texts.
void BendRange(unsigned char value, char* text);
void MIDIChannel(unsigned char value, char* text);
// The name of patch category 0 to 15 (a constant text); the empty text for any
// other category.
char const* PatchCategory(int category);
} // namespace ParamText
