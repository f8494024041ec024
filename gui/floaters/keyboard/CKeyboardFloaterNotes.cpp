// The keyboard floater's notes: what a key, a mode and the repeat ask of
// the focused slot's synth.

#include "gui/floaters/keyboard/CKeyboardFloater.h"

#include "Vostrane/Core/app/CApplication.h"
#include "gui/widgets/CTextCheckButton.h"
#include "gui/widgets/CTextPushButton.h"
#include "portable/Port/CPortManager.h"
#include "portable/Port/CSynth.h"

using namespace NSVostrane;

namespace
{
// White keys per scroll step of the octave buttons.
constexpr s16 kOctaveStep = 7;
} // namespace

// Looked up anew on each call, so a start, a stop or a query goes to the slot focused at that
// moment. Callers must check for null.
CSynth* CKeyboardFloater::FocusedSynth()
{
    CPortManager const* ports = CPortManager::gManager;
    if (ports == nullptr || !ports->DoesSlotFocusExist())
        return nullptr;
    return ports->GetSynth(CPortManager::TPortNumber(ports->GetFocusedPort().fValue));
}

void CKeyboardFloater::StartNote(u8 note)
{
    if (CSynth* synth = FocusedSynth())
        synth->VirtualKeyboardStartNote(note);
}

void CKeyboardFloater::StopNote()
{
    if (CSynth* synth = FocusedSynth())
        synth->VirtualKeyboardStopNote();
}

bool CKeyboardFloater::IsNoteOn() const
{
    CSynth const* synth = FocusedSynth();
    return synth != nullptr && synth->VirtualKeyboardIsNoteOn();
}

// kIdleNote looks like a real note, so a caller that must tell silence from note 60 asks IsNoteOn
// first, as SetupState does.
u8 CKeyboardFloater::GetActiveNote() const
{
    CSynth const* synth = FocusedSynth();
    return synth != nullptr ? synth->VirtualKeyboardGetNote() : kIdleNote;
}

// Null for the normal mode, which has no button. SetMode relies on this to skip both the
// unchecking and the stop when it leaves normal mode.
CTextCheckButton* CKeyboardFloater::ModeButton(EKnobFloaterMode mode) const
{
    switch (mode)
    {
    case kKnobFloaterNormal:
        return nullptr;
    case kKnobFloaterDrone:
        return fDrone.get();
    case kKnobFloaterRepeat:
        return fRepeat.get();
    }
    return nullptr;
}

void CKeyboardFloater::SetMode(EKnobFloaterMode mode)
{
    // Must run before fMode changes, since it finds the old button through it. Setting the current
    // mode again works too: its button is unchecked, the note stopped and the button checked
    // again.
    if (CTextCheckButton* old = ModeButton(fMode))
    {
        old->fCheckState = false;
        StopNote();
    }
    fMode = mode;
    if (CTextCheckButton* button = ModeButton(fMode))
        button->fCheckState = true;
    if (fMode == kKnobFloaterRepeat)
    {
        StartNote(fNote);
        // The first pause is timed from this start, not from an earlier repeat.
        fRepeatTime = CTimer::GetSystemMS();
    }
}

void CKeyboardFloater::HandleKey(u8 note)
{
    const bool press = note != CKeyboardBmp::kNoNote;
    // A release carries kNoNote and must not overwrite the note that drone and repeat play.
    if (press)
        fNote = note;
    switch (fMode)
    {
    case kKnobFloaterNormal:
        if (press)
            StartNote(note);
        else
            StopNote();
        return;
    case kKnobFloaterDrone:
        if (press)
        {
            // The synth has one keyboard note, so the old one is ended before the new one starts.
            // A release does nothing in this mode, which keeps the note sounding.
            StopNote();
            StartNote(note);
        }
        return;
    case kKnobFloaterRepeat:
        // The next repeat step plays the new note; the rhythm goes on.
        return;
    }
}

void CKeyboardFloater::HandleChangeRequests()
{
    CFloaterWindow::HandleChangeRequests();
    // The key is handled before the mode buttons, so a key and a mode request found in the same
    // pass make the new mode start with the new note.
    u8 note = CKeyboardBmp::kNoNote;
    if (fKeyboard.GetRequestedChange(note))
        HandleKey(note);
    // Down buttons have positive steps because moving the picture right shows lower keys. An
    // octave step is 7 x 9 = 63 pixels; near the end SetShift cuts it, so at limit 26 a step from
    // 21 stops at 26.
    const struct
    {
        CTextPushButton* fButton;
        s16 fStep;
    } scrolls[] = {{fOctaveDown.get(), kOctaveStep},
                   {fKeyDown.get(), 1},
                   {fKeyUp.get(), -1},
                   {fOctaveUp.get(), -kOctaveStep}};
    for (auto const& scroll : scrolls)
        if (scroll.fButton->GetRequestedChange())
            SetShift(static_cast<s16>(fShift + scroll.fStep));
    bool checked = false;
    // Unchecking the active button returns to normal mode. Checking one while the other is active
    // needs no extra work, as SetMode unchecks the old one.
    if (fDrone->GetRequestedChange(checked))
        SetMode(checked ? kKnobFloaterDrone : kKnobFloaterNormal);
    if (fRepeat->GetRequestedChange(checked))
        SetMode(checked ? kKnobFloaterRepeat : kKnobFloaterNormal);
}

void CKeyboardFloater::SetupState()
{
    // The marker follows the synth's state and not the mouse, so it also shows drone and repeat
    // notes and goes out in the repeat's pauses.
    fKeyboard.SetWantedNote(IsNoteOn() ? GetActiveNote() : CKeyboardBmp::kNoNote);
    CFloaterWindow::SetupState();
}

void CKeyboardFloater::Idle()
{
    CFloaterWindow::Idle();
    if (fMode != kKnobFloaterRepeat)
        return;
    const TMilliSecond now = CTimer::GetSystemMS();
    // The clock wraps: the difference of two readings counts.
    const auto elapsed = static_cast<s32>(static_cast<u32>(now) - static_cast<u32>(fRepeatTime));
    // A reading of 0xFFFFFF00 followed by 0x00000300 gives 0x400 = 1024 ms, which is a step;
    // exactly 1000 ms is not yet one.
    if (elapsed <= kRepeatMS)
        return;
    // Restarts from the present reading, so a late idle call makes one step and no burst of missed
    // ones.
    fRepeatTime = now;
    // The synth's own state picks the step, so a note stopped elsewhere is started again at the
    // next step.
    if (IsNoteOn())
        StopNote();
    else
        StartNote(fNote);
    CApplication::ForceSetupIfRunning();
}
