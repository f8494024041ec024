/*
 * An info text with one dependency that takes over the parameter's hint text unchanged.
 */
#include "portable/Panel/Infos/CDefaultText.h"

namespace Infos
{

CDefaultText::CDefaultText(CPanel* panel, int x, int y, int width)
    : CPnlInfoTextABC(panel, x, y, 1, width, 15)
{
}

void CDefaultText::GetText(std::string& text) const
{
    GetParamHintText(0, text);
}

} // namespace Infos
