#pragma once

#include "portable/Panel/items/CPnlOutHole.h"

// An audio connector: always audio rate, one strip ("VMTB" 208).
class CPnlAudioOutHole : public CPnlOutHole
{
public:
    CPnlAudioOutHole(CPanel* panel, int x, int y);

    unsigned char GetColor() const override;
    unsigned char GetColor(NSFile_V11::EModuleBandWidth bandWidth) const override;
};
