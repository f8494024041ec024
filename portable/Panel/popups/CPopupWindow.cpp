/*
 * Creates the native window, then adds it to the window list.
 */
#include "portable/Panel/popups/CPopupWindow.h"

CPopupWindow::CPopupWindow()
{
    MacCreateNewNativeWindow(kHelpTagWindowClass, "", 0);
    AddWindow();
}

CPopupWindow::~CPopupWindow() = default;
