#pragma once

#include "portable/Panel/items/CPnlInHole.h"

// A control connector ("VMTB" 225). When dynamic it carries an audio signal and
// shows the strip "VMTB" 209 while its module runs at audio rate.
class CPnlControlInHole : public CPnlInHole
{
public:
    CPnlControlInHole(CPanel* panel, int x, int y);

    unsigned char GetColor() const override;
    unsigned char GetColor(NSFile_V11::EModuleBandWidth bandWidth) const override;
    NSVostrane::TBitmapID GetBitMap() const override;

private:
    NSVostrane::TBitmapID fAudioRateBitmap;
};
