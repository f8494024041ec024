#pragma once

#include "Vostrane/Core/support/IntTypes.h"
#include "portable/Panel/PanelTypes.h"
#include "portable/Panel/items/CPnlHorizontalRadioButtonABC.h"
#include "portable/Panel/parts/CTextRadioButtonGUI.h"

#include <string>

// A row of count text buttons of the width and height given; the
// comma-separated texts label buttons 0, 1, ...
class CPnlHorizontalRadioButton : public CPnlHorizontalRadioButtonABC
{
public:
    CPnlHorizontalRadioButton(NSVostrane::CGroupView* parent, int x, int y, NSVostrane::u8 count,
                              short buttonWidth, std::string const& texts, EButtonHeight height);
    ~CPnlHorizontalRadioButton() override;

    virtual CTextRadioButtonGUI* GetGui() const;
};
