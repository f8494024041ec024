/*
 * Builds the native window that fits the dialog's style, then fills it from a dialog resource or
 * leaves its views to the caller, and last adds it to the window list.
 */
#include "Vostrane/Core/dialogs/CModelessDialog.h"

#include <new>

namespace NSVostrane
{

CModelessDialog::CModelessDialog(EStyle style, s16 dialogID) : fStyle(style)
{
    MacCreateNativeWindow(style, "");
    InitFromDialogResource(dialogID);
    // Reached only if the steps above did not throw, so a dialog that failed to build is not
    // added.
    AddWindow();
}

CModelessDialog::CModelessDialog(EStyle style, const char* title) : fStyle(style)
{
    MacCreateNativeWindow(style, title);
    AddWindow();
}

void CModelessDialog::MacCreateNativeWindow(EStyle style, const char* title)
{
    switch (style)
    {
    case kTitledDialog:
    case kTitledContextHelpDialog:
        MacCreateNativeDialog(kDocumentProc, title, true);
        return;
    case kResizeableTitledDialog:
        MacCreateNativeDialog(kDocumentGrowProc, title, true);
        SetWindowHasSizeBox();
        return;
    }
    Dispose();
    throw std::bad_alloc();
}

} // namespace NSVostrane
