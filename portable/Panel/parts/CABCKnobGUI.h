#pragma once

#include "Vostrane/Core/support/IntTypes.h"
#include "portable/Panel/PanelTypes.h"
#include "portable/Panel/parts/KnobComposition.h"

#include <memory>

namespace NSVostrane
{
class CBitmap32;
class CTransparentBitmap;
class CCanvas;
class CLocalRect;
class CView;
} // namespace NSVostrane

// The drawing part of a knob or slider. The owning control hands it the
// value, the morph start and end points, the morph group, the held step
// area, the focus and the hover flags, and the part draws into the control's
// rectangle; it keeps no behaviour of its own. Positions are 0..63 (the
// control's 0..127 halved after clipping), except where a derived part says
// otherwise.
//
// The shared bitmaps (the position strip here, the knob images and scratch
// bitmaps of the sizes) live from KnobGUI::InitBitmaps to
// KnobGUI::DisposeBitmaps; a part drawn without them draws nothing. Main
// thread only.
class CABCKnobGUI
{
public:
    // The position at the top of the sweep.
    static constexpr int kMiddleValue = 32;

    // view: the owning control, whose canvas the part draws on.
    explicit CABCKnobGUI(NSVostrane::CView* view);
    virtual ~CABCKnobGUI();
    CABCKnobGUI(CABCKnobGUI const&) = delete;
    CABCKnobGUI& operator=(CABCKnobGUI const&) = delete;

    // Draws the part with its top-left corner at the rectangle's.
    virtual void Draw(NSVostrane::CLocalRect const& r) = 0;
    virtual void SetValue(int v);
    // Store the point when it changed and recompute the morph state.
    virtual void SetMorphStartValue(int v);
    virtual void SetMorphEndValue(int v);

    void SetUpDownState(bool hover) { fHover = hover; }
    void SetFocused(bool focused) { fFocused = focused; }
    void SetClickedUpDown(PanelTypes::EClickedUpDown clicked) { fClickedUpDown = clicked; }
    void SetMorphGroup(PanelTypes::TMorphGroup group) { fMorphGroup = group; }

    int GetValue() const { return fValue; }
    int GetMorphStartValue() const { return fMorphStart; }
    int GetMorphEndValue() const { return fMorphEnd; }
    PanelTypes::TMorphGroup GetMorphGroup() const { return fMorphGroup; }
    NSVostrane::u8 GetMorphState() const { return fMorphState; }
    PanelTypes::EClickedUpDown GetClickedUpDown() const { return fClickedUpDown; }
    bool IsFocused() const { return fFocused; }
    bool GetUpDownState() const { return fHover; }

    // The position strip ("CBMP" 200): 64 frames 29 pixels apart, one per
    // position; the red channel is the pointer's intensity. Exceptions of the
    // resource file and of the image's format pass on and leave none.
    static void InitBitmaps();
    static void DisposeBitmaps();
    static NSVostrane::CBitmap32 const* GetSequence() { return fSequence.get(); }

    // Which way the morph arc runs, from the start and end positions (low
    // means at most 31, left of the top): 0 and 1 both low, 2 and 3 both
    // high, 4 low to high, 5 high to low.
    static NSVostrane::u8 CalcMorphState(int start, int end);

protected:
    void UpdateMorphState() { fMorphState = CalcMorphState(fMorphStart, fMorphEnd); }
    // The two step buttons side by side in b (decrement left, increment
    // right, sharing one column), and stacked (increment on top).
    void DrawKnobUpDowns(NSVostrane::CCanvas& canvas, NSVostrane::CLocalRect const& b) const;
    void DrawSliderUpDowns(NSVostrane::CCanvas& canvas, NSVostrane::CLocalRect const& b) const;
    // A scratch bitmap of a knob size, into which its parts compose.
    static std::unique_ptr<NSVostrane::CTransparentBitmap> MakeScratchPad(NSVostrane::s16 width,
                                                                          NSVostrane::s16 height);
    // One knob size's draw: composes this part's state from the size's image
    // into its scratch bitmap, draws the top `drawnHeight` rows with the
    // scratch's key colour transparent at the rectangle's corner, and the
    // step buttons at `buttons` (relative to that corner) while hovered or
    // focused. Nothing is drawn while the bitmaps are missing.
    void DrawComposedKnob(NSVostrane::CLocalRect const& r, KnobComposition::SLayout const& layout,
                          bool keyFromImage, NSVostrane::CBitmap32 const* knob,
                          NSVostrane::CTransparentBitmap* scratchPad, NSVostrane::s16 width,
                          NSVostrane::s16 drawnHeight, NSVostrane::CLocalRect buttons) const;
    // 0..127 clipped and halved.
    static int ToPosition(int v);

    NSVostrane::CView* fView;
    int fValue = 0;
    int fMorphStart = 0;
    int fMorphEnd = 0;
    PanelTypes::TMorphGroup fMorphGroup{PanelTypes::TMorphGroup::kNone};
    NSVostrane::u8 fMorphState = 0;
    PanelTypes::EClickedUpDown fClickedUpDown = PanelTypes::kNotClicked;
    bool fFocused = false;
    bool fHover = false;

private:
    void DrawStepButton(NSVostrane::CCanvas& canvas, NSVostrane::CLocalRect const& frame, bool held,
                        NSVostrane::u32 arrow) const;

    static std::unique_ptr<NSVostrane::CBitmap32> fSequence;
};
