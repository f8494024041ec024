#pragma once

#include "portable/Panel/items/CPnlInHole.h"

// A logic connector ("VMTB" 224). When dynamic it carries logic at audio rate and
// shows the strip "VMTB" 846 while its module runs at audio rate.
class CPnlLogicInHole : public CPnlInHole
{
public:
    CPnlLogicInHole(CPanel* panel, int x, int y);

    unsigned char GetColor() const override;
    unsigned char GetColor(NSFile_V11::EModuleBandWidth bandWidth) const override;
    NSVostrane::TBitmapID GetBitMap() const override;

private:
    NSVostrane::TBitmapID fAudioRateBitmap;
};
