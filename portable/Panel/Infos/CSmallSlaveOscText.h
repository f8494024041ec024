#pragma once

#include "portable/Panel/customs/CPnlInfoTextABC.h"

namespace Infos
{

// The frequency ratio of a slave oscillator (coarse and fine, 64 the centre
// of each), 14 pixels high.
class CSmallSlaveOscText : public CPnlInfoTextABC
{
public:
    CSmallSlaveOscText(CPanel* panel, int x, int y, int width);

    void GetText(std::string& text) const override;
};

} // namespace Infos
