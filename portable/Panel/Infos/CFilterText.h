#pragma once

#include "portable/Panel/customs/CPnlInfoTextABC.h"

namespace Infos
{

// A cut-off frequency (mode 0) or its semitone (any other mode) of the first
// dependency, 15 pixels high.
class CFilterText : public CPnlInfoTextABC
{
public:
    CFilterText(CPanel* panel, int x, int y, int width);

    void GetText(std::string& text) const override;
};

} // namespace Infos
