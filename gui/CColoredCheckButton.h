#pragma once

#include "gui/CColoredButtonGUI.h"
#include "gui/TplCheckButton.h"

// A check button whose face is a colour, with a check mark while checked.
class CColoredCheckButton : public TplCheckButton<CColoredButtonGUI>
{
public:
    CColoredCheckButton(NSVostrane::CGroupView* parent, NSVostrane::CRGBColor const& colour,
                        std::string const& tooltip);

    // Shown at the next redraw.
    void SetColor(NSVostrane::CRGBColor const& colour) { GUI().SetColor(colour); }
};
