#pragma once

#include "gui/CVelorixButtonGUI.h"
#include "gui/TplCheckButton.h"

// A check button with a caption.
class CTextCheckButton : public TplCheckButton<CVelorixButtonGUI>
{
public:
    CTextCheckButton(NSVostrane::CGroupView* parent, std::string const& caption,
                     std::string const& tooltip);
};
