/*
 * Keeps a strip just below the menu bar at the main window's top; a new height lays out the main
 * window again, then rechecks the other windows' positions.
 */
#include "Vostrane/Core/windows/CApplicationToolbar.h"

#include "Vostrane/Core/app/CApplication.h"
#include "platform/draw/CScreens.h"

namespace NSVostrane
{

CApplicationToolbar::CApplicationToolbar(s16 height) : CNoFrameWindow(CFloatingLayer{})
{
    // The native window is a strip of the main window, which exists.
    CGlobalRect frame;
    CApplication::Get()->GetMainWindow()->GetClientRect(&frame);
    frame.fTop = static_cast<s16>(frame.fTop + NSPlatform::CScreens::MenuBarHeight());
    frame.SetHeight(height);
    // Moves the strip up one pixel, height kept: client top 100 and menu bar height 20 give top
    // 119.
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
    // An unchanged height skips the layout and the window pass.
    if (frame.GetHeight() == height)
        return;
    frame.SetHeight(height);
    Position(&frame);
    if (CApplication* app = CApplication::Get())
        app->MacLayOutMainWindow();
    // Comes last, when the strip and main window are already repositioned.
    for (u16 i = 0; i < CountWindows(); ++i)
    {
        CABCWindow* window = GetEnumWindow(i);
        if (window != this)
            window->MacAvoidIllegalWindowPositions();
    }
}

} // namespace NSVostrane
