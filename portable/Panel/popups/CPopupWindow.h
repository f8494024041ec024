#pragma once

#include "Vostrane/Core/windows/CABCWindow.h"

// The base of the small frameless windows that float above every other
// window without ever becoming the active one: the part selector's picture
// popup, the toolbar's colour drop-down and the module tooltip. The window
// is made hidden and joins the window list; its owner positions and shows it
// (showing neither selects nor activates it), and closing hides it. It never
// takes the keyboard focus, is never the selected window and is not listed
// on the Windows menu, so the document window under it stays the active
// one. Clicks reach it as in any window. Main thread only.
class CPopupWindow : public NSVostrane::CABCWindow
{
public:
    // Throws std::bad_alloc when the window system refuses the window.
    CPopupWindow();
    ~CPopupWindow() override;

    void SetNoFocus() override {}
    // Never selected: answers false and changes nothing.
    bool Select() override { return false; }
    bool WantsToBeOnWindowsMenu() const override { return false; }
    bool WantsToBeActive() const override { return false; }
};
