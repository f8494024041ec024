#pragma once

#include "messages/NSFile_V11/ECategory.h"
#include "messages/stream/CBitStream.h"

#include <array>
#include <cstdint>

namespace NSFile_V11
{
// The patch body's first chunk holds 116 bits (120 padded): 15 body bytes.
inline constexpr std::uint16_t kPatchHeaderSize = 120;

// The settings of a whole patch: voices, octave shift, category, focused
// variation and three view settings of the patch window. Chunk 0x21, always
// 18 bytes (tag, length word 15, 15 body bytes). Its reader applies the
// setters' rules (nothing is counted in CLimit) and leaves the cables-visible
// flag alone, which the chunk does not carry.
class CPatchHeaderData_11
{
public:
    static constexpr unsigned char kTag = 0x21;
    static constexpr unsigned char kNumberOfCableColors = 7;

    // 0 poly (uses the voice count), 1 mono, 2 legato; 2 bits on the wire,
    // stored as read (3 too). The patch model sets it directly.
    std::uint32_t fVoiceMode = 1;
    // The variation in focus; the patch model sets it directly.
    std::uint8_t fFocusedVariation = 0;

    CPatchHeaderData_11() = default;
    CPatchHeaderData_11(const CPatchHeaderData_11&) = default;
    CPatchHeaderData_11& operator=(const CPatchHeaderData_11&) = default;
    virtual ~CPatchHeaderData_11() = default;

    // 1..32 stored, anything else stores 1.
    void SetVoiceCount(unsigned char n);
    unsigned char GetVoiceCount() const { return fVoiceCount; }
    // -2..+2 stored, anything else stores 0.
    void SetOctaveShift(signed char s);
    signed char GetOctaveShift() const { return fOctaveShift; }
    // Above 16383 stores 16383; a negative position changes nothing.
    void SetSplitterPos(short p);
    short GetSplitterPos() const { return fSplitterPos; }
    // colour 0..6; others are ignored (false when asked).
    void SetVisibleCableColor(unsigned char colour, bool visible);
    bool IsCabelColorVisible(unsigned char colour) const;
    void SetVisibleCables(bool visible) { fCablesVisible = visible; }
    bool AreCablesVisible() const { return fCablesVisible; }
    // Below 16 stored, anything else stores 0.
    void SetCategory(ECategory c);
    ECategory GetCategory() const { return fCategory; }

    virtual void WriteStream(CBitStream& stream) const;
    virtual void ReadStream(CBitStream& stream);

private:
    std::uint8_t fVoiceCount = 2;
    std::int8_t fOctaveShift = 0;
    std::array<bool, kNumberOfCableColors> fCableColorVisible{true, true, true, true,
                                                              true, true, true};
    bool fCablesVisible = true;
    std::int16_t fSplitterPos = 600;
    ECategory fCategory = kNoCategory;
};
} // namespace NSFile_V11
