/*
 * Diverts a control's click and release to the strip, which calls the panel itself.
 */
#include "gui/morph/CMorphStripRequests.h"

#include "gui/morph/CMorphContainer.h"

void CMorphStripRequests::CtrlClick(CPnlControl const* ctrl) const
{
    fStrip.CtrlClick(ctrl);
}

void CMorphStripRequests::CtrlRelease(CPnlControl const* ctrl) const
{
    fStrip.CtrlRelease(ctrl);
}
