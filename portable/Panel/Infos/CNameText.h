#pragma once

#include "portable/Panel/customs/CPnlInfoTextABC.h"

namespace Infos
{

// A fixed text, 15 pixels high.
class CNameText : public CPnlInfoTextABC
{
public:
    CNameText(CPanel* panel, int x, int y, int width);

    void GetText(std::string& text) const override;
};

} // namespace Infos
