#pragma once

// Texts of pitch: oscillator frequencies, semitone and cent offsets, frequency
// factors, partial ratios, slave and drum ratios, note ranges, keyboard follow,
// octave shift and pitch shuttle. Coarse is a note (69 is A at 440 Hz), fine
// 64 is the centre and 128 fine steps span one semitone. Each function writes
// into a buffer of ParamText::kTextBufferSize bytes; every value 0 to 255
// yields a text.

namespace ParamText
{
void OscFreq(unsigned char coarse, unsigned char fine, char* text);
void OscFreqSingle(unsigned char coarse, char* text);
// tuneMode 0 semitones and cents, 1 frequency, 2 factor, 3 partial, 4 and above
// sub-audio frequency.
void OscFreqDep(unsigned char coarse, unsigned char fine, unsigned char tuneMode, char* text);
void OscFactor(unsigned char coarse, unsigned char fine, char* text);
void OscPartials(unsigned char coarse, unsigned char fine, char* text);
void OscSubFreq(unsigned char coarse, unsigned char fine, char* text);
void OscSyncTimbre(unsigned char value, unsigned char dependency, char* text);
void OscPulseTimbre(unsigned char value, unsigned char dependency, char* text);

// A frequency ratio of semitones and fine steps (128 per semitone), shown as an
// integer ratio when the value is the fine step nearest to one, else as a
// factor with precision + 1 decimals below 10 and precision decimals above.
void SlaveMult(short semitones, short fineSteps, unsigned char precision, char* text);
void SmallSlaveMult(short semitones, short fineSteps, unsigned char precision, char* text);
void LfoRateMult(unsigned char value, char* text);
void DrumSlvMult(unsigned char value, char* text);
void DrumMstFreq(unsigned char value, char* text);

// Note ranges.
void NotePlusMinus(unsigned char value, char* text);
void PlusMinusHalfSteps(unsigned char value, char* text);
void NoteScaler(unsigned char value, char* text);

// Keyboard follow, octave and shuttle.
void KBT(unsigned char value, char* text);
void OscKBT(unsigned char value, char* text);
void OctShift(unsigned char value, char* text);
void PitchShuttle(unsigned char value, char* text);
} // namespace ParamText
