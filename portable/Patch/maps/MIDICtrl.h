#pragma once

#include "portable/Utility/CRangeAddOff.h"
#include "portable/Utility/RangeTags.h"

#include <string>

// The MIDI continuous controllers as the editor offers them for assignment to
// patch parameters: which numbers the user may assign, which two the
// instrument reserves for itself, and the names the dialogs, hints and menus
// show. A controller is 0..119; 120 (kOff) means none, and a larger number
// given to the range becomes 120, so it is never valid, never pre-assigned
// and named "None". Names are the editor's Mac Roman bytes.
namespace MIDICtrl
{
using TCtrl = CRangeAddOff<unsigned char, (unsigned char)0, 119, TagMIDICtrl>;

inline constexpr TCtrl kOff{TCtrl::kNone};
inline constexpr TCtrl kWheel{1};
inline constexpr TCtrl kPedal{4};
inline constexpr TCtrl kVolume{7};

// Below 120 and not one of the controllers the user may not assign (0, 1, 11,
// 18, 32, 64, 70, 96, 97).
bool IsValid(TCtrl ctrl);
// 7 and 17: the instrument assigns them itself (volume and octave shift);
// they are valid but the user's remove-all leaves them.
bool IsPreAssigned(TCtrl ctrl);
// The controller has a name of its own in GetName (none included).
bool HasDescriptiveName(TCtrl ctrl);
// The descriptive name, else "Ctrl " and the number in decimal.
std::string GetName(TCtrl ctrl);
// "Ctrl " and the number in decimal, for every controller.
std::string GetNonDescriptiveName(TCtrl ctrl);
} // namespace MIDICtrl
