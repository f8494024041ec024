/*
 * Builds a radio grid whose cell layout lives in its drawing part. That part is created with the
 * grid's dimensions and also answers which button lies under a point.
 */
#include "portable/Panel/items/CPnlBitmapRadioButton.h"

#include "portable/Panel/parts/CBitmapRadioButtonGUI.h"

CPnlBitmapRadioButton::CPnlBitmapRadioButton(NSVostrane::CGroupView* parent, int x, int y,
                                             int columns, int rows, short cellWidth,
                                             EButtonHeight cellHeight,
                                             NSVostrane::CBitmap32 const* strip)
    : CPnlRadioButtonABC(parent, x, y)
{
    InitSize(std::make_unique<CBitmapRadioButtonGUI>(this, columns, rows, cellWidth, cellHeight,
                                                     strip, CABCRadioButtonGUI::kBottomUp));
}

CPnlBitmapRadioButton::~CPnlBitmapRadioButton() = default;

NSVostrane::u8 CPnlBitmapRadioButton::MapToButton(short x, short y) const
{
    // The rectangle is fetched at each call, so hits follow the view when it moves.
    return fGui->MapToButton(x, y, GetRect());
}
