#pragma once

#include "portable/Panel/items/CPnlLed.h"

// The "Green" light, 7 by 7 pixels: lit by any value but 0; it shows the editor's
// image "VMTB" 212 when lit, 217 when not.
class CPnlGreenLed : public CPnlLed
{
public:
    CPnlGreenLed(CPanel* panel, int x, int y, unsigned short group);

    void SetColor(ELedColor color) override;
    void Draw() override;
    bool IsLit() const { return fLit; }

private:
    bool fLit = false;
};
