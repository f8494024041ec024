#include "Vostrane/Core/windows/CApplicationToolbar.h"

#include "Vostrane/Core/app/CApplication.h"
#include "Vostrane/Core/draw/CGraphicManager.h"
#include "Vostrane/Core/windows/CScreenInfo.h"

namespace NSVostrane
{

CApplicationToolbar::CApplicationToolbar(s16 height) : CNoFrameWindow(CFloatingLayer{})
{
    const CScreenInfo screen =
        CGraphicManager::GetScreenInfo(CGraphicManager::GetMainScreenIndex());
    CGlobalRect frame = screen.fUsableRect;
    frame.SetHeight(height);
    frame.Offset(0, -1);
    SetPositionRecommendedByClass(&frame);
    SetWindowIsControlWindow();
}

CApplicationToolbar::~CApplicationToolbar()
{
    if (CApplication* app = CApplication::Get())
        app->ForgetToolbar(this);
}

void CApplicationToolbar::SetHeight(s16 height)
{
    CGlobalRect frame;
    GetFrameRect(&frame);
    if (frame.GetHeight() == height)
        return;
    frame.SetHeight(height);
    Position(&frame);
    for (u16 i = 0; i < CountWindows(); ++i)
    {
        CABCWindow* window = GetEnumWindow(i);
        if (window != this)
            window->MacAvoidIllegalWindowPositions();
    }
}

} // namespace NSVostrane
