#pragma once

// Texts of plain amounts, positions, counts and polarities. v is the value,
// d a dependency value; each function writes into a buffer of
// ParamText::kTextBufferSize bytes.

namespace ParamText
{
// Counts and plain numbers.
void MIDIValue(unsigned char value, char* text);
void Enum(unsigned char value, char* text);
void Negative(unsigned char value, char* text);
void OffNum(unsigned char value, char* text);
void SwitchCtrl(unsigned char value, char* text);
void DXDetune(unsigned char value, char* text);
void AmRm(unsigned char value, char* text);

// Scales and percentages.
void From0to100(unsigned char value, char* text);
void From0to200Percent(unsigned char value, char* text);
void PulseWidth(unsigned char value, char* text);
void PulseWidthHalf(unsigned char value, char* text);
void RndStep(unsigned char value, char* text);
void RndDistribution(unsigned char value, char* text);
void RndDensity(unsigned char value, char* text);

// Polarity and position.
void UniPol(unsigned char value, char* text);
void UniPolCompact(unsigned char value, char* text);
void UniPolShort(unsigned char value, char* text);
void BiPol(unsigned char value, char* text);
void Sym(unsigned char value, char* text);
// dependency 0 bipolar, else unipolar.
void BiUniPol(unsigned char value, unsigned char dependency, char* text);
void BiUniPolCompact(unsigned char value, unsigned char dependency, char* text);
// dependency up to 3 unipolar, above 3 bipolar.
void MultiEnvBiUni(unsigned char value, unsigned char dependency, char* text);
void Phase(unsigned char value, char* text);
void LFOPhase(unsigned char value, char* text);
void PartialGen(unsigned char value, char* text);

// Crossfades between two inputs or two outputs.
void Fade2to1(unsigned char value, char* text);
void Fade1to2(unsigned char value, char* text);

// Compressor.
void CompressorThreshold(unsigned char value, char* text);
void CompressorLevel(unsigned char value, char* text);
void CompressorRatio(unsigned char value, char* text);
} // namespace ParamText
