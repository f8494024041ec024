/*
 * Makes the main window, registers it with the application and gives it a frame just high enough
 * for the strips. Closing is turned into a quit request to the application, so the window itself
 * stays until the quit sequence has run.
 */
#include "Vostrane/Core/windows/CApplicationWindow.h"

#include "Vostrane/Core/app/CApplication.h"
#include "platform/draw/CScreens.h"

namespace NSVostrane
{

CApplicationWindow::CApplicationWindow()
{
    const CLowLevelApplication* app = CLowLevelApplication::Get();
    MacCreateNativeWindow2(kDocumentGrowProc, app != nullptr ? app->GetName() : "", true);
    AddWindow();
    SetWindowIsControlWindow();
    if (CApplication* application = CApplication::Get())
        application->SetMainWindow(this);
    const CGlobalRect frame = GetDefaultFrame(*this);
    Position(&frame);
}

CGlobalRect CApplicationWindow::GetDefaultFrame(const CABCWindow& window)
{
    // The work area: the usable rectangle before this window takes its top.
    const NSPlatform::SScreenDevice* main = NSPlatform::CScreens::Main();
    const NSPlatform::SPixelRect work = main != nullptr ? NSPlatform::CScreens::WorkArea(*main)
                                                        : NSPlatform::SPixelRect{0, 0, 1024, 768};
    const CApplication* app = CApplication::Get();
    // Without an application there is no toolbar to count, so the band is the menu bar's height
    // alone.
    const s16 band = app != nullptr ? app->GetMainWindowBand()
                                    : static_cast<s16>(NSPlatform::CScreens::MenuBarHeight());
    // Starts with no height: only the sides and top of the converted client are used, and its
    // bottom is then set from the band. If the frame adds 24 above and 4 below, a work area at top
    // 0 and a band of 30 give a client from 24 to 54 and a frame from 0 to 58.
    CGlobalRect frame(static_cast<s16>(work.left), static_cast<s16>(work.top),
                      static_cast<s16>(work.right), static_cast<s16>(work.top));
    CGlobalRect client;
    window.FrameToClient(&frame, &client);
    client.fBottom = static_cast<s16>(client.fTop + band);
    window.ClientToFrame(&client, &frame);
    return frame;
}

void CApplicationWindow::TryClosing()
{
    if (CApplication* app = CApplication::Get())
        app->RequestQuit();
}

void CApplicationWindow::GetMinMaxSize(s16* minWidth, s16* minHeight, s16* maxWidth, s16* maxHeight)
{
    // The base call fills all four limits, so it has to run before the minimum height is replaced.
    CABCWindow::GetMinMaxSize(minWidth, minHeight, maxWidth, maxHeight);
    *minHeight = static_cast<s16>(NSPlatform::CScreens::MenuBarHeight());
}

} // namespace NSVostrane
