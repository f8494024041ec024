#pragma once

#include "portable/Panel/parts/CVelorixButtonGUI.h"

#include <string>

// A product-styled button with a caption in the small button font.
class CTextButtonGUI : public CVelorixButtonGUI
{
public:
    CTextButtonGUI(NSVostrane::CView* owner, std::string const& caption);
};
