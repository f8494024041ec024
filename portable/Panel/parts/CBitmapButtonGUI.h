#pragma once

#include "Vostrane/Core/support/IntTypes.h"
#include "portable/Panel/parts/CVelorixButtonGUI.h"

// A product-styled button with an image face: a bitmap the caller keeps
// alive, or one of the application's own images by resource id.
class CBitmapButtonGUI : public CVelorixButtonGUI
{
public:
    CBitmapButtonGUI(NSVostrane::CView* owner, NSVostrane::CBitmap32 const* bitmap,
                     bool transparent);
    CBitmapButtonGUI(NSVostrane::CView* owner, NSVostrane::s16 id, bool transparent);

    using CFrameButtonGUI::SetBitmap;
    // Another application image.
    void SetBitmap(NSVostrane::s16 id, bool transparent);
};
