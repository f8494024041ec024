#pragma once

#include "portable/Panel/customs/CPnlInfoTextABC.h"

namespace Infos
{

// A slave oscillator of coarse and fine (64 the centre of each), 15 pixels
// high: its frequency ratio (mode 0), its semitone offset with the interval
// it makes, "Oct", "5th" or "7th" (mode 1), or its frequency (any other
// mode).
class CSlaveOscText : public CPnlInfoTextABC
{
public:
    CSlaveOscText(CPanel* panel, int x, int y, int width);

    void GetText(std::string& text) const override;
};

} // namespace Infos
