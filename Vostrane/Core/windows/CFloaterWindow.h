#pragma once

#include "Vostrane/Core/windows/CABCWindow.h"

// A floating window: a framed palette in the layer above every document
// window, with a close box and, when resizable, a small size box. The base
// of the program's palettes and panels. It joins the window list when it is
// made and is never listed among the windows of the menus; the Close
// command closes it while it is in front.
//
// Keyboard capture: the floating window clicked last holds the capture
// (its focus view takes the typing, since floating windows stand in front);
// the next click in any window's content, a drag or resize of any window,
// or the closing of a floating window ends it, taking the focus from the
// capture window's view so that typing goes back to the documents.
//
// Ownership as for every window (the window list). Main thread only.
namespace NSVostrane
{

class CFloaterWindow : public CABCWindow
{
public:
    // Throws std::bad_alloc when the native window cannot be made.
    CFloaterWindow(const char* title, bool resizable);
    ~CFloaterWindow() override;

    void MarkForClosing() override;
    void Click(const CClickSpec& spec) override;
    bool WantsToBeOnWindowsMenu() const override { return false; }
    bool WantsCloseMenu() const override { return true; }

    // The native floating window, with close and collapse boxes; a
    // resizable one may be resized and gets the small size box.
    void MacCreateNativeFloaterWindow(bool resizable, const char* title);
    bool IsResizable() const { return fResizable; }

    // This window takes the keyboard capture.
    void BeginFloaterKeyboardCapture() { gFloaterKeyboardCapture = this; }
    // The capture window, if any, loses its focus view's focus; no window
    // holds the capture afterwards.
    static void EndFloaterKeyboardCapture();
    // The window that holds the capture, or null.
    static CFloaterWindow* GetFloaterKeyboardCapture() { return gFloaterKeyboardCapture; }

private:
    static CFloaterWindow* gFloaterKeyboardCapture;

    bool fResizable;
};

} // namespace NSVostrane
