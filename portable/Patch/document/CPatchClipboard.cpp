// The patch's hand-over of a selection drag to the application's clipboard.

#include "gui/clipboard/CClipboard.h"
#include "portable/Panel/CPanel.h"
#include "portable/Patch/document/CPatch.h"

void CPatch::TriggCopyDragSelection(CPanel* panel, short x, short y)
{
    if (CClipboard::gClipboard != nullptr)
        CClipboard::gClipboard->BeginMoveOrDragCopyOperation(panel, &GetSelection(), x, y);
}
