#pragma once

#include "portable/Panel/items/CPnlButtonABC.h"

#include <string>

// A momentary panel button with a caption: pressed asks for the opposite
// state, and the mouse-up asks for 0.
class CPnlPushButton : public CPnlButtonABC
{
public:
    CPnlPushButton(NSVostrane::CGroupView* parent, int x, int y, short width,
                   std::string const& caption, EButtonHeight height);
    ~CPnlPushButton() override;

    CVelorixButtonGUI* GetGui() const override { return fGui.get(); }
    void OnRelease() override;
};
