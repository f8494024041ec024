#pragma once

#include "portable/Panel/parts/CVelorixButtonGUI.h"

// A product-styled button whose face is a colour of its own, framed in the
// plain frame colour (focus is not shown), with a black check mark while
// pressed.
class CColoredButtonGUI : public CVelorixButtonGUI
{
public:
    CColoredButtonGUI(NSVostrane::CView* owner, NSVostrane::CRGBColor const& colour);

    using CFrameButtonGUI::Draw;
    void Draw(NSVostrane::CLocalRect const& rect) override;
    void SetColor(NSVostrane::CRGBColor const& colour) { fColor = colour; }
    NSVostrane::CRGBColor const& GetColor() const { return fColor; }

private:
    NSVostrane::CRGBColor fColor;
};
