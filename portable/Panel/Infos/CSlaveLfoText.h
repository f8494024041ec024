#pragma once

#include "portable/Panel/customs/CPnlInfoTextABC.h"

namespace Infos
{

// The rate factor of a slave LFO (mode 0) or its frequency in the "Lo" range
// (any other mode), 15 pixels high.
class CSlaveLfoText : public CPnlInfoTextABC
{
public:
    CSlaveLfoText(CPanel* panel, int x, int y, int width);

    void GetText(std::string& text) const override;
};

} // namespace Infos
