#pragma once

#include "Vostrane/Core/support/IntTypes.h"
#include "Vostrane/Core/views/CView.h"

#include <array>

// The virtual keyboard's picture of all 128 MIDI notes (bitmap 274 of the
// editor's resource file, kWidth x kHeight) with a marker on the key of the
// sounding note. A press asks for the note under the mouse, a release for
// none; the owner polls the request in its change pass. The picture plays
// nothing itself.
//
// Key geometry: an octave is kOctaveWidth pixels of seven white keys
// kWhiteKeyWidth wide; octave o starts at x = kOctaveWidth x o and holds
// notes 12 o .. 12 o + 11 (the last octave ends after note 127). In the top
// kBlackKeyHeight rows the black keys lie at the octave's x ranges of
// kBlackKeys; everywhere else a white key lies. Main thread only.
class CKeyboardBmp : public NSVostrane::CView
{
public:
    static constexpr NSVostrane::u8 kNoNote = 128;
    static constexpr int kBitmapID = 274;
    static constexpr NSVostrane::s16 kWidth = 676;
    static constexpr NSVostrane::s16 kHeight = 32;
    static constexpr int kOctaveWidth = 63;
    static constexpr int kWhiteKeyWidth = 9;
    static constexpr int kBlackKeyHeight = 18;

    // A black key's x range within its octave, both ends included.
    struct SBlackKey
    {
        int fFirst;
        int fLast;
        NSVostrane::u8 fSemitone;
    };
    static constexpr std::array<SBlackKey, 5> kBlackKeys{
        {{6, 12, 1}, {15, 21, 3}, {33, 39, 6}, {42, 48, 8}, {51, 57, 10}}};
    // The semitone of each white key of an octave, left to right.
    static constexpr std::array<NSVostrane::u8, 7> kWhiteSemitones{0, 2, 4, 5, 7, 9, 11};
    static constexpr std::array<bool, 12> kNoteIsBlack{false, true,  false, true,  false, false,
                                                       true,  false, true,  false, true,  false};
    // The marker's x within the octave, per semitone.
    static constexpr std::array<NSVostrane::s16, 12> kNoteOffsetX{4,  9,  13, 18, 22, 31,
                                                                  36, 40, 45, 49, 54, 58};

    explicit CKeyboardBmp(NSVostrane::CGroupView* parent);
    ~CKeyboardBmp() override;

    // The note under the point (view-local pixels); kNoNote off the picture
    // and where the last octave has no key (past note 127).
    static NSVostrane::u8 GetNoteAt(int x, int y);
    // The marker of the note: view-local, right and bottom exclusive.
    static NSVostrane::CLocalRect MarkerRect(NSVostrane::u8 note);

    // Takes the mouse capture (nothing without it) and asks for the note
    // under the mouse.
    void Click(NSVostrane::CClickSpec const& spec) override;
    // While the view holds the capture: ends it and asks for kNoNote.
    void Release() override;
    // True once per request, with the note asked for (kNoNote: released).
    bool GetRequestedChange(NSVostrane::u8& note);

    // The note to mark from the next graphics update on (kNoNote: none).
    void SetWantedNote(NSVostrane::u8 note) { fWantedNote = note; }
    NSVostrane::u8 GetShownNote() const { return fShownNote; }
    // The picture at the view's top-left, clipped to the view, and the
    // marker of the shown note: a white box on a black key, a black one on
    // a white key.
    void Draw() override;
    // The wanted note becomes the shown one; the view is redrawn when it
    // changed.
    void UpdateGraphics() override;

private:
    void Request(NSVostrane::u8 note);

    NSVostrane::u8 fShownNote = kNoNote;
    NSVostrane::u8 fWantedNote = kNoNote;
    NSVostrane::u8 fRequestedNote = kNoNote;
    bool fRequestPending = false;
};
