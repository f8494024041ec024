/*
 * Formats dependency 0 into a zeroed stack buffer with one of two ParamText formatters, picked
 * from the current mode on each call, then copies it to the caller's string.
 */
#include "portable/Panel/Infos/CSlaveLfoText.h"

#include "portable/Modules/ParamText.h"

namespace Infos
{

CSlaveLfoText::CSlaveLfoText(CPanel* panel, int x, int y, int width)
    : CPnlInfoTextABC(panel, x, y, 2, width, 15)
{
}

void CSlaveLfoText::GetText(std::string& text) const
{
    char buffer[ParamText::kTextBufferSize] = {};
    if (GetCurrentMode() == 0)
        ParamText::LfoRateMult(GetDependencyValue(0), buffer);
    else
        ParamText::LFOFreq(GetDependencyValue(0), 1, buffer);
    text = buffer;
}

} // namespace Infos
