/*
 * Keeps the state shared by knob and slider parts and draws from it. The setters turn control
 * values into positions and store them without redrawing; the two morph setters also keep the
 * morph state in step with its points. DrawComposedKnob later reads that state, composes it into a
 * scratch bitmap, copies the result to the view's canvas and puts the step buttons on top. The
 * position strip is static, one copy for every part, so InitBitmaps has to run before a composed
 * knob can appear.
 */
#include "portable/Panel/parts/CABCKnobGUI.h"

#include "Vostrane/Core/draw/CCanvas.h"
#include "Vostrane/Core/geometry/CLocalRect.h"
#include "Vostrane/Core/images/CBitmap32.h"
#include "Vostrane/Core/images/CTransparentBitmap.h"
#include "Vostrane/Core/images/TBitmapID.h"
#include "Vostrane/Core/views/CView.h"
#include "gui/Color.h"
#include "portable/Panel/parts/KnobGUI.h"

#include <algorithm>

using NSVostrane::s16;
using NSVostrane::u8;

std::unique_ptr<NSVostrane::CBitmap32> CABCKnobGUI::fSequence;

namespace
{

// The step buttons' arrows, the editor's own bitmaps 535 (decrement) and 536
// (increment): 5 x 5 pixels, drawn with their centre on the button's.
constexpr NSVostrane::u32 kArrowDown = 535;
constexpr NSVostrane::u32 kArrowUp = 536;
constexpr s16 kArrowSize = 5;
constexpr NSVostrane::u32 kEditorImages = 1;

// The strip holds 64 frames 29 pixels apart; the knobs read rows up to 26.
constexpr int kStripWidth = 64 * 29;
constexpr int kStripHeight = 27;

} // namespace

CABCKnobGUI::CABCKnobGUI(NSVostrane::CView* view) : fView(view) {}

CABCKnobGUI::~CABCKnobGUI() = default;

int CABCKnobGUI::ToPosition(int v)
{
    // Clipping comes before the halving, so the result stays in 0..63 for whatever comes in: 200
    // is clipped to 127 and gives 63, -5 gives 0. Neighbours share a position, as 64 and 65 both
    // give 32.
    return std::clamp(v, 0, 127) / 2;
}

void CABCKnobGUI::SetValue(int v)
{
    fValue = ToPosition(v);
}

void CABCKnobGUI::SetMorphStartValue(int v)
{
    const int p = ToPosition(v);
    // The test is on positions, so a change from 64 to 65 stays at 32 and ends here. On a fresh
    // part the early return is right too, because the default points 0 and 0 already match the
    // default state 0.
    if (p == fMorphStart)
        return;
    fMorphStart = p;
    UpdateMorphState();
}

void CABCKnobGUI::SetMorphEndValue(int v)
{
    const int p = ToPosition(v);
    if (p == fMorphEnd)
        return;
    fMorphEnd = p;
    UpdateMorphState();
}

u8 CABCKnobGUI::CalcMorphState(int start, int end)
{
    // 31 is the last low position and 32 the first high one. Equal points count as running upward,
    // giving 0 when low and 3 when high. From 20 to 10 gives 1, from 50 to 40 gives 2, and from 10
    // to 40 gives 4.
    const bool startLow = start <= 31;
    const bool endLow = end <= 31;
    if (startLow && endLow)
        return start > end ? 1 : 0;
    if (!startLow && !endLow)
        return end >= start ? 3 : 2;
    return startLow ? 4 : 5;
}

void CABCKnobGUI::InitBitmaps()
{
    fSequence = KnobGUI::LoadImage(200, kStripWidth, kStripHeight);
}

void CABCKnobGUI::DisposeBitmaps()
{
    // GetSequence returns null from here on, which makes DrawComposedKnob return early; pointers
    // it handed out before are no longer valid.
    fSequence.reset();
}

