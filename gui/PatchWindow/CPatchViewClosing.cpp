#include "gui/PatchWindow/CPatchView.h"

bool CPatchView::IsCloseOK()
{
    return NSVostrane::CDocumentWindow::IsCloseOK();
}
