/*
 * Formats coarse and fine, or coarse alone as a key, into a zeroed stack buffer, then copies the
 * characters up to the terminator into the caller's string.
 */
#include "portable/Panel/Infos/CMasterOscText.h"

#include "portable/Modules/ParamText.h"

namespace Infos
{

CMasterOscText::CMasterOscText(CPanel* panel, int x, int y, int width)
    : CPnlInfoTextABC(panel, x, y, 2, width, 15)
{
}

void CMasterOscText::GetText(std::string& text) const
{
    char buffer[ParamText::kTextBufferSize] = {};
    if (GetCurrentMode() == 0)
        ParamText::OscFreq(GetDependencyValue(0), GetDependencyValue(1), buffer);
    else
        ParamText::SemitoneKey(GetDependencyValue(0), buffer);
    text = buffer;
}

} // namespace Infos
