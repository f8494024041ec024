/*
 * Gives names to values of four tagged range types: port numbers, port types, slot numbers and
 * morph groups. The tag in the last template argument keeps Port::kOne and Slot::kOne distinct
 * types, although both hold 0 within the same bounds 0 and 3. Numbered names count from one while
 * the values they hold count from zero, so a name's number must not be used as the value.
 */
#pragma once

#include "portable/Utility/CRange.h"
#include "portable/Utility/CRangeAddOff.h"

// Named values of the range types. They are constants, so every source file
// that includes this sees the same values, fixed before main runs.

namespace Port
{
// The bounds allow 0 to 3 as for slots, but only 0 and 1 have a name here.
inline constexpr CRange<unsigned char, (unsigned char)0, 3, TagPortNumber> kOne{0};
inline constexpr CRange<unsigned char, (unsigned char)0, 3, TagPortNumber> kTwo{1};

inline constexpr CRange<unsigned char, (unsigned char)0, 3, TagPortType> kDisabled{0};
inline constexpr CRange<unsigned char, (unsigned char)0, 3, TagPortType> kMIDI{1};
inline constexpr CRange<unsigned char, (unsigned char)0, 3, TagPortType> kTurvik{2};
inline constexpr CRange<unsigned char, (unsigned char)0, 3, TagPortType> kUSB{3};
} // namespace Port

namespace Slot
{
inline constexpr CRange<unsigned char, (unsigned char)0, 3, TagSlotNumber> kOne{0};
inline constexpr CRange<unsigned char, (unsigned char)0, 3, TagSlotNumber> kTwo{1};
inline constexpr CRange<unsigned char, (unsigned char)0, 3, TagSlotNumber> kThree{2};
inline constexpr CRange<unsigned char, (unsigned char)0, 3, TagSlotNumber> kFour{3};
} // namespace Slot

namespace Morph
{
// Group n holds n - 1, so kGrp8 holds 7, the upper bound.
inline constexpr CRangeAddOff<unsigned char, (unsigned char)0, 7, TagMorphGroup> kGrp1{0};
inline constexpr CRangeAddOff<unsigned char, (unsigned char)0, 7, TagMorphGroup> kGrp2{1};
inline constexpr CRangeAddOff<unsigned char, (unsigned char)0, 7, TagMorphGroup> kGrp3{2};
inline constexpr CRangeAddOff<unsigned char, (unsigned char)0, 7, TagMorphGroup> kGrp4{3};
inline constexpr CRangeAddOff<unsigned char, (unsigned char)0, 7, TagMorphGroup> kGrp5{4};
inline constexpr CRangeAddOff<unsigned char, (unsigned char)0, 7, TagMorphGroup> kGrp6{5};
inline constexpr CRangeAddOff<unsigned char, (unsigned char)0, 7, TagMorphGroup> kGrp7{6};
inline constexpr CRangeAddOff<unsigned char, (unsigned char)0, 7, TagMorphGroup> kGrp8{7};
} // namespace Morph
