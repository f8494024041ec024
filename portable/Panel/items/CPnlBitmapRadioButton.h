#pragma once

#include "portable/Panel/PanelTypes.h"
#include "portable/Panel/items/CPnlRadioButtonABC.h"

namespace NSVostrane
{
class CBitmap32;
}

// A radio grid of image cells, the images cut from a strip (read only here)
// of one slice per cell stacked top to bottom; button 0 is the bottom-left
// cell.
class CPnlBitmapRadioButton : public CPnlRadioButtonABC
{
public:
    CPnlBitmapRadioButton(NSVostrane::CGroupView* parent, int x, int y, int columns, int rows,
                          short cellWidth, EButtonHeight cellHeight,
                          NSVostrane::CBitmap32 const* strip);
    ~CPnlBitmapRadioButton() override;

    NSVostrane::u8 MapToButton(short x, short y) const override;
};
