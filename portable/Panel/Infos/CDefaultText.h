#pragma once

#include "portable/Panel/customs/CPnlInfoTextABC.h"

namespace Infos
{

// The hint text of the parameter of the first dependency, 15 pixels high.
class CDefaultText : public CPnlInfoTextABC
{
public:
    CDefaultText(CPanel* panel, int x, int y, int width);

    void GetText(std::string& text) const override;
};

} // namespace Infos
