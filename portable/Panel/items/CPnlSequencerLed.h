#pragma once

#include "portable/Panel/items/CPnlLed.h"

// The "Sequencer" light, 12 by 6 pixels: lit by any value but 0; it shows the editor's
// image "VMTB" 235 when lit, 234 when not.
class CPnlSequencerLed : public CPnlLed
{
public:
    CPnlSequencerLed(CPanel* panel, int x, int y, unsigned short group);

    void SetColor(ELedColor color) override;
    void Draw() override;
    bool IsLit() const { return fLit; }

private:
    bool fLit = false;
};
