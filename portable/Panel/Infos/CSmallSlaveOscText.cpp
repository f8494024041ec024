/*
 * Shifts both dependencies so that 64 becomes 0 before SmallSlaveMult formats them: a coarse value
 * of 76 is passed as 12, one of 52 as -12.
 */
#include "portable/Panel/Infos/CSmallSlaveOscText.h"

#include "portable/Modules/ParamText.h"

namespace Infos
{

CSmallSlaveOscText::CSmallSlaveOscText(CPanel* panel, int x, int y, int width)
    : CPnlInfoTextABC(panel, x, y, 1, width, 14)
{
}

void CSmallSlaveOscText::GetText(std::string& text) const
{
    char buffer[ParamText::kTextBufferSize] = {};
    ParamText::SmallSlaveMult(static_cast<short>(GetDependencyValue(0) - 64),
                              static_cast<short>(GetDependencyValue(1) - 64), 3, buffer);
    text = buffer;
}

} // namespace Infos
