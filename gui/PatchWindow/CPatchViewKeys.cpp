#include "gui/PatchWindow/CPatchView.h"

void CPatchView::HandleKeyDownUp(NSVostrane::CKeySpec const* key)
{
    NSVostrane::CDocumentWindow::HandleKeyDownUp(key);
}
