#pragma once

// Texts of times: envelope stages, delays and their clock-synchronised note
// values, reverb, smoothing, logic pulses, envelope-follower, noise-gate and
// compressor attack and release, glide time or rate. Times below one second end
// in "m" (milliseconds), from one second on in "s". Each function writes into a
// buffer of ParamText::kTextBufferSize bytes.

namespace ParamText
{
void EnvelopeTime(unsigned char value, char* text);
void NoiseGateAtkTime(unsigned char value, char* text);
void CompressorAttack(unsigned char value, char* text);
void CompressorRelease(unsigned char value, char* text);
void DelayTime(unsigned char value, char* text);
// dependency: the reverb's part selector; the longest time is 3 x (d + 1) s.
void ReverbTime(unsigned char value, unsigned char dependency, char* text);
void Smooth(unsigned char value, char* text);

// The delays: time mode 0 shows a time, 1 the clock-synchronised note value
// (value / 4); the range selects the samples per value step at 96 kHz. A range
// or time mode outside its list gives the empty text.
void DelayTime2(unsigned char value, unsigned char range, char* text);
void DelayTimeTap(unsigned char value, unsigned char timeMode, unsigned char range, char* text);
void DelayTimeTap8(unsigned char value, unsigned char range, char* text);
void DelayTimeFx(unsigned char value, unsigned char timeMode, unsigned char range, char* text);
void DelayTimeStereo(unsigned char value, unsigned char timeMode, unsigned char range, char* text);

// range 0, 1 or any other (the longest, up to 100 s).
void LogicTime(unsigned char value, unsigned char range, char* text);
void EnvFollowerAttack(unsigned char value, char* text);
void EnvFollowerRelease(unsigned char value, char* text);
void NoiseGateRelTime(unsigned char value, char* text);
// shape 0 the glide time, 1 the glide rate per octave; another shape gives the
// empty text.
void GlideTimeRate(unsigned char value, unsigned char shape, char* text);
} // namespace ParamText
