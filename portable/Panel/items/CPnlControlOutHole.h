#pragma once

#include "portable/Panel/items/CPnlOutHole.h"

// A control connector ("VMTB" 219). When dynamic it carries an audio signal and
// shows the strip "VMTB" 208 while its module runs at audio rate.
class CPnlControlOutHole : public CPnlOutHole
{
public:
    CPnlControlOutHole(CPanel* panel, int x, int y);

    unsigned char GetColor() const override;
    unsigned char GetColor(NSFile_V11::EModuleBandWidth bandWidth) const override;
    NSVostrane::TBitmapID GetBitMap() const override;

private:
    NSVostrane::TBitmapID fAudioRateBitmap;
};
