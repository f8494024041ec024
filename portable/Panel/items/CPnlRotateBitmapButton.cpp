/*
 * Cuts the strip into frames once, at construction, and puts another frame on the face when the
 * container's value differs from the one shown. The base's UpdateGraphics runs first and looks
 * after focus and face colour.
 */
#include "portable/Panel/items/CPnlRotateBitmapButton.h"

#include "portable/Panel/CControlContainerInterface.h"
#include "portable/Panel/parts/BitmapStrip.h"

using NSVostrane::s16;

CPnlRotateBitmapButton::CPnlRotateBitmapButton(NSVostrane::CGroupView* parent, int x, int y,
                                               short width, EButtonHeight height,
                                               NSVostrane::CBitmap32 const* strip, int count)
    : CPnlRotateButtonABC(parent, x, y)
{
    SetSize(width, static_cast<s16>(height));
    fFrames = BitmapStrip::Slice(strip, count);
    // fShownValue starts at 0, so UpdateGraphics skips a first value of 0; its frame has to be set
    // here.
    ShowFrame(0);
}

CPnlRotateBitmapButton::~CPnlRotateBitmapButton() = default;

void CPnlRotateBitmapButton::ShowFrame(int value)
{
    // GetFrame gives null for a value past the last frame, for instance value 4 with four frames,
    // and the empty caption is set instead.
    if (NSVostrane::CBitmap32 const* frame = GetFrame(static_cast<std::size_t>(value)))
        fGui->SetBitmap(frame, true);
    else
        fGui->SetCaption(std::string());
}

void CPnlRotateBitmapButton::UpdateGraphics()
{
    CPnlRotateButtonABC::UpdateGraphics();
    const int value = GetContainer()->CtrlGetParamValue(this);
    if (value == fShownValue)
        return;
    ShowFrame(value);
    fShownValue = static_cast<s16>(value);
    Invalidate(true);
}
