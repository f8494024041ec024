/*
 * Maps a document style to a native window kind, and walks the window list to act on document
 * windows alone. Both constructors make the native window first and join the list last, so a style
 * that throws never gets listed. The two static passes share WindowToDocumentWindow as their
 * filter, which skips other kinds of window.
 */
#include "Vostrane/Core/windows/CDocumentWindow.h"

#include <new>

namespace NSVostrane
{

CDocumentWindow::CDocumentWindow(EStyle style, s16 dialogID) : fStyle(style)
{
    CreateNativeWindow(style, "");
    InitFromDialogResource(dialogID);
    AddWindow();
}

CDocumentWindow::CDocumentWindow(EStyle style, const char* title) : fStyle(style)
{
    CreateNativeWindow(style, title);
    AddWindow();
}

void CDocumentWindow::CreateNativeWindow(EStyle style, const char* title)
{
    // There is no default case: a value outside the enum, such as 5, falls out of the switch to
    // the throw.
    switch (style)
    {
    case kDocumentStyle:
    case kDocumentStyleAlternate:
        MacCreateNativeWindow2(kDocumentProc, title, true);
        return;
    case kGrowZoomDocumentStyle:
        MacCreateNativeWindow2(kDocumentGrowZoomProc, title, true);
        SetWindowHasSizeBox();
        return;
    case kGrowDocumentStyle:
        MacCreateNativeWindow2(kDocumentGrowProc, title, true);
        SetWindowHasSizeBox();
        return;
    case kFloatingDocumentStyle:
        MacCreateNewNativeWindow(kFloatingWindowClass, title, 9);
        SetTitle(title);
        SetWindowHasSizeBox();
        return;
    }
    throw std::bad_alloc();
}

void CDocumentWindow::CloseAllAutoDeleteDocumentWindows()
{
    for (u16 i = 0; i < CountWindows(); ++i)
    {
        CDocumentWindow* document = nullptr;
        // The conversion must come first, since it sets the pointer that IsAutoDelete is called
        // on; for other windows it is null and the test stops there.
        if (WindowToDocumentWindow(GetEnumWindow(i), &document) && document->IsAutoDelete())
            document->MarkForClosing();
    }
}

void CDocumentWindow::MarkAllAsNotAutoDeleteDocumentWindows()
{
    for (u16 i = 0; i < CountWindows(); ++i)
    {
        CDocumentWindow* document = nullptr;
        if (WindowToDocumentWindow(GetEnumWindow(i), &document))
            document->MarkAsAutoDelete(false);
    }
}

// A null window gives null and false, and the output is written in either case.
bool WindowToDocumentWindow(CABCWindow* window, CDocumentWindow** document)
{
    *document = dynamic_cast<CDocumentWindow*>(window);
    return *document != nullptr;
}

} // namespace NSVostrane
