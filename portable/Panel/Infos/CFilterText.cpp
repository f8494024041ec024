/*
 * Turns the first of its two dependencies into text, the current mode choosing the formatter.
 */
#include "portable/Panel/Infos/CFilterText.h"

#include "portable/Modules/ParamText.h"

namespace Infos
{

CFilterText::CFilterText(CPanel* panel, int x, int y, int width)
    : CPnlInfoTextABC(panel, x, y, 2, width, 15)
{
}

void CFilterText::GetText(std::string& text) const
{
    // Zero-filled, so the copy into text finds an end even if a formatter writes nothing.
    char buffer[ParamText::kTextBufferSize] = {};
    if (GetCurrentMode() == 0)
        ParamText::FilterCutOff(GetDependencyValue(0), buffer);
    else
        ParamText::SemitoneFilter(GetDependencyValue(0), buffer);
    text = buffer;
}

} // namespace Infos
