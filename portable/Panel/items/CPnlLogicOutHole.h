#pragma once

#include "portable/Panel/items/CPnlOutHole.h"

// A logic connector ("VMTB" 218). When dynamic it carries logic at audio rate and
// shows the strip "VMTB" 845 while its module runs at audio rate.
class CPnlLogicOutHole : public CPnlOutHole
{
public:
    CPnlLogicOutHole(CPanel* panel, int x, int y);

    unsigned char GetColor() const override;
    unsigned char GetColor(NSFile_V11::EModuleBandWidth bandWidth) const override;
    NSVostrane::TBitmapID GetBitMap() const override;

private:
    NSVostrane::TBitmapID fAudioRateBitmap;
};
