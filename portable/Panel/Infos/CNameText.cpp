/*
 * Gives the same literal for every instance, reading neither mode nor dependencies.
 */
#include "portable/Panel/Infos/CNameText.h"

namespace Infos
{

CNameText::CNameText(CPanel* panel, int x, int y, int width)
    : CPnlInfoTextABC(panel, x, y, 1, width, 15)
{
}

void CNameText::GetText(std::string& text) const
{
    text = "hej";
}

} // namespace Infos
