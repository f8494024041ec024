#pragma once

#include "Vostrane/Core/windows/CABCWindow.h"

// A dialog that does not block the program: a titled window with a close
// box, answering the Close command; the resizable style has a grow box and
// its grow-box view. It joins the window list when it is made. Main thread
// only.
namespace NSVostrane
{

class CModelessDialog : public CABCWindow
{
public:
    enum EStyle : u32
    {
        kTitledDialog = 0,
        kTitledContextHelpDialog = 1,
        kResizeableTitledDialog = 2
    };

    // Layout, title and size from the dialog resource of that id.
    CModelessDialog(EStyle style, s16 dialogID);
    // A titled dialog whose views the caller makes.
    CModelessDialog(EStyle style, const char* title);
    ~CModelessDialog() override = default;

    bool WantsCloseMenu() const override { return true; }

    // The native window of the style; std::bad_alloc for a style outside the
    // enumeration.
    void MacCreateNativeWindow(EStyle style, const char* title);
    EStyle GetStyle() const { return fStyle; }

private:
    EStyle fStyle;
};

} // namespace NSVostrane
