#pragma once

#include "gui/widgets/CIncDecButtonABC.h"

// The vertical stepper, 11 x 21 pixels: a click above the view's top + 10
// increments, any other decrements.
class CUpDownButton : public CIncDecButtonABC
{
public:
    explicit CUpDownButton(CPnlCustom* parent);
    explicit CUpDownButton(CPanel* parent);
    CUpDownButton(NSVostrane::CGroupView* parent, std::string const& tooltip);

    void Click(NSVostrane::CClickSpec const& spec) override;

private:
    void MakeGUI();
};
