#pragma once

#include "gui/widgets/CIncDecButtonABC.h"

// The horizontal stepper, 21 x 11 pixels: a click right of the view's
// left + 10 increments, any other decrements.
class CLeftRightButton : public CIncDecButtonABC
{
public:
    explicit CLeftRightButton(CPnlCustom* parent);
    CLeftRightButton(NSVostrane::CGroupView* parent, std::string const& tooltip);

    void Click(NSVostrane::CClickSpec const& spec) override;

private:
    void MakeGUI();
};
