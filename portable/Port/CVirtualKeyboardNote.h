#pragma once

#include "Vostrane/Core/support/IntTypes.h"

#include <optional>

// The one note the editor's virtual keyboard plays on an instrument. A key
// only requests the start or the release; the synth object's clean-up pass
// takes each request and sends it, one message per pass. A start asked for
// while a note sounds or is requested waits unless that note's release is
// pending; then it starts once the release is sent.
//
// Main thread only.
class CVirtualKeyboardNote
{
public:
    // Requests the note unless one sounds or is requested (see above).
    void Start(NSVostrane::u8 note);
    // Cancels a requested note, else requests the release of the sounding one.
    void Stop();
    // A note sounds or is requested.
    bool IsOn() const { return fSounding || fStartRequested; }
    bool IsSounding() const { return fSounding; }
    // The note last stored to start (middle C before any).
    NSVostrane::u8 GetNote() const { return fNote; }

    // The pending release, then the pending start, each taken once: the note
    // to send, which from then on counts as released or sounding.
    std::optional<NSVostrane::u8> TakeRelease();
    std::optional<NSVostrane::u8> TakeStart();

private:
    static constexpr NSVostrane::u8 kMiddleC = 60;

    bool fStartRequested = false;
    bool fSounding = false;
    bool fReleaseRequested = false;
    NSVostrane::u8 fNote = kMiddleC;
    NSVostrane::u8 fReleaseNote = kMiddleC;
};
