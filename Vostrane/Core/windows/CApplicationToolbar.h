#pragma once

#include "Vostrane/Core/windows/CNoFrameWindow.h"

// The application toolbar: a frameless strip inside the program's main
// window (CApplication::SetMainWindow), right under the menu bar strip and as
// wide as that window, in the floating layer. It never becomes the active or
// selected window (clicks reach its views but do not bring it to the
// front), and as a control window the quit-time closing pass neither asks
// nor closes it. The main window's own content keeps below it, and so do
// document windows while the main window lies along the top of the screen
// (see CABCWindow::MacAvoidIllegalWindowPositions and the screen
// information's usable rectangle).
//
// Ownership: the window list owns the toolbar from CApplication::SetToolbar
// on; the application observes it, and takes it from the list and deletes it
// when another toolbar replaces it and after CleanUp. A toolbar deleted
// otherwise (the closing pass of the window list's teardown) is forgotten by
// the application. Main thread only.
namespace NSVostrane
{

class CApplicationToolbar : public CNoFrameWindow
{
public:
    // Places the strip, `height` pixels high, under the main window's menu
    // bar strip moved up by 1 pixel (over the bar's bottom line). Throws
    // std::bad_alloc when the native window cannot be made, as without a
    // main window.
    explicit CApplicationToolbar(s16 height);
    ~CApplicationToolbar() override;

    // A new height: the strip and the main window are laid out again and
    // every other window moves out of the area the main window covers.
    // Nothing when unchanged.
    void SetHeight(s16 height);

    bool WantsToBeActive() const override { return false; }
};

} // namespace NSVostrane
