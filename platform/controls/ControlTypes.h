#pragma once

#include <cstdint>

namespace NSPlatform
{

// The vocabulary of the control toolkit: part codes, control definition ids,
// data tags, feature bits and results. The numbers are those the framework
// was written against (the classic desktop's control manager), so that the
// framework passes and compares them unchanged.

// A part of a control: what a click hit, what is hilited, what has the
// keyboard focus. 0 is no part (a release outside the control).
using ControlPart = std::int16_t;

constexpr ControlPart kControlNoPart = 0;
constexpr ControlPart kControlMenuPart = 2;     // pop-up button
constexpr ControlPart kControlEditTextPart = 5; // edit text
constexpr ControlPart kControlButtonPart = 10;  // push button
constexpr ControlPart kControlCheckBoxPart = 11;
constexpr ControlPart kControlRadioButtonPart = 11;
constexpr ControlPart kControlUpButtonPart = 20; // scroll bar, little arrows
constexpr ControlPart kControlDownButtonPart = 21;
constexpr ControlPart kControlPageUpPart = 22; // scroll bar
constexpr ControlPart kControlPageDownPart = 23;
constexpr ControlPart kControlIndicatorPart = 129; // scroll bar thumb

// Hilite values beyond the parts: 255 is an inactive control.
constexpr std::uint8_t kControlInactiveHilite = 255;

// Requests of `CControlList::SetFocus`: the control's next or previous
// focusable part, or none (which clears the focus).
constexpr ControlPart kControlFocusNoPart = 0;
constexpr ControlPart kControlFocusNextPart = -1;
constexpr ControlPart kControlFocusPrevPart = -2;

// Control definition ids (procID) of the kinds the programs create.
constexpr std::int16_t kProgressBarProc = 80;
constexpr std::int16_t kLittleArrowsProc = 96;
constexpr std::int16_t kEditTextProc = 272;
constexpr std::int16_t kStaticTextProc = 288;
constexpr std::int16_t kPushButtonProc = 368;
constexpr std::int16_t kCheckBoxProc = 369;
constexpr std::int16_t kRadioButtonProc = 370;
constexpr std::int16_t kScrollBarProc = 384;
constexpr std::int16_t kLiveScrollBarProc = 386;
constexpr std::int16_t kPopupButtonProc = 400;
constexpr std::int16_t kFixedWidthPopupButtonProc = 401;

// Feature bits (`CControl::Features`): the control reports its value live
// while it is tracked, so that an action runs on every pass.
constexpr std::uint32_t kControlSupportsLiveFeedback = 0x400;

// A four-character code, first character in the high byte.
using FourCharCode = std::uint32_t;
constexpr FourCharCode MakeFourCharCode(const char (&text)[5])
{
    return (FourCharCode(std::uint8_t(text[0])) << 24) |
           (FourCharCode(std::uint8_t(text[1])) << 16) |
           (FourCharCode(std::uint8_t(text[2])) << 8) | FourCharCode(std::uint8_t(text[3]));
}

// Data tags of the simple kinds. Each kind answers its own tags only.
constexpr FourCharCode kControlPushButtonDefaultTag = MakeFourCharCode("dflt"); // 1 byte, 0/1
constexpr FourCharCode kControlProgressBarIndeterminateTag = MakeFourCharCode("inde"); // 1 byte
constexpr FourCharCode kControlStaticTextTextTag = MakeFourCharCode("text"); // Mac Roman bytes

// The result of the data and focus calls. The framework turns every result
// but kOk into its own failure.
enum class EControlStatus
{
    kOk,
    kTagNotSupported, // the kind has no data of that tag
    kDataSizeWrong,   // the data given has not the size the tag needs
    kFocusRefused     // the control takes no keyboard focus (or none is left)
};

} // namespace NSPlatform
