#pragma once

#include "portable/Panel/customs/CPnlInfoTextABC.h"

namespace Infos
{

// An oscillator frequency of coarse and fine (mode 0), or the key of the
// coarse value (any other mode), 15 pixels high.
class CMasterOscText : public CPnlInfoTextABC
{
public:
    CMasterOscText(CPanel* panel, int x, int y, int width);

    void GetText(std::string& text) const override;
};

} // namespace Infos
