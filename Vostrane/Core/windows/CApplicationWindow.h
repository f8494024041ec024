#pragma once

#include "Vostrane/Core/windows/CABCWindow.h"

// The main window of a program that has no window of its own for its menu
// bar and application toolbar: an ordinary, decorated, resizable window
// titled with the program's name, whose content is only the menu bar strip
// and, once set, the toolbar under it (CApplication::SetMainWindow); the
// strip's band stays when the bar shows in the document window the user
// works in (CApplication::MacHostMenuBar). It
// becomes the application's main window when it is made, and starts at the
// top-left of the main screen's work area, as wide as the work area and as
// high as its strips; the user may move and resize it, and the program may
// put it back where the user left it (Position with a kept frame).
//
// It never becomes the active or selected window: the menus and the keys
// stay with the window the user works in while this one has the focus. It
// is not on the window list of the menus. Closing it (its close box, the
// Close command) is the program's quit request, which the event loop's quit
// sequence carries out; as a control window that sequence neither asks nor
// closes it, and CApplication::Run deletes it after CleanUp.
//
// The window list owns it once adopted. Main thread only.
namespace NSVostrane
{

class CApplicationWindow : public CABCWindow
{
public:
    // Throws std::bad_alloc when the native window cannot be made.
    CApplicationWindow();
    ~CApplicationWindow() override = default;

    // The frame of the place it starts at (see above).
    static CGlobalRect GetDefaultFrame(const CABCWindow& window);

    void TryClosing() override;
    bool WantsToBeActive() const override { return false; }
    bool WantsToBeOnWindowsMenu() const override { return false; }
    // At least as high as the menu bar strip.
    void GetMinMaxSize(s16* minWidth, s16* minHeight, s16* maxWidth, s16* maxHeight) override;
};

} // namespace NSVostrane
