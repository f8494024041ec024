/*
 * Draws no pixel, whatever the clip, and leaves the bitmap alone.
 */
#include "gui/PatchWindow/CRenderEmpty.h"

void CRenderEmpty::Render(const NSVostrane::CLocalRect&, NSVostrane::CBitmap32*) const {}
