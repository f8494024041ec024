#pragma once

#include "gui/widgets/TplCheckButton.h"
#include "portable/Panel/parts/CColoredButtonGUI.h"

// A check button whose face is a colour, with a check mark while checked.
class CColoredCheckButton : public TplCheckButton<CColoredButtonGUI>
{
public:
    CColoredCheckButton(NSVostrane::CGroupView* parent, NSVostrane::CRGBColor const& colour,
                        std::string const& tooltip);

    // Shown at the next redraw.
    void SetColor(NSVostrane::CRGBColor const& colour) { GUI().SetColor(colour); }
};
