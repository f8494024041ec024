/*
 * Lets GetParamHintText write straight into the caller's string, so no fixed-size buffer is
 * needed.
 */
#include "portable/Panel/Infos/CSmallDefaultText.h"

namespace Infos
{

CSmallDefaultText::CSmallDefaultText(CPanel* panel, int x, int y, int width)
    : CPnlInfoTextABC(panel, x, y, 1, width, 14)
{
}

void CSmallDefaultText::GetText(std::string& text) const
{
    GetParamHintText(0, text);
}

} // namespace Infos
