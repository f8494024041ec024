/*
 * Adds a caption to the shared check button behaviour; clicks, requests and redraws stay with the
 * template base.
 */
#pragma once

#include "gui/widgets/TplCheckButton.h"
#include "portable/Panel/parts/CVelorixButtonGUI.h"

// A check button with a caption.
class CTextCheckButton : public TplCheckButton<CVelorixButtonGUI>
{
public:
    CTextCheckButton(NSVostrane::CGroupView* parent, std::string const& caption,
                     std::string const& tooltip);
};
