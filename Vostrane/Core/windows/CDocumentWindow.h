#pragma once

#include "Vostrane/Core/windows/CABCWindow.h"

// A titled, movable window for a document; the base of the editor's patch
// window. Styles: 0 and 1 plain document window, 2 with grow box and zoom
// box, 3 with grow box, 4 a floating window with close box; styles 2 to 4 get
// a grow-box view. The window joins the window list when it is made.
namespace NSVostrane
{

class CDocumentWindow : public CABCWindow
{
public:
    enum EStyle : u32
    {
        kDocumentStyle = 0,
        kDocumentStyleAlternate = 1,
        kGrowZoomDocumentStyle = 2,
        kGrowDocumentStyle = 3,
        kFloatingDocumentStyle = 4
    };

    // The layout, title and size from the dialog resource of that id.
    CDocumentWindow(EStyle style, s16 dialogID);
    // A titled window whose views the caller makes.
    CDocumentWindow(EStyle style, const char* title);
    ~CDocumentWindow() override = default;

    bool WantsCloseMenu() const override { return true; }

    void CreateNativeWindow(EStyle style, const char* title);
    EStyle GetStyle() const { return fStyle; }
    void MarkAsAutoDelete(bool flag) { fAutoDelete = flag; }
    bool IsAutoDelete() const { return fAutoDelete; }

    // Marks every auto-delete document window for closing without asking it.
    static void CloseAllAutoDeleteDocumentWindows();
    static void MarkAllAsNotAutoDeleteDocumentWindows();

private:
    EStyle fStyle;
    bool fAutoDelete = false;
};

// Stores the window as a document window when it is one (else null) and
// answers whether it is.
bool WindowToDocumentWindow(CABCWindow* window, CDocumentWindow** document);

} // namespace NSVostrane
