#pragma once

#include "Vostrane/Core/windows/CNoFrameWindow.h"

// The application toolbar: one frameless strip across the main screen right
// under the menu bar, in the floating layer above the documents. It never
// becomes the active or selected window (clicks reach its views but do not
// bring it to the front), and as a control window the quit-time closing
// pass neither asks nor closes it. Document windows keep below it (see
// CABCWindow::MacAvoidIllegalWindowPositions); the screen information's
// usable rectangle leaves it out.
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
    // Places the strip, `height` pixels high, at the top of the main
    // screen's usable rectangle moved up by 1 pixel. Throws std::bad_alloc
    // when the native window cannot be made.
    explicit CApplicationToolbar(s16 height);
    ~CApplicationToolbar() override;

    // A new height: the strip is laid out again and every other window
    // moves out of the area the toolbar covers. Nothing when unchanged.
    void SetHeight(s16 height);

    bool WantsToBeActive() const override { return false; }
};

} // namespace NSVostrane
