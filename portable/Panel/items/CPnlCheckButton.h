#pragma once

#include "portable/Panel/items/CPnlButtonABC.h"

#include <string>

// A toggling panel button with a caption: each click asks for the other
// state.
class CPnlCheckButton : public CPnlButtonABC
{
public:
    CPnlCheckButton(NSVostrane::CGroupView* parent, int x, int y, short width,
                    std::string const& caption, EButtonHeight height);
    ~CPnlCheckButton() override;

    CVelorixButtonGUI* GetGui() const override { return fGui.get(); }
};
