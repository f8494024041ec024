/*
 * Hands the colour to the template base last, after the tooltip, unlike this constructor's own
 * order.
 */
#include "gui/widgets/CColoredCheckButton.h"

CColoredCheckButton::CColoredCheckButton(NSVostrane::CGroupView* parent,
                                         NSVostrane::CRGBColor const& colour,
                                         std::string const& tooltip)
    : TplCheckButton<CColoredButtonGUI>(parent, tooltip, colour)
{
}
