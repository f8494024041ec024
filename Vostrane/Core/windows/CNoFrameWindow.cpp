/*
 * Each constructor makes an untitled native window before joining the window list; the tagged one
 * uses the toolbar window class instead of the plain dialog kind.
 */
#include "Vostrane/Core/windows/CNoFrameWindow.h"

namespace NSVostrane
{

CNoFrameWindow::CNoFrameWindow(s16 dialogID)
{
    MacCreateNativeWindow2(kPlainDialogProc, "", false);
    InitFromDialogResource(dialogID);
    AddWindow();
}

CNoFrameWindow::CNoFrameWindow()
{
    MacCreateNativeWindow2(kPlainDialogProc, "", false);
    AddWindow();
}

CNoFrameWindow::CNoFrameWindow(CFloatingLayer)
{
    MacCreateNewNativeWindow(kToolbarWindowClass, "", 0);
    AddWindow();
}

} // namespace NSVostrane
