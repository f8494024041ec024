#pragma once

#include "messages/stream/CBitStream.h"
#include "portable/File/NSFile_V1/EPedalMode.h"
#include "portable/File/NSFile_V1/EPortamentoMode.h"

#include <array>
#include <cstddef>
#include <string>

namespace NSFile_V1
{
// The patch settings of a version-1 patch. On the stream, without tag or
// length: 16 name bytes; keyboard range low and high, velocity range low and
// high, portamento mode, portamento time and requested voices, a byte each;
// 4 cable-visible bits, padding; 4 morph-visible bits, padding; pedal mode
// byte; octave shift (signed byte); retrigger byte. The bend range and the
// version and info texts are not on the stream. Reading limits the two
// modes to 1 (counted in CLimit::gLimitCnt) and keeps the retrigger byte as
// a flag; every other field is taken as read.
class CHeader
{
public:
    static constexpr std::size_t kNameLength = 16;
    static constexpr std::size_t kNumberOfFlags = 4;

    CHeader() = default;
    CHeader(const CHeader&) = default;
    CHeader& operator=(const CHeader&) = default;
    virtual ~CHeader() = default;

    std::string GetName() const { return std::string(fName.data()); }
    unsigned char GetKeybRangeMin() const { return fKeybRangeMin; }
    unsigned char GetKeybRangeMax() const { return fKeybRangeMax; }
    unsigned char GetVelRangeMin() const { return fVelRangeMin; }
    unsigned char GetVelRangeMax() const { return fVelRangeMax; }
    unsigned char GetBendRange() const { return fBendRange; }
    EPortamentoMode GetPortamentoMode() const { return fPortamentoMode; }
    unsigned char GetPortamentoTime() const { return fPortamentoTime; }
    unsigned char GetRequestedVoices() const { return fRequestedVoices; }
    // False for a colour or group from 4 up.
    bool IsCableVisible(std::size_t color) const;
    bool IsMorphVisible(std::size_t group) const;
    EPedalMode GetPedalMode() const { return fPedalMode; }
    signed char GetOctaveShift() const { return fOctaveShift; }
    bool GetRetrigMode() const { return fRetrigMode != 0; }
    const std::string& GetVersion() const { return fVersion; }
    const std::string& GetInfo() const { return fInfo; }

    // Keeps the first 16 characters.
    void SetName(const std::string& name);
    // Limit 0..127.
    void SetKeybRangeMin(int value);
    void SetKeybRangeMax(int value);
    void SetVelRangeMin(int value);
    void SetVelRangeMax(int value);
    // The setters of bend range (0..24), portamento mode (0..1), portamento
    // time (0..127) and pedal mode (0..1) count each value they limit in
    // CLimit::gLimitCnt.
    void SetBendRange(int value);
    void SetPortamentoMode(int value);
    void SetPortamentoTime(int value);
    // Limit 0..32.
    void SetRequestedVoices(int value);
    // Index below 4; stores 1 for non-zero.
    void SetCableVisible(std::size_t color, int flag);
    void SetMorphVisible(std::size_t group, int flag);
    void SetPedalMode(int value);
    // Limit -2..2.
    void SetOctaveShift(int value);
    // Stores 1 for non-zero.
    void SetRetrigMode(int flag);
    void SetVersion(const std::string& text) { fVersion = text; }
    void SetInfo(const std::string& text) { fInfo = text; }

    void WriteStream(CBitStream& stream) const;
    void ReadStream(CBitStream& stream);

private:
    std::array<char, kNameLength + 1> fName{};
    unsigned char fKeybRangeMin = 0;
    unsigned char fKeybRangeMax = 0;
    unsigned char fVelRangeMin = 0;
    unsigned char fVelRangeMax = 0;
    unsigned char fBendRange = 2;
    EPortamentoMode fPortamentoMode = kPortamentoMode0;
    unsigned char fPortamentoTime = 0;
    unsigned char fRequestedVoices = 1;
    std::array<unsigned char, kNumberOfFlags> fCableVisible{};
    std::array<unsigned char, kNumberOfFlags> fMorphVisible{};
    EPedalMode fPedalMode = kPedalMode0;
    signed char fOctaveShift = 0;
    unsigned char fRetrigMode = 0;
    std::string fVersion;
    std::string fInfo;
};
} // namespace NSFile_V1
