/*
 * Makes floating windows and tracks which one holds the keyboard capture through one class-wide
 * pointer. A click sets the pointer; closing or destroying a window clears it, so it never
 * outlasts the window it names.
 */
#include "Vostrane/Core/windows/CFloaterWindow.h"

namespace NSVostrane
{

CFloaterWindow* CFloaterWindow::gFloaterKeyboardCapture = nullptr;

CFloaterWindow::CFloaterWindow(const char* title, bool resizable) : fResizable(resizable)
{
    MacCreateNativeFloaterWindow(resizable, title);
    SetTitle(title);
    AddWindow();
}

CFloaterWindow::~CFloaterWindow()
{
    // A window deleted without closing (the window list's teardown) must not
    // stay behind as the capture window.
    if (gFloaterKeyboardCapture == this)
        gFloaterKeyboardCapture = nullptr;
}

void CFloaterWindow::MacCreateNativeFloaterWindow(bool resizable, const char* title)
{
    u32 attributes = kCloseBoxAttribute | kCollapseBoxAttribute;
    if (resizable)
        attributes |= kResizableAttribute;
    MacCreateNewNativeWindow(kFloatingWindowClass, title, attributes);
    if (resizable)
    {
        SetWindowHasSizeBox();
        MacSetWindowSizeBoxBig(false);
    }
}

void CFloaterWindow::EndFloaterKeyboardCapture()
{
    // The pointer is cleared before the focus is dropped, so code run by the focus change finds no
    // capture and a nested call does nothing.
    CFloaterWindow* capture = gFloaterKeyboardCapture;
    gFloaterKeyboardCapture = nullptr;
    if (capture != nullptr && capture->GetFocusView() != nullptr)
        capture->SetNoFocus();
}

void CFloaterWindow::MarkForClosing()
{
    // Ends the capture whichever floating window holds it, not only when it is this one.
    EndFloaterKeyboardCapture();
    CABCWindow::MarkForClosing();
}

void CFloaterWindow::Click(const CClickSpec& spec)
{
    // Taken before the base class handles the click, so that handling already sees this window as
    // the holder.
    BeginFloaterKeyboardCapture();
    CABCWindow::Click(spec);
}

} // namespace NSVostrane
