#include "gui/PatchWindow/CPatchView.h"

void CPatchView::HandleMenuSelection(NSVostrane::CMenuBar* bar, unsigned long command)
{
    NSVostrane::CDocumentWindow::HandleMenuSelection(bar, command);
}

void CPatchView::SetupMenus(NSVostrane::CMenuBar* bar)
{
    NSVostrane::CDocumentWindow::SetupMenus(bar);
}
