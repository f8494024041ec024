/*
 * Hands a bitmap pointer or a numeric image id on to CFrameButtonGUI, wrapping the id in a
 * TBitmapID first.
 */
#include "portable/Panel/parts/CBitmapButtonGUI.h"

CBitmapButtonGUI::CBitmapButtonGUI(NSVostrane::CView* owner, NSVostrane::CBitmap32 const* bitmap,
                                   bool transparent)
    : CVelorixButtonGUI(owner)
{
    CFrameButtonGUI::SetBitmap(bitmap, transparent);
}

CBitmapButtonGUI::CBitmapButtonGUI(NSVostrane::CView* owner, NSVostrane::s16 id, bool transparent)
    : CVelorixButtonGUI(owner)
{
    SetBitmap(id, transparent);
}

void CBitmapButtonGUI::SetBitmap(NSVostrane::s16 id, bool transparent)
{
    // The qualified call picks the base's TBitmapID form, which stores the id and does not look
    // the image up until drawing.
    CFrameButtonGUI::SetBitmap(NSVostrane::TBitmapID(static_cast<NSVostrane::u32>(id), 1),
                               transparent);
}
