#pragma once

#include "portable/Panel/customs/CPnlCustom.h"
#include "portable/Panel/parts/CUpDownButtonGUI.h"

// A custom item that shows an up/down arrow pair (11 x 21 pixels) and
// redraws when the parameter it depends on changes. It takes no clicks and
// keeps no custom data.
class CPnlCustomUpDown : public CPnlCustom
{
public:
    CPnlCustomUpDown(NSVostrane::CGroupView* panel, int x, int y);
    ~CPnlCustomUpDown() override;

    void Draw() override;
    void UpdateGraphics() override;
    bool OnSecondClick(short, short) override { return false; }

    CUpDownButtonGUI const& GetGui() const { return fGui; }

private:
    CUpDownButtonGUI fGui;
};
