#pragma once

// Texts of notes, tuning offsets, operator frequencies, tempi and modulation
// rates. v is the value, d, d1, d2 dependency values; each function writes into
// a buffer of ParamText::kTextBufferSize bytes.

namespace ParamText
{
// Notes: note 60 is C4, 69 is A4.
void Semitone(unsigned char value, char* text);
void SemitoneKey(unsigned char value, char* text);
void SemitoneFilter(unsigned char value, char* text);
void DXBreakPoint(unsigned char value, char* text);

// Tuning offsets; a dependency gives the cents, (d - 64) x 50 / 64.
void OscFine(unsigned char value, char* text);
void OscSemi2(unsigned char value, unsigned char dependency, char* text);
void PitchShift(unsigned char value, unsigned char dependency, char* text);

// Operator frequency: value the coarse setting, dependency1 the fine setting
// (0 to 99), dependency2 the tune mode (0 ratio, any other fixed).
void DXOscFreq(unsigned char value, unsigned char dependency1, unsigned char dependency2,
               char* text);

// Tempo.
void BPM(unsigned char value, char* text);
// dependency1 the clock's on switch, dependency2 its source.
void ClkGenTempo(unsigned char value, unsigned char dependency1, unsigned char dependency2,
                 char* text);

// Rates.
void SampleRate(unsigned char value, char* text);
void FlangerRate(unsigned char value, char* text);
void PhaserRate(unsigned char value, char* text);
} // namespace ParamText
