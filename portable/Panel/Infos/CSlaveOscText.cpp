/*
 * Picks one of three renderings by mode; the semitone text is composed here, the other two come
 * from ParamText through a zeroed buffer.
 */
#include "portable/Panel/Infos/CSlaveOscText.h"

#include "portable/Modules/ParamText.h"

#include <string>

namespace Infos
{

CSlaveOscText::CSlaveOscText(CPanel* panel, int x, int y, int width)
    : CPnlInfoTextABC(panel, x, y, 3, width, 15)
{
}

void CSlaveOscText::GetText(std::string& text) const
{
    const int mode = GetCurrentMode();
    if (mode == 1)
    {
        const int n = GetDependencyValue(0) - 64;
        text = (n > 0 ? "+" : "") + std::to_string(n);
        // Adding 120 keeps the dividend positive, as % of a negative number is not positive in
        // C++. Value 71 gives n = 7, shown as "+7 (5th)"; 59 gives -5, and 115 % 12 = 7, so "-5
        // (5th)".
        switch ((n + 120) % 12)
        {
        case 0:
            text += " (Oct)";
            break;
        case 7:
            text += " (5th)";
            break;
        case 10:
            text += " (7th)";
            break;
        }
        return;
    }
    char buffer[ParamText::kTextBufferSize] = {};
    if (mode == 0)
        ParamText::SlaveMult(static_cast<short>(GetDependencyValue(0) - 64),
                             static_cast<short>(GetDependencyValue(1) - 64), 3, buffer);
    else
        ParamText::OscFreq(GetDependencyValue(0), GetDependencyValue(1), buffer);
    text = buffer;
}

} // namespace Infos
