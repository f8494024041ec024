#pragma once

#include "Vostrane/Core/support/IntTypes.h"
#include "portable/Panel/PanelTypes.h"
#include "portable/Panel/items/CPnlVerticalRadioButtonABC.h"
#include "portable/Panel/parts/CTextRadioButtonGUI.h"

#include <string>

// A column of count text buttons of the width and height given; the
// comma-separated texts label buttons 0, 1, ...
class CPnlVerticalRadioButton : public CPnlVerticalRadioButtonABC
{
public:
    CPnlVerticalRadioButton(NSVostrane::CGroupView* parent, int x, int y, NSVostrane::u8 count,
                            short buttonWidth, std::string const& texts, EButtonHeight height);
    ~CPnlVerticalRadioButton() override;

    virtual CTextRadioButtonGUI* GetGui() const;
};
