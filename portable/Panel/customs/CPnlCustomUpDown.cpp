/*
 * Draws an up/down arrow pair and invalidates itself when its dependency changes.
 */
#include "portable/Panel/customs/CPnlCustomUpDown.h"

CPnlCustomUpDown::CPnlCustomUpDown(NSVostrane::CGroupView* panel, int x, int y)
    : CPnlCustom(panel, x, y, 1), fGui(this)
{
    SetSize(CUpDownButtonGUI::kWidth, CUpDownButtonGUI::kHeight);
}

CPnlCustomUpDown::~CPnlCustomUpDown() = default;

void CPnlCustomUpDown::Draw()
{
    fGui.Draw(GetRect());
}

void CPnlCustomUpDown::UpdateGraphics()
{
    if (fUpdateRequest || IsDirtyDependencies())
        Invalidate(true);
    // Both are reset only after the test above, so that one change causes one redraw.
    fUpdateRequest = false;
    CleanDirtyDependencies();
}