void CABCKnobGUI::DrawStepButton(NSVostrane::CCanvas& canvas, NSVostrane::CLocalRect const& frame,
                                 bool held, NSVostrane::u32 arrow) const
{
    canvas.DrawFrame(&frame, fFocused ? Color::kBtnFrameFocused : Color::kBtnFrame);
    NSVostrane::CLocalRect inside = frame;
    inside.Shrink(1);
    canvas.DrawRect(&inside, held ? Color::kBtnFaceNoGroupDn : Color::kBtnFaceNoGroupUp);
    // The 2 is half of the 5-pixel arrow, rounded down. A frame 11 wide leaves 9 inside, so the
    // arrow starts at 9 / 2 - 2 = 2 and has two free columns on either side.
    const auto x = static_cast<s16>(inside.fLeft + inside.GetWidth() / 2 - 2);
    const auto y = static_cast<s16>(inside.fTop + inside.GetHeight() / 2 - 2);
    // The sized form: an arrow that cannot be had draws nothing.
    canvas.DrawTransparentBitmap(x, y, NSVostrane::TBitmapID(arrow, kEditorImages), 0, 0,
                                 kArrowSize, kArrowSize);
}

void CABCKnobGUI::DrawKnobUpDowns(NSVostrane::CCanvas& canvas,
                                  NSVostrane::CLocalRect const& b) const
{
    NSVostrane::CLocalRect left = b;
    // The extra pixel is the shared border column. With b 21 wide, each button is 11 wide and the
    // second starts 10 further right, so it ends on b's right edge. That needs an odd width: with
    // 20 the pair would be 21 wide.
    left.SetWidth(static_cast<s16>(b.GetWidth() / 2 + 1));
    DrawStepButton(canvas, left, fClickedUpDown == PanelTypes::kClickedDown, kArrowDown);
    NSVostrane::CLocalRect right = left;
    right.MoveRight(static_cast<s16>(b.GetWidth() / 2));
    DrawStepButton(canvas, right, fClickedUpDown == PanelTypes::kClickedUp, kArrowUp);
}

void CABCKnobGUI::DrawSliderUpDowns(NSVostrane::CCanvas& canvas,
                                    NSVostrane::CLocalRect const& b) const
{
    NSVostrane::CLocalRect top = b;
    // Same split as for the knob, but by height, so an odd height makes the pair fill b exactly.
    top.SetHeight(static_cast<s16>(b.GetHeight() / 2 + 1));
    DrawStepButton(canvas, top, fClickedUpDown == PanelTypes::kClickedUp, kArrowUp);
    NSVostrane::CLocalRect bottom = top;
    bottom.MoveDown(static_cast<s16>(b.GetHeight() / 2));
    DrawStepButton(canvas, bottom, fClickedUpDown == PanelTypes::kClickedDown, kArrowDown);
}

std::unique_ptr<NSVostrane::CTransparentBitmap> CABCKnobGUI::MakeScratchPad(NSVostrane::s16 width,
                                                                            NSVostrane::s16 height)
{
    const NSVostrane::CBitmap32 blank(width, height);
    return std::make_unique<NSVostrane::CTransparentBitmap>(&blank, 0, 0, width, height);
}

void CABCKnobGUI::DrawComposedKnob(NSVostrane::CLocalRect const& r,
                                   KnobComposition::SLayout const& layout, bool keyFromImage,
                                   NSVostrane::CBitmap32 const* knob,
                                   NSVostrane::CTransparentBitmap* scratchPad,
                                   NSVostrane::s16 width, NSVostrane::s16 drawnHeight,
                                   NSVostrane::CLocalRect buttons) const
{
    NSVostrane::CBitmap32 const* strip = GetSequence();
    if (strip == nullptr || knob == nullptr || scratchPad == nullptr)
        return;
    // Composing has to come before the mask is built, as the mask must match the pixels of this
    // knob; the scratch bitmap is reused from one draw to the next.
    KnobComposition::Compose(layout, {fValue, fMorphStart, fMorphEnd, fMorphGroup, fMorphState},
                             *strip, *knob, *scratchPad->GetBitmap(), keyFromImage);
    // The key is the scratch's bottom-left pixel, never composed.
    scratchPad->PrepareAndBuildMask();
    NSVostrane::CCanvas canvas(fView->GetCanvasSpec());
    canvas.DrawTransparentBitmap(r.fLeft, r.fTop, scratchPad, 0, 0, width, drawnHeight);
    if (!fHover && !fFocused)
        return;
    // The rectangle came by value, so moving it leaves the caller's alone. The buttons are drawn
    // after the knob because they may lie over its lower rows.
    buttons.Offset(r.fLeft, r.fTop);
    DrawKnobUpDowns(canvas, buttons);
}
