/*
 * Narrows the image id to 16 bits and leaves all check button behaviour to the template base.
 */
#include "gui/widgets/CBitmapCheckButton.h"

CBitmapCheckButton::CBitmapCheckButton(NSVostrane::CGroupView* parent, unsigned long bitmapId,
                                       std::string const& tooltip)
    : TplCheckButton<CBitmapButtonGUI>(parent, tooltip, static_cast<NSVostrane::s16>(bitmapId),
                                       false)
{
}
