#pragma once

#include "Vostrane/Core/support/IntTypes.h"
#include "portable/Panel/items/CPnlButtonABC.h"

namespace NSVostrane
{
class CBitmap32;
}

// A toggling panel button with an image face.
class CPnlCheckBitmapButton : public CPnlButtonABC
{
public:
    // The bitmap is drawn with its key colour transparent; not owned, the
    // caller keeps it alive as long as the button.
    CPnlCheckBitmapButton(NSVostrane::CGroupView* parent, int x, int y, short width,
                          EButtonHeight height, NSVostrane::CBitmap32 const* bitmap);
    // An application image by resource id (16 bits are used).
    CPnlCheckBitmapButton(NSVostrane::CGroupView* parent, int x, int y, short width,
                          EButtonHeight height, NSVostrane::u32 image, bool transparent);
    ~CPnlCheckBitmapButton() override;

    CVelorixButtonGUI* GetGui() const override { return fGui.get(); }
};
