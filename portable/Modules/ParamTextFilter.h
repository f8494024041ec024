#pragma once

// Texts of filter cut-off and resonance, filter type and slope, equaliser
// frequency, gain and bandwidth, LFO rate, keyboard follow and shape, and the
// phaser and frequency-shifter frequencies. Each function writes into a buffer
// of ParamText::kTextBufferSize bytes; a list text gives the empty text for a
// value beyond its list.

namespace ParamText
{
// Filters.
void FilterCutOff(unsigned char value, char* text);
void FilterCutOff2(unsigned char value, char* text);
void OnePoleFreq(unsigned char value, char* text);
void FilterResonance(unsigned char value, char* text);
void FilterCType(unsigned char value, char* text);
void FilterCSlope(unsigned char value, char* text);

// Equalisers.
void EqFreq(unsigned char value, char* text);
void EqFreq100To8k(unsigned char value, char* text);
void EqGain(unsigned char value, char* text);
void EQParBW(unsigned char value, char* text);

// LFOs. range 0 "Sub" (a period), 1 "Lo" and 2 "Hi" (a frequency, or a period
// below 0.1 Hz), 3 "BPM" (a tempo), 4 "ClkSync" (a note length); any other
// range gives the empty text.
void LFOFreq(unsigned char rate, unsigned char range, char* text);
void LFOFreq1(unsigned char value, char* text);
void LfoKBT(unsigned char value, char* text);
void LfoShape(unsigned char value, char* text);

// Effects. BodeFreq's range is 0, 1 or 2; any other gives the empty text.
void PhaserFreq(unsigned char value, char* text);
void BodeFreq(unsigned char shift, unsigned char range, char* text);
} // namespace ParamText
