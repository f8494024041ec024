/*
 * Shows a picture of a keyboard with a marker on one note and turns mouse presses into note
 * requests. A press or release leaves its note in a single pending slot, from which
 * GetRequestedChange takes it once. The marker goes a separate way: UpdateGraphics takes over the
 * wanted note as the shown one and has the view redrawn, so a press alone does not move the
 * marker.
 */
#include "gui/floaters/keyboard/CKeyboardBmp.h"

#include "Vostrane/Core/app/CApplication.h"
#include "Vostrane/Core/draw/CCanvas.h"
#include "Vostrane/Core/draw/CClipRect.h"
#include "Vostrane/Core/draw/CRGBColor.h"
#include "Vostrane/Core/images/TBitmapID.h"
#include "Vostrane/Core/windows/CABCWindow.h"

using namespace NSVostrane;

namespace
{

// The markers' boxes within the picture's rows.
constexpr s16 kBlackMarkerTop = 7;
constexpr s16 kBlackMarkerBottom = 13;
constexpr s16 kWhiteMarkerTop = 21;
constexpr s16 kWhiteMarkerBottom = 28;

} // namespace

CKeyboardBmp::CKeyboardBmp(CGroupView* parent) : CView(parent)
{
    SetTransparentMode(kViewRectAllOpaque);
}

CKeyboardBmp::~CKeyboardBmp() = default;

// Takes a point relative to the picture's corner; points outside it give kNoNote.
u8 CKeyboardBmp::GetNoteAt(int x, int y)
{
    if (x < 0 || y < 0 || x >= kWidth || y >= kHeight)
        return kNoNote;
    const int octave = x / kOctaveWidth;
    const int within = x % kOctaveWidth;
    int semitone = kWhiteSemitones[static_cast<std::size_t>(within / kWhiteKeyWidth)];
    // Black keys lie over the white ones in the upper rows only, so a hit there replaces the white
    // key's semitone found above. Both ends of a black key's range belong to it.
    if (y < kBlackKeyHeight)
        for (SBlackKey const& key : kBlackKeys)
            if (within >= key.fFirst && within <= key.fLast)
                semitone = key.fSemitone;
    // Octave 5 and semitone 4 give note 64. A result that reaches kNoNote is turned into it before
    // the cast could cut it to another note.
    const int note = 12 * octave + semitone;
    return note < kNoNote ? static_cast<u8>(note) : kNoNote;
}

// The rectangle is relative to the picture, so Draw must shift it by the view's corner. Note 61
// falls in octave 5 with semitone 1.
CLocalRect CKeyboardBmp::MarkerRect(u8 note)
{
    const std::size_t semitone = note % 12;
    const s16 x = static_cast<s16>(kOctaveWidth * (note / 12) + kNoteOffsetX[semitone]);
    if (kNoteIsBlack[semitone])
        return CLocalRect(static_cast<s16>(x - 2), kBlackMarkerTop, static_cast<s16>(x + 3),
                          kBlackMarkerBottom);
    return CLocalRect(static_cast<s16>(x - 2), kWhiteMarkerTop, static_cast<s16>(x + 4),
                      kWhiteMarkerBottom);
}

void CKeyboardBmp::Request(u8 note)
{
    // There is one slot, so a newer request replaces one not yet taken: if a press and its release
    // both come before the next GetRequestedChange, only kNoNote is seen.
    fRequestedNote = note;
    fRequestPending = true;
    CApplication::ForceSetupIfRunning();
}

void CKeyboardBmp::Click(CClickSpec const& spec)
{
    // Without the capture no note is requested, because Release acts only with it and would never
    // end the note.
    if (!BeginMouseCapture())
        return;
    const CLocalRect r = GetRect();
    Request(GetNoteAt(spec.GetX() - r.fLeft, spec.GetY() - r.fTop));
}

void CKeyboardBmp::Release()
{
    if (!DoesViewHaveMouseCapture())
        return;
    EndMouseCapture();
    Request(kNoNote);
}

// Hands out each request once; when it returns false, the caller's note is left untouched.
bool CKeyboardBmp::GetRequestedChange(u8& note)
{
    if (!fRequestPending)
        return false;
    fRequestPending = false;
    note = fRequestedNote;
    return true;
}

void CKeyboardBmp::Draw()
{
    CABCWindow* window = GetMotherWindow();
    if (window == nullptr)
        return;
    const CLocalRect r = GetRect();
    const CABCWindow::CClipRect clip(window, r);
    CCanvas canvas(GetCanvasSpec());
    canvas.DrawBitmap(r.fLeft, r.fTop, TBitmapID(kBitmapID, 1));
    // kNoNote stands for no marker and must not reach MarkerRect, which would work out a place for
    // it like for a real note.
    if (fShownNote == kNoNote)
        return;
    CLocalRect marker = MarkerRect(fShownNote);
    marker.Offset(r.fLeft, r.fTop);
    canvas.DrawRect(&marker, kNoteIsBlack[fShownNote % 12] ? CRGBColor::kWhite : CRGBColor::kBlack);
}

void CKeyboardBmp::UpdateGraphics()
{
    // An unchanged note returns here, which spares a redraw on each pass.
    if (fWantedNote == fShownNote)
        return;
    fShownNote = fWantedNote;
    Invalidate(true);
}
