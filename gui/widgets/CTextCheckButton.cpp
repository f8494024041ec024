/*
 * Hands the caption to the drawing part once the base class has built it.
 */
#include "gui/widgets/CTextCheckButton.h"

CTextCheckButton::CTextCheckButton(NSVostrane::CGroupView* parent, std::string const& caption,
                                   std::string const& tooltip)
    : TplCheckButton<CVelorixButtonGUI>(parent, tooltip)
{
    GUI().SetCaption(caption);
}
