#pragma once

#include "gui/widgets/TplCheckButton.h"
#include "portable/Panel/parts/CBitmapButtonGUI.h"

// A check button with one of the application's images as its face, drawn
// opaque.
class CBitmapCheckButton : public TplCheckButton<CBitmapButtonGUI>
{
public:
    // bitmapId: an application image id (16 bits).
    CBitmapCheckButton(NSVostrane::CGroupView* parent, unsigned long bitmapId,
                       std::string const& tooltip);
};
