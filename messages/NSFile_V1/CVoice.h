#pragma once

namespace NSFile_V1
{
// A held note: note number (255 when there is no voice) and two velocities,
// each a 7-bit value.
class CVoice
{
public:
    unsigned char fNote = 255;
    unsigned char fVelocity1 = 0;
    unsigned char fVelocity2 = 0;

    constexpr CVoice() = default;
    // Each value above 127 is stored as 127.
    constexpr CVoice(unsigned char note, unsigned char velocity1, unsigned char velocity2)
        : fNote(Clamp(note)), fVelocity1(Clamp(velocity1)), fVelocity2(Clamp(velocity2))
    {
    }

    constexpr bool IsValid() const { return fNote < 255; }

private:
    static constexpr unsigned char Clamp(unsigned char v) { return v > 127 ? 127 : v; }
};
} // namespace NSFile_V1
