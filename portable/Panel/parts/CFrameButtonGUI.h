#pragma once

#include "Vostrane/Core/draw/CRGBColor.h"
#include "Vostrane/Core/geometry/CLocalRect.h"
#include "Vostrane/Core/images/TBitmapID.h"

#include <string>

namespace NSVostrane
{
class CBitmap32;
class CView;
} // namespace NSVostrane

// The drawing part of a framed button: a frame in one of fourteen styles and
// a face (nothing, a caption, or a bitmap by id or by pointer) filled with
// the face colour. A plain object owned by the view that draws through it
// (its owner); it draws on the owner's canvas, into the owner's rectangle
// unless given another. The setters only store: the owner redraws. Main
// thread only.
class CFrameButtonGUI
{
public:
    // The frame styles; any other value draws no frame.
    enum EButtonState : int
    {
        kFlat = 0,
        kMetallicOut = 1,
        kMetallicIn = 2,
        kThickMetallicOut = 3,
        kThickMetallicIn = 4,
        kButtonMetallicOut = 5,
        kButtonMetallicIn = 6,
        kShadowFrame = 7,
        kGroove = 8,
        kRidge = 9,
        kUp = 10,
        kDown = 11,
        kActive = 12,
        kNormal = 13
    };
    // kFrameWide: the face starts two pixels in; any other size one pixel.
    enum EFrameSize : int
    {
        kFrameWide = 0,
        kFrameNarrow = 1
    };
    enum EFaceKind : int
    {
        kNoFace = 0,
        kCaptionFace = 1,
        kBitmapIdFace = 2,
        kBitmapFace = 3
    };

    // owner: the view whose canvas and rectangle are used; not owned. A new
    // part is flat, unfocused, with the module background as face colour.
    CFrameButtonGUI(NSVostrane::CView* owner, EFrameSize size);
    CFrameButtonGUI(NSVostrane::CView* owner, EFrameSize size, std::string const& caption);
    CFrameButtonGUI(NSVostrane::CView* owner, EFrameSize size, NSVostrane::TBitmapID const& id,
                    bool transparent);
    virtual ~CFrameButtonGUI();
    // The face colour may point into the part itself.
    CFrameButtonGUI(CFrameButtonGUI const&) = delete;
    CFrameButtonGUI& operator=(CFrameButtonGUI const&) = delete;

    // Into the owner's rectangle.
    virtual void Draw();
    // The frame of the state and size, then the face in its client area.
    virtual void Draw(NSVostrane::CLocalRect const& rect);
    virtual void DrawDropDown();
    // The face left of a 9-pixel arrow strip, framed as a whole in kUp
    // style; only the strip when nothing is left of it.
    virtual void DrawDropDown(NSVostrane::CLocalRect const& rect);

    // Draws the frame and returns the client rectangle; sets *pressed for
    // the sunken styles 2, 4 and 6, clears it for 10 to 13 and leaves it
    // otherwise (callers clear it first).
    NSVostrane::CLocalRect DrawFrame(NSVostrane::CLocalRect const& rect, EButtonState state,
                                     EFrameSize size, bool* pressed) const;
    // Fills the face colour and draws the face, shifted by one pixel right
    // and down when pressed. A bitmap is drawn centred, or from its top-left
    // corner cut to the client when larger; an image missing from the
    // application leaves the face plain.
    void DrawClient(NSVostrane::CLocalRect const& rect, bool pressed) const;
    // The arrow strip at the rectangle's right; returns the rest left of it.
    NSVostrane::CLocalRect DrawButton(NSVostrane::CLocalRect const& rect, EButtonState state,
                                      EFrameSize size) const;

    void SetState(EButtonState state) { fState = state; }
    EButtonState GetState() const { return fState; }
    void SetCaption(std::string const& caption);
    std::string const& GetCaption() const { return fCaption; }
    void SetBitmap(NSVostrane::TBitmapID const& id, bool transparent);
    // Not owned: the caller keeps the bitmap alive while the part shows it.
    void SetBitmap(NSVostrane::CBitmap32 const* bitmap, bool transparent);
    // Copies into the own face colour; a redirected face colour stays
    // redirected.
    void SetFaceColor(NSVostrane::CRGBColor const& colour);
    // Redirects the face colour to one the caller keeps alive.
    void SetFaceColor(NSVostrane::CRGBColor const* colour);
    NSVostrane::CRGBColor const& GetFaceColor() const { return *fFaceColor; }
    EFaceKind GetFaceKind() const { return fFaceKind; }
    NSVostrane::CBitmap32 const* GetBitmap() const { return fBitmap; }
    NSVostrane::TBitmapID const& GetBitmapID() const { return fBitmapID; }
    // The styles kUp to kNormal frame in the focus colour while set.
    void SetFrameFocused(bool focused) { fFocused = focused; }
    bool IsFrameFocused() const { return fFocused; }

protected:
    NSVostrane::CView* GetOwner() const { return fOwner; }

private:
    EFaceKind fFaceKind = kNoFace;
    std::string fCaption;
    NSVostrane::CView* fOwner;
    NSVostrane::TBitmapID fBitmapID{0};
    NSVostrane::CBitmap32 const* fBitmap = nullptr;
    NSVostrane::CRGBColor fOwnFaceColor;
    NSVostrane::CRGBColor const* fFaceColor;
    EButtonState fState = kFlat;
    EFrameSize fFrameSize;
    bool fTransparent = false;
    bool fFocused = false;
};
