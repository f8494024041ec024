#pragma once

#include "messages/stream/CBitStream.h"
#include "portable/File/NSFile_V1/EPedalMode.h"
#include "portable/File/NSFile_V1/EPortamentoMode.h"

#include <array>
#include <cstddef>

namespace NSFile_V7
{
// The patch settings of a version-7 patch. Chunk 0x21 without a length: the
// tag byte, keyboard range low and high, velocity range low and high (7 bits
// each), bend range (5), portamento time (7), portamento mode (1: mode 1),
// pedal mode (1: mode 0), voice count minus 1 (5), splitter position (14),
// octave shift plus 2 (3), 7 cable-colour flags, mono and poly voice
// retrigger (1 each), the flags of the 8 morph groups. "Cables visible" is
// not in the chunk.
class CPatchHeaderData_7
{
public:
    static constexpr unsigned char kTag = 0x21;
    static constexpr std::size_t kNumberOfCableColors = 7;
    static constexpr std::size_t kNumberOfMorphGroups = 8;
    static constexpr unsigned short kMaxSplitterPos = 16383;

    CPatchHeaderData_7() = default;
    CPatchHeaderData_7(const CPatchHeaderData_7&) = default;
    CPatchHeaderData_7& operator=(const CPatchHeaderData_7&) = default;
    virtual ~CPatchHeaderData_7() = default;

    unsigned char GetKBRangeMin() const { return fKBRangeMin; }
    unsigned char GetKBRangeMax() const { return fKBRangeMax; }
    unsigned char GetVelRangeMin() const { return fVelRangeMin; }
    unsigned char GetVelRangeMax() const { return fVelRangeMax; }
    unsigned char GetBendRange() const { return fBendRange; }
    unsigned char GetPortamentoTime() const { return fPortamentoTime; }
    unsigned char GetVoiceCount() const { return fVoiceCount; }
    signed char GetOctaveShift() const { return fOctaveShift; }
    unsigned short GetSplitterPos() const { return fSplitterPos; }
    NSFile_V1::EPortamentoMode GetPortamentoMode() const { return fPortamentoMode; }
    NSFile_V1::EPedalMode GetPedalMode() const { return fPedalMode; }
    // False from colour 7 or group 8 up.
    bool IsCabelColorVisible(std::size_t color) const;
    bool IsMorphGroupVisible(std::size_t group) const;
    bool AreCablesVisible() const { return fCablesVisible; }
    bool IsMonoVoiceRetrig() const { return fMonoVoiceRetrig; }
    bool IsPolyVoiceRetrig() const { return fPolyVoiceRetrig; }

    // A value below 0 as a signed byte becomes 0.
    void SetKBRangeMin(unsigned char value);
    void SetKBRangeMax(unsigned char value);
    void SetVelRangeMin(unsigned char value);
    void SetVelRangeMax(unsigned char value);
    void SetPortamentoTime(unsigned char value);
    // 25 or more becomes 0.
    void SetBendRange(unsigned char value);
    // Outside 1..32 becomes 1.
    void SetVoiceCount(int count);
    // Outside -2..2 becomes 0.
    void SetOctaveShift(int shift);
    // Above 16383 becomes 16383; a negative position is ignored.
    void SetSplitterPos(int position);
    // Non-zero becomes 1.
    void SetPortamentoMode(int mode);
    void SetPedalMode(int mode);
    // Colour below 7, group below 8; others are ignored.
    void SetVisibleCableColor(std::size_t color, bool visible);
    void SetVisibleMorphGroup(std::size_t group, bool visible);
    void SetVisibleCables(bool visible) { fCablesVisible = visible; }
    void SetMonoVoiceRetrig(bool on) { fMonoVoiceRetrig = on; }
    void SetPolyVoiceRetrig(bool on) { fPolyVoiceRetrig = on; }

    virtual void WriteStream(CBitStream& stream) const;
    // Applies the setter limits (a bend range of 25 or more gives 0, an
    // octave field outside 0..4 gives shift 0), each limit counted in
    // CLimit::gLimitCnt. A wrong tag is "File corrupt.".
    virtual void ReadStream(CBitStream& stream);

private:
    NSFile_V1::EPortamentoMode fPortamentoMode = NSFile_V1::kPortamentoMode0;
    NSFile_V1::EPedalMode fPedalMode = NSFile_V1::kPedalMode0;
    unsigned char fKBRangeMin = 0;
    unsigned char fKBRangeMax = 127;
    unsigned char fVelRangeMin = 0;
    unsigned char fVelRangeMax = 127;
    unsigned char fBendRange = 2;
    unsigned char fPortamentoTime = 0;
    unsigned char fVoiceCount = 1;
    signed char fOctaveShift = 0;
    std::array<bool, kNumberOfMorphGroups> fMorphGroupVisible{true, true, true, true,
                                                              true, true, true, true};
    std::array<bool, kNumberOfCableColors> fCableColorVisible{true, true, true, true,
                                                              true, true, true};
    bool fCablesVisible = true;
    unsigned short fSplitterPos = 600;
    bool fMonoVoiceRetrig = true;
    bool fPolyVoiceRetrig = true;
};
} // namespace NSFile_V7
