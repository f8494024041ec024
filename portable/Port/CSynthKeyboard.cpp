// The virtual keyboard: a note is requested here and played by the clean-up
// pass, one message per pass.

#include "portable/Port/CSynth.h"

void CSynth::VirtualKeyboardStartNote(NSVostrane::u8 note)
{
    fKeyboard.Start(note);
}

void CSynth::VirtualKeyboardStopNote()
{
    fKeyboard.Stop();
}

bool CSynth::VirtualKeyboardIsNoteOn() const
{
    return fKeyboard.IsOn();
}
