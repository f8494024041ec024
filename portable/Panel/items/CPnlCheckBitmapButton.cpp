/*
 * Builds the button's image face, from a bitmap or from a resource id, and stores it in the
 * inherited fGui, where GetGui finds it.
 */
#include "portable/Panel/items/CPnlCheckBitmapButton.h"

#include "portable/Panel/parts/CBitmapButtonGUI.h"

CPnlCheckBitmapButton::CPnlCheckBitmapButton(NSVostrane::CGroupView* parent, int x, int y,
                                             short width, EButtonHeight height,
                                             NSVostrane::CBitmap32 const* bitmap)
    : CPnlButtonABC(parent, x, y, width, height)
{
    fGui = std::make_unique<CBitmapButtonGUI>(this, bitmap, true);
}

CPnlCheckBitmapButton::CPnlCheckBitmapButton(NSVostrane::CGroupView* parent, int x, int y,
                                             short width, EButtonHeight height,
                                             NSVostrane::u32 image, bool transparent)
    : CPnlButtonABC(parent, x, y, width, height)
{
    // The cast keeps the low 16 bits as a signed number, so an id of 40000 reaches the face as
    // -25536.
    fGui =
        std::make_unique<CBitmapButtonGUI>(this, static_cast<NSVostrane::s16>(image), transparent);
}

CPnlCheckBitmapButton::~CPnlCheckBitmapButton() = default;
