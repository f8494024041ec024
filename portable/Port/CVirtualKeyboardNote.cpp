/*
 * Holds one pending start and one pending release as flags: Start and Stop set them, TakeRelease
 * and TakeStart clear them and move fSounding along.
 */
#include "portable/Port/CVirtualKeyboardNote.h"

void CVirtualKeyboardNote::Start(NSVostrane::u8 note)
{
    if ((fSounding || fStartRequested) && !fReleaseRequested)
        return;
    fStartRequested = true;
    fNote = note;
}

void CVirtualKeyboardNote::Stop()
{
    if (fStartRequested)
    {
        fStartRequested = false;
        return;
    }
    if (!fSounding)
        return;
    fReleaseRequested = true;
    // Kept apart from fNote, because a Start before TakeRelease overwrites fNote with the next
    // note.
    fReleaseNote = fNote;
}

std::optional<NSVostrane::u8> CVirtualKeyboardNote::TakeRelease()
{
    if (!fReleaseRequested)
        return std::nullopt;
    fReleaseRequested = false;
    fSounding = false;
    return fReleaseNote;
}

std::optional<NSVostrane::u8> CVirtualKeyboardNote::TakeStart()
{
    if (!fStartRequested)
        return std::nullopt;
    fStartRequested = false;
    fSounding = true;
    return fNote;
}
