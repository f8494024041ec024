/*
 * Shows a parameter value as one of six button images, changing the face only when the value
 * differs from fShownValue.
 */
#include "portable/Panel/items/CPnlOffsetButton.h"

#include "portable/Panel/CControlContainerInterface.h"

CPnlOffsetButton::CPnlOffsetButton(NSVostrane::CGroupView* parent, short x, short y)
    : CPnlRotateButtonABC(parent, x, y)
{
    SetSize(kWidth, kHeight);
    ShowImage(0);
}

CPnlOffsetButton::~CPnlOffsetButton() = default;

void CPnlOffsetButton::ShowImage(int value)
{
    // Value 5 takes the last image, 520; a 6 gets an empty caption instead of indexing past the
    // table.
    if (value >= 0 && value < kStateCnt)
        fGui->SetBitmap(
            NSVostrane::TBitmapID(gOffsetButtonTable[static_cast<std::size_t>(value)], 1), true);
    else
        fGui->SetCaption(std::string());
}

void CPnlOffsetButton::UpdateGraphics()
{
    // The base updates its own state first, since an unchanged value returns early below.
    CPnlRotateButtonABC::UpdateGraphics();
    const int value = GetContainer()->CtrlGetParamValue(this);
    if (value == fShownValue)
        return;
    ShowImage(value);
    fShownValue = static_cast<NSVostrane::s16>(value);
    Invalidate(true);
}
