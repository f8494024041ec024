/*
 * Combines the common knob behaviour with a strip on top that shows and restores the middle value.
 * The constructor picks one of two sets of measures, and sizing, hit testing, the centre and
 * drawing are all worked out from those fields. UpdateGraphics decides whether the strip is lit
 * before the base class records the new value, and Draw then paints the strip and, below it, the
 * knob.
 */
#include "portable/Panel/items/CPnlIndicatorKnob.h"

#include "Vostrane/Core/draw/CCanvas.h"
#include "Vostrane/Core/images/CBitmap32.h"
#include "Vostrane/Core/images/TBitmapID.h"
#include "portable/Panel/CControlContainerInterface.h"
#include "portable/Panel/parts/CKnobGUI.h"
#include "portable/Panel/parts/KnobGUI.h"

#include <algorithm>
#include <exception>

using NSVostrane::s16;

namespace
{

constexpr NSVostrane::u32 kLitFallback = 221;
constexpr NSVostrane::u32 kUnlitFallback = 220;

} // namespace

CPnlIndicatorKnob::CPnlIndicatorKnob(NSVostrane::CGroupView* container, int x, int y,
                                     EKnobType type)
    : CPnlKnobABC(container, x, y, true)
{
    switch (type)
    {
    case kMedium:
        fKnobWidth = CKnobGUI::kMedium.fWidth;
        fKnobHeight = CKnobGUI::kMedium.fHeight;
        fKnobUpDownTop = CKnobGUI::kMedium.fTopOfUpDown;
        fStripInset = 6;
        fStripHeight = 6;
        SetGUI(std::make_unique<CKnobGUI>(this, CKnobGUI::kMedium));
        break;
    case kSmall:
        fKnobWidth = CKnobGUI::kSmall.fWidth;
        fKnobHeight = CKnobGUI::kSmall.fHeight;
        fKnobUpDownTop = CKnobGUI::kSmall.fTopOfUpDown;
        fStripInset = 5;
        fStripHeight = 5;
        SetGUI(std::make_unique<CKnobGUI>(this, CKnobGUI::kSmall));
        break;
    }
    // The measures must be filled in by now: the control is as tall as the knob and the strip
    // together.
    SetSize(fKnobWidth, static_cast<s16>(fKnobHeight + fStripHeight));
    InitBitmaps();
}

CPnlIndicatorKnob::~CPnlIndicatorKnob() = default;

void CPnlIndicatorKnob::InitBitmaps()
{
    // Each strip is loaded in a try block of its own, so a failure with one leaves the other
    // usable.
    try
    {
        fLitImage = KnobGUI::LoadImage(531, 1, 1);
    }
    catch (std::exception const&)
    {
        fLitImage.reset();
    }
    try
    {
        fUnlitImage = KnobGUI::LoadImage(532, 1, 1);
    }
    catch (std::exception const&)
    {
        fUnlitImage.reset();
    }
}

TPixel CPnlIndicatorKnob::GetCenter() const
{
    // Half the knob's height is counted from below the strip: on a medium knob the centre lies 6
    // rows lower than it would without one.
    return TPixel{static_cast<s16>(fKnobWidth / 2),
                  static_cast<s16>(fKnobHeight / 2 + fStripHeight)};
}

int CPnlIndicatorKnob::MapToTargetArea(short x, short y) const
{
    const NSVostrane::CLocalRect r = GetRect();
    const int col = x - r.fLeft;
    const int row = y - r.fTop;
    // On a medium knob, rows 0 to 5 belong to the strip, and the columns from 6 up to the width
    // less 7 reset.
    if (row < fStripHeight)
        return col >= fStripInset && col < fKnobWidth - fStripInset ? kAreaReset : kAreaNone;
    if (row < fStripHeight + fKnobUpDownTop)
        return kAreaBody;
    return col < fKnobWidth / 2 ? kAreaDecrement : kAreaIncrement;
}

void CPnlIndicatorKnob::UpdateGraphics()
{
    const NSVostrane::u8 value = GetContainer()->CtrlGetParamValue(this);
    // The base call below overwrites fLastValue, so the comparison has to come first. For a
    // maximum of 127 the strip lights at (127 + 1) / 2 = 64, the same value ResetParamValue asks
    // for.
    if (value != fLastValue)
        fLit = value == (GetMaxVal() + 1) / 2 ? 1 : 0;
    CPnlKnobABC::UpdateGraphics();
}

void CPnlIndicatorKnob::Draw()
{
    const NSVostrane::CLocalRect r = GetRect();
    NSVostrane::CCanvas canvas(GetCanvasSpec());
    const auto x = static_cast<s16>(r.fLeft + fStripInset);
    const auto width = static_cast<s16>(fKnobWidth - 2 * fStripInset);
    NSVostrane::CBitmap32 const* strip = fLit != 0 ? fLitImage.get() : fUnlitImage.get();
    if (strip != nullptr)
        // No more than the strip's place, whatever the image's size.
        canvas.DrawTransparentBitmap(x, r.fTop, strip, 0, 0, std::min(width, strip->GetWidth()),
                                     std::min(fStripHeight, strip->GetHeight()));
    else
        canvas.DrawTransparentBitmap(
            x, r.fTop, NSVostrane::TBitmapID(fLit != 0 ? kLitFallback : kUnlitFallback), 0, 0,
            width, fStripHeight);
    if (CABCKnobGUI* gui = GetGUI())
    {
        NSVostrane::CLocalRect knob(r.fLeft, r.fTop, static_cast<s16>(r.fLeft + fKnobWidth),
                                    static_cast<s16>(r.fTop + fKnobHeight));
        // Moves the whole rectangle, keeping its height, so the knob starts right under the strip.
        knob.MoveDown(fStripHeight);
        gui->Draw(knob);
    }
}
