#pragma once

#include "portable/Panel/items/CPnlInHole.h"

// An audio connector: always audio rate, one strip ("VMTB" 209).
class CPnlAudioInHole : public CPnlInHole
{
public:
    CPnlAudioInHole(CPanel* panel, int x, int y);

    unsigned char GetColor() const override;
    unsigned char GetColor(NSFile_V11::EModuleBandWidth bandWidth) const override;
};
