#pragma once

#include "Vostrane/Core/app/CTimer.h"
#include "Vostrane/Core/geometry/CGlobalRect.h"
#include "Vostrane/Core/windows/CFloaterWindow.h"
#include "gui/floaters/keyboard/CKeyboardBmp.h"
#include "portable/File/EKnobFloaterMode.h"

#include <memory>

class CSynth;
class CTextCheckButton;
class CTextPushButton;

// The "Virtual Keyboard" floater: the keyboard picture, scrolled by white
// keys with four buttons, and the two modes "Drone" and "Repeat". A key
// plays its note on the synth of the focused slot: in normal mode while the
// mouse is down; in drone mode until another key replaces it or the mode
// ends; in repeat mode the last key's note sounds for a second and pauses
// for a second, timed on idle by the framework's millisecond clock. The
// floater only asks the synth object to start or stop its one keyboard note
// (CSynth::VirtualKeyboardStartNote and StopNote), which the synth sends on
// its own; without a focused slot every request is dropped and nothing is
// marked. The key of the note the synth has on is marked.
//
// The window exists only while open (a window toggler that deletes it keeps
// its open flag and frame in the preferences). It reads its note (default
// 60) and mode from the preferences when made and writes them back when
// deleted; closing it stops nothing, so a drone goes on sounding, and a
// floater closed in repeat mode repeats again as soon as it is reopened.
// Keys go to the top patch's window. Main thread only.
class CKeyboardFloater : public NSVostrane::CFloaterWindow
{
public:
    static constexpr NSVostrane::s16 kMinWidth = 120;
    static constexpr NSVostrane::s16 kMinHeight = CKeyboardBmp::kHeight;
    static constexpr NSVostrane::s16 kMaxWidth = CKeyboardBmp::kWidth;
    static constexpr NSVostrane::s16 kMaxHeight = 50;
    static constexpr NSVostrane::u8 kDefaultNote = 60;
    // The repeat's half period.
    static constexpr NSVostrane::s32 kRepeatMS = 1000;
    // The note without a focused slot.
    static constexpr NSVostrane::u8 kIdleNote = 60;

    CKeyboardFloater();
    // Keeps the note and the mode in the preferences.
    ~CKeyboardFloater() override;

    // The content rectangle 200 x 50 near the bottom left of the main screen.
    static NSVostrane::CGlobalRect GetDefaultPosition();
    // The open flag and frame kept in the preferences; without preferences
    // nothing is read (closed, an empty frame) and nothing written.
    static bool ReadOpenOnStart();
    static void WriteOpenOnStart(bool open);
    static NSVostrane::CGlobalRect ReadOpenPosition();
    static void WriteClosePosition(NSVostrane::CGlobalRect const& frame);

    void GetMinMaxSize(NSVostrane::s16* minWidth, NSVostrane::s16* minHeight,
                       NSVostrane::s16* maxWidth, NSVostrane::s16* maxHeight) override;
    // The picture's key and the buttons' requests.
    void HandleChangeRequests() override;
    // The picture marks the synth's note while one is on.
    void SetupState() override;
    void HandleKeyDownUp(NSVostrane::CKeySpec const* key) override;
    // The repeat's steps.
    void Idle() override;
    void PositionSubViews() override;

    // The synth of the focused slot; each does nothing (IsNoteOn false,
    // GetActiveNote kIdleNote) without one.
    void StartNote(NSVostrane::u8 note);
    void StopNote();
    bool IsNoteOn() const;
    NSVostrane::u8 GetActiveNote() const;

    // Scroll position in white keys, 0 centring the picture: held to
    // -limit .. limit, limit = (half the picture's width - half the content
    // width) / 9 and never below 0, and the picture placed accordingly.
    void SetShift(NSVostrane::s16 shift);
    NSVostrane::s16 GetShift() const { return fShift; }
    // Ends the old mode (its button unchecked, the note stopped), then
    // checks the new mode's button; repeat starts the note at once.
    void SetMode(EKnobFloaterMode mode);
    EKnobFloaterMode GetMode() const { return fMode; }
    // The note drone and repeat play: the last key pressed.
    NSVostrane::u8 GetNote() const { return fNote; }

    // The views, for the user's scripted input.
    CKeyboardBmp& Keyboard() { return fKeyboard; }
    CTextPushButton& OctaveDownButton() const { return *fOctaveDown; }
    CTextPushButton& KeyDownButton() const { return *fKeyDown; }
    CTextPushButton& KeyUpButton() const { return *fKeyUp; }
    CTextPushButton& OctaveUpButton() const { return *fOctaveUp; }
    CTextCheckButton& DroneButton() const { return *fDrone; }
    CTextCheckButton& RepeatButton() const { return *fRepeat; }

private:
    static CSynth* FocusedSynth();
    CTextCheckButton* ModeButton(EKnobFloaterMode mode) const;
    void HandleKey(NSVostrane::u8 note);

    CKeyboardBmp fKeyboard;
    NSVostrane::s16 fShift = 0;
    EKnobFloaterMode fMode = kKnobFloaterNormal;
    std::unique_ptr<CTextPushButton> fOctaveDown;
    std::unique_ptr<CTextPushButton> fKeyDown;
    std::unique_ptr<CTextPushButton> fKeyUp;
    std::unique_ptr<CTextPushButton> fOctaveUp;
    std::unique_ptr<CTextCheckButton> fDrone;
    std::unique_ptr<CTextCheckButton> fRepeat;
    NSVostrane::TMilliSecond fRepeatTime = 0;
    NSVostrane::u8 fNote = kDefaultNote;
};
