/*
 * Prepares the canvas for a context menu: running user actions end first, a point over a subview
 * goes to the base class, and bare canvas drops a selection made in another area.
 */
#include "gui/CPatchBackground.h"

#include "portable/Patch/CPatch.h"
#include "portable/Patch/CPatchSelection.h"

using namespace NSVostrane;

void CPatchBackground::DoContextMenu(CLocalPoint const& point)
{
    CPatch* patch = GetPatch();
    if (patch == nullptr)
        return;
    patch->AbortUserActions();
    if (FindSubViewAt(point.fX, point.fY) != nullptr)
    {
        CScrollViewEx::DoContextMenu(point);
        return;
    }
    CPatchSelection const& selection = patch->GetSelection();
    if (!selection.IsEmpty() && selection.GetContext() != fContext)
        patch->ClearSelection();
}
